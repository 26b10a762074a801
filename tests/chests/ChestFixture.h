/*
 * Gives chest tests a small, known catalogue and builds either version of the chest generator on
 * top of it. The constructor fills the balancing lines, a test adds its chest table and overrides,
 * and the first call for a generator reads them. Generators are kept once built, so all balancing
 * changes have to come before that call. The static helpers turn a rolled reward into plain
 * amounts and keys to compare.
 */
#pragma once
// A chest generator over a small catalogue: commons with silver key prices,
// rare buildings and landmarks with gold key prices, the chest table of a
// test, on the economy test's game state (four levels).
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "chests/TreasureChestGenerator.h"
#include "chests/TreasureChestGeneratorV2.h"
#include "chests/TreasureChestManagerProperties.h"
#include "chests/TreasureChestProperties.h"
#include "chests/TreasureChestRewards.h"
#include "content/properties/Properties.h"
#include "core/StringFormat.h"
#include "economy/city/Reward.h"
#include "support/economy/EconomyTestSupport.h"
#include "island/BuildingProperties.h"

namespace Korv::Testing {

// One building kind of the catalogue.
inline std::vector<std::string> BuildingLines(const std::string& key, const std::string& type,
                                              const std::string& cost, int silverKeys, int goldKeys,
                                              const std::string& unlocks = "[1]") {
    // Each line has the form "key.field = value", with one space before the equals sign, which Set
    // depends on to find it again.
    return {key + ".type = " + type,
            key + ".stringReference = unknown",
            key + ".surface = AnyTypeOfLand",
            key + ".constructionCost = " + cost,
            key + ".constructionCostKeysSilver = " + std::to_string(silverKeys),
            key + ".constructionCostKeysGold = " + std::to_string(goldKeys),
            key + ".unlocks = " + unlocks,
            key + ".goldCostAtMax = 2"};
}

class ChestTest : public EconomyTest {
protected:
    ChestTest() {
        balancing = DefaultEconomyBalancing();
        // Has to follow the assignment above, which replaces the whole list and would drop this
        // override.
        Set("featureFlags.useDiamondKeys", "false");
        Add({"treasureChests.silverKeyValues = [Cash,2,Gold,1,GoldKey,0.5,LevelUp,10]",
             "treasureChests.goldKeyValues = [Cash,10,Gold,2,SilverKey,2,LevelUp,5,Crane,4]"});
        // Commons a..e with silver key prices 5, 10, 15, 20, 25; rares r1,
        // r2 with gold prices 4, 8; landmarks l1, l2 with 6 and 12.
        const int silver[] = {5, 10, 15, 20, 25};
        // Gold prices run from 1 to 5 beside the silver ones: common0 costs 5 silver or 1 gold,
        // common4 costs 25 or 5.
        for (int i = 0; i < 5; ++i)
            Add(BuildingLines(Fmt("common{0}", i), "residential", "Cash,100", silver[i], 1 + i));
        Add(BuildingLines("rare1", "decoration", "Gold,5", 0, 4));
        Add(BuildingLines("rare2", "decoration", "Gold,9", 0, 8));
        Add(BuildingLines("landmark1", "landmark", "Gold,30", 0, 6));
        Add(BuildingLines("landmark2", "landmark", "Gold,60", 0, 12));
    }

    // Only appends: it neither replaces an earlier line of the same key nor resets the properties.
    // If those were already built, reset them afterwards.
    void Add(const std::vector<std::string>& lines) { balancing.insert(balancing.end(), lines.begin(), lines.end()); }
    // Replaces the line of the key, or adds one.
    void Set(const std::string& key, const std::string& value) {
        // Searching backwards from position 0 tests for a prefix. The " =" keeps longer keys
        // apart: setting rare1.constructionCost leaves rare1.constructionCostKeysGold alone.
        std::erase_if(balancing, [&](const std::string& l) { return l.rfind(key + " =", 0) == 0; });
        balancing.push_back(key + " = " + value);
        ResetProperties();
    }
    // A chest kind's lines: "Gold" and {"value = GoldKey,20", ...}.
    void Chest(const std::string& kind, const std::vector<std::string>& entries) {
        // With those arguments the lines are "Gold.type = treasureChest" and "Gold.value =
        // GoldKey,20".
        Add({kind + ".type = treasureChest"});
        for (const std::string& e : entries) Add({kind + "." + e});
    }

    const TreasureChestManagerProperties& ChestProperties() { return *Properties().Fixed<Slots::TreasureChestManagerProperties>(); }
    // Throws when the test has not added that chest, so a wrong setup shows up at once instead of
    // as a null reference.
    const TreasureChestProperties& Of(TreasureChestType type) {
        for (const auto& p : ChestProperties().TreasureChestProperties())
            if (p->TreasureChestType() == type) return *p;
        throw std::runtime_error("no such chest in the fixture");
    }
    template <typename G>
    G& Generator() {
        static_assert(std::is_base_of_v<TreasureChestGeneratorBase, G>);
        // The comparison gives 0 or 1, used as the place in the array: TreasureChestGeneratorV2
        // has place 1, any other type place 0. A third generator type would need a place of its
        // own.
        if (!generators_[std::is_same_v<G, TreasureChestGeneratorV2>]) {
            const auto& lm = Properties().Fixed<Slots::AllLandmarkBuildings>();
            const auto& all = Properties().Fixed<Slots::AllBuildingProperties>();
            generators_[std::is_same_v<G, TreasureChestGeneratorV2>] = std::make_unique<G>(
                ChestProperties(), State(), nullptr, ChestBuildingList(lm.begin(), lm.end()),
                ChestBuildingList(all.begin(), all.end()), nullptr, &telemetry);
        }
        // The cast relies on the place being filled only with the type it stands for.
        return static_cast<G&>(*generators_[std::is_same_v<G, TreasureChestGeneratorV2>]);
    }
    TreasureChestGenerator& V1() { return Generator<TreasureChestGenerator>(); }
    TreasureChestGeneratorV2& V2() { return Generator<TreasureChestGeneratorV2>(); }

    static std::int64_t Amount(const TreasureChestRewards& r, const char* currency) {
        return r.Reward().Currencies->GetValue(currency);
    }
    // Keeps the reward's order and any repeats, so a test can check both.
    static std::vector<std::string> BuildingKeys(const TreasureChestRewards& r) {
        std::vector<std::string> keys;
        for (const auto& b : r.Reward().Buildings) keys.push_back(b->BaseKey());
        return keys;
    }

private:
    // Null until first asked for. As members of the derived class they are destroyed before the
    // base fixture, whose state they were given.
    std::unique_ptr<TreasureChestGeneratorBase> generators_[2];
};

}  // namespace Korv::Testing
