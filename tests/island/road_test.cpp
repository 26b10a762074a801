// Roads on an island: tiles from their neighbours, agent paths per base
// kind, recomputation when neighbours come and go, and the statistics.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/Log.h"
#include "island/Island.h"
#include "support/economy/EconomyTestSupport.h"
#include "IslandTestSupport.h"

namespace Korv {
namespace {

// Gives each test a new grass island and short ways to place roads and read their paths. In grid
// steps, NE is v - 1, SW is v + 1, NW is u - 1 and SE is u + 1, so the neighbours of (5, 5) are
// (5, 4), (5, 6), (4, 5) and (6, 5).
class RoadTest : public Testing::IslandFixture {
protected:
    void SetUp() override { island = MakeIsland(Testing::GrassSetup(10)); }
    // Reports a refusal but still returns null, since a fatal assertion cannot be used in a
    // function that returns a value. Tests that expect a refusal call the island directly.
    Road* Place(const std::string& kind, GridIndex at) {
        Road* road = island->PlaceRoad(Kind<RoadProperties>(kind), at);
        EXPECT_NE(road, nullptr) << kind << " at " << at.ToString();
        return road;
    }
    // Reduces paths to entry and exit sides, keeping their order, so a comparison with a list
    // checks the order as well. The query appends, hence the new vector on each call.
    static std::vector<std::pair<Direction, Direction>> Pairs(const Road& road, RoadType kind) {
        std::vector<RoadAgentPathPtr> paths;
        road.GetPathsNonAlloc(kind, paths);
        std::vector<std::pair<Direction, Direction>> pairs;
        for (const auto& p : paths) pairs.emplace_back(p->EntryDirection(), p->ExitDirection());
        return pairs;
    }
    // As a member of the derived class it is destroyed before the members of the base fixture.
    std::unique_ptr<Island> island;
};

TEST_F(RoadTest, ALoneRoadHasNoConnectionsAndNoPaths) {
    Road* road = Place("Road", GridIndex(5, 5));
    EXPECT_EQ(road->Tile().Directions, Direction::None);
    EXPECT_TRUE(Pairs(*road, RoadType::Road).empty());
    EXPECT_EQ(road->RoadGrids().size(), 1u);
    // The grid holds a path for 4 entry sides times 4 exit sides, turning back included. Queries
    // hand out those whose two sides are connected, which for a lone road is none of the 16.
    EXPECT_EQ(road->RoadGrids()[0].Paths().size(), 16u);
    EXPECT_EQ(island->RoadCount(), 1);
    EXPECT_EQ(Stats().NumberOfRoadsBuilt().Value(), 1);
}

TEST_F(RoadTest, PathsFollowThePlacedNeighbours) {
    Road* road = Place("Road", GridIndex(5, 5));
    Place("Road", GridIndex(5, 4));  // NE
    EXPECT_EQ(road->Tile().Directions, Direction::NE);
    // One connected side gives one path: in from NE and out again by NE, the turn at a dead end.
    EXPECT_EQ(Pairs(*road, RoadType::Road), (std::vector<std::pair<Direction, Direction>>{{Direction::NE, Direction::NE}}));

    Place("Road", GridIndex(5, 6));  // SW
    EXPECT_EQ(road->Tile().Directions, Direction::SW_NE);
    // Two connected sides give 2 x 2 = 4 paths, grouped by entry side with NE before SW.
    EXPECT_EQ(Pairs(*road, RoadType::Road),
              (std::vector<std::pair<Direction, Direction>>{{Direction::NE, Direction::NE},
                                                            {Direction::NE, Direction::SW},
                                                            {Direction::SW, Direction::NE},
                                                            {Direction::SW, Direction::SW}}));
    std::vector<RoadAgentPathPtr> fromSW;
    // One call finds two paths that enter from SW, leaving by NE or SW. The second call adds the
    // same two again, which makes 4.
    road->GetPathsFromDirectionNonAlloc(RoadType::Road, Direction::SW, fromSW);
    road->GetPathsFromDirectionNonAlloc(RoadType::Road, Direction::SW, fromSW);
    EXPECT_EQ(fromSW.size(), 4u) << "appended, not cleared";
    EXPECT_TRUE(Pairs(*road, RoadType::River).empty()) << "no grid of that kind";
}

TEST_F(RoadTest, ACrossingKeepsOnePathGridPerKind) {
    Road* bridge = Place("RoadOverWater", GridIndex(5, 5));
    Place("River", GridIndex(5, 4));
    Place("River", GridIndex(5, 6));
    Place("Road", GridIndex(4, 5));
    Place("Road", GridIndex(6, 5));
    ASSERT_EQ(bridge->RoadGrids().size(), 2u);
    EXPECT_EQ(bridge->RoadGrids()[0].RoadType(), RoadType::Road);
    EXPECT_EQ(bridge->RoadGrids()[1].RoadType(), RoadType::River);
    // The car neighbours lie at NW and SE and the river neighbours at NE and SW, so neither kind
    // may get a path that uses a side of the other.
    for (auto [entry, exit] : Pairs(*bridge, RoadType::Road)) {
        EXPECT_TRUE((entry == Direction::NW || entry == Direction::SE) && (exit == Direction::NW || exit == Direction::SE));
    }
    EXPECT_EQ(Pairs(*bridge, RoadType::Road).size(), 4u);
    for (auto [entry, exit] : Pairs(*bridge, RoadType::River)) {
        EXPECT_TRUE((entry == Direction::NE || entry == Direction::SW) && (exit == Direction::NE || exit == Direction::SW));
    }
    EXPECT_EQ(Pairs(*bridge, RoadType::River).size(), 4u);
    // The tile's directions follow the car road alone; the river's two sides show up in the river
    // grid's paths but not here.
    EXPECT_EQ(bridge->Tile().Directions, Direction::NW_SE) << "its mask is Road";
    std::vector<RoadAgentPathPtr> boats;
    bridge->GetPathsNonAlloc(RoadType::River, boats);
    EXPECT_NE(dynamic_cast<BoatPath*>(boats[0].get()), nullptr);
    EXPECT_FALSE(bridge->IsNormalRoad());
    // Five pieces were placed: two rivers and two roads count 4, and the bridge adds 2.
    EXPECT_EQ(Stats().NumberOfRoadsBuilt().Value(), 6) << "a crossing counts twice";
}

TEST_F(RoadTest, OnlyDirectNeighboursRecompute) {
    Road* road = Place("Road", GridIndex(5, 5));
    int changes = 0;
    road->DirectionsChanged.Add([&] { ++changes; });
    Place("Road", GridIndex(7, 5));  // two cells away
    EXPECT_EQ(changes, 0);
    Place("Path", GridIndex(4, 4));  // diagonal
    EXPECT_EQ(changes, 0);
    // This piece lies between the road at (5, 5) and the one at (7, 5), so it connects NW and SE
    // itself. The last check of this test relies on that.
    Road* east = Place("Road", GridIndex(6, 5));
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(road->Tile().se, RoadType::Road);

    // The same five values again raise nothing and rebuild nothing.
    std::vector<RoadAgentPathPtr> before;
    road->GetPathsNonAlloc(RoadType::Road, before);
    road->UpdateWithNeighbours();
    std::vector<RoadAgentPathPtr> after;
    road->GetPathsNonAlloc(RoadType::Road, after);
    EXPECT_EQ(changes, 1);
    // Compares the path pointers, so equality means the very same path objects were kept, not
    // equal copies.
    EXPECT_EQ(before, after);

    // Whoever holds a removed road keeps a valid object.
    auto held = std::static_pointer_cast<Road>(east->shared_from_this());
    island->RemoveRoad(*east);
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(road->Tile().se, RoadType::None);
    EXPECT_EQ(island->GetRoad(GridIndex(6, 5)), nullptr);
    // Four roads were placed, at (5, 5), (7, 5), (4, 4) and (6, 5), and one was removed.
    EXPECT_EQ(island->RoadCount(), 3);
    // The removed road no longer hears the island.
    int eastChanges = 0;
    east->DirectionsChanged.Add([&] { ++eastChanges; });
    // These cells are the NE and SW neighbours of (6, 5), so a road still listening there would
    // recompute and gain two sides.
    Place("Road", GridIndex(6, 4));
    Place("Road", GridIndex(6, 6));
    EXPECT_EQ(eastChanges, 0);
    EXPECT_EQ(east->Tile().Directions, Direction::NW_SE) << "left as it was when it was removed";
}

TEST_F(RoadTest, MasksDecideTheConnectedSides) {
    Road* road = Place("Road", GridIndex(5, 5));
    Place("Path", GridIndex(5, 4));
    Place("RoadOverPath", GridIndex(6, 5));
    EXPECT_EQ(road->Tile().Directions, Direction::SE) << "a walkway does not carry cars";
    // The neighbour's kind is recorded even on a side that does not connect.
    EXPECT_EQ(road->Tile().ne, RoadType::Path);

    // A mask of None connects exactly where no road stands.
    auto table = Testing::CombinedFromText(Testing::PropertiesText(
        {"Lane.type = road", "Lane.roadType = Road", "Lane.interactionMask = None", "Lane.surface = all",
         "Lane.blocksX = 1", "Lane.blocksY = 1"}));
    auto lane = std::make_shared<RoadProperties>(*table, "Lane");
    // Placed at (2, 2), away from the other roads, so all four neighbours are None and match the
    // mask.
    Road* lone = island->PlaceRoad(lane, GridIndex(2, 2));
    ASSERT_NE(lone, nullptr);
    EXPECT_EQ(lone->Tile().Directions, Direction::NW_SW_SE_NE);
}

TEST_F(RoadTest, TileLookupsAndWarnings) {
    const RoadTile tile(RoadType::Road, RoadType::Path, RoadType::River, RoadType::None, Direction::NE);
    EXPECT_EQ(tile.GetNeighbour(Direction::SE), RoadType::River);
    EXPECT_TRUE(tile.HasNeighbour(RoadType::Path));
    EXPECT_FALSE(tile.HasNeighbour(RoadType::RoadOverPath));
    LogCapture log;
    // A combined direction names two sides at once, so there is no single neighbour to return: the
    // answer is None, with a warning.
    EXPECT_EQ(tile.GetNeighbour(Direction::SE_NE), RoadType::None);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Cannot determine neighbour in Direction 'SE_NE'"));
    EXPECT_TRUE(tile.Compare(tile));
    EXPECT_FALSE(tile.Compare(RoadTile()));
}

TEST_F(RoadTest, RefusedRoadsAreNeitherListedNorCounted) {
    Place("Road", GridIndex(5, 5));
    LogCapture log;
    // The first cell is taken and the second lies just past the grid's last u of 9. Each refusal
    // returns null and logs one error, which gives the 2 counted below.
    EXPECT_EQ(island->PlaceRoad(Kind<RoadProperties>("Path"), GridIndex(5, 5)), nullptr);
    EXPECT_EQ(island->PlaceRoad(Kind<RoadProperties>("Path"), GridIndex(10, 5)), nullptr);
    EXPECT_EQ(island->RoadCount(), 1);
    EXPECT_EQ(Stats().NumberOfRoadsBuilt().Value(), 1);
    EXPECT_EQ(log.Count(LogLevel::Error), 2u);
}

}  // namespace
}  // namespace Korv
