// The road agents of an island: caps by the number of spawnable roads,
// refreshes, trimming after road changes and walkers that come and go.
#include <gtest/gtest.h>

#include "AmbientLifeTestSupport.h"
#include "island/Island.h"
#include "support/economy/EconomyTestSupport.h"
#include "buildings/Building.h"
#include "island/WalkerBalloonKinds.h"
#include "island/WalkerBalloonSpawner.h"

namespace Korv {
namespace {

using Testing::AmbientLifeFixture;

// Starts each test on a grass island and reads the agents through the spawner of one road type.
// Tests that loop over cases replace the island, so that the roads of one case do not count in the
// next; a reference obtained from Spawner() must not be kept across that.
class RoadAgentSpawnerTest : public AmbientLifeFixture {
protected:
    void SetUp() override { island = MakeIsland(Testing::GrassSetup(48)); }
    RoadAgentSpawner& Spawner(RoadType type) {
        for (const auto& s : island->RoadAgentManager().Spawners())
            if (s->GetRoadType() == type) return *s;
        // Reached when no spawner has the type. There is nothing to bind the returned reference
        // to, so the test is ended by an exception.
        throw std::logic_error("no spawner");
    }
    std::size_t Count(RoadType type) { return Spawner(type).ActiveRoadAgents().size(); }
    // A balloon hung on an agent by hand, as the balloon spawner would.
    WalkerBalloonPtr HangCashBalloon(const RoadAgentPtr& agent) {
        // The balloon is made for the agent's own walker type and attached, but not shown; the
        // test of expiry relies on that.
        auto balloon = island->WalkerBalloonSpawner().Factory().CreateBalloon(CashProperties(), agent->WalkerType());
        agent->SetWalkerBalloon(balloon);
        return balloon;
    }
    std::shared_ptr<const WalkerBalloonProperties> CashProperties() {
        return properties->GetProperties<WalkerBalloonProperties>("cashBalloon");
    }
    std::unique_ptr<Island> island;
};

TEST_F(RoadAgentSpawnerTest, CapsFollowTheSpawnableRoadsOfEachType) {
    struct Case {
        const char* kind;
        RoadType type;
        // Length of the joined line. The lone tile placed at (40, 40) comes on top and must not
        // count.
        int tiles;
        std::size_t agents;
    };
    int row = 1;
    // The two Road rows lie on either side of a step: 12 tiles allow no car, 13 allow one. If the
    // lone tile were counted, the first row would reach 13 and get an agent.
    for (const Case& c : {Case{"Road", RoadType::Road, 12, 0}, Case{"Road", RoadType::Road, 13, 1},
                          Case{"Path", RoadType::Path, 8, 1}, Case{"River", RoadType::River, 25, 2}}) {
        island = MakeIsland(Testing::GrassSetup(48));
        PlaceLine(*island, c.kind, GridIndex(1, row), c.tiles);
        Place(*island, c.kind, GridIndex(40, 40));  // alone: not spawnable
        island->RoadAgentManager().SpawnRoadAgents(false);
        EXPECT_EQ(Count(c.type), c.agents) << c.tiles << " " << c.kind;
        for (const auto& agent : Spawner(c.type).ActiveRoadAgents()) EXPECT_NE(agent->CurrentPath(), nullptr);
    }
}

TEST_F(RoadAgentSpawnerTest, ABridgeCountsForRoadsAndRivers) {
    PlaceLine(*island, "RoadOverWater", GridIndex(1, 1), 13);
    EXPECT_EQ(Spawner(RoadType::Road).CountSpawnableRoads(), 13);
    // A bridge counts in full for both of its types and is not split between them, so 13 tiles
    // give 13 roads and 13 rivers.
    EXPECT_EQ(Spawner(RoadType::River).CountSpawnableRoads(), 13);
    EXPECT_EQ(Spawner(RoadType::Path).CountSpawnableRoads(), 0);
}

TEST_F(RoadAgentSpawnerTest, ARefreshReplacesAThirdOfTheAgentsWithoutBalloons) {
    struct Case {
        int tiles;  // roads for the cap
        int cap;
        // Agents exchanged by one refresh: 1 of 2, 3 of 10 and 9 of 30, so the largest case gives
        // 9 and not 10.
        int replaced;
    };
    for (const Case& c : {Case{25, 2, 1}, Case{125, 10, 3}, Case{375, 30, 9}}) {
        island = MakeIsland(Testing::GrassSetup(48));
        // Fills rows of 40 tiles with an empty row between them: tile 40 goes to (1, 3) and tile
        // 124 to (5, 7). Within its row each tile has a neighbour, which makes it spawnable.
        for (int i = 0; i < c.tiles; ++i) Place(*island, "Road", GridIndex(1 + i % 40, 1 + 2 * (i / 40)));
        island->RoadAgentManager().SpawnRoadAgents(false);
        ASSERT_EQ(static_cast<int>(Count(RoadType::Road)), c.cap);
        // A copy, because the refresh changes the spawner's own list; a reference would compare
        // that list with itself.
        const auto before = Spawner(RoadType::Road).ActiveRoadAgents();
        island->RoadAgentManager().SpawnRoadAgents(true);
        const auto& after = Spawner(RoadType::Road).ActiveRoadAgents();
        ASSERT_EQ(static_cast<int>(after.size()), c.cap);
        int kept = 0;
        // Compares the shared pointers, so a new agent with the same walker does not pass as a
        // kept one. With a cap of 10, 7 kept agents mean 3 replaced.
        for (const auto& a : after) kept += std::count(before.begin(), before.end(), a) > 0 ? 1 : 0;
        EXPECT_EQ(c.cap - kept, c.replaced) << "cap " << c.cap;
        // The ones replaced are the last of the list.
        for (int i = 0; i < c.cap - c.replaced; ++i) EXPECT_EQ(after[static_cast<std::size_t>(i)], before[static_cast<std::size_t>(i)]);
    }
}

TEST_F(RoadAgentSpawnerTest, ARefreshSparesBalloonsButTrimmingDoesNot) {
    PlaceLine(*island, "Road", GridIndex(1, 1), 25);
    island->RoadAgentManager().SpawnRoadAgents(false);
    const auto before = Spawner(RoadType::Road).ActiveRoadAgents();
    ASSERT_EQ(before.size(), 2u);
    for (const auto& a : before) HangCashBalloon(a);
    island->RoadAgentManager().SpawnRoadAgents(true);
    EXPECT_EQ(Spawner(RoadType::Road).ActiveRoadAgents(), before) << "all carry balloons: none replaced, none added";

    for (int u = 1; u <= 13; ++u) island->RemoveRoad(*island->GetRoad(GridIndex(u, 1)));
    // Passing false asks for no refresh, yet agents above the cap are still taken away. The cap is
    // 0 now, so both go although each carries a balloon.
    island->RoadAgentManager().SpawnRoadAgents(false);
    EXPECT_EQ(Count(RoadType::Road), 0u) << "11 roads left: cap 0, balloons or not";
}

TEST_F(RoadAgentSpawnerTest, ARemovedAgentsBalloonExpiresAndLeavesTheActiveBalloons) {
    PlaceLine(*island, "Road", GridIndex(1, 1), 13);
    island->RoadAgentManager().SpawnRoadAgents(false);
    ASSERT_EQ(Count(RoadType::Road), 1u);
    // Holding the shared pointer keeps the agent alive after the spawner has dropped it, so that
    // it can still be asked for its balloon below.
    const RoadAgentPtr agent = Spawner(RoadType::Road).ActiveRoadAgents()[0];
    auto balloon = HangCashBalloon(agent);
    bool expired = false;
    auto s = balloon->ExpiredEvent.Subscribe([&](WalkerBalloon*) { expired = true; });
    // Leaves 12 roads, one short of the 13 that allow a car, so the next call trims the only
    // agent.
    island->RemoveRoad(*island->GetRoad(GridIndex(13, 1)));
    island->RoadAgentManager().SpawnRoadAgents(false);
    EXPECT_EQ(Count(RoadType::Road), 0u);
    EXPECT_TRUE(expired) << "a balloon never shown would otherwise never expire";
    EXPECT_EQ(agent->WalkerBalloon(), nullptr);
    EXPECT_EQ(island->WalkerBalloonSpawner().Factory().GetGroupData(WalkerBalloonType::Cash)->CurrentVisible(), 0)
        << "an unseen balloon does not lower the visible count";
}

TEST_F(RoadAgentSpawnerTest, WalkersComingAndGoingSpawnAndRemoveTheirAgents) {
    // Only rivers: no car at all, however many roads would allow one.
    PlaceLine(*island, "River", GridIndex(1, 1), 13);
    island->RoadAgentManager().SpawnRoadAgents(false);
    EXPECT_EQ(Count(RoadType::River), 1u);

    // A truck is unlocked by a shop, but there are no roads for it.
    auto shop = island->PlaceBuilding(Kind<BuildingProperties>("shop"), GridIndex(30, 30), true, true, true, false);
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(Count(RoadType::Road), 0u);

    PlaceLine(*island, "Road", GridIndex(1, 3), 26);  // cap 2
    island->RoadAgentManager().SpawnRoadAgents(false);
    ASSERT_EQ(Count(RoadType::Road), 2u);
    // Taking the shop away and placing it again withdraws the truck and offers it anew, this time
    // with roads at hand. The extra agent must then appear without a call to SpawnRoadAgents.
    shop->Destroy();
    auto shop2 = island->PlaceBuilding(Kind<BuildingProperties>("shop"), GridIndex(30, 30), true, true, true, false);
    EXPECT_EQ(Count(RoadType::Road), 3u) << "a walker made available gets one agent at once, over the cap";
    const auto trucks = island->RoadAgentManager().FindRoadAgents(
        [](const RoadAgent& a) { return a.WalkerProperties()->BaseKey() == "truck"; });
    ASSERT_GE(trucks.size(), 1u);
    shop2->Destroy();
    EXPECT_TRUE(island->RoadAgentManager()
                    .FindRoadAgents([](const RoadAgent& a) { return a.WalkerProperties()->BaseKey() == "truck"; })
                    .empty());
    EXPECT_EQ(Count(RoadType::Road), 2u) << "refilled with the remaining walkers";
    for (const auto& a : Spawner(RoadType::Road).ActiveRoadAgents()) EXPECT_EQ(a->WalkerProperties()->BaseKey(), "car");
}

TEST_F(RoadAgentSpawnerTest, AnAgentThatEndsItsWayIsReplacedAtRandom) {
    auto living = MakeLivingIsland(Testing::GrassSetup(48));
    PlaceLine(*living, "Road", GridIndex(1, 1), 13);
    living->RoadAgentManager().SpawnRoadAgents(false);
    ASSERT_EQ(living->RoadAgentManager().ActiveRoadAgentCount(), 1u);
    const RoadAgentPtr first = living->RoadAgentManager().AllActiveRoadAgents()[0];
    std::vector<RoadAgentPtr> spawned;
    // Subscribed after the first agent was spawned, so the list holds replacements only.
    auto s = living->RoadAgentManager().RoadAgentSpawnedEvent.Subscribe(
        [&](const RoadAgentPtr& a) { spawned.push_back(a); });
    int removals = 0;
    auto r = first->RemovedEvent.Subscribe([&](MovingAgent*) { ++removals; });
    // Cut the line ahead so the agent's way ends; 13 roads stay by adding one behind.
    living->RemoveRoad(*living->GetRoad(first->CurrentPath()->GetExitIndex()));
    // Two tiles, because one without a neighbour would not be spawnable. If the cut leaves an end
    // tile alone, 11 tiles of the line still count, and these two bring them to the 13 needed for
    // one agent.
    Place(*living, "Road", GridIndex(20, 1));
    Place(*living, "Road", GridIndex(21, 1));
    // Ends with the first removal, or after ten rounds, so that an agent whose way never ends
    // fails the checks below instead of hanging the test.
    for (int i = 0; i < 10 && removals == 0; ++i) {
        Seconds(0.5);
        first->Update(1.0f);
    }
    EXPECT_EQ(removals, 2) << "the views hear of it twice; their handlers ignore the second";
    ASSERT_EQ(spawned.size(), 1u);
    // The replacement must be a new object, not the old agent put back on the road.
    EXPECT_NE(spawned[0], first);
    EXPECT_EQ(living->RoadAgentManager().ActiveRoadAgentCount(), 1u);
}

}  // namespace
}  // namespace Korv
