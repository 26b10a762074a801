/*
 * Feeds an Island from three sides: balancing text becomes the fixture's Properties, rows of
 * letters become a setup, and JSON becomes the save the island loads. The fixture's constructor
 * splits the text into the economy fixture's balancing lines before it first asks for Properties,
 * then earns the starting money. Islands made by one fixture share its game state, stats, cranes
 * and notifications, so what one spends the next no longer has. Tests pick between an island
 * without clock and routine runner and one that has both. AmbientLifeFixture builds on the same
 * table and adds its own lines to it.
 */
#pragma once
// Shared pieces of the island tests: a small balancing table with one kind
// of every tile, layouts made from text rows, saves written as JSON, and an
// island with stand-in services.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "buildings/CraneManager.h"
#include "content/properties/Properties.h"
#include "core/Json.h"
#include "core/services/Timing.h"
#include "core/storage/StorageDictionary.h"
#include "economy/GameState.h"
#include "economy/GameStats.h"
#include "island/Island.h"
#include "island/types/IslandSetup.h"
#include "island/IslandSetupLoader.h"
#include "island/SceneryProperties.h"
#include "privacy/LocalNotificationManager.h"
#include "economy/types/CurrenciesEarnedReason.h"
#include "economy/FlyingCurrenciesData.h"
#include "support/balancing/BalancingTestSupport.h"
#include "support/economy/EconomyTestSupport.h"
#include "support/popups/StorageSandbox.h"

namespace Korv::Testing {

// HF_SOURCE_DIR names the source root. Without it the path is relative to the working directory,
// so "a.json" gives "./tests/island/fixtures/a.json" and the test has to run from the root.
inline std::string IslandFixturePath(const std::string& name) {
    const char* source = std::getenv("HF_SOURCE_DIR");
    return std::string(source ? source : ".") + "/tests/island/fixtures/" + name;
}

// One kind of every tile the island makes, plus the six roads.
inline std::string IslandBalancingText() {
    // Other fixtures and tests look kinds up by these keys, so renaming one breaks them: the truck
    // in AmbientLifeFixture, for one, is unlocked by "shop". The costs fit the fixture's purse of
    // 1,000 cash and 100 gold: a house takes 100 cash, a villa 5 gold and two cranes.
    std::vector<std::string> lines = {
        "house.type = residential",   "house.surface = grass",       "house.blocksX = 2",
        "house.blocksY = 2",          "house.constructionCost = Cash,100", "house.upgradeCash = [10,20,30]",
        "house.stringReference = house",
        "villa.type = residential",   "villa.surface = grass",       "villa.blocksX = 2",
        "villa.blocksY = 2",          "villa.constructionCost = Gold,5", "villa.constructionCranes = 2",
        "villa.goldCostAtMax = 40",   "villa.stringReference = villa",
        "shop.type = commercial",     "shop.surface = AnyTypeOfLand", "shop.blocksX = 1",
        "shop.blocksY = 1",           "shop.constructionCost = Cash,50", "shop.stringReference = shop",
        // A shop that profits and converts, for the islands whose buildings run.
        "stall.type = commercial", "stall.surface = AnyTypeOfLand", "stall.blocksX = 1", "stall.blocksY = 1",
        "stall.stringReference = stall", "stall.profitDurationSeconds = 400", "stall.profitPerLevel = [10]",
        "stall.jobs = [2]", "stall.profitXP = 1", "stall.profitCurrencyType = Cash", "stall.conversionMultiplier = 1",
        "slowTrade.type = currencyConversion", "slowTrade.fromCurrency = Cash,10", "slowTrade.toCurrency = Gold,1",
        "slowTrade.timeInSeconds = 1000",
        "park.type = community",      "park.surface = grass",        "park.blocksX = 1",
        "park.blocksY = 1",           "park.stringReference = park",
        "flowers.type = decoration",  "flowers.surface = all",       "flowers.blocksX = 1",
        "flowers.blocksY = 1",        "flowers.stringReference = flowers",
        "statue.type = landmark",     "statue.surface = grass",      "statue.blocksX = 1",
        "statue.blocksY = 1",         "statue.checkForRoad = false", "statue.stringReference = statue",
        "ferry.type = residential",   "ferry.surface = water",       "ferry.blocksX = 1",
        "ferry.blocksY = 1",          "ferry.stringReference = ferry",
        "tree.type = scenery",        "tree.surface = grass",        "tree.blocksX = 1",
        "tree.blocksY = 1",
        "rock.type = scenery",        "rock.surface = AnyTypeOfLand", "rock.blocksX = 1",
        "rock.blocksY = 1",           "rock.mirrorable = false",
        "AirshipLandPlatform.type = airshipPlatform", "AirshipLandPlatform.surface = all",
        "AirshipLandPlatform.blocksX = 2", "AirshipLandPlatform.blocksY = 2",
        "currenciesTraderBuilding.type = currenciesTraderBuilding", "currenciesTraderBuilding.surface = water",
        "currenciesTraderBuilding.blocksX = 1", "currenciesTraderBuilding.blocksY = 1",
        "BuySign.type = expansionSign", "BuySign.surface = all", "BuySign.blocksX = 1", "BuySign.blocksY = 1",
        "ExpansionChest.type = expansionChest", "ExpansionChest.surface = all", "ExpansionChest.blocksX = 1",
        "ExpansionChest.blocksY = 1",
    };
    // The nine islands, in the order the balancing data lists them.
    for (int i = 1; i <= 9; ++i) {
        // The fixed "0" suits one-digit numbers only; a tenth island would come out as
        // "island010". Costs grow with the number: island03 unlocks for 3000 cash or 30 gold.
        const std::string key = "island0" + std::to_string(i);
        lines.push_back(key + ".type = island");
        lines.push_back(key + ".islandId = Island0" + std::to_string(i));
        lines.push_back(key + ".unlockCostCash = " + std::to_string(1000 * i));
        lines.push_back(key + ".unlockCostGold = " + std::to_string(10 * i));
    }
    // The name serves as both the balancing key and the roadType. The mask is kept apart because
    // the three crossing kinds interact as the road or path they carry: RoadOverWater has the mask
    // Road, PathOverWater the mask Path.
    struct RoadKind {
        const char* name;
        const char* mask;
    };
    for (RoadKind r : {RoadKind{"Road", "Road"}, RoadKind{"Path", "Path"}, RoadKind{"River", "River"},
                       RoadKind{"RoadOverPath", "Road"}, RoadKind{"RoadOverWater", "Road"},
                       RoadKind{"PathOverWater", "Path"}}) {
        const std::string n = r.name;
        for (const std::string& l : {n + ".type = road", n + ".roadType = " + n, n + ".interactionMask = " + r.mask,
                                     n + ".surface = AnyTypeOfLand", n + ".blocksX = 1", n + ".blocksY = 1"}) {
            lines.push_back(l);
        }
    }
    return PropertiesText(lines);
}

// A layout from rows of cell letters (one row per v).
inline IslandSetupPtr SetupFromRows(const std::vector<std::string>& rows, IslandId id = IslandId::Island01,
                                    int baseHappiness = 0) {
    // Sets no expansion blocks. A test that builds on the land adds them itself or starts from
    // GrassSetup.
    auto setup = std::make_shared<IslandSetup>();
    setup->SetIsland(id);
    setup->SetBaseHappiness(baseHappiness);
    // The first row sets the width for all, so every other row must be at least as long; letters
    // past that width are ignored. No rows give a 0 x 0 layout.
    const int width = rows.empty() ? 0 : static_cast<int>(rows[0].size());
    setup->SetSize({width, static_cast<int>(rows.size())});
    std::vector<SurfaceType> tiles(static_cast<std::size_t>(width) * rows.size());
    for (std::size_t v = 0; v < rows.size(); ++v) {
        for (int u = 0; u < width; ++u) {
            SurfaceType s = SurfaceType::None;
            // The result is not looked at: the surface starts as None, and a letter that sets
            // nothing leaves the cell that way.
            IslandSetupLoader::TryParseCell(rows[v][static_cast<std::size_t>(u)], s);
            // Tiles lie row after row: in a layout 4 wide, the cell u = 1, v = 2 is tile 1 + 2 * 4
            // = 9.
            tiles[static_cast<std::size_t>(u) + v * static_cast<std::size_t>(width)] = s;
        }
    }
    setup->SetTiles(std::move(tiles));
    return setup;
}

// All grass, and all of it the player's: only land of unlocked expansion
// blocks is open for building.
inline IslandSetupPtr GrassSetup(int size) {
    // The cast lifts the const of the shared pointer so that the blocks can be added. That is
    // allowed because SetupFromRows made the object non-const and nobody else holds it yet.
    auto setup = std::const_pointer_cast<IslandSetup>(SetupFromRows(
        std::vector<std::string>(static_cast<std::size_t>(size), std::string(static_cast<std::size_t>(size), 'G'))));
    std::vector<IslandSetupExpansion> blocks;
    // Blocks are 8 cells wide, and a part of one at the edge still gets a block: size 8 makes one,
    // size 12 makes 2 x 2 = 4.
    for (int u = 0; u * 8 < size; ++u)
        for (int v = 0; v * 8 < size; ++v) blocks.emplace_back(Vector2Int(u, v), true, false, 0, false);
    setup->SetExpansions(std::move(blocks));
    return setup;
}

// A save tree from JSON: objects become maps (in their order), whole numbers
// ints, other numbers doubles.
inline StoredValue StoredFromJson(const JsonValue& value) {
    // Calls itself for the members of objects and arrays, so nesting is kept to any depth. What
    // matches none of the types, such as a JSON null, ends as an empty StoredValue.
    if (const auto* o = value.Get<JsonObject>()) {
        auto map = MakeMap();
        for (const auto& [key, member] : *o) map->Set(key, StoredFromJson(member));
        return StoredValue(map);
    }
    if (const auto* a = value.Get<JsonArray>()) {
        auto list = MakeList();
        for (const auto& element : *a) list->push_back(StoredFromJson(element));
        return StoredValue(list);
    }
    if (const auto* b = value.Get<bool>()) return StoredValue(*b);
    // Whole numbers are stored in 32 bits, so those in a test's JSON must stay within the range of
    // std::int32_t.
    if (const auto* i = value.Get<int64_t>()) return StoredValue(static_cast<std::int32_t>(*i));
    if (const auto* d = value.Get<double>()) return StoredValue(*d);
    if (const auto* s = value.Get<std::string>()) return StoredValue(*s);
    return StoredValue();
}

inline StorageDictionary SaveFromJson(const std::string& json) {
    const StoredValue stored = StoredFromJson(Json::Deserialize(json));
    // The root of the JSON must be an object, since its map is dereferenced without a check; "{}"
    // gives an empty save.
    return StorageDictionary(*stored.AsMap());
}

// An island over the game's economy (1,000 cash and 100 gold to spend) and
// stand-ins for the services not built yet.
class IslandFixture : public EconomyTest {
protected:
    IslandFixture() {
        const std::string text = IslandBalancingText();
        std::size_t start = 0;
        // Each pass takes one line and moves start past its newline: for "a = 1\nb = 2\n" start
        // goes 0, 6, 12 and the loop ends at the size. The text must therefore end with a newline.
        while (start < text.size()) {
            const std::size_t end = text.find('\n', start);
            balancing.push_back(text.substr(start, end - start));
            start = end + 1;
        }
        // Fetched only after the lines are in balancing, as the table is made from them. A derived
        // fixture that adds lines has to call ResetProperties and fetch the pointer again, as
        // AmbientLifeFixture does.
        properties = &Properties();
        State().EarnCurrencies(CurrenciesOf({{"Cash", 1000}, {"Gold", 100}}), CurrenciesEarnedReason::CheatMenu,
                               FlyingCurrenciesData());
    }

    // Timing, runner and multipliers are null here, for tests of placing and loading. Pass a
    // dictionary from SaveFromJson to load a save; by default the island starts with an empty one.
    std::unique_ptr<Island> MakeIsland(IslandSetupPtr setup, StorageDictionary storage = StorageDictionary()) {
        return std::make_unique<Island>(storage, std::move(setup), nullptr, nullptr, nullptr, nullptr, *properties,
                                        nullptr, &State(), &Stats(), &Cranes(), nullptr, nullptr, &notifications,
                                        nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                        noScenery);
    }

    // With the game clock, routine runner and multipliers: the buildings run
    // their routines and timed processes.
    std::unique_ptr<Island> MakeLiveIsland(IslandSetupPtr setup) {
        return std::make_unique<Island>(StorageDictionary(), std::move(setup), &timing, &Runner(), nullptr, nullptr,
                                        *properties, &Multipliers(), &State(), &Stats(), &Cranes(), nullptr, nullptr,
                                        &notifications, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                        nullptr, noScenery);
    }

    // T defaults to the base of the tile kinds; name the derived type where a call needs it, as in
    // Kind<RoadProperties>("Path"). The base key is the part of a balancing line before the dot.
    template <typename T = GridTileProperties>
    std::shared_ptr<const T> Kind(const std::string& baseKey) {
        return properties->GetProperties<T>(baseKey);
    }

    Korv::Properties* properties = nullptr;
    // A loaded save store: the expansions keep their gold-cost counter in its game root.
    StorageSandbox storageSandbox;
    // Must stay declared above cranes_: the crane manager is given this clock, and members are
    // destroyed in reverse order, so the manager goes first.
    Timing timing{StorageDictionary()};
    // Made at the first call and then shared, so all islands of a test draw on the same cranes.
    CraneManager& Cranes() {
        if (!cranes_) cranes_ = std::make_unique<CraneManager>(StorageDictionary(), timing, Popups(), nullptr);
        return *cranes_;
    }
    std::unique_ptr<CraneManager> cranes_;
    LocalNotificationManager notifications;
    // Stays empty, so islands are handed no scenery kinds by surface even though the table holds a
    // tree and a rock.
    std::unordered_map<SurfaceType, std::vector<std::shared_ptr<const SceneryProperties>>> noScenery;
};

}  // namespace Korv::Testing
