// The world map's model: the connection graph and its routes, the map's
// visible set and rules, the airship's trips, landing and stored record, and
// the airship platform.
#include <gtest/gtest.h>

#include "social/IslandsVisitingData.h"

#include <memory>
#include <string>
#include <vector>

#include "analytics/GameEventSequenceManager.h"
#include "economy/MoreCashGoldPopupRequest.h"
#include "economy/UpspeedableProcessBase.h"
#include "island/IslandsManager.h"
#include "island/IsometricGrid.h"
#include "quests/TutorialIntermediary.h"
#include "social/IslandVisitingManager.h"
#include "ui/widgets/SpinnerManager.h"
#include "worldmap/AirshipPlatform.h"
#include "worldmap/AirshipState.h"
#include "worldmap/IslandConnectionGraph.h"
#include "worldmap/IslandConnectionGraphProperties.h"
#include "worldmap/IslandConnectionProperties.h"
#include "worldmap/IslandPopupContent.h"
#include "worldmap/WorldMap.h"
#include "support/balancing/BalancingTestSupport.h"
#include "island/IslandTestSupport.h"
#include "worldmap/AirshipPlatformProperties.h"

namespace Korv {
namespace {

using Ship = AirshipState::State;
// An island's number is one below the number in its name: Island01 is 0, Island02 is 1 and
// Island03 is 2. Stored records and balancing text use these numbers, and None is -1.
constexpr IslandId A = IslandId::Island01;
constexpr IslandId B = IslandId::Island02;
constexpr IslandId C = IslandId::Island03;

// A one-way connection and its travel time. A way back needs a second link.
struct Link {
    IslandId from, to;
    int seconds;
};

// Writes the links as balancing text. A link of A, B and 60 becomes link0 with type
// islandConnection, from Island01, to Island02 and travelDurationSeconds 60. The counter gives
// each link its own key, so two links between the same islands stay apart.
std::vector<std::string> ConnectionLines(const std::vector<Link>& links) {
    std::vector<std::string> lines;
    int n = 0;
    for (const Link& l : links) {
        const std::string key = "link" + std::to_string(n++);
        lines.push_back(key + ".type = islandConnection");
        lines.push_back(key + ".from = " + std::string(EnumNames<IslandId>::Name(l.from)));
        lines.push_back(key + ".to = " + std::string(EnumNames<IslandId>::Name(l.to)));
        lines.push_back(key + ".travelDurationSeconds = " + std::to_string(l.seconds));
    }
    return lines;
}

// A graph over the given connections, with the registry that holds them.
struct Graph {
    explicit Graph(const std::vector<Link>& links)
        : registry(Testing::RegistryFromText(Testing::PropertiesText(ConnectionLines(links)))),
          graph(registry->Fixed<Slots::IslandConnectionGraphProperties>()->IslandConnectionsProperties()) {}
    // Declared before the graph because members are initialised in this order and the graph is
    // built from the registry's connections. Swapping the two would read a registry that does not
    // exist yet.
    std::unique_ptr<Properties> registry;
    IslandConnectionGraph graph;
};

// Flattens a path into pairs that compare in one go. A node's distance is the time in seconds from
// the start of the route, not from the node before.
std::vector<std::pair<IslandId, int>> Nodes(const WorldMapPathPtr& path) {
    std::vector<std::pair<IslandId, int>> nodes;
    for (const auto& n : path->Path()) nodes.emplace_back(n.Island(), n.Distance);
    return nodes;
}

TEST(IslandConnectionGraphTest, RoutesFollowTheShortestOneWayConnections) {
    using N = std::vector<std::pair<IslandId, int>>;
    struct Case {
        const char* name;
        std::vector<Link> links;
        IslandId from, to;
        bool found;
        int duration;
        N nodes;
    };
    // In the first case 60 + 60 = 120 s beats the direct 200 s. An island reaches itself with a
    // path of one node and 0 s, which differs from no route at all, where the path is null. In the
    // tie both ways to Island04 take 20 s, and the one through B is kept.
    const std::vector<Case> cases{
        {"two hops beat the direct 200 s", {{A, B, 60}, {B, C, 60}, {A, C, 200}}, A, C, true, 120,
         N{{A, 0}, {B, 60}, {C, 120}}},
        {"one way only", {{B, A, 60}}, A, B, false, 0, N{}},
        {"to itself without connections", {{B, C, 60}}, A, A, true, 0, N{{A, 0}}},
        {"the faster of two parallel connections", {{A, B, 100}, {A, B, 50}}, A, B, true, 50, N{{A, 0}, {B, 50}}},
        {"a connection of 0 s", {{A, B, 0}}, A, B, true, 0, N{{A, 0}, {B, 0}}},
        // Equal totals: the route found first keeps its predecessors.
        {"a tie keeps the first route", {{A, B, 10}, {A, C, 10}, {B, IslandId::Island04, 10},
                                          {C, IslandId::Island04, 10}},
         A, IslandId::Island04, true, 20, N{{A, 0}, {B, 10}, {IslandId::Island04, 20}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Graph g(c.links);
        WorldMapPathPtr path = g.graph.GetPath(c.from, c.to);
        // Stops this test when a route is missing or unexpected, so the lines below read a path
        // that exists. The cases without a route end at the continue.
        ASSERT_EQ(path != nullptr, c.found);
        if (!path) continue;
        EXPECT_EQ(path->DurationSeconds, c.duration);
        EXPECT_EQ(Nodes(path), c.nodes);
    }
}

TEST(IslandConnectionGraphTest, AnswersAreCachedAndConnectionsListedAtBothEnds) {
    Graph g({{A, B, 60}, {B, C, 30}});
    WorldMapPathPtr first = g.graph.GetPath(A, C);
    // Pointers are compared here, so a newly computed path with the same nodes would fail.
    EXPECT_EQ(g.graph.GetPath(A, C), first) << "served from the cache";
    // Asked twice on purpose: having no route is an answer too, and it must stay the same when the
    // question is repeated.
    EXPECT_EQ(g.graph.GetPath(C, A), nullptr);
    EXPECT_EQ(g.graph.GetPath(C, A), nullptr);
    // B ends the first connection and starts the second, so it lists both, although routes can use
    // each of them in one direction only. An island without connections gets an empty list.
    EXPECT_EQ(g.graph.GetConnections(B).size(), 2u);
    EXPECT_EQ(g.graph.GetConnections(A).size(), 1u);
    EXPECT_TRUE(g.graph.GetConnections(IslandId::Island07).empty());
}

TEST(IslandConnectionGraphTest, MissingBalancingKeysReadAsTheirDefaults) {
    // The entry has a type and a target but neither a start nor a duration. It still becomes a
    // connection, with None and 0 in the gaps.
    auto registry = Testing::RegistryFromText(Testing::PropertiesText({"odd.type = islandConnection", "odd.to = 3"}));
    const auto& list = registry->Fixed<Slots::IslandConnectionGraphProperties>()->IslandConnectionsProperties();
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0]->From(), IslandId::None);
    EXPECT_EQ(list[0]->To(), IslandId::Island04) << "an island may be written as its number";
    EXPECT_EQ(list[0]->Duration(), 0);
}

// The nine islands over the game's economy, with a world map over the given
// connections (the shipped Island01 links when none are given).
class WorldMapTest : public Testing::IslandFixture {
protected:
    // The spinner manager keeps static state, so it is reset before and after each test to keep
    // one test from affecting the next. The active sequence lets the tests read telemetry steps.
    WorldMapTest() {
        SpinnerManager::Reset();
        Frames(1, 0.0);
        telemetry.SetActiveSequence(true);
    }
    ~WorldMapTest() override {
        // The map was built with a reference to the islands manager, so it has to go first.
        map.reset();
        islands.reset();
        SpinnerManager::Reset();
    }

    // Call this once, before Map() or Islands() builds anything. Both read the properties when
    // they are created, so later links would not reach them, and a second call would write the
    // link0 keys again. The pointer is taken anew because the reset replaces the properties it
    // pointed to.
    void UseLinks(const std::vector<Link>& links) {
        for (const std::string& line : ConnectionLines(links)) balancing.push_back(line);
        ResetProperties();
        properties = &Properties();
    }

    // Builds the manager on first use, so a test can set its links or change the save beforehand.
    // The setups are numbered 0 to 8, which makes Island01 to Island09.
    IslandsManager& Islands() {
        if (!islands) {
            std::vector<IslandSetupPtr> setups;
            for (int i = 0; i < 9; ++i) {
                // The helper returns a pointer to a const setup, and the cast allows the island
                // number to be set on it.
                auto setup = std::const_pointer_cast<IslandSetup>(Testing::GrassSetup(16));
                setup->SetIsland(static_cast<IslandId>(i));
                setups.push_back(setup);
            }
            islands = std::make_unique<IslandsManager>(
                gameSave.GetStorageDict("IslandsManager"), gameSave, std::move(setups), &Stats(), &visiting,
                *properties, nullptr, &timing, &Multipliers(), &State(), &Cranes(), nullptr, &notifications, nullptr,
                nullptr, nullptr, nullptr, nullptr, nullptr, &telemetry, nullptr, nullptr);
        }
        return *islands;
    }

    WorldMap& Map() {
        if (!map) {
            // The islands manager must exist first, because the map's constructor takes it by
            // reference.
            Islands();
            map = std::make_unique<WorldMap>(gameSave.GetStorageDict("WorldMap"), timing, Runner(), Multipliers(),
                                             State(), *islands, *properties->Fixed<Slots::IslandConnectionGraphProperties>(),
                                             intermediary, telemetry);
            // The listeners are added after construction, so whatever the map does while it loads
            // is not recorded. A trip that arrives on load therefore leaves no entry in the two
            // lists.
            map->NewIslandUnlockedEvent.Add([this](IslandId id) { unlockedEvents.push_back(id); });
            map->Airship().StateChangedEvent.Add(
                [this](Ship from, Ship to) { steps.push_back(std::string(EnumNames<Ship>::Name(from)) + ">" +
                                                                std::string(EnumNames<Ship>::Name(to))); });
            // The fraction is written as a whole percentage with the rest cut off, so 0.4 is
            // recorded as "upspeeded 40".
            map->Airship().UpspeededEvent.Add(
                [this](float f) { steps.push_back("upspeeded " + std::to_string(static_cast<int>(f * 100))); });
        }
        return *map;
    }

    // Saves the session's models and builds them again from the save.
    void Reload() {
        // Both models are written before either is destroyed, and the map goes before the islands
        // it refers to. Map() then builds the two again. References taken from the old models are
        // invalid afterwards, so tests read the map member again.
        if (map) map->Serialize();
        if (islands) islands->Serialize();
        map.reset();
        islands.reset();
        // Cleared before the rebuild, so the lists hold events of the new models alone.
        unlockedEvents.clear();
        steps.clear();
        Map();
    }

    // The airship's first landing on a new save: Island01 opens.
    void Land() {
        // A new save has the airship hovering over Island01, where no trip can start. Opening the
        // island lands it, so tests that start trips call this first.
        Map();
        islands->OpenIsland(IslandId::Island01);
        ASSERT_EQ(map->Airship().CurrentState(), Ship::Landed);
    }

    void Seconds(double s) {
        // Advances in half-second steps, so process updates run along the way instead of in one
        // jump. A time that is not a multiple of 0.5 is rounded up: 0.7 takes two steps, or 1 s.
        // The small margin prevents an extra step caused by rounding.
        for (double t = 0; t < s - 1e-9; t += 0.5) engine->Advance(0.5);
    }

    // Keeps the names in the order they were logged and drops the parameters. Tests that need
    // parameters go through the steps themselves.
    std::vector<std::string> TelemetryNames() const {
        std::vector<std::string> names;
        for (const auto& step : telemetry.Steps()) names.push_back(step.name);
        return names;
    }

    Testing::AnalyticsTestScope analytics;
    // This and the intermediary are handed to the models below, so they are declared first and
    // outlive them.
    IslandVisitingManager visiting;
    TutorialIntermediary intermediary;
    std::unique_ptr<IslandsManager> islands;
    std::unique_ptr<WorldMap> map;
    // None in this list means that the newly unlocked island was cleared.
    std::vector<IslandId> unlockedEvents;
    std::vector<std::string> steps;
};

TEST_F(WorldMapTest, ANewSaveHoversOverIsland01UntilItOpensAndShowsTheUnlockedIslands) {
    UseLinks({{A, B, 60}});
    WorldMap& m = Map();
    EXPECT_TRUE(m.IsVisible());
    EXPECT_EQ(m.Airship().CurrentState(), Ship::Hovering);
    EXPECT_EQ(m.Airship().CurrentIslandId(), A);
    // Island01 counts as newly unlocked while the airship hovers over it, just like an island
    // reached by a trip.
    EXPECT_EQ(m.NewlyUnlockedIslandId(), A);
    EXPECT_TRUE(m.IsIslandVisible(A));
    EXPECT_FALSE(m.IsIslandVisible(B));
    EXPECT_FALSE(m.CanTravelToIsland(B)) << "hovering";
    // -1 means that no trip is possible now. The connection to B exists, but a hovering airship
    // cannot leave.
    EXPECT_EQ(m.GetTravelDuration(B), -1);
    EXPECT_FALSE(m.AllowNewIslandsToBecomeVisible()) << "no tutorial manager yet";

    islands->OpenIsland(A);
    EXPECT_EQ(m.Airship().CurrentState(), Ship::Landed);
    EXPECT_EQ(m.NewlyUnlockedIslandId(), IslandId::None);
    // Landing clears the newly unlocked island and raises the event once, with None.
    EXPECT_EQ(unlockedEvents, (std::vector<IslandId>{IslandId::None}));
    EXPECT_TRUE(m.CanTravelToIsland(B));
    EXPECT_EQ(m.GetTravelDuration(B), 60);
    EXPECT_FALSE(m.CanTravelToIsland(C)) << "no route";
    EXPECT_EQ(m.GetTravelDuration(C), -1);
}

TEST_F(WorldMapTest, TheRevealAndUnlockRules) {
    UseLinks({{A, B, 60}, {C, A, 60}, {B, C, 60}});
    WorldMap& m = Map();
    // B is reached from the unlocked A; C only leaves towards A; a reveal
    // needs a connection from an unlocked island.
    EXPECT_TRUE(m.ShouldIslandBeRevealed(B));
    EXPECT_FALSE(m.ShouldIslandBeRevealed(C));
    EXPECT_FALSE(m.ShouldIslandBeRevealed(A)) << "visible already";
    EXPECT_FALSE(m.CanBeUnlocked(B)) << "hidden";
    // Being shown makes B visible but leaves it locked, which is the state in which it can be
    // unlocked.
    m.IslandShown(B);
    EXPECT_TRUE(m.IsIslandVisible(B));
    EXPECT_FALSE(m.ShouldIslandBeRevealed(B));
    EXPECT_TRUE(m.CanBeUnlocked(B));
    EXPECT_FALSE(m.CanBeUnlocked(A)) << "unlocked";
    // Showing an island twice adds it once: the set still holds just A and B.
    m.IslandShown(B);
    EXPECT_EQ(m.VisibleIslands().size(), 2u);
}

TEST_F(WorldMapTest, VisibilityAndAirshipStateEvents) {
    UseLinks({{A, B, 60}});
    WorldMap& m = Map();
    std::vector<bool> shown;
    m.VisibilityChangedEvent.Add([&](bool v) { shown.push_back(v); });
    // Of these four calls only the two that change the state raise the event, so the list ends as
    // false, true.
    m.ToggleWorldMap(true);
    EXPECT_TRUE(shown.empty()) << "already visible";
    m.ToggleWorldMap(false);
    m.ToggleWorldMap(false);
    m.ToggleWorldMap(true);
    EXPECT_EQ(shown, (std::vector<bool>{false, true}));

    std::vector<IslandId> selected;
    m.IslandSelectedEvent.Add([&](IslandId id) { selected.push_back(id); });
    m.SelectIsland(B);
    EXPECT_EQ(selected, (std::vector<IslandId>{B}));

    unlockedEvents.clear();
    // On a new save the airship already hovers, so both calls repeat the current state and still
    // raise the event with Island01.
    m.SetAirshipState(Ship::Hovering);
    m.SetAirshipState(Ship::Hovering);
    EXPECT_EQ(unlockedEvents, (std::vector<IslandId>{A, A})) << "raised each time";
    // The first landing clears the newly unlocked island and raises None. The second landing and
    // the start of travel find nothing left to clear and stay silent.
    m.SetAirshipState(Ship::Landed);
    m.SetAirshipState(Ship::Landed);
    m.SetAirshipState(Ship::Travelling);
    EXPECT_EQ(unlockedEvents, (std::vector<IslandId>{A, A, IslandId::None})) << "once while set";
}

TEST_F(WorldMapTest, AReloadKeepsTheVisibleSetAndCompletesItWithTheUnlockedIslands) {
    UseLinks({{A, B, 60}});
    Map().IslandShown(B);
    Reload();
    EXPECT_TRUE(map->IsIslandVisible(B));
    // A stored list that lacks an unlocked island, and holds a value that
    // names none.
    gameSave.GetStorageDict("WorldMap").Set("VisibleIslands", std::vector<std::int32_t>{42, 1});
    // The map is rebuilt without Reload(), which would serialize first and write the old visible
    // set over the list just stored.
    map.reset();
    Map();
    EXPECT_TRUE(map->IsIslandVisible(A));
    EXPECT_TRUE(map->IsIslandVisible(B));
    // 0 is added because Island01 is unlocked, and the list comes back in ascending order. The
    // unknown 42 is kept and written out again, so loading and saving lose no stored value.
    EXPECT_EQ(map->VisibleIslands(), (std::vector<std::int32_t>{0, 1, 42}));
    map->Serialize();
    EXPECT_EQ(gameSave.GetStorageDict("WorldMap").GetList<std::int32_t>("VisibleIslands"),
              (std::vector<std::int32_t>{0, 1, 42}));
}

TEST_F(WorldMapTest, AGoldTripStartsSpedUpAndFinishesOnTheNextStep) {
    UseLinks({{A, B, 600}});
    Land();
    steps.clear();
    // A duration of 0 with a gold price is the instant trip. The state changes first and the
    // speed-up follows at fraction 0, both before the call returns.
    map->Airship().StartTravelling(B, 0, Currency::GoldCurrency(10), CurrenciesSpentReason::AirshipSend);
    EXPECT_EQ(steps, (std::vector<std::string>{"Landed>Travelling", "upspeeded 0"}));
    // The player starts with 100 gold, so 10 spent leaves 90.
    EXPECT_EQ(State().Balance()->GetValue("Gold"), 90);
    EXPECT_EQ(map->Airship().FromIslandId(), A);
    EXPECT_EQ(map->Airship().ToIslandId(), B);
    // In flight the airship is at no island. It has only the one it left and the one it is heading
    // for.
    EXPECT_EQ(map->Airship().CurrentIslandId(), IslandId::None);
    ASSERT_NE(map->Airship().WorldMapPath(), nullptr);
    // The path keeps the route's own 600 s, although the trip itself was started with 0.
    EXPECT_EQ(map->Airship().WorldMapPath()->DurationSeconds, 600);
    EXPECT_FALSE(map->CanTravelToIsland(B));
    // Arrival is handled in the engine's update and not inside StartTravelling, so the test has to
    // run frames before it can see the airship hover and B unlocked.
    Frames(2, 0.02);
    EXPECT_EQ(steps.back(), "Travelling>Hovering");
    EXPECT_TRUE(islands->IsUnlocked(B));
    EXPECT_EQ(map->NewlyUnlockedIslandId(), B);
}

TEST_F(WorldMapTest, ACashTripUnlocksAndHoversUntilThatIslandOpens) {
    UseLinks({{A, B, 100}, {A, C, 50}});
    Land();
    map->Airship().StartTravelling(B, 100, Currency::CashCurrency(300), CurrenciesSpentReason::AirshipSend);
    // 1,000 cash at the start less 300.
    EXPECT_EQ(State().Balance()->GetValue("Cash"), 700);
    // One second before the end nothing has changed yet. Two more seconds bring the total to 101,
    // past the 100 s of the trip.
    Seconds(99);
    EXPECT_EQ(map->Airship().CurrentState(), Ship::Travelling);
    EXPECT_FALSE(islands->IsUnlocked(B));
    Seconds(2);
    EXPECT_EQ(map->Airship().CurrentState(), Ship::Hovering);
    EXPECT_EQ(map->Airship().CurrentIslandId(), B);
    // The process is dropped on arrival, so code that reads it has to expect null outside a
    // flight.
    EXPECT_EQ(map->Airship().TravelUpspeedableProcess(), nullptr);
    EXPECT_TRUE(islands->IsUnlocked(B));
    EXPECT_EQ(map->NewlyUnlockedIslandId(), B);
    const auto t = TelemetryNames();
    EXPECT_NE(std::find(t.begin(), t.end(), "airship_sent_to_island"), t.end());
    ASSERT_NE(std::find(t.begin(), t.end(), "island_unlocked"), t.end());
    for (const auto& step : telemetry.Steps()) {
        // Picks the entry of the island this trip unlocked, since the log can hold unlocks of
        // other islands. A trip that ran its full time is not instant.
        if (step.name == "island_unlocked" && *step.parameters.Find("island") == "Island02") {
            EXPECT_EQ(*step.parameters.Find("instant"), "false");
        }
    }

    // Only entering the island below the airship lands it. Opening another island leaves it
    // hovering with B still newly unlocked.
    islands->OpenIsland(A);
    EXPECT_EQ(map->Airship().CurrentState(), Ship::Hovering) << "another island";
    islands->OpenIsland(B);
    EXPECT_EQ(map->Airship().CurrentState(), Ship::Landed);
    EXPECT_EQ(map->NewlyUnlockedIslandId(), IslandId::None);
    // The airship stands on B now. An island has a route to itself, so this holds without a link
    // from B.
    EXPECT_TRUE(map->CanTravelToIsland(B));
}

TEST_F(WorldMapTest, ATripToAnUnlockedIslandLandsOnArrival) {
    UseLinks({{A, B, 10}, {B, A, 10}});
    Land();
    // Because B is unlocked beforehand, the trip skips hovering and lands at once, and no island
    // is reported as newly unlocked.
    islands->UnlockIsland(B, true);
    map->Airship().StartTravelling(B, 10, Currency::CashCurrency(1), CurrenciesSpentReason::AirshipSend);
    Seconds(11);
    EXPECT_EQ(map->Airship().CurrentState(), Ship::Landed);
    EXPECT_EQ(map->Airship().CurrentIslandId(), B);
    EXPECT_EQ(map->NewlyUnlockedIslandId(), IslandId::None);
}

TEST_F(WorldMapTest, TripsThatCannotStartSpendNothing) {
    UseLinks({{A, B, 10}});
    Map();
    // Hovering first, then landed without a route, then short of cash.
    map->Airship().StartTravelling(B, 10, Currency::CashCurrency(5), CurrenciesSpentReason::AirshipSend);
    EXPECT_EQ(map->Airship().CurrentState(), Ship::Hovering);
    islands->OpenIsland(A);
    map->Airship().StartTravelling(C, 10, Currency::CashCurrency(5), CurrenciesSpentReason::AirshipSend);
    EXPECT_EQ(map->Airship().CurrentState(), Ship::Landed);
    map->Airship().StartTravelling(B, 10, Currency::CashCurrency(5000), CurrenciesSpentReason::AirshipSend);
    EXPECT_EQ(map->Airship().CurrentState(), Ship::Landed);
    EXPECT_EQ(State().Balance()->GetValue("Cash"), 1000);
    // Exactly one request shows that the first two trips were refused before any spend was tried.
    // Only the third got as far as asking for cash.
    EXPECT_EQ(MoreCashGoldRequests().size(), 1u) << "the short spend asks for more";
}

TEST_F(WorldMapTest, ASpendAnsweredAfterAnotherTripBeganIsEarnedBack) {
    UseLinks({{A, B, 100}, {A, C, 100}});
    Land();
    // With 1,000 cash this spend falls short and leaves a request open. The airship stays landed,
    // so the gold trip to C can start in the meantime.
    map->Airship().StartTravelling(B, 100, Currency::CashCurrency(5000), CurrenciesSpentReason::AirshipSend);
    auto requests = MoreCashGoldRequests();
    ASSERT_EQ(requests.size(), 1u);
    map->Airship().StartTravelling(C, 0, Currency::GoldCurrency(10), CurrenciesSpentReason::AirshipSend);
    ASSERT_EQ(map->Airship().ToIslandId(), C);
    // The popup bought the missing cash and spent the price.
    State().EarnCurrencies(Currency::CashCurrency(4000), CurrenciesEarnedReason::IAP, FlyingCurrenciesData());
    ASSERT_TRUE(State().SpendCurrencies(Currency::CashCurrency(5000), CurrenciesSpentReason::AirshipSend));
    // The cash goes from 1,000 to 5,000 with the purchase and to 0 with the spend. The callback
    // then reports success, but the airship is already flying to C, so the 5,000 is given back
    // instead of starting a second trip.
    requests[0]->GetPurchaseCallback()(true, nullptr, nullptr);
    EXPECT_EQ(map->Airship().ToIslandId(), C) << "the running trip stays";
    EXPECT_EQ(State().Balance()->GetValue("Cash"), 5000) << "earned back";
}

TEST_F(WorldMapTest, ATripSavedMidwayResumesFromItsStoredProcess) {
    UseLinks({{A, B, 100}});
    Land();
    map->Airship().StartTravelling(B, 100, Currency::CashCurrency(1), CurrenciesSpentReason::AirshipSend);
    Seconds(40);
    Reload();
    StorageDictionary record = gameSave.GetStorageDict("WorldMap").GetStorageDict("Airship");
    // State 0 is Travelling, the islands are stored by number, and -1 is None. The default of -9
    // matches no stored value, so a missing key would fail here instead of looking like a valid
    // one.
    EXPECT_EQ(record.Get<std::int32_t>("State", -9), 0);
    EXPECT_EQ(record.Get<std::int32_t>("FromIsland", -9), 0);
    EXPECT_EQ(record.Get<std::int32_t>("ToIsland", -9), 1);
    EXPECT_EQ(record.Get<std::int32_t>("CurrentIsland", -9), -1);
    EXPECT_TRUE(record.Contains("TravelUpspeedableProcess"));
    // Taken after the reload, because the airship from before it no longer exists.
    AirshipState& ship = map->Airship();
    EXPECT_EQ(ship.CurrentState(), Ship::Travelling);
    ASSERT_NE(ship.WorldMapPath(), nullptr);
    ASSERT_NE(ship.TravelUpspeedableProcess(), nullptr);
    // 100 s less the 40 s flown before the save. The reload itself takes no game time, and the
    // tolerance leaves room for the steps of the clock.
    EXPECT_NEAR(ship.TravelUpspeedableProcess()->TimeLeft(), 60.0, 1.0);
    Seconds(61);
    EXPECT_EQ(ship.CurrentState(), Ship::Hovering);
    map->Serialize();
    // Saving after arrival removes the old process. If it stayed, a later load would find a
    // process for a trip that has ended.
    EXPECT_FALSE(gameSave.GetStorageDict("WorldMap").GetStorageDict("Airship").Contains("TravelUpspeedableProcess"));
}

TEST_F(WorldMapTest, AStoredTripWithoutItsProcessArrivesOnLoad) {
    UseLinks({{A, B, 100}});
    StorageDictionary record = gameSave.GetStorageDict("WorldMap").GetStorageDict("Airship");
    // Writes a trip from Island01 to Island02 by hand and leaves out its process. This has to
    // happen before Map(), which reads the record while it builds the airship.
    record.Set("State", 0);
    record.Set("FromIsland", 0);
    record.Set("ToIsland", 1);
    record.Set("CurrentIsland", -1);
    WorldMap& m = Map();
    // No frame has run yet, so the arrival, with the unlocking of B, happened during loading. The
    // airship is not left travelling without a process that could end the trip.
    EXPECT_EQ(m.Airship().CurrentState(), Ship::Hovering);
    EXPECT_EQ(m.Airship().CurrentIslandId(), B);
    EXPECT_TRUE(islands->IsUnlocked(B));
    EXPECT_EQ(m.NewlyUnlockedIslandId(), B);
}

TEST_F(WorldMapTest, ASpeedUpIsLoggedAndPassedOnWithItsFraction) {
    UseLinks({{A, B, 100}});
    Land();
    // Adds gold to the starting 100 so that the paid speed-up is affordable.
    State().EarnCurrencies(Currency::GoldCurrency(100), CurrenciesEarnedReason::IAP, FlyingCurrenciesData());
    map->Airship().StartTravelling(B, 100, Currency::CashCurrency(1), CurrenciesSpentReason::AirshipSend);
    Seconds(40);
    steps.clear();
    ASSERT_TRUE(map->Airship().TravelUpspeedableProcess()->PaidSpeedup());
    ASSERT_EQ(steps.size(), 1u);
    // 40 of 100 s had passed, so the listeners get 0.4, the point from which the view flies the
    // rest.
    EXPECT_EQ(steps[0], "upspeeded 40");
    const auto t = TelemetryNames();
    EXPECT_NE(std::find(t.begin(), t.end(), "airship_speedup"), t.end());
    Frames(2, 0.02);
    EXPECT_EQ(map->Airship().CurrentState(), Ship::Hovering);
}

TEST_F(WorldMapTest, ATripIsReportedWithItsIslandNames) {
    UseLinks({{A, B, 10}, {B, C, 10}});
    Land();
    // B is unlocked first so that the trip lands there. A hovering airship could not start the
    // second trip.
    islands->UnlockIsland(B, true);
    map->Airship().StartTravelling(B, 0, Currency::GoldCurrency(1), CurrenciesSpentReason::AirshipSend);
    Frames(2, 0.02);
    ASSERT_EQ(map->Airship().CurrentIslandId(), B);
    // Both logs are emptied so that only the second trip remains. It leaves from Island02, so a
    // report that named Island01 as the start would show up.
    analytics.service.Clear();
    telemetry.ClearSteps();
    map->Airship().StartTravelling(C, 0, Currency::GoldCurrency(1), CurrenciesSpentReason::AirshipSend);
    bool found = false;
    for (const std::string& line : analytics.service.lines) {
        if (line.find("airship_sent") == std::string::npos) continue;
        found = true;
        EXPECT_NE(line.find("\"from_island\":\"Island02\""), std::string::npos) << line;
        EXPECT_NE(line.find("\"to_island\":\"Island03\""), std::string::npos) << line;
    }
    // Without this the loop would pass even if no line about the trip had been written.
    EXPECT_TRUE(found);
    for (const auto& step : telemetry.Steps()) {
        if (step.name == "airship_sent_to_island") {
            EXPECT_EQ(*step.parameters.Find("to_island"), "Island03");
        }
    }
}

TEST_F(WorldMapTest, APlatformStoresItsCinematicAndAVisitedOneHasShownIt) {
    UseLinks({{A, B, 10}});
    Land();
    IsometricGrid grid{*Testing::GrassSetup(8)};
    auto kind = properties->Fixed<Slots::AirshipPlatformProperties>();
    StorageDictionary storage;
    AirshipPlatform own(storage, kind, grid, GridIndex{2, 2}, islands.get(), false);
    EXPECT_FALSE(own.CinematicShown());
    own.SetCinematicShown(true);
    // The flag is written by Serialize. The platform built next over the same storage reads it
    // back, as it would after a reload.
    EXPECT_TRUE(own.Serialize().Get<bool>("CinematicShown", false));
    AirshipPlatform again(storage, kind, grid, GridIndex{2, 2}, islands.get(), false);
    EXPECT_TRUE(again.CinematicShown());

    StorageDictionary unseen;
    unseen.Set("CinematicShown", false);
    // The last argument marks the platform as a visited one. It overrides the stored false, so the
    // arrival does not play on another player's island.
    AirshipPlatform visited(unseen, kind, grid, GridIndex{2, 2}, islands.get(), true);
    EXPECT_TRUE(visited.CinematicShown());

    // A tap leaves the island for the map.
    ASSERT_NE(islands->CurrentIsland(), nullptr);
    // Land() opened Island01, so there is an island to leave. After the tap there is no current
    // island.
    own.OnPressed();
    EXPECT_EQ(islands->CurrentIsland(), nullptr);
}


using Content = IslandPopupContent::ContentType;

TEST_F(WorldMapTest, TheIslandPopupShowsOneOfItsFourContents) {
    UseLinks({{A, B, 100}, {A, C, 100}});
    Land();
    IslandPopupContent popup(*map, *islands);
    struct Case {
        const char* name;
        IslandId island;
        Content content;
    };
    // Opens the popup on each island and compares the content. It is called again after each
    // change of the airship, as the same island gives a different answer: B goes from locked to
    // unlocking once the trip to it starts.
    auto check = [&](const std::vector<Case>& cases) {
        for (const Case& c : cases) {
            popup.Open(c.island);
            EXPECT_EQ(popup.DetermineContentType(), c.content) << c.name;
        }
    };
    check({{"unlocked", A, Content::Unlocked}, {"locked, the airship landed", B, Content::LockedAirshipAvailable}});
    map->Airship().StartTravelling(B, 100, Currency::CashCurrency(1), CurrenciesSpentReason::AirshipSend);
    check({{"the flight's destination", B, Content::Unlocking},
           {"locked while the airship flies elsewhere", C, Content::LockedAirshipUnavailable}});
    // The trip to B has arrived and the airship hovers there. C counts as available again,
    // although no trip can start before the airship lands.
    Seconds(101);
    check({{"locked while it hovers over another", C, Content::LockedAirshipAvailable}});
    // The popup is still open on C from the check above, so this click is about C.
    EXPECT_FALSE(popup.OnUnlockInstantClicked()) << "the airship is away: nothing is bought";
    EXPECT_EQ(map->Airship().CurrentState(), Ship::Hovering);

    // The groups each content switches on.
    const auto all = IslandPopupContent::GroupsOf(Content::All);
    EXPECT_TRUE(all.locked && all.airshipAvailable && all.airshipUnavailable && all.unlocking && all.unlocked);
    const auto unlocking = IslandPopupContent::GroupsOf(Content::Unlocking);
    EXPECT_TRUE(unlocking.unlocking && !unlocking.locked && !unlocking.unlocked);
    const auto away = IslandPopupContent::GroupsOf(Content::LockedAirshipUnavailable);
    // The locked group is shared by both locked contents, and the airship's availability picks the
    // part shown inside it.
    EXPECT_TRUE(away.locked && away.airshipUnavailable && !away.airshipAvailable);
}

TEST_F(WorldMapTest, TheIslandPopupsButtonsStartTripsAndEnterIslands) {
    UseLinks({{A, B, 100}, {A, C, 0}});
    Land();
    IslandPopupContent popup(*map, *islands);
    popup.Open(B);
    EXPECT_EQ(popup.Duration(), 100);
    ASSERT_TRUE(popup.CashPrice().has_value());
    // B costs 2,000 cash or 20 gold, and its duration is that of the route.
    EXPECT_EQ(*popup.CashPrice(), Currency::CashCurrency(2000)) << "the island's own price";
    EXPECT_EQ(*popup.GoldPrice(), Currency::GoldCurrency(20));
    EXPECT_FALSE(popup.OnOpenIslandClicked()) << "locked";
    // The return value says whether the popup should close, not whether a trip began. Here it is
    // true while the airship stays landed and a request for more cash is open.
    EXPECT_TRUE(popup.OnUnlockClicked()) << "the popup closes also when the spend asks for more cash";
    EXPECT_EQ(map->Airship().CurrentState(), Ship::Landed) << "2,000 cash is more than the 1,000 held";
    EXPECT_EQ(MoreCashGoldRequests().size(), 1u);

    // The world-map tutorial's free offer.
    popup.TutorialOverrideData(5, 0, 0);
    EXPECT_EQ(popup.Duration(), 5);
    EXPECT_EQ(*popup.CashPrice(), Currency::CashCurrency(0));
    EXPECT_TRUE(popup.OnUnlockClicked());
    EXPECT_EQ(map->Airship().CurrentState(), Ship::Travelling);
    // The process runs for the 5 s of the offer and not for the 100 s of the route.
    EXPECT_EQ(map->Airship().TravelUpspeedableProcess()->Duration(), 5.0);
    Seconds(6);
    popup.Open(B);
    EXPECT_EQ(popup.DetermineContentType(), Content::Unlocked);
    // An unlocked island has nothing to sell, so the duration is -1 and there is no price.
    EXPECT_EQ(popup.Duration(), -1);
    EXPECT_FALSE(popup.CashPrice().has_value());
    EXPECT_TRUE(popup.OnOpenIslandClicked());
    EXPECT_EQ(map->Airship().CurrentState(), Ship::Landed) << "entering lands the airship";

    popup.Open(C);
    // The airship stands on B now, and both links lead out of A.
    EXPECT_EQ(popup.Duration(), -1) << "no route from B";
    popup.Close();
}

// On a visited player's map an island they lack sells no trip to the
// visitor: neither button spends or sends the airship.
TEST_F(WorldMapTest, AVisitedMapSellsNoTripToAnIslandTheOtherPlayerLacks) {
    UseLinks({{A, B, 100}});
    Land();
    // This fetcher answers at once, so the visit has begun by the time StartVisiting returns.
    visiting.SetFetcher([](const std::string& userId, IslandVisitingSource source,
                           IslandVisitingManager::SuccessCallback onSuccess, IslandVisitingManager::ErrorCallback) {
        onSuccess(std::make_shared<IslandsVisitingData>(userId), source);
    });
    islands->StartVisiting("friend-1", IslandVisitingSource::Friends);
    ASSERT_TRUE(islands->IsVisiting());
    const std::int64_t gold = State().Balance()->GetValue("Gold");
    const std::int64_t cash = State().Balance()->GetValue("Cash");
    IslandPopupContent popup(*map, *islands);
    popup.Open(B);
    // The free offer brings the price down to 0, so the refusals below cannot come from a lack of
    // cash or gold. They come from the visit itself.
    popup.TutorialOverrideData(5, 0, 0);
    EXPECT_FALSE(popup.OnUnlockClicked());
    EXPECT_FALSE(popup.OnUnlockInstantClicked());
    EXPECT_EQ(map->Airship().CurrentState(), Ship::Landed);
    EXPECT_EQ(State().Balance()->GetValue("Gold"), gold);
    EXPECT_EQ(State().Balance()->GetValue("Cash"), cash);
    popup.Close();
    islands->StopVisiting();
}

TEST_F(WorldMapTest, ACashTripOfNoTravelTimeIsRefusedButTheGoldTripGoes) {
    UseLinks({{A, C, 0}});
    Land();
    IslandPopupContent popup(*map, *islands);
    popup.Open(C);
    // A duration of 0 is a real route and differs from the -1 of no route. The cash button still
    // refuses it, while the gold trip does not depend on travel time.
    EXPECT_EQ(popup.Duration(), 0);
    EXPECT_FALSE(popup.OnUnlockClicked());
    EXPECT_EQ(map->Airship().CurrentState(), Ship::Landed);
    EXPECT_TRUE(popup.OnUnlockInstantClicked());
    EXPECT_EQ(map->Airship().CurrentState(), Ship::Travelling);
    // The player starts with 100 gold and Island03 costs 30. The refused cash click took nothing.
    EXPECT_EQ(State().Balance()->GetValue("Gold"), 70);
}

TEST(IslandPopupContentTest, SurfaceSharesAreListedLargestFirst) {
    // Two beach and three grass tiles out of five give 0.4 and 0.6. Beach comes first in the row,
    // so grass can lead the list only by its share.
    IsometricGrid grid{*Testing::SetupFromRows({"BBGGG"})};
    const auto shares = IslandPopupContent::SurfaceShares(grid);
    ASSERT_EQ(shares.size(), 2u);
    EXPECT_EQ(shares[0].first, SurfaceType::Grass);
    EXPECT_FLOAT_EQ(shares[0].second, 0.6f);
    EXPECT_EQ(shares[1].first, SurfaceType::Beach);
    EXPECT_FLOAT_EQ(shares[1].second, 0.4f);
}

}  // namespace
}  // namespace Korv
