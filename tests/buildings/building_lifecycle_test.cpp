// A building's life on a small test island and the manual clock: bought,
// constructed (faster with VIP), finished by a tap, upgraded with a hired
// crane and at once, demolished and cancelled, stored and placed back; and
// a save in the middle of construction and of an upgrade that loads after
// twelve hours with both done on the first frame.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "support/liveops/LiveOpsTestSupport.h"
#include "buildings/Building.h"
#include "buildings/BuildingBuilder.h"
#include "buildings/BuildingPopupRequest.h"
#include "buildings/BuildingWarehouseManager.h"
#include "buildings/BuildConfirmMovePopupRequest.h"
#include "buildings/CraneManager.h"
#include "core/Log.h"
#include "core/services/RoutineRunner.h"
#include "core/services/Timing.h"
#include "economy/GameState.h"
#include "economy/SpeedupPopupRequest.h"
#include "island/Island.h"
#include "shop/CraneHireBuyPopupRequest.h"
#include "support/economy/EconomyTestSupport.h"
#include "buildings/BuildingTestSupport.h"

namespace Korv {
namespace {

// Time moves only through Seconds, Frames and the engine, so a test can stop just before and just
// after a process ends. OnPressed acts by state: a speed-up offer while constructing or
// demolishing, the finish when construction waits for it, the building's popup when normal.
class BuildingLifecycleTest : public Testing::BuildingFixture {
protected:
    // Holds every free crane for a build that never ends.
    void OccupyAllCranes() {
        // Takes as many cranes as are free at this moment, so none is left. The end lies a million
        // seconds ahead on the VIP clock, far beyond the waits of these tests.
        LiveCranes().StartTracking("elsewhere", timing.VIPGameTime() + 1e6, LiveCranes().AvailableCraneCount());
    }
};

TEST_F(BuildingLifecycleTest, ConstructionHoldsCranesRunsOnTheVipClockAndWaitsForTheTap) {
    // At double speed the 100 s of construction take 50 s of the test's time: after 49 s the VIP
    // clock has moved 98 s, after 51 s it has moved 102 s.
    timing.SetTimeScale(DeltaTimeType::VIPGame, 2.0);
    Korv::Testing::SetActiveEvent(liveOps, LiveOpsEventType::ExtraXP, std::make_shared<ExtraXPEvent>(LiveOpsEventTiming{}, LiveOpsEventServices{}, Decimal::Parse("1.25")));
    std::shared_ptr<Building> tower;
    // The callback runs within the purchase, so the tower can be checked on the next line.
    TheIsland().BuyBuilding(Kind<BuildingProperties>("tower"), GridIndex(5, 5), Currency::CashCurrency(100), false,
                            true, true, false, false, [&](const std::shared_ptr<Building>& b) { tower = b; });
    ASSERT_TRUE(tower);
    EXPECT_EQ(Balance("Cash"), 900);
    EXPECT_EQ(tower->State(), BuildingState::Constructing);
    EXPECT_EQ(LiveCranes().AvailableCraneCount(), CraneManager::InitialCraneCount - 1);
    int finished = 0;
    // Counts the end of the work and not the tap: it is already 1 while the tower still waits to
    // be tapped.
    tower->ConstructionFinishedEvent.Add([&] { ++finished; });

    // A tap while constructing asks for the speed-up popup of the process.
    tower->OnPressed();
    auto speedups = RequestsOf<SpeedupPopupRequest>();
    ASSERT_EQ(speedups.size(), 1u);
    // The popup gets the tower's own process object, so speeding it up there acts on the
    // construction itself.
    EXPECT_EQ(speedups[0]->UpspeedableProcess, tower->ConstructionUpspeedableProcess());
    EXPECT_EQ(speedups[0]->AnalyticsScreenName, "building_construction");
    EXPECT_EQ(speedups[0]->Subtitle, "constructing_verb");

    Seconds(49);
    EXPECT_EQ(tower->State(), BuildingState::Constructing) << "100 s at twice the speed";
    Seconds(2);
    EXPECT_EQ(tower->State(), BuildingState::WaitingForConstructionFinish);
    EXPECT_EQ(finished, 1);
    // The process and the crane are let go when the time is up. A player who leaves the tower
    // untapped does not block a crane.
    EXPECT_EQ(tower->ConstructionUpspeedableProcess(), nullptr);
    EXPECT_EQ(LiveCranes().AvailableCraneCount(), CraneManager::InitialCraneCount);
    const auto* built = LastStep("building_built");
    ASSERT_NE(built, nullptr);
    EXPECT_EQ(*built->parameters.Find("instant"), "false") << "the real flag, not always true";

    // The reward comes with the tap, so the balance is read and the listener added before it.
    const std::int64_t xpBefore = Balance("XP");
    Currency eventReward;
    Decimal eventMultiplier;
    tower->ConstructionRewardEarnedEvent.Add([&](Currency reward, Decimal m) {
        eventReward = reward;
        eventMultiplier = m;
    });
    tower->OnPressed();
    EXPECT_EQ(tower->State(), BuildingState::Normal);
    // 10 x 1.25 is 12.5, exactly half way, and rounding to even gives 12; rounding halves up would
    // give 13.
    EXPECT_EQ(Balance("XP") - xpBefore, 12) << "10 XP x 1.25, rounded to even";
    EXPECT_EQ(eventReward, Currency::XPCurrency(10)) << "the event carries the unmultiplied reward";
    // The multiplier travels beside the plain reward, so a listener that needs the paid amount has
    // to apply it and one that shows both can do so.
    EXPECT_EQ(eventMultiplier, Decimal::Parse("1.25"));
    EXPECT_NE(LastStep("building_unlock"), nullptr);
}

TEST_F(BuildingLifecycleTest, InstantAndTimelessConstructionHoldNoCrane) {
    int finished = 0;
    // The third argument asks for instant construction. It skips the time but not the tap, so the
    // tower waits for its finish like a timed one.
    auto instant = TheIsland().PlaceBuilding(Kind<BuildingProperties>("tower"), GridIndex(3, 3), true, false, true,
                                             false);
    EXPECT_EQ(instant->State(), BuildingState::WaitingForConstructionFinish);
    EXPECT_EQ(LiveCranes().AvailableCraneCount(), CraneManager::InitialCraneCount);
    EXPECT_EQ(*LastStep("building_built")->parameters.Find("instant"), "true");

    auto kiosk = Place("kiosk", GridIndex(8, 8));
    // The listener joins after the placement, so a count of 0 says that no finish is announced
    // later; one fired during the placement would not be seen here.
    kiosk->ConstructionFinishedEvent.Add([&] { ++finished; });
    EXPECT_EQ(kiosk->State(), BuildingState::WaitingForConstructionFinish) << "no construction time";
    EXPECT_EQ(finished, 0);
    EXPECT_EQ(LiveCranes().AvailableCraneCount(), CraneManager::InitialCraneCount);
}

TEST_F(BuildingLifecycleTest, UpgradeWithAHiredCraneAndAtOnce) {
    auto tower = Place("tower", GridIndex(5, 5), true);
    // The tap's work done by a call: it takes the tower from waiting to normal, from where it can
    // be upgraded.
    tower->FinishConstruction(false);
    ASSERT_TRUE(tower->CanUpgrade());
    EXPECT_EQ(tower->UpgradeGoldReward().CurrentCurrency(), Currency("GoldKey", 1));
    int anyStarted = 0, finished = 0;
    // This event is static and outlives the test, while the listener refers to a local counter.
    // The token is kept so that it can be removed at the end.
    auto token = Building::AnyUpgradeStartedEvent.Add([&] { ++anyStarted; });
    // Adds 1 for a timed finish and 10 for an instant one, so a total of 11 proves one of each.
    tower->UpgradeFinishedEvent.Add([&](bool instant) { finished += instant ? 10 : 1; });

    // No free crane: the hire offer; closing it changes nothing.
    OccupyAllCranes();
    tower->StartUpgrade(tower->UpgradeCost(), nullptr);
    auto offers = RequestsOf<CraneHireBuyPopupRequest>();
    ASSERT_EQ(offers.size(), 1u);
    offers[0]->OnCloseClicked();
    EXPECT_FALSE(tower->IsUpgrading());
    EXPECT_EQ(Balance("Cash"), 1000);

    tower->StartUpgrade(tower->UpgradeCost(), nullptr);
    offers = RequestsOf<CraneHireBuyPopupRequest>();
    ASSERT_FALSE(offers.empty());
    // Hiring goes straight on to the upgrade that was asked for: the crane costs gold, the upgrade
    // 10 Cash, and StartUpgrade is not called again.
    offers.back()->OnHireClicked();
    EXPECT_TRUE(tower->IsUpgrading());
    EXPECT_EQ(Balance("Cash"), 990);
    EXPECT_EQ(Balance("Gold"), 99) << "the crane hire";
    EXPECT_EQ(Balance("SilverKey"), 2) << "paid when the upgrade starts";
    EXPECT_EQ(anyStarted, 1);
    EXPECT_FALSE(tower->CanUpgrade());
    // The two waits bracket the end of the upgrade: 49 s is too early, 51 s is enough.
    Seconds(49);
    EXPECT_EQ(tower->CurrentLevel(), 0);
    Seconds(2);
    EXPECT_EQ(tower->CurrentLevel(), 1);
    EXPECT_FALSE(tower->IsUpgrading());
    EXPECT_EQ(finished, 1);
    // The placeholder still holds the other cranes, so the check looks for the tower's own entry
    // instead of counting free ones.
    EXPECT_EQ(LiveCranes().Buildings().Find(tower->UniqueIdentifier()), nullptr) << "its crane is free again";
    EXPECT_EQ(tower->UpgradeGoldReward().CurrentCurrency(), Currency("GoldKey", 2)) << "the new level's reward";

    // At once: the gold price, the gold keys, and the last level.
    tower->UpgradeImmediately(tower->UpgradeInstantCost());
    EXPECT_EQ(tower->CurrentLevel(), 2);
    EXPECT_EQ(Balance("Gold"), 99 - 4);
    EXPECT_EQ(Balance("GoldKey"), 2);
    // An instant upgrade announces its start as well, so listeners that count upgrades see both.
    EXPECT_EQ(anyStarted, 2);
    EXPECT_EQ(finished, 11);
    EXPECT_TRUE(tower->IsMaxLevel());
    EXPECT_FALSE(tower->CanUpgrade());
    EXPECT_EQ(*LastStep("building_upgrade")->parameters.Find("instant"), "true");
    // Without this, a later test's upgrade would call a listener whose counter no longer exists.
    Building::AnyUpgradeStartedEvent.Remove(token);
}

TEST_F(BuildingLifecycleTest, DemolishingCanBeCancelledAndOtherwiseClearsTheGrid) {
    auto tower = Place("tower", GridIndex(5, 5), true);
    tower->FinishConstruction(false);
    // Raised from 0 so that a cancelled demolition which lost the level would be noticed.
    tower->SetCurrentLevel(1);
    tower->StartDemolishing();
    EXPECT_EQ(tower->State(), BuildingState::Demolishing);
    tower->OnPressed();
    auto speedups = RequestsOf<SpeedupPopupRequest>();
    ASSERT_EQ(speedups.size(), 1u);
    ASSERT_TRUE(speedups[0]->CancelButton.has_value());
    // Runs the popup's cancel action directly; the state is read one frame later, when the
    // demolition has had its chance to stop.
    speedups[0]->CancelButton->Action();  // "stop"
    Frames(1);
    EXPECT_EQ(tower->State(), BuildingState::Normal);
    EXPECT_EQ(tower->CurrentLevel(), 1);

    tower->StartDemolishing();
    // This time nothing stops it, and 31 s is enough for it to end. The cell must be empty and the
    // count of the kind back at 0.
    Seconds(31);
    EXPECT_EQ(tower->State(), BuildingState::Destroyed);
    EXPECT_EQ(At(5, 5), nullptr);
    EXPECT_EQ(TheIsland().GetTotalBuildingCount("tower"), 0);
    EXPECT_NE(LastStep("building_demolish"), nullptr);

    auto monument = Place("monument", GridIndex(9, 9), true);
    monument->FinishConstruction(false);
    // Collects the log from here on. The monument may not be demolished, so both the immediate and
    // the timed attempt log an error and leave it standing, which makes two.
    LogCapture capture;
    EXPECT_FALSE(monument->DemolishImmediately(false));
    monument->StartDemolishing();
    EXPECT_EQ(monument->State(), BuildingState::Normal);
    EXPECT_EQ(capture.Count(LogLevel::Error), 2u);
    EXPECT_TRUE(monument->DemolishImmediately(true)) << "storing does not ask whether it may be demolished";
}

TEST_F(BuildingLifecycleTest, RemovingABuildingEndsItsRoutinesProcessesAndCranes) {
    auto tower = Place("tower", GridIndex(5, 5));
    ASSERT_EQ(tower->State(), BuildingState::Constructing);
    // Held on its own so that the cancelled flag can still be read once the building has gone.
    auto construction = tower->ConstructionUpspeedableProcess();
    // Other routines may be running on the same runner, so the test asks for exactly one fewer and
    // not for zero.
    const std::size_t running = runner.RunningCount();
    ASSERT_GE(running, 1u);
    std::weak_ptr<Building> weak = tower;
    EXPECT_TRUE(tower->DemolishImmediately(true));
    EXPECT_TRUE(construction->Cancelled);
    EXPECT_EQ(runner.RunningCount(), running - 1);
    EXPECT_EQ(LiveCranes().AvailableCraneCount(), CraneManager::InitialCraneCount);
    // Gives up the test's own reference. The process is still held above, so the expired pointer
    // also shows that the process does not own its building.
    tower.reset();
    EXPECT_TRUE(weak.expired()) << "nothing keeps a removed building";
    // Longer than the tower's 100 s of construction, so a routine left behind would reach its end
    // within the wait.
    Seconds(120);  // a routine outliving its building would run here
    EXPECT_EQ(TheIsland().GetTotalBuildingCount(), 0);
}

// A building can be held past its session's runner (a popup's request kept
// by a popup manager that goes after it); its own routines must then be
// dropped without a call into the freed runner. Each row runs a routine of
// another kind, each stopped by its own path when the building goes.
TEST_F(BuildingLifecycleTest, ABuildingHeldPastTheRunnerOfItsSessionLeavesItAlone) {
    struct Row {
        const char* kind;
        bool instant;
        const char* routine;
    };
    for (const Row& row : {
             Row{"tower", false, "its construction"},
             Row{"tower", true, "a home's behaviour"},
             Row{"kiosk", true, "a shop's profit loop"},
         }) {
        // The runner and the island are made for one row, because both have to be gone before the
        // building is.
        auto session = std::make_unique<RoutineRunner>("Session");
        auto island = std::make_unique<Island>(
            StorageDictionary(), Testing::SmallTestIsland(), &timing, session.get(), nullptr, nullptr, *properties,
            &Multipliers(), &State(), &Stats(), &LiveCranes(), &Popups(), nullptr, &notifications, nullptr, nullptr,
            nullptr, nullptr, nullptr, &telemetry, &liveOps, nullptr, noScenery);
        std::shared_ptr<Building> held =
            island->PlaceBuilding(Kind<BuildingProperties>(row.kind), GridIndex(5, 5), row.instant, true, true, false);
        ASSERT_NE(held, nullptr) << row.routine;
        // A timed tower stays in construction and keeps that routine; the instant ones must be
        // tapped first, as their kind's own routines begin in the normal state.
        if (row.instant) held->OnPressed();  // finished: its kind's own routines start
        ASSERT_EQ(held->State(), row.instant ? BuildingState::Normal : BuildingState::Constructing) << row.routine;
        Frames(1);
        ASSERT_GE(session->RunningCount(), 1u) << row.routine << " runs on the session's runner";
        // The order is the point of the test: first the island, then the runner, and the building
        // last, so its destructor runs with no runner left.
        island.reset();
        session->Release();
        session.reset();
        held.reset();  // the sanitizer build reports a call into the freed runner here
    }
}

TEST_F(BuildingLifecycleTest, StoredAndPlacedBackAtItsLevelWithoutAPurchase) {
    auto tower = Place("tower", GridIndex(5, 5), true);
    tower->FinishConstruction(false);
    tower->SetCurrentLevel(1);
    // Copied out because the tower is removed before they are stored.
    const int level = tower->CurrentLevel();
    const bool cash = tower->WasBuiltWithCash();
    // Passing true clears the tower from the grid for storage, but does not store it; SaveBuilding
    // is the step that makes the record.
    ASSERT_TRUE(tower->DemolishImmediately(true));
    Warehouse().SaveBuilding(tower->BuildingProperties(), level, cash, false, WarehouseSource::OnePointFive);
    tower.reset();
    ASSERT_EQ(Warehouse().StoredBuildingCount(), 1);
    // A copy of the handle, not a reference into the list: RemoveBuilding takes the record out
    // below, and its level is still read afterwards.
    auto record = Warehouse().StoredBuildings().front();

    BuildingBuilder& builder = TheIsland().BuildingBuilder();
    // The invalid currency stands for no price, since a stored building was paid for when it was
    // first bought.
    builder.StartBuilding(record->BuildingProperties(), GridIndex(9, 9), BuildingSource::Warehouse, Currency::Invalid,
                          true, false, record->IsCashBuilding(), true, false);
    std::shared_ptr<Building> placed;
    // The record is removed only if a building was really placed, so a placement that fails leaves
    // it in the warehouse. BuildFromWarehouse then sets the level and the normal state, with no
    // construction and no tap.
    builder.FinishProcess([&](const std::shared_ptr<Building>& b) {
        placed = b;
        if (b) {
            Warehouse().RemoveBuilding(record, false);
            b->BuildFromWarehouse(false, record->Level());
        }
    });
    ASSERT_TRUE(placed);
    EXPECT_EQ(placed->State(), BuildingState::Normal);
    EXPECT_EQ(placed->CurrentLevel(), 1);
    EXPECT_EQ(placed->UpgradeGoldReward().CurrentCurrency(), Currency("GoldKey", 2)) << "priced for its level";
    EXPECT_EQ(Warehouse().StoredBuildingCount(), 0);
    EXPECT_NE(LastStep("building_from_warehouse"), nullptr);
    EXPECT_EQ(builder.Mode(), BuildingBuilder::BuilderMode::Idle);
}

TEST_F(BuildingLifecycleTest, SavedMidConstructionAndMidUpgradeBothFinishOnTheFirstFrameAfterTwelveHours) {
    auto building = Place("tower", GridIndex(5, 5));
    auto upgrading = Place("tower", GridIndex(9, 5), true);
    upgrading->FinishConstruction(false);
    upgrading->StartUpgrade(upgrading->UpgradeCost(), nullptr);
    ASSERT_TRUE(upgrading->IsUpgrading());
    // Goes beyond 100 on purpose: the full 150 must survive the save, while the clamped value
    // reads 100.
    upgrading->AddBoostPercentage(150);
    Seconds(10);
    // The ids are copied as text because both buildings are released before the session ends; they
    // prove later that the loaded ones are the same.
    const std::string constructionId = building->UniqueIdentifier();
    const std::string upgradeId = upgrading->UniqueIdentifier();
    building.reset();
    upgrading.reset();
    SaveAndEndSession();

    // 43,200 s pass with no session running, far more than either process still needed.
    engine->Advance(12 * 3600.0);

    // Every stored key reads back: a load writes the same dictionaries.
    const StoredValue savedGrid(gameSave.GetStorageDict("Island01").GetStorageDict("IsometricGrid").InternalDictionary());
    // A deep copy, taken before the load, because loading may write into the very dictionaries it
    // reads and would then be compared with itself.
    const StoredValue before = CloneValue(savedGrid);
    // Called for its effect: the island is loaded from the save here.
    TheIsland();
    EXPECT_EQ(LiveCranes().AvailableCraneCount(), CraneManager::InitialCraneCount)
        << "builds that ended offline hold no crane";
    auto constructed = At(5, 5);
    auto upgraded = At(9, 5);
    ASSERT_TRUE(constructed && upgraded);
    EXPECT_EQ(constructed->UniqueIdentifier(), constructionId);
    EXPECT_EQ(upgraded->UniqueIdentifier(), upgradeId);
    // Loading restores the states as they were saved; the time that passed is applied by the first
    // frame. The cranes are already free, though, since builds that are over no longer count.
    EXPECT_EQ(constructed->State(), BuildingState::Constructing);
    EXPECT_TRUE(upgraded->IsUpgrading());
    EXPECT_EQ(upgraded->TotalBoostedPercentage(), 150);
    EXPECT_EQ(upgraded->ClampedBoostPercentage(), 100);
    // Has to come before the first frame, which changes both towers and so what they save.
    EXPECT_TRUE(StoredValue(TheIsland().Serialize().GetStorageDict("IsometricGrid").InternalDictionary())
                    .IdenticalTo(before));

    Frames(1);
    EXPECT_EQ(constructed->State(), BuildingState::WaitingForConstructionFinish);
    EXPECT_EQ(upgraded->CurrentLevel(), 1);
    EXPECT_FALSE(upgraded->IsUpgrading());
    EXPECT_EQ(LiveCranes().Buildings().size(), 0u) << "both holds released";
    const StorageDictionary written = TheIsland().Serialize().GetStorageDict("IsometricGrid");
    const StorageDictionary entry = written.GetStorageDict("(5,5)").GetStorageDict("GridTile");
    EXPECT_FALSE(entry.Contains(Building::ConstructionUpspeedableProcessKey));
    // The fallback of -1 is no valid state, so a missing key cannot pass for one.
    EXPECT_EQ(entry.Get<int>(Building::StateKey, -1), static_cast<int>(BuildingState::WaitingForConstructionFinish));
}

// A save skips removing process entries it knows are gone (each state is
// saved twice); a process that starts or ends after a save is in the next.
TEST_F(BuildingLifecycleTest, EachSaveHoldsTheProcessesRunningAtItsTime) {
    auto tower = Place("tower", GridIndex(5, 5));
    // Returns which process entries a save holds, in the order construction, demolition, upgrade.
    // It saves twice with nothing happening in between, because the second save takes the shortcut
    // and must still give the same entries.
    auto saved = [&] {
        std::vector<bool> first, second;
        for (auto* entries : {&first, &second}) {
            const StorageDictionary entry = TheIsland().Serialize().GetStorageDict("IsometricGrid")
                                                .GetStorageDict("(5,5)").GetStorageDict("GridTile");
            for (std::string_view key : {Building::ConstructionUpspeedableProcessKey,
                                         Building::DemolishUpspeedableProcessKey, Building::UpgradeUpspeedableProcessKey})
                entries->push_back(entry.Contains(key));
        }
        EXPECT_EQ(first, second);
        return first;
    };
    using Entries = std::vector<bool>;
    ASSERT_EQ(tower->State(), BuildingState::Constructing);
    EXPECT_EQ(saved(), (Entries{true, false, false}));
    // Just past the 100 s of construction. The entry has to go when the process ends, before the
    // tap that finishes the building.
    Seconds(101);
    ASSERT_EQ(tower->State(), BuildingState::WaitingForConstructionFinish);
    EXPECT_EQ(saved(), (Entries{false, false, false}));
    tower->FinishConstruction(false);
    ASSERT_EQ(tower->State(), BuildingState::Normal);
    tower->StartUpgrade(tower->UpgradeCost(), nullptr);
    ASSERT_TRUE(tower->IsUpgrading());
    // The upgrade began after the last save, so its entry must appear even though that save knew
    // it as absent.
    EXPECT_EQ(saved(), (Entries{false, false, true}));
    Seconds(51);
    ASSERT_FALSE(tower->IsUpgrading());
    EXPECT_EQ(saved(), (Entries{false, false, false}));
    tower->StartDemolishing();
    ASSERT_EQ(tower->State(), BuildingState::Demolishing);
    // Here the middle flag is set for the first time, which completes the round of all three
    // processes.
    EXPECT_EQ(saved(), (Entries{false, true, false}));
}

TEST_F(BuildingLifecycleTest, TapsAndLongPressesAskForTheRightPopups) {
    auto tower = Place("tower", GridIndex(5, 5), true);
    tower->FinishConstruction(false);
    tower->OnPressed();
    auto popups = RequestsOf<BuildingPopupRequest>();
    ASSERT_EQ(popups.size(), 1u);
    EXPECT_EQ(popups[0]->Building, tower);
    EXPECT_FALSE(popups[0]->HideBuyButtons);
    // A long press on the same normal building leads to a move instead. The camera stays put,
    // since the building is already under the finger.
    tower->OnLongPressed();
    auto moves = RequestsOf<BuildConfirmMovePopupRequest>();
    ASSERT_EQ(moves.size(), 1u);
    EXPECT_EQ(moves[0]->Building, tower);
    EXPECT_EQ(moves[0]->BuildingSource, BuildingSource::Moving);
    EXPECT_FALSE(moves[0]->MoveCameraToTarget);

    auto monument = Place("monument", GridIndex(9, 9), true);
    monument->FinishConstruction(false);
    monument->OnLongPressed();
    // The count includes the tower's request from above, so staying at 1 means the monument added
    // none.
    EXPECT_EQ(RequestsOf<BuildConfirmMovePopupRequest>().size(), 1u) << "an unmovable kind";
}

}  // namespace
}  // namespace Korv
