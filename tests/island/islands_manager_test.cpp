// The owner of the nine islands: building them from layouts and save,
// unlocking, opening and closing, visiting another player, the totals, and
// the save of a game root with nine islands.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "buildings/Building.h"
#include "buildings/DecorationBuilding.h"
#include "core/Log.h"
#include "core/services/StorageController.h"
#include "island/ExpansionManager.h"
#include "island/IslandsManager.h"
#include "social/IslandVisitingCurrencyManager.h"
#include "social/IslandVisitingCurrencyProperties.h"
#include "social/IslandVisitingManager.h"
#include "social/IslandsVisitingData.h"
#include "social/VisitingBuilding.h"
#include "social/VisitingIsland.h"
#include "ui/widgets/SpinnerManager.h"
#include "support/balancing/BalancingTestSupport.h"
#include "support/economy/EconomyTestSupport.h"
#include "support/popups/StorageSandbox.h"
#include "IslandTestSupport.h"

namespace Korv {
namespace {

// The cast only removes const from the pointer, so the id and happiness are written into the very
// object GrassSetup returned. NineLayouts therefore relies on a separate object per call: with one
// shared setup, all nine entries would end up carrying the last id.
IslandSetupPtr IslandLayout(IslandId id, int size = 16, int baseHappiness = 0) {
    auto setup = std::const_pointer_cast<IslandSetup>(Testing::GrassSetup(size));
    setup->SetIsland(id);
    setup->SetBaseHappiness(baseHappiness);
    return setup;
}

// Position and id agree here: index 0 is Island01 and index 4 is Island05, which is what the tests
// that erase begin() + 4 depend on. Island01 gets a base happiness of 10 and the other eight get
// 5, so a happiness taken from the wrong layout shows up as a different number.
std::vector<IslandSetupPtr> NineLayouts() {
    std::vector<IslandSetupPtr> setups;
    for (int i = 0; i < 9; ++i) setups.push_back(IslandLayout(static_cast<IslandId>(i), 16, i == 0 ? 10 : 5));
    return setups;
}

// A pull that answers only when the test says so.
struct PendingPull {
    // Raised once per fetcher call, so it tells a StartVisiting that reached the fetcher from one
    // the manager ignored.
    int pulls = 0;
    // Holds the callbacks of the latest pull only, since the next one overwrites them. A test that
    // wants to answer an older pull has to copy them first.
    IslandVisitingManager::SuccessCallback success;
    IslandVisitingManager::ErrorCallback error;
};

class IslandsManagerTest : public Testing::IslandFixture {
protected:
    // The spinner state is static and shared by all tests in the process. It is reset before and
    // after each test so that a pull left pending in one cannot make IsSpinning true in the next.
    void SetUp() override { SpinnerManager::Reset(); }
    // The manager goes first, while the fixture objects it was given by pointer and reference
    // still exist. Resetting the spinner afterwards also clears whatever a visit that was still
    // pending left behind.
    void TearDown() override {
        manager.reset();
        SpinnerManager::Reset();
    }

    // Replaces the current manager with one loaded from whatever gameSave holds at that moment, so
    // calling it again after Serialize acts as a reload. Any reference, island pointer or building
    // pointer obtained from the previous manager dangles after the call.
    IslandsManager& Build(std::vector<IslandSetupPtr> setups = NineLayouts(),
                          IslandVisitingCurrencyManager* currency = nullptr) {
        // Without this line the assignment below would construct the new manager while the old one
        // was still alive, and both would work on the same gameSave entries and the same visiting
        // object.
        manager.reset();
        // The dictionary passed first is a handle into gameSave and not a detached copy, which is
        // why the tests can read the manager's output back through gameSave after Serialize.
        manager = std::make_unique<IslandsManager>(
            gameSave.GetStorageDict("IslandsManager"), gameSave, std::move(setups), &Stats(), &visiting, *properties,
            nullptr, &timing, &Multipliers(), &State(), &Cranes(), nullptr, &notifications, nullptr, nullptr, nullptr,
            nullptr, currency, nullptr, &telemetry, nullptr, nullptr);
        return *manager;
    }

    // Has to run before Build, because Build passes *properties to the constructor. The balancing
    // line stays in the list until the caller pops it, and the pointer is fetched again because
    // ResetProperties discards the earlier set.
    void UseFeatureFlag(bool on) {
        balancing.push_back(std::string("featureFlags.hudBarsAlternativeCalculation = ") + (on ? "true" : "false"));
        ResetProperties();
        properties = &Properties();
    }

    // Filters by name over the whole life of the fixture's telemetry, so steps logged by an
    // earlier manager in the same test are counted too. Callers use the size of the result;
    // parameters have to be read from telemetry.Steps() directly.
    std::vector<std::string> Steps(const std::string& name) const {
        std::vector<std::string> found;
        for (const auto& step : telemetry.Steps()) {
            if (step.name == name) found.push_back(step.name);
        }
        return found;
    }

    // Answers every pull with the given islands of "friend-1".
    void AnswerWith(std::vector<IslandId> unlocked) {
        // The list is captured by value because the fetcher outlives this call. It answers before
        // returning, so with this fetcher a visit has already started by the time StartVisiting
        // comes back.
        visiting.SetFetcher([unlocked](const std::string& userId, IslandVisitingSource source,
                                       IslandVisitingManager::SuccessCallback onSuccess,
                                       IslandVisitingManager::ErrorCallback) {
            auto data = std::make_shared<IslandsVisitingData>(userId);
            for (IslandId id : unlocked) {
                // Each listed island gets a single level 2 statue at cell 7,7. The nested
                // dictionaries are handles, so writing to entry fills grid. An island given a grid
                // here is one the visited player counts as having unlocked: three ids passed in
                // make IslandsUnlocked return 3.
                StorageDictionary grid;
                StorageDictionary entry = grid.GetStorageDict("7,7");
                entry.Set("PrefabName", "statue");
                entry.GetStorageDict("Index").Set("U", 7);
                entry.GetStorageDict("Index").Set("V", 7);
                entry.GetStorageDict("GridTile").Set("level", 2);
                data->SetIslandGrid(id, grid);
            }
            onSuccess(data, source);
        });
    }

    // Stores the callbacks without calling either, which leaves the visit pending until the test
    // acts. The fetcher keeps a reference to pending, so that object must live as long as any
    // StartVisiting that may use it.
    void AnswerLater(PendingPull& pending) {
        visiting.SetFetcher([&pending](const std::string&, IslandVisitingSource,
                                       IslandVisitingManager::SuccessCallback onSuccess,
                                       IslandVisitingManager::ErrorCallback onError) {
            ++pending.pulls;
            pending.success = std::move(onSuccess);
            pending.error = std::move(onError);
        });
    }

    // Declared before manager, so it is destroyed after it. The manager holds its address, and
    // swapping the two members would leave that pointer dangling during destruction.
    IslandVisitingManager visiting;
    std::unique_ptr<IslandsManager> manager;
};

TEST_F(IslandsManagerTest, AFreshSaveUnlocksIsland01WithItsBaseHappiness) {
    IslandsManager& islands = Build();
    ASSERT_EQ(islands.Islands().size(), 9u);
    for (int i = 0; i < 9; ++i) EXPECT_EQ(islands.Islands()[i]->GetIslandId(), static_cast<IslandId>(i));
    EXPECT_TRUE(islands.IsUnlocked(IslandId::Island01));
    EXPECT_EQ(islands.IslandsUnlocked(), 1);
    EXPECT_EQ(islands.IslandsLocked(), 8);
    EXPECT_FALSE(islands.AllIslandsUnlocked());
    // Base happiness is granted by the unlock, not by the layout being present: Island01 has its
    // 10, while Island02 is still locked and shows 0 although its layout says 5.
    EXPECT_EQ(islands.GetIsland(IslandId::Island01)->IslandState().Happiness(), 10);
    EXPECT_EQ(islands.GetIsland(IslandId::Island02)->IslandState().Happiness(), 0);
    EXPECT_EQ(Steps("island_unlocked").size(), 1u);
    // The unlock made during construction is marked as instant. A missing parameter is turned into
    // an empty string, so it fails the comparison instead of dereferencing null.
    EXPECT_EQ(telemetry.Steps().back().parameters.Find("instant") ? *telemetry.Steps().back().parameters.Find("instant")
                                                                  : "",
              "true");
    // Being unlocked does not open an island; nothing is shown until OpenIsland is called.
    EXPECT_EQ(islands.CurrentIsland(), nullptr);
    EXPECT_FALSE(islands.IsVisiting());
    // The unlock prices come from the balancing entry.
    EXPECT_EQ(islands.GetIsland(IslandId::Island03)->CashPrice().CurrentCurrency(), Currency::CashCurrency(3000));
    EXPECT_EQ(islands.GetIsland(IslandId::Island03)->GoldPrice().CurrentCurrency(), Currency::GoldCurrency(30));

    islands.Serialize();
    const StorageDictionary stored = gameSave.GetStorageDict("IslandsManager");
    // Ids are stored as their enum numbers, so the 0 stands for Island01.
    EXPECT_EQ(stored.GetList<std::int32_t>("UnlockedIslands"), std::vector<std::int32_t>{0});
    // The fallback of -1 differs from the expected 0, so a key that was not written fails here.
    // Island01 is stored as last opened even though no island has been opened yet.
    EXPECT_EQ(stored.Get<std::int32_t>("LastOpenedIsland", -1), 0);
    EXPECT_TRUE(stored.Contains("PresentWalkerBalloonWaveController"));
    EXPECT_TRUE(stored.Contains("WeatherSystemPerformanceListener"));
    // Every island has its own dictionary at the root of the save, beside the manager's own, and
    // the eight locked ones are written as well.
    for (int i = 1; i <= 9; ++i) EXPECT_TRUE(gameSave.Contains("Island0" + std::to_string(i)));

    // Loaded again, Island01 is already unlocked: no second happiness, no second step.
    Build();
    // Granting the base happiness again on load would give 20. The step count is still 1 because
    // telemetry belongs to the fixture and spans both managers.
    EXPECT_EQ(manager->GetIsland(IslandId::Island01)->IslandState().Happiness(), 10);
    EXPECT_EQ(Steps("island_unlocked").size(), 1u);
}

TEST_F(IslandsManagerTest, OpeningAndClosing) {
    IslandsManager& islands = Build();
    islands.UnlockIsland(IslandId::Island02, false);
    std::vector<BaseIsland*> changes;
    // Added after the unlock, so the list holds only what opening and closing report. A null entry
    // means that no island is shown any more.
    islands.IslandChangedEvent.Add([&](BaseIsland* island) { changes.push_back(island); });
    Island* first = islands.GetIsland(IslandId::Island01);
    Island* second = islands.GetIsland(IslandId::Island02);

    islands.OpenIsland(IslandId::Island02);
    EXPECT_EQ(islands.CurrentIsland(), second);
    EXPECT_TRUE(second->IsActive());
    EXPECT_EQ(islands.LastOpenedIsland(), IslandId::Island02);

    // The island already shown: nothing at all.
    islands.OpenIsland(IslandId::Island02);
    EXPECT_EQ(changes, (std::vector<BaseIsland*>{second}));

    // Another island: the current one closes without an event of its own.
    islands.OpenIsland(IslandId::Island01);
    EXPECT_EQ(changes, (std::vector<BaseIsland*>{second, first}));
    EXPECT_FALSE(second->IsActive());

    // The second call finds nothing open and raises no event, so the list gains one null and not
    // two. Closing does not touch LastOpenedIsland, which still names Island01 below.
    islands.CloseCurrentIsland();
    islands.CloseCurrentIsland();
    EXPECT_EQ(changes, (std::vector<BaseIsland*>{second, first, nullptr}));
    EXPECT_FALSE(first->IsActive());
    EXPECT_EQ(islands.LastOpenedIsland(), IslandId::Island01);

    // No island of that id: the change to none is still told.
    islands.OpenIsland(IslandId::None);
    EXPECT_EQ(changes.back(), nullptr);
    EXPECT_EQ(changes.size(), 4u);
}

TEST_F(IslandsManagerTest, TheFeatureFlagKeepsUnlockedIslandsActive) {
    struct Case {
        bool flag;
        bool closedStaysActive;
        bool lockedActive;
    };
    // With the flag off, only the island on screen is active. With it on, an unlocked island is
    // active from construction and stays so after closing, while a locked one is inactive in both
    // cases.
    for (Case c : {Case{false, false, false}, Case{true, true, false}}) {
        SCOPED_TRACE(c.flag);
        UseFeatureFlag(c.flag);
        IslandsManager& islands = Build();
        EXPECT_EQ(islands.GetIsland(IslandId::Island01)->IsActive(), c.flag) << "unlocked at construction";
        islands.OpenIsland(IslandId::Island01);
        EXPECT_TRUE(islands.GetIsland(IslandId::Island01)->IsActive());
        islands.CloseCurrentIsland();
        EXPECT_EQ(islands.GetIsland(IslandId::Island01)->IsActive(), c.closedStaysActive);
        EXPECT_EQ(islands.GetIsland(IslandId::Island04)->IsActive(), c.lockedActive);
        // Island04 is unlocked but not opened, so its activity afterwards comes from the flag
        // alone.
        islands.UnlockIsland(IslandId::Island04, false);
        EXPECT_EQ(islands.GetIsland(IslandId::Island04)->IsActive(), c.flag);
        // Removes the line UseFeatureFlag appended, so the next case sets the flag once and not on
        // top of the old value. The save is emptied for the same reason: Island04 has to start
        // locked again in the second case.
        balancing.pop_back();
        gameSave = StorageDictionary();
    }
}

TEST_F(IslandsManagerTest, UnlockingTwiceOrAnUnknownIslandDoesNothing) {
    // Island05's layout is missing.
    std::vector<IslandSetupPtr> setups = NineLayouts();
    // Index 4 holds Island05. The manager then builds eight islands and reports the gap as an
    // error instead of failing to construct.
    setups.erase(setups.begin() + 4);
    LogCapture log;
    IslandsManager& islands = Build(setups);
    EXPECT_EQ(islands.Islands().size(), 8u);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "No layout for Island05"));
    std::vector<IslandId> unlocked;
    // Island01 was unlocked while the manager was being built, before this handler existed, so it
    // does not appear in the list.
    islands.IslandUnlockedEvent.Add([&](IslandId id) { unlocked.push_back(id); });

    islands.UnlockIsland(IslandId::Island03, false);
    // Both values are taken after the first, successful unlock. The three calls that follow must
    // leave them as they are: a repeat, an id whose layout is missing, and an id that belongs to
    // no island.
    const int happiness = State().GlobalHappiness().Value();
    const std::size_t steps = telemetry.Steps().size();
    islands.UnlockIsland(IslandId::Island03, false);
    islands.UnlockIsland(IslandId::Island05, false);
    islands.UnlockIsland(IslandId::Count, true);

    EXPECT_EQ(unlocked, std::vector<IslandId>{IslandId::Island03});
    EXPECT_EQ(State().GlobalHappiness().Value(), happiness);
    EXPECT_EQ(telemetry.Steps().size(), steps);
    EXPECT_FALSE(islands.IsUnlocked(IslandId::Island05));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Cannot unlock Island05"));
    islands.Serialize();
    // The numbers 0 and 2 are Island01 and Island03. The repeated unlock adds no second 2, and the
    // refused Island05 leaves no 4 behind.
    EXPECT_EQ(gameSave.GetStorageDict("IslandsManager").GetList<std::int32_t>("UnlockedIslands"),
              (std::vector<std::int32_t>{0, 2}));
}

TEST_F(IslandsManagerTest, AnIslandWithoutItsLayoutKeepsItsSave) {
    // A save from a game that had Island05, loaded where its layout is missing.
    StorageDictionary saved = gameSave.GetStorageDict("Island05");
    // Written through handles into gameSave before the manager exists, so Build meets this as an
    // existing save.
    saved.GetStorageDict("IslandState").Set("Happiness", 42);
    StorageDictionary entry = saved.GetStorageDict("IsometricGrid").GetStorageDict("3,3");
    entry.Set("PrefabName", "statue");
    // Kept as text, because saved is a handle to live data and would change together with anything
    // the manager wrote.
    const std::string before = StorageController::StorageToString(saved);

    std::vector<IslandSetupPtr> setups = NineLayouts();
    setups.erase(setups.begin() + 4);
    LogCapture log;
    Build(setups).Serialize();

    EXPECT_EQ(manager->GetIsland(IslandId::Island05), nullptr);
    // Comparing the full text catches a dropped or added field as well as a changed happiness or
    // building. A player's Island05 thus survives a load and save in a game that lacks its layout.
    EXPECT_EQ(StorageController::StorageToString(gameSave.GetStorageDict("Island05")), before);
}

TEST_F(IslandsManagerTest, VisitingAnotherPlayer) {
    IslandsManager& islands = Build();
    // Gives the visit something to close; without an open island the "closed" event expected below
    // would have no cause.
    islands.OpenIsland(IslandId::Island01);
    std::vector<std::string> events;
    islands.IslandChangedEvent.Add([&](BaseIsland* island) { events.push_back(island ? "changed" : "closed"); });
    islands.VisitingStartedEvent.Add([&] { events.push_back("started"); });
    islands.VisitingStoppedEvent.Add([&] { events.push_back("stopped"); });
    AnswerWith({IslandId::Island01, IslandId::Island02, IslandId::Island03});

    islands.StartVisiting("friend-1", IslandVisitingSource::Friends);
    // The own island closes before the start is announced, so handlers of VisitingStartedEvent
    // find no island of the player's own on screen.
    EXPECT_EQ(events, (std::vector<std::string>{"closed", "started"}));
    EXPECT_TRUE(islands.IsVisiting());
    EXPECT_FALSE(SpinnerManager::IsSpinning());
    EXPECT_EQ(Steps("island_visited").size(), 1u);
    EXPECT_EQ(Stats().GetVisitingCountProperty(IslandVisitingSource::Friends).Value(), 1);
    // The visited player's islands count; the own set still answers AllIslandsUnlocked.
    EXPECT_EQ(islands.IslandsUnlocked(), 3);
    EXPECT_TRUE(islands.IsUnlocked(IslandId::Island03));
    EXPECT_FALSE(islands.AllIslandsUnlocked());

    // A second start while visiting is ignored.
    islands.StartVisiting("friend-2", IslandVisitingSource::Friends);
    EXPECT_EQ(islands.IslandsVisitingData()->UserId(), "friend-1");

    // During a visit the same call resolves to the visited player's island, so CurrentIsland is a
    // VisitingIsland and not the player's own Island02, which is still locked.
    islands.OpenIsland(IslandId::Island02);
    auto* visited = dynamic_cast<VisitingIsland*>(islands.CurrentIsland());
    ASSERT_NE(visited, nullptr);
    EXPECT_EQ(visited->UserId(), "friend-1");
    EXPECT_EQ(visited->BuildingCount(), 1);
    auto* statue = dynamic_cast<VisitingBuilding*>(visited->GetBuilding(0));
    ASSERT_NE(statue, nullptr);
    EXPECT_EQ(statue->Level(), 2);
    EXPECT_EQ(islands.LastOpenedIsland(), IslandId::Island01) << "visits leave the last opened island alone";

    islands.StopVisiting();
    EXPECT_FALSE(islands.IsVisiting());
    // Stopping closes the visited island first and then announces the stop. No "changed" follows,
    // so the own island that was open before the visit is not reopened by StopVisiting.
    EXPECT_EQ(events, (std::vector<std::string>{"closed", "started", "changed", "closed", "stopped"}));
    EXPECT_EQ(islands.IslandsUnlocked(), 1);
}

TEST_F(IslandsManagerTest, AFailedPullLeavesTheManagerAsItWas) {
    IslandsManager& islands = Build();
    int events = 0;
    islands.VisitingStartedEvent.Add([&] { ++events; });
    islands.IslandChangedEvent.Add([&](BaseIsland*) { ++events; });
    // No fetcher: there is no backend to pull from.
    LogCapture log;
    // The failure is delivered before the call returns, so the pending state and the spinner must
    // both be gone again at this point.
    islands.StartVisiting("friend-1", IslandVisitingSource::Leaderboard);
    EXPECT_FALSE(islands.IsVisiting());
    EXPECT_FALSE(islands.IsVisitPending());
    EXPECT_FALSE(SpinnerManager::IsSpinning());
    EXPECT_EQ(events, 0);
    EXPECT_EQ(Steps("island_visited").size(), 1u) << "logged whatever the outcome";
    // The visit statistic counts visits that began, unlike the telemetry step, which is logged for
    // the attempt.
    EXPECT_EQ(Stats().GetVisitingCountProperty(IslandVisitingSource::Leaderboard).Value(), 0);
}

TEST_F(IslandsManagerTest, APendingPullIgnoresRepeatsAndAStopCancelsIt) {
    IslandsManager& islands = Build();
    PendingPull pending;
    AnswerLater(pending);
    int started = 0;
    islands.VisitingStartedEvent.Add([&] { ++started; });

    islands.StartVisiting("friend-1", IslandVisitingSource::Friends);
    islands.StartVisiting("friend-1", IslandVisitingSource::Friends);
    EXPECT_EQ(pending.pulls, 1) << "a second tap during the pull starts no second one";
    EXPECT_TRUE(islands.IsVisitPending());
    EXPECT_TRUE(SpinnerManager::IsSpinning());

    // No visit has started yet, so here StopVisiting abandons the pull itself and has to release
    // the spinner, since the answer that would have done so will be ignored.
    islands.StopVisiting();
    EXPECT_FALSE(islands.IsVisitPending());
    EXPECT_FALSE(SpinnerManager::IsSpinning());
    // The late answer of the stopped pull starts nothing.
    pending.success(std::make_shared<IslandsVisitingData>("friend-1"), IslandVisitingSource::Friends);
    EXPECT_FALSE(islands.IsVisiting());
    EXPECT_EQ(started, 0);

    // A new pull after the stop works, and its answer arrives.
    islands.StartVisiting("friend-1", IslandVisitingSource::Friends);
    EXPECT_EQ(pending.pulls, 2);
    // A copy is called, so the stored callback stays in pending. The new pull must be told apart
    // from the stopped one: the first answer was dropped, this one has to count.
    auto late = pending.success;
    late(std::make_shared<IslandsVisitingData>("friend-1"), IslandVisitingSource::Friends);
    EXPECT_TRUE(islands.IsVisiting());
    EXPECT_EQ(started, 1);
    EXPECT_FALSE(SpinnerManager::IsSpinning());

    // An answer after the manager is gone is dropped.
    islands.StopVisiting();
    islands.StartVisiting("friend-1", IslandVisitingSource::Friends);
    // The callback has to notice by itself that its manager no longer exists. There is nothing
    // left to query, so the test passes by the call returning without touching the destroyed
    // object.
    auto orphan = pending.success;
    manager.reset();
    orphan(std::make_shared<IslandsVisitingData>("friend-1"), IslandVisitingSource::Friends);
}

TEST_F(IslandsManagerTest, AVisitedGridIsReadAsUntrustedData) {
    IslandsManager& islands = Build();
    StorageDictionary grid;
    // Writes one entry into grid and returns the handle of its GridTile, so a caller can chain a
    // Set that lands in the same entry. The key is free text here; the position comes from Index.
    auto add = [&](const std::string& key, const std::string& prefab, int u, int v) {
        StorageDictionary entry = grid.GetStorageDict(key);
        entry.Set("PrefabName", prefab);
        entry.GetStorageDict("Index").Set("U", u);
        entry.GetStorageDict("Index").Set("V", v);
        return entry.GetStorageDict("GridTile");
    };
    // Entries are placed in the order they are added. The first statue must come before "twin" and
    // "over", because those two are refused only once its identifier and its cell are taken.
    add("shown", "statue", 2, 2).Set("UniqueIdentifier", "same");
    add("road", "Road", 2, 3);
    add("twin", "statue", 5, 5).Set("UniqueIdentifier", "same");  // a repeated identifier
    add("outside", "statue", 40, 2);
    add("over", "statue", 2, 2);                                    // over the first statue
    add("sign", "BuySign", 8, 8);                                   // never on a read-only grid
    add("made-up", "no-such-kind", 9, 9);
    add("ground", "ferry", 10, 10);                                 // water building on grass
    // Fields of the wrong kind.
    grid.GetStorageDict("bad-name").Set("PrefabName", 12);
    StorageDictionary badIndex = grid.GetStorageDict("bad-index");
    badIndex.Set("PrefabName", "statue");
    badIndex.Set("Index", "7,7");
    add("bad-fields", "villa", 12, 12).Set("level", "high");
    add("bad-mirror", "flowers", 12, 14).Set("Mirrored", 3);
    grid.Set("not-a-dictionary", 5);

    auto data = std::make_shared<IslandsVisitingData>("friend-1");
    data->SetIslandGrid(IslandId::Island01, grid);
    visiting.SetFetcher([data](const std::string&, IslandVisitingSource source,
                               IslandVisitingManager::SuccessCallback onSuccess, IslandVisitingManager::ErrorCallback) {
        onSuccess(data, source);
    });
    islands.StartVisiting("friend-1", IslandVisitingSource::Friends);
    // Created after the visit has started, so the counts below cover only the opening of the
    // island, which is when the grid is read.
    LogCapture log;
    ASSERT_NO_THROW(islands.OpenIsland(IslandId::Island01));
    auto* visited = dynamic_cast<VisitingIsland*>(islands.CurrentIsland());
    ASSERT_NE(visited, nullptr);

    // The statue, the road, the villa without its level and the flowers unmirrored.
    EXPECT_EQ(visited->BuildingCount(), 3);
    EXPECT_EQ(visited->RoadCount(), 1);
    EXPECT_EQ(visited->GetBuilding(0)->UniqueIdentifier(), "same");
    // An unreadable optional field costs only that field: the level "high" falls back to 0 and the
    // villa is still placed. The Mirrored value of 3 likewise leaves the flowers unflipped.
    EXPECT_EQ(dynamic_cast<VisitingBuilding*>(visited->GetBuilding(1))->Level(), 0);
    EXPECT_FALSE(visited->GetBuilding(2)->IsFlipped());
    // Counted: what cannot be read or placed; the sign, which a read-only
    // grid never shows, is left out without counting.
    EXPECT_EQ(visited->SkippedEntries(), 8u);
    EXPECT_EQ(log.Count(LogLevel::Error), 1u) << "only the repeated identifier reaches the grid's own error";
}

TEST_F(IslandsManagerTest, AVisitedGridIsCappedAtItsCells) {
    IslandsManager& islands = Build({IslandLayout(IslandId::Island01, 2)});
    StorageDictionary grid;
    // Fifty entries are far more than a layout of size 2 has room for. They carry no Index either,
    // so even those within the cap cannot be placed and the skipped count reaches the full 50.
    for (int i = 0; i < 50; ++i) grid.GetStorageDict("e" + std::to_string(i)).Set("PrefabName", "statue");
    auto data = std::make_shared<IslandsVisitingData>("friend-1");
    data->SetIslandGrid(IslandId::Island01, grid);
    visiting.SetFetcher([data](const std::string&, IslandVisitingSource source,
                               IslandVisitingManager::SuccessCallback onSuccess, IslandVisitingManager::ErrorCallback) {
        onSuccess(data, source);
    });
    islands.StartVisiting("friend-1", IslandVisitingSource::Friends);
    LogCapture log;
    islands.OpenIsland(IslandId::Island01);
    auto* visited = dynamic_cast<VisitingIsland*>(islands.CurrentIsland());
    ASSERT_NE(visited, nullptr);
    EXPECT_EQ(visited->SkippedEntries(), 50u);
    // The warning is written once with the island and not once per entry, so a huge grid cannot
    // flood the log.
    EXPECT_EQ(log.Count(LogLevel::Warning), 1u) << "one line for the lot";
}

TEST_F(IslandsManagerTest, TotalsCountEveryIslandAndFindsOnlyUnlockedOnes) {
    IslandsManager& islands = Build();
    Island& first = *islands.GetIsland(IslandId::Island01);
    Island& locked = *islands.GetIsland(IslandId::Island02);
    ASSERT_TRUE(first.PlaceBuilding(Kind<BuildingProperties>("statue"), {3, 3}, true, true, true, false));
    // This one and the flowers on Island02 differ only in the second flag, and
    // GetCashBuildingCount below counts just one of the two.
    ASSERT_TRUE(first.PlaceBuilding(Kind<BuildingProperties>("flowers"), {5, 5}, true, false, true, false));
    // A locked island still accepts a building. That is what lets the test separate the totals,
    // which include it, from the searches, which do not.
    ASSERT_TRUE(locked.PlaceBuilding(Kind<BuildingProperties>("flowers"), {5, 5}, true, true, true, false));
    ASSERT_TRUE(first.PlaceRoad(Kind<RoadProperties>("Road"), {8, 8}));
    ASSERT_TRUE(first.PlaceRoad(Kind<RoadProperties>("RoadOverPath"), {8, 9}));

    // One statue and two flowers make 3; the two road pieces are not buildings and stay out.
    EXPECT_EQ(islands.GetTotalBuildingCount(), 3);
    EXPECT_EQ(islands.GetTotalBuildingCount("flowers"), 2);
    EXPECT_EQ(islands.GetCashBuildingCount("flowers"), 1);
    EXPECT_EQ(islands.GetIslandsWithBuilding<DecorationBuilding>(),
              (std::vector<IslandId>{IslandId::Island01, IslandId::Island02}));
    // Identifies the island by the address of its grid. The flowers there would match, so a null
    // result means the search skipped the locked island and not that nothing fitted.
    const auto onLocked = [&](const DecorationBuilding* d) { return &d->Grid() == &locked.IsometricGrid(); };
    EXPECT_EQ(islands.FindBuilding<DecorationBuilding>(onLocked), nullptr);
    EXPECT_NE(islands.FindBuilding<DecorationBuilding>([](const DecorationBuilding*) { return true; }), nullptr);
    // An empty predicate accepts the first unlocked island, while a predicate that names a locked
    // one finds nothing.
    EXPECT_EQ(islands.FindUnlockedIsland(nullptr), &first);
    EXPECT_EQ(islands.FindUnlockedIsland([](const Island& i) { return i.GetIslandId() == IslandId::Island02; }),
              nullptr);

    int unlocked = 0, unique = 0, maxLevel = 0, decorations = 0, roads = 0;
    // Fills its arguments by reference. For the roads, Road adds 1 and RoadOverPath adds 2, giving
    // 3.
    islands.GetLeaderboardScoreComponents(unlocked, unique, maxLevel, decorations, roads);
    EXPECT_EQ(unlocked, 1);
    EXPECT_EQ(unique, 2) << "one shared set of base keys";
    EXPECT_EQ(decorations, 2);
    EXPECT_EQ(roads, 3) << "a normal road counts once, a crossing twice";
    EXPECT_EQ(maxLevel, 0);
}

TEST_F(IslandsManagerTest, AGameRootWithNineIslandsSavesReloadsAndSavesTheSame) {
    {
        // The inner scope ends the use of this reference before the second Build destroys the
        // manager it points to.
        IslandsManager& islands = Build();
        islands.UnlockIsland(IslandId::Island03, false);
        islands.OpenIsland(IslandId::Island03);
        Island& third = *islands.GetIsland(IslandId::Island03);
        ASSERT_TRUE(third.PlaceBuilding(Kind<BuildingProperties>("house"), {4, 4}, true, true, true, true));
        ASSERT_TRUE(third.PlaceBuilding(Kind<BuildingProperties>("shop"), {6, 3}, false, true, true, false));
        ASSERT_TRUE(third.PlaceRoad(Kind<RoadProperties>("Road"), {5, 3}));
        ASSERT_TRUE(islands.GetIsland(IslandId::Island01)
                        ->PlaceBuilding(Kind<BuildingProperties>("park"), {1, 1}, true, true, true, false));
        islands.Serialize();
    }
    // Covers the whole root: the manager's entry and all nine islands, including those without
    // buildings.
    const std::string first = StorageController::StorageToString(gameSave);
    Build().Serialize();
    const std::string second = StorageController::StorageToString(gameSave);
    EXPECT_EQ(second, first);
    // Equal texts alone would also result if the second manager had loaded nothing and left the
    // stored data untouched. These checks show that the islands, buildings and roads really came
    // back.
    EXPECT_EQ(manager->LastOpenedIsland(), IslandId::Island03);
    EXPECT_TRUE(manager->IsUnlocked(IslandId::Island03));
    EXPECT_EQ(manager->GetIsland(IslandId::Island03)->GetTotalBuildingCount(), 2);
    EXPECT_EQ(manager->GetIsland(IslandId::Island03)->RoadCount(), 1);
}

TEST_F(IslandsManagerTest, AFriendsIslandCarriesKeysPreferringBuildingsThatShowedNone) {
    for (const char* line : {"islandVisitingCurrency.amountRange = [2]", "islandVisitingCurrency.dailyAmountPerFriend = 5",
                             "islandVisitingCurrency.dailyAmountTotal = 15"})
        balancing.push_back(line);
    // The balancing lines take effect only once the properties are rebuilt, and both the currency
    // manager and Build read from the new set, so this has to come before either.
    ResetProperties();
    properties = &Properties();
    // The predicate decides who is a friend, and only "friend-1" is. It is what separates the
    // first two visits from the last one.
    IslandVisitingCurrencyManager currency(gameSave.GetStorageDict("IslandVisitingTokenManager"),
                                           [](const std::string& id) { return id == "friend-1"; },
                                           *properties->Fixed<Slots::IslandVisitingCurrencyProperties>());
    IslandsManager& islands = Build(NineLayouts(), &currency);
    // Every visit is answered with the same three buildings and the same identifiers: statue7,
    // shop3 and statue9. Stable identifiers let the second visit recognise which building kept its
    // piece in the first.
    visiting.SetFetcher([](const std::string& userId, IslandVisitingSource source,
                           IslandVisitingManager::SuccessCallback onSuccess, IslandVisitingManager::ErrorCallback) {
        auto data = std::make_shared<IslandsVisitingData>(userId);
        StorageDictionary grid;
        const std::pair<const char*, int> placed[] = {{"statue", 7}, {"shop", 3}, {"statue", 9}};
        for (const auto& [kind, cell] : placed) {
            StorageDictionary entry = grid.GetStorageDict(std::to_string(cell) + "," + std::to_string(cell));
            entry.Set("PrefabName", kind);
            entry.GetStorageDict("Index").Set("U", cell);
            entry.GetStorageDict("Index").Set("V", cell);
            entry.GetStorageDict("GridTile").Set("UniqueIdentifier", std::string(kind) + std::to_string(cell));
        }
        data->SetIslandGrid(IslandId::Island01, grid);
        onSuccess(data, source);
    });
    // Looks up the current island on each call, and gives an empty list when that is not a visited
    // one. The pointers belong to that island, so the list has to be fetched again after each
    // visit.
    auto carrying = [&] {
        std::vector<VisitingBuilding*> found;
        auto* visited = dynamic_cast<VisitingIsland*>(islands.CurrentIsland());
        for (int i = 0; visited && i < visited->BuildingCount(); ++i)
            if (auto* b = dynamic_cast<VisitingBuilding*>(visited->GetBuilding(i)); b && b->HasReward()) found.push_back(b);
        return found;
    };

    islands.StartVisiting("friend-1", IslandVisitingSource::Friends);
    islands.OpenIsland(IslandId::Island01);
    std::vector<VisitingBuilding*> keys = carrying();
    // The amount range of 2 puts out two pieces over three buildings, so at least one building
    // goes without.
    ASSERT_EQ(keys.size(), 2u);
    EXPECT_TRUE(std::any_of(keys.begin(), keys.end(), [](auto* b) { return b->IsCommercialBuilding(); }))
        << "commercial buildings first";
    EXPECT_EQ(keys[0]->AvailableReward()->Name, "SilverKey");
    VisitingBuilding* shop = *std::find_if(keys.begin(), keys.end(), [](auto* b) { return b->IsCommercialBuilding(); });
    // The identifier is copied as text because the building itself goes away with the visit, and
    // the comparison happens during the next one.
    const std::string left = (keys[0] == shop ? keys[1] : keys[0])->UniqueIdentifier();
    // A tap pays the piece once: a second finds none, and the building says so once.
    int changes = 0, collected = 0;
    Subscription changed = shop->RewardChangedEvent.Subscribe([&] { ++changes; });
    Subscription paid = shop->RewardCollectedEvent.Subscribe([&](VisitingBuilding& b, const Currency& reward, float m) {
        EXPECT_EQ(&b, shop);
        EXPECT_EQ(reward.Name, "SilverKey");
        EXPECT_EQ(m, 1.0f);
        ++collected;
    });
    // Compared as a difference, so the test does not depend on how many keys the player starts
    // with. The size of the piece is read now because the building has no reward left once it is
    // collected.
    const std::int64_t keysBefore = State().Balance()->GetValue("SilverKey");
    const auto piece = static_cast<std::int64_t>(shop->AvailableReward()->Value);
    ASSERT_GT(piece, 0);
    shop->CollectReward(this);
    shop->CollectReward(this);
    EXPECT_FALSE(shop->HasReward());
    EXPECT_EQ(State().Balance()->GetValue("SilverKey"), keysBefore + piece) << "one piece a building";
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(collected, 1);
    EXPECT_EQ(currency.CurrenciesCollected(), 1);
    // Two pieces were put out and one was collected, which leaves 1 for this friend and island.
    EXPECT_EQ(currency.GetCurrencyAmountRemaining("friend-1", IslandId::Island01), 1);
    islands.StopVisiting();

    // Within the hour the one piece left goes out again, not on the building
    // that kept its piece last time.
    islands.StartVisiting("friend-1", IslandVisitingSource::Friends);
    islands.OpenIsland(IslandId::Island01);
    keys = carrying();
    ASSERT_EQ(keys.size(), 1u);
    EXPECT_NE(keys[0]->UniqueIdentifier(), left);
    islands.StopVisiting();

    // A player who is not a friend: no keys.
    islands.StartVisiting("stranger", IslandVisitingSource::Leaderboard);
    islands.OpenIsland(IslandId::Island01);
    EXPECT_EQ(carrying().size(), 0u);
    // All three buildings are there, so the empty list above means that keys were withheld and not
    // that the island failed to load.
    EXPECT_EQ(dynamic_cast<VisitingIsland*>(islands.CurrentIsland())->BuildingCount(), 3);
    islands.StopVisiting();
}

}  // namespace
}  // namespace Korv
