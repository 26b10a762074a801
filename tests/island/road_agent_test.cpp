// Road agents: following the paths of the road under them, the random
// choice at junctions, dropping out where the road ends, boats under
// bridges and the cap on movement after a long absence.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>

#include "AmbientLifeTestSupport.h"
#include "island/Island.h"
#include "support/economy/EconomyTestSupport.h"

namespace Korv {
namespace {

using Testing::AmbientLifeFixture;

class RoadAgentTest : public AmbientLifeFixture {
protected:
    void SetUp() override { island = MakeIsland(Testing::GrassSetup(16)); }
    // Builds the agent directly on a given road instead of through a spawner, so nothing replaces
    // it once it drops out. Type and walker have to suit the road, as River and "boat" do in the
    // bridge test.
    RoadAgentPtr Agent(const Road& road, RoadType type = RoadType::Road, const std::string& walker = "car") {
        return std::make_shared<RoadAgent>(Walker(walker), &timing, island->IsometricGrid(), IslandId::Island01, type,
                                           road);
    }
    // How often each exit is chosen from an entry, over many seeded draws.
    std::map<Direction, int> Exits(const Road& road, Direction entry, int draws) {
        std::map<Direction, int> counts;
        std::vector<RoadAgentPathPtr> list;
        for (int i = 0; i < draws; ++i) {
            list.clear();
            road.GetPathsFromDirectionNonAlloc(RoadType::Road, entry, list);
            auto path = RoadAgent::PickRandomPath(list);
            // A missing path is counted under None instead of being dereferenced, so the counts
            // still add up to the number of draws.
            ++counts[path ? path->ExitDirection() : Direction::None];
        }
        return counts;
    }
    std::unique_ptr<Island> island;
};

TEST_F(RoadAgentTest, OnwardPathsAreEquallyLikelyAndATurnBackOnlyAtADeadEnd) {
    // A plus-shaped crossing at (5,5) with arms of two tiles; (5,3) ends an arm.
    for (GridIndex at : {GridIndex(5, 5), GridIndex(4, 5), GridIndex(3, 5), GridIndex(6, 5), GridIndex(7, 5),
                         GridIndex(5, 4), GridIndex(5, 3), GridIndex(5, 6), GridIndex(5, 7)})
        Place(*island, "Road", at);
    Road* crossing = island->GetRoad(GridIndex(5, 5));
    Road* straight = island->GetRoad(GridIndex(4, 5));
    Road* deadEnd = island->GetRoad(GridIndex(5, 3));
    const int draws = 3000;

    // Entry and exit both name edges of the tile: an agent that comes in at NW and goes straight
    // on leaves at SE.
    auto onStraight = Exits(*straight, Direction::NW, draws);
    EXPECT_EQ(onStraight[Direction::SE], draws) << "a two-way tile always goes straight on";

    // 3000 draws over three exits make 1000 each. The tolerance is 4 percent of all draws, 120, so
    // counts from 880 to 1120 pass.
    auto atCrossing = Exits(*crossing, Direction::NW, draws);
    for (Direction exit : {Direction::NE, Direction::SE, Direction::SW})
        EXPECT_NEAR(atCrossing[exit], draws / 3.0, draws * 0.04) << EnumNames<Direction>::Name(exit);
    EXPECT_EQ(atCrossing[Direction::NW], 0);

    Place(*island, "Road", GridIndex(4, 4));  // nothing changes at the crossing itself
    island->RemoveRoad(*island->GetRoad(GridIndex(5, 7)));
    island->RemoveRoad(*island->GetRoad(GridIndex(5, 6)));  // the crossing becomes a T
    // With SW gone, its share goes to the two exits left: 1500 each, with 1380 to 1620 allowed.
    auto atT = Exits(*crossing, Direction::NW, draws);
    EXPECT_NEAR(atT[Direction::NE], draws / 2.0, draws * 0.04);
    EXPECT_NEAR(atT[Direction::SE], draws / 2.0, draws * 0.04);
    EXPECT_EQ(atT[Direction::SW] + atT[Direction::NW], 0);

    // The only neighbour of (5, 3) is (5, 4), on its SW edge, so the entry given here is also the
    // sole exit.
    auto atDeadEnd = Exits(*deadEnd, Direction::SW, draws);
    EXPECT_EQ(atDeadEnd[Direction::SW], draws) << "the U-turn is the only way back";
}

TEST_F(RoadAgentTest, AnAgentAtADeadEndTurnsAndDrivesBack) {
    Place(*island, "Road", GridIndex(2, 5));
    Road* end = Place(*island, "Road", GridIndex(3, 5));
    auto agent = Agent(*end);
    ASSERT_NE(agent->CurrentPath(), nullptr);
    // The other tile, (2, 5), lies to the NW. The path comes in and leaves at that edge, which
    // makes it a U-turn.
    EXPECT_EQ(agent->CurrentPath()->EntryDirection(), Direction::NW);
    EXPECT_EQ(agent->CurrentPath()->ExitDirection(), Direction::NW);
    bool removed = false;
    auto s = agent->RemovedEvent.Subscribe([&](MovingAgent*) { removed = true; });
    // Forty rounds of half a second at speed 1 make a distance of 20, enough to go through the
    // U-turns repeatedly.
    for (int i = 0; i < 40; ++i) {
        Seconds(0.5);
        agent->Update(1.0f);
    }
    EXPECT_FALSE(removed) << "two tiles ending in each other keep an agent turning forever";
    // Tiles 2 and 3 cover u from 2 up to 4, so a position outside this range would mean that the
    // agent had left its road.
    EXPECT_GE(agent->Position().U, 2.0f);
    EXPECT_LT(agent->Position().U, 4.0f);
}

TEST_F(RoadAgentTest, AgentsStandStillWithoutTimeAndDropOutWhereTheirRoadEnds) {
    Road* lone = Place(*island, "Road", GridIndex(10, 10));
    auto stranded = Agent(*lone);
    EXPECT_EQ(stranded->CurrentPath(), nullptr) << "a lone tile offers no path";
    int strandedRemovals = 0;
    auto s1 = stranded->RemovedEvent.Subscribe([&](MovingAgent*) { ++strandedRemovals; });
    // The argument is a speed, not a time. The time comes from the game clock, which has not
    // advanced since the agent was made, so the distance is 0.
    stranded->Update(1.0f);
    EXPECT_EQ(strandedRemovals, 0) << "no game time passed: nothing happens";
    EXPECT_EQ(stranded->Position(), GridPoint(0, 0));
    Seconds(0.5);
    stranded->Update(1.0f);
    // Once time has passed, an agent without a path is removed in its first update.
    EXPECT_EQ(strandedRemovals, 1);

    PlaceLine(*island, "Road", GridIndex(2, 5), 3);
    Road* middle = island->GetRoad(GridIndex(3, 5));
    auto agent = Agent(*middle);
    ASSERT_NE(agent->CurrentPath(), nullptr);
    // The agent may have been sent either way from the middle tile, so the road to take out is
    // read from its path and not written down.
    const GridIndex ahead = agent->CurrentPath()->GetExitIndex();
    int removals = 0;
    auto s2 = agent->RemovedEvent.Subscribe([&](MovingAgent*) { ++removals; });
    Seconds(0.5);
    agent->Update(1.0f);
    ASSERT_EQ(removals, 0);
    island->RemoveRoad(*island->GetRoad(ahead));
    // The path across the tile is 1 long. The first update covered 0.5 and this one adds 0.5 s x
    // 0.2 = 0.1, so the agent is still on the tile at 0.6. The next adds 0.5 and crosses the edge
    // at 1.1.
    Seconds(0.5);
    agent->Update(0.2f);
    EXPECT_EQ(removals, 0) << "it finishes the tile it is on";
    Seconds(0.5);
    agent->Update(1.0f);
    EXPECT_EQ(removals, 1) << "removed in the update that reaches the missing road";
}

TEST_F(RoadAgentTest, AfterTenMinutesAwayAnAgentMovesOnlyFiveMinutesOfDistance) {
    PlaceLine(*island, "Road", GridIndex(2, 5), 3);
    auto agent = Agent(*island->GetRoad(GridIndex(3, 5)));
    const RoadAgentPath* path = agent->CurrentPath();
    ASSERT_NE(path, nullptr);
    ASSERT_FLOAT_EQ(path->TotalDistance(), 1.0f);
    // The agent is not updated during these ten minutes, so it meets them as one single step.
    Seconds(600, 60);
    const float speed = 0.002f;  // 300 s of it is 0.6 of the tile; 600 s would leave it
    agent->Update(speed);
    EXPECT_EQ(agent->CurrentPath(), path);
    EXPECT_EQ(agent->Position(), path->Position(static_cast<float>(RoadAgent::MaxDeltaTime) * speed));
    EXPECT_EQ(agent->Angle(), path->Rotation(0.6f));
}

TEST_F(RoadAgentTest, ABoatVanishesUnderABridgeAndComesBackOnTheRiver) {
    PlaceLine(*island, "River", GridIndex(2, 5), 2);
    Place(*island, "RoadOverWater", GridIndex(4, 5));
    PlaceLine(*island, "River", GridIndex(5, 5), 2);
    // The boat starts on the last open tile before the bridge at u = 4; beyond it lie u = 5 and 6.
    auto boat = Agent(*island->GetRoad(GridIndex(3, 5)), RoadType::River, "boat");
    EXPECT_TRUE(boat->IsVisible()) << "the first tile counts as visible";
    // A set keeps both values if the visibility switched within a tile, so comparing it with a set
    // of one value demands that it held for every sample there.
    std::map<int, std::set<bool>> seen;  // tile u -> visibility seen there
    for (int i = 0; i < 200; ++i) {
        // At speed 1 each step covers 0.1, so a tile is sampled about ten times per crossing; 200
        // steps make a distance of 20.
        Seconds(0.1, 0.1);
        boat->Update(1.0f);
        // The cast drops the fraction, so a position of 4.3 is booked under tile 4.
        seen[static_cast<int>(boat->Position().U)].insert(boat->IsVisible());
    }
    // Asked first, because the operator [] below would insert an empty set for a tile that was
    // never reached.
    ASSERT_TRUE(seen.count(4));
    EXPECT_EQ(seen[4], std::set<bool>{false}) << "hidden on the bridge";
    for (int u : {2, 5, 6})
        if (seen.count(u)) { EXPECT_EQ(seen[u], std::set<bool>{true}) << "visible again at u " << u; }
    EXPECT_TRUE(seen.count(5) || seen.count(6)) << "the boat passed under the bridge";
}

}  // namespace
}  // namespace Korv
