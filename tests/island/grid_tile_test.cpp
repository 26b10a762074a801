// Grid tiles: identity and mirroring through a save, the move rule, the
// kinds' own keys, scenery removal and the balancing values of the kinds.
#include <gtest/gtest.h>

#include <set>

#include "core/Log.h"
#include "core/Random.h"
#include "island/GridTileFactory.h"
#include "island/IsometricGrid.h"
#include "island/RoadProperties.h"
#include "island/Scenery.h"
#include "island/Island.h"
#include "support/economy/EconomyTestSupport.h"
#include "IslandTestSupport.h"

namespace Korv {
namespace {

// Makes scenery directly instead of through the island, so a tile knows its grid but is not on it
// until a test calls AddGridObject.
class GridTileTest : public Testing::IslandFixture {
protected:
    std::shared_ptr<Scenery> Tree(StorageDictionary storage, GridIndex index) {
        return std::make_shared<Scenery>(storage, Kind<SceneryProperties>("tree"), grid, index);
    }
    // Cells run from 0 to 7, so GridIndex(8, 0) in the move test lies just off the grid.
    IsometricGrid grid{*Testing::GrassSetup(8)};
};

TEST_F(GridTileTest, IdentityAndMirroringSurviveASave) {
    auto tree = Tree(StorageDictionary(), GridIndex(2, 2));
    // The text form of a version 4 UUID: 36 characters with dashes, and the version digit at
    // position 14, after eight digits, a dash, four digits and a dash.
    EXPECT_EQ(tree->UniqueIdentifier().size(), 36u);
    EXPECT_EQ(tree->UniqueIdentifier()[14], '4');
    EXPECT_EQ(tree->Area(), GridArea(2, 2, 1, 1));
    EXPECT_EQ(tree->ToString(), "tree");
    tree->Flip(true);
    const StorageDictionary saved = tree->Serialize();
    // Both calls hand out the same dictionary, not a copy each, so a saved storage keeps following
    // the tile it came from.
    EXPECT_EQ(saved.InternalDictionary(), tree->Serialize().InternalDictionary()) << "the tile's own storage itself";

    // A tile built from a filled storage has to take its identifier from there; drawing a new one
    // would break the link to whatever refers to it.
    auto again = Tree(saved, GridIndex(2, 2));
    EXPECT_EQ(again->UniqueIdentifier(), tree->UniqueIdentifier());
    EXPECT_TRUE(again->IsFlipped());

    // A set drops duplicates, so it reaches 200 entries only if no two identifiers are equal.
    std::set<std::string> ids;
    for (int i = 0; i < 200; ++i) ids.insert(Tree(StorageDictionary(), GridIndex(1, 1))->UniqueIdentifier());
    EXPECT_EQ(ids.size(), 200u);

    // Seeded, the identifiers repeat.
    Random::SetSeed(7);
    const std::string first = Tree(StorageDictionary(), GridIndex(1, 1))->UniqueIdentifier();
    // Making the first tile moved the generator on, so it has to be seeded again for the second to
    // draw the same identifier.
    Random::SetSeed(7);
    EXPECT_EQ(Tree(StorageDictionary(), GridIndex(1, 1))->UniqueIdentifier(), first);
}

TEST_F(GridTileTest, FlipRaisesOnlyOnChange) {
    auto tree = Tree(StorageDictionary(), GridIndex(2, 2));
    int flips = 0;
    tree->FlippedEvent().Add([&](IGridObject*) { ++flips; });
    tree->Flip(true);
    tree->Flip(true);
    tree->Flip(false);
    // Three calls but two changes: to mirrored, no change, and back.
    EXPECT_EQ(flips, 2);
}

TEST_F(GridTileTest, MovesOnlyOntoOpenAreas) {
    auto tree = Tree(StorageDictionary(), GridIndex(2, 2));
    auto rock = std::make_shared<Scenery>(StorageDictionary(), Kind<SceneryProperties>("rock"), grid, GridIndex(4, 4));
    ASSERT_TRUE(grid.AddGridObject(tree));
    ASSERT_TRUE(grid.AddGridObject(rock));
    // The tile and the grid raise separate events for one move; the two counts have to stay in
    // step.
    int moves = 0, gridMoves = 0;
    tree->MovedEvent().Add([&](IGridObject*) { ++moves; });
    grid.GridObjectMovedEvent.Add([&](IGridObject*) { ++gridMoves; });

    // A tile does not block itself, and a move to where it already stands still counts as a move
    // and raises the events.
    EXPECT_TRUE(tree->MoveTo(GridIndex(2, 2))) << "its own place is open";
    EXPECT_EQ(moves, 1);
    EXPECT_TRUE(tree->MoveTo(GridIndex(3, 2)));
    EXPECT_EQ(grid.FindGridObject(3, 2), tree.get());
    EXPECT_EQ(grid.FindGridObject(2, 2), nullptr);

    // Onto another tile or off the grid: nothing changes, nothing is raised.
    for (GridIndex target : {GridIndex(4, 4), GridIndex(8, 0), GridIndex(-1, 3)}) {
        SCOPED_TRACE(target.ToString());
        EXPECT_FALSE(tree->MoveTo(target));
        // A refused move must leave the tile's own area and the grid's lookup in agreement at the
        // last good place, (3, 2).
        EXPECT_EQ(tree->Area(), GridArea(3, 2, 1, 1));
        EXPECT_EQ(grid.FindGridObject(3, 2), tree.get());
    }
    // One for the move onto its own place and one for the move to (3, 2); the three refused
    // targets add nothing.
    EXPECT_EQ(moves, 2);
    EXPECT_EQ(gridMoves, 2);
}

TEST_F(GridTileTest, KindsKeepTheirOwnKeys) {
    StorageDictionary storage;
    // An entry that is in the storage before the tile is made. The tile adds its identifier and
    // its mirrored state beside it and must not drop it.
    storage.Set("Growth", 3);
    auto tree = Tree(storage, GridIndex(1, 1));
    const StorageDictionary saved = tree->Serialize();
    std::vector<std::string> keys;
    for (const auto& [key, value] : *saved.InternalDictionary()) keys.push_back(key);
    // The comparison covers the order in which the dictionary yields its keys too, which is
    // alphabetical here.
    EXPECT_EQ(keys, (std::vector<std::string>{"Growth", "Mirrored", "UniqueIdentifier"}));
}

TEST_F(GridTileTest, SceneryLeavesAtOnceWhateverItsDelay) {
    for (float delay : {0.0f, 0.5f}) {
        SCOPED_TRACE(delay);
        // Both rounds use the same cell, so adding the second tree works only if the first has
        // really left the grid.
        auto tree = Tree(StorageDictionary(), GridIndex(5, 5));
        ASSERT_TRUE(grid.AddGridObject(tree));
        tree->Destroy(delay);
        EXPECT_FALSE(grid.ContainsGridObject(*tree));
        // The delay does not postpone the removal; it is kept on the tile, where it can still be
        // read after the tile has left the grid.
        EXPECT_FLOAT_EQ(tree->RemoveDelay(), delay);
    }
    LogCapture log;
    // This tree was not added to the grid, so Destroy has nothing to take off and the grid reports
    // the tile with its area.
    auto lone = Tree(StorageDictionary(), GridIndex(6, 6));
    lone->Destroy();
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Grid does not contain tree at ((6,6);(1x1))"));
}

TEST_F(GridTileTest, BalancingValuesOfTheKinds) {
    auto house = Kind("house");
    EXPECT_EQ(house->Size(), GridSize(2, 2));
    EXPECT_TRUE(house->CanMirror());
    EXPECT_TRUE(house->CanShowOnReadOnlyGrid());
    EXPECT_FALSE(Kind("rock")->CanMirror());
    EXPECT_FALSE(Kind("BuySign")->CanShowOnReadOnlyGrid());
    EXPECT_FALSE(Kind("ExpansionChest")->CanShowOnReadOnlyGrid());
    EXPECT_TRUE(Kind("AirshipLandPlatform")->CanShowOnReadOnlyGrid());

    auto crossing = Kind<RoadProperties>("RoadOverWater");
    EXPECT_EQ(crossing->RoadType(), RoadType::RoadOverWater);
    // The mask is a value apart from the type: the crossing itself is RoadOverWater, yet it
    // interacts with Road.
    EXPECT_EQ(crossing->InteractionMask(), RoadType::Road);

    LogCapture log;
    auto table = Testing::CombinedFromText(Testing::PropertiesText(
        {"odd.type = road", "odd.surface = all", "odd.roadType = Road, Path", "odd.interactionMask = lane"}));
    RoadProperties odd(*table, "odd");
    // The listed names are combined into one value, Road with Path giving RoadOverPath.
    EXPECT_EQ(odd.RoadType(), RoadType::RoadOverPath) << "a list of names is read";
    // An unknown name gives None and a logged error; the properties are still built.
    EXPECT_EQ(odd.InteractionMask(), RoadType::None);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Cannot parse 'lane' to RoadType"));
    EXPECT_EQ(odd.Size(), GridSize(0, 0)) << "missing sizes give 0";
    EXPECT_TRUE(log.Contains("odd.blocksX"));
}

// A class the table knows only through its base.
struct RareTreeProperties : SceneryProperties {
    using SceneryProperties::SceneryProperties;
};

// Kinds are tried in registration order: the first whose properties class
// matches makes the tile or refuses it (no later kind is tried), for each
// properties class alike however often it comes, and a kind added later is
// tried too.
TEST_F(GridTileTest, TheFactoryGoesToTheFirstKindWhoseClassMatches) {
    auto island = MakeIsland(Testing::GrassSetup(8));
    // The handlers note themselves here, so the list shows which kinds were tried and in what
    // order.
    std::vector<std::string> asked;
    GridTileFactory factory;
    factory.Add<SceneryProperties>([&](const auto& p, GridTileRequest& r) -> GridTilePtr {
        asked.push_back("scenery");
        return std::make_shared<Scenery>(r.storage, p, r.grid, r.index);
    });
    // Not reached in this test: a RareTreeProperties is also a SceneryProperties, and that kind
    // was added first. A narrower class has to be registered before its base to get a turn.
    factory.Add<RareTreeProperties>([&](const auto&, GridTileRequest&) -> GridTilePtr {
        asked.push_back("rare");
        return nullptr;
    });
    // Matching and returning null ends the search. That is why "any" is not noted for the road,
    // although the base class below would match it too.
    factory.Add<RoadProperties>([&](const auto&, GridTileRequest&) -> GridTilePtr {
        asked.push_back("road refuses");
        return nullptr;
    });
    // Every properties class derives from this one, so it matches whatever gets this far;
    // registered earlier, it would shut out the kinds after it.
    factory.Add<GridTileProperties>([&](const auto&, GridTileRequest&) -> GridTilePtr {
        asked.push_back("any");
        return nullptr;
    });
    auto table = Testing::CombinedFromText(Testing::PropertiesText({"oak.surface = grass"}));
    // Held through the base type, as the factory receives it, so the match has to go by the
    // object's actual class.
    const std::shared_ptr<const GridTileProperties> rare = std::make_shared<RareTreeProperties>(*table, "oak");
    const std::shared_ptr<const GridTileProperties> tree = Kind<SceneryProperties>("tree");
    const std::shared_ptr<const GridTileProperties> road = Kind<RoadProperties>("Road");
    const std::shared_ptr<const GridTileProperties> house = Kind("house");
    auto make = [&](const std::shared_ptr<const GridTileProperties>& properties) {
        GridTileRequest request{.storage = StorageDictionary(), .index = GridIndex(3, 3), .grid = grid,
                                .island = *island};
        return factory.Make(properties, request);
    };
    // The second round asks with the same classes again: the answer must not depend on whether a
    // class has been met before.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        asked.clear();
        GridTilePtr made = make(tree);
        ASSERT_NE(made, nullptr);
        EXPECT_EQ(made->BaseKey(), "tree");
        EXPECT_NE(make(rare), nullptr) << "the scenery kind comes first";
        EXPECT_EQ(make(road), nullptr);
        EXPECT_EQ(make(house), nullptr);
        EXPECT_EQ(make(nullptr), nullptr);
        // Four entries for five requests: tree, rare, road and house leave one each, and null
        // properties reach no kind at all.
        EXPECT_EQ(asked, (std::vector<std::string>{"scenery", "scenery", "road refuses", "any"}));
    }

    GridTileFactory late;
    late.Add<RoadProperties>([&](const auto&, GridTileRequest&) -> GridTilePtr { return nullptr; });
    asked.clear();
    GridTileRequest request{.storage = StorageDictionary(), .index = GridIndex(3, 3), .grid = grid, .island = *island};
    // This request runs while no kind matches scenery. If the factory kept that answer for the
    // class, the kind added next would not be found.
    EXPECT_EQ(late.Make(tree, request), nullptr);
    late.Add<SceneryProperties>([&](const auto& p, GridTileRequest& r) -> GridTilePtr {
        asked.push_back("scenery added later");
        return std::make_shared<Scenery>(r.storage, p, r.grid, r.index);
    });
    EXPECT_NE(late.Make(tree, request), nullptr);
    EXPECT_EQ(asked, (std::vector<std::string>{"scenery added later"}));
}

}  // namespace
}  // namespace Korv
