// The feature tutorials on a real game session: finishing a construction,
// the warehouse (a received building and the tour), currency conversion and
// the first expansion; when each begins, how its steps move and what it
// stores, gives and locks.
#include <gtest/gtest.h>

#include <cstdlib>

#include <memory>
#include <string>
#include <vector>

#include "buildings/Building.h"
#include "buildings/BuildingPopupRequest.h"
#include "buildings/BuildingWarehouseManager.h"
#include "buildings/WarehousePopup.h"
#include "core/DevicePreferences.h"
#include "core/services/StorageController.h"
#include "economy/GameState.h"
#include "economy/GameStats.h"
#include "economy/types/CurrenciesSpentReason.h"
#include "game/Game.h"
#include "game/Model.h"
#include "island/BuildingProperties.h"
#include "island/BuyExpansionPopupRequest.h"
#include "island/ExpansionBlock.h"
#include "island/ExpansionManager.h"
#include "island/Island.h"
#include "island/IslandsManager.h"
#include "island/IsometricGrid.h"
#include "quests/TutorialManager.h"
#include "quests/tutorials/Tutorials.h"
#include "support/analytics/RecordingAnalyticsService.h"
#include "support/localization/LocalizationFixture.h"
#include "support/popups/StorageSandbox.h"
#include "support/quests/TutorialSaveTest.h"
#include "ui/popups/PopupManager.h"
#include "worldmap/WorldMap.h"

namespace Korv {
namespace {

using T = TutorialType;

// The tests share one order: write the save through Complete, Entry, EntryOf and Root, then call
// StartGame, then OpenIsland. The helpers from OpenIsland down go through the game pointer that
// StartGame sets, so none of them may be called before it. Popups are never shown here; Opened and
// Closed only fire the events that a tutorial reacts to.
class FeatureTutorialsTest : public Testing::TutorialSaveTest {
protected:
    // A player past the guided start, in the expansion and warehouse group
    // or not, with that many buildings built.
    void PastGuidedStart(bool expansionWarehouseGroup = false, int built = 0) {
        // Everything here goes into storage, so it has to be called before StartGame for the
        // session to begin with it. The built count replaces the stored total instead of adding to
        // it, and a building placed later in the test counts on top.
        TutorialManager::WriteGuidedStartDone(Entry());
        Entry().Set(TutorialManager::ExpansionWarehouseTutorialsEnabledKey, expansionWarehouseGroup);
        Root().GetStorageDict("GameStats").Set(GameStats::TotalNumberOfBuildingsBuiltKey, built);
    }
    Game& StartGame() {
        // A test that loops over cases starts several sessions, so the pointer is taken anew each
        // time. References and buildings from an earlier session must not be used after
        // model->StopGame().
        game = &model->StartGame();
        return *game;
    }
    void OpenIsland() {
        // The map is opened to pick the island and closed again, because island tutorials do not
        // begin while the map is up. A tutorial whose conditions already hold can be active as
        // soon as this returns, without a call to TryStartTutorial.
        game->WorldMap().ToggleWorldMap(true);
        game->IslandsManager().OpenIsland(IslandId::Island01);
        game->WorldMap().ToggleWorldMap(false);
    }
    TutorialManager& Manager() { return game->TutorialManager(); }
    // No running tutorial reads as T::None, so tests can compare the result without a null check.
    T Active() { return Manager().ActiveTutorial() ? Manager().ActiveTutorial()->Type() : T::None; }
    // The cast is to a reference, so a U that does not fit the type throws std::bad_cast and fails
    // the test instead of giving a null pointer.
    template <typename U>
    U& Tutorial(T type) { return dynamic_cast<U&>(*Manager().GetTutorial(type)); }
    Island& Own() { return *game->IslandsManager().GetIsland(IslandId::Island01); }
    // A cottage on the first open cell: finished, waiting for its tap, or
    // still under construction.
    std::shared_ptr<Building> Cottage(BuildingState wanted) {
        auto kind = game->Properties().GetProperties<BuildingProperties>("residentialCottage");
        const GridSize size = Own().IsometricGrid().Size();
        // Cells are tried row by row, u fastest, so repeated calls fill the island in a fixed
        // order: the first cottage takes the first open cell and the next one a later cell.
        for (int v = 0; v < size.v; ++v)
            for (int u = 0; u < size.u; ++u) {
                const GridIndex cell{u, v};
                // The whole footprint has to be open, not just the corner cell, and on the surface
                // this kind of building needs.
                if (!Own().IsOpenArea(GridArea(cell, kind->Size()), kind->SurfaceType(), nullptr)) continue;
                // Only a cottage asked for as Constructing is placed without the instant flag. The
                // other two wanted states both pass through waiting for the tap.
                const bool instant = wanted != BuildingState::Constructing;
                std::shared_ptr<Building> placed = Own().PlaceBuilding(kind, cell, instant, true, true, false);
                // Without a scene nothing starts the construction: done here.
                if (placed && placed->State() == BuildingState::Preview) placed->StartConstructing(instant);
                // A refused placement is not an error; the search goes on with the next cell.
                if (!placed) continue;
                // This call stands in for the player's tap. Without it the cottage stays waiting,
                // which is what the WaitingForConstructionFinish callers want.
                if (wanted == BuildingState::Normal) placed->FinishConstruction(true);
                return placed;
            }
        // Reached only when no cell took the cottage. Callers check for null before using the
        // result.
        return nullptr;
    }
    void Opened(const std::shared_ptr<PopupRequest>& r) { game->PopupManager().FirePopupOpenedEvent(r); }
    void Closed(const std::shared_ptr<PopupRequest>& r) { game->PopupManager().FirePopupClosedEvent(r, false); }

};

// ---- finish construction ----

// Without a scene no construction runs, so the session's buildings wait for
// their tap at once; the tutorial begun on a waiting building points at it.
TEST_F(FeatureTutorialsTest, FinishConstructionPointsAtABuildingWaitingForItsTapAndEndsWhenItIsDone) {
    // With these five done, finishing a construction is the next tutorial in line, and only the
    // lack of a building to finish holds it back.
    Complete({T::CharacterSelect, T::Start, T::BuildResidential, T::BuildRoad, T::BuildCommercial});
    Entry().Set(TutorialManager::TutorialCharacterKey, 1);
    StartGame();
    OpenIsland();
    // Nothing to finish on the first island: the sequence waits.
    for (int i = 0; i < Own().BuildingCount(); ++i) {
        // The island's list may hold things that are not a Building. The cast gives null for those
        // and the check lets them pass.
        const auto* b = dynamic_cast<const Building*>(Own().GetBuilding(i));
        ASSERT_TRUE(!b || b->State() == BuildingState::Normal) << "the fixture island has a building to finish";
    }
    EXPECT_EQ(Active(), T::None);

    std::shared_ptr<Building> cottage = Cottage(BuildingState::WaitingForConstructionFinish);
    ASSERT_NE(cottage, nullptr);
    ASSERT_EQ(cottage->State(), BuildingState::WaitingForConstructionFinish);
    // The manager is asked explicitly, so the test does not depend on whether placing the cottage
    // already made it look again.
    Manager().TryStartTutorial();
    ASSERT_EQ(Active(), T::FinishConstruction);
    auto& tutorial = Tutorial<FinishConstructionTutorial>(T::FinishConstruction);
    EXPECT_EQ(tutorial.State(), FinishConstructionTutorial::TutorialState::TapBuilding);
    EXPECT_EQ(tutorial.HeldBuilding(), cottage.get());

    // The tutorial itself is never told to finish; the building leaving its waiting state is what
    // completes it.
    cottage->FinishConstruction(true);
    EXPECT_TRUE(Manager().IsTutorialFinished(T::FinishConstruction)) << "finished once the building is done";
    // Completion is checked in the stored entry as well as in the manager. The default is false,
    // so a key that was never written fails the check.
    EXPECT_EQ(EntryOf(T::FinishConstruction).Get<bool>(Tutorial::IsCompletedKey, false), true);
    EXPECT_NE(Active(), T::FinishConstruction);
}

// Both tutorials are marked finished without being run, but each still waits for its own
// condition: a waiting building for the first, a finished one for the second. That is why the
// manager is asked twice, once on either side of FinishConstruction.
TEST_F(FeatureTutorialsTest, ConstructionAndUpgradeFinishSilentlyForAPlayerPastTheCommunityBuilding) {
    // A save from before they were taught: the community building is done.
    Complete({T::CharacterSelect, T::Start, T::BuildResidential, T::BuildRoad, T::BuildCommercial, T::BuildCommunity,
              T::StartingCurrencies, T::UncollectedQuests});
    Entry().Set(TutorialManager::TutorialCharacterKey, 1);
    StartGame();
    OpenIsland();
    ASSERT_EQ(Active(), T::None);
    // Taken before either tutorial can finish, so the last check covers both of them.
    const int finishedBefore = game->GameStats().TutorialsFinished();
    std::shared_ptr<Building> cottage = Cottage(BuildingState::WaitingForConstructionFinish);
    ASSERT_NE(cottage, nullptr);
    Manager().TryStartTutorial();
    EXPECT_TRUE(Manager().IsTutorialFinished(T::FinishConstruction));
    EXPECT_FALSE(Manager().IsTutorialFinished(T::UpgradeBuilding)) << "it waits for a finished building";
    cottage->FinishConstruction(true);
    Manager().TryStartTutorial();
    EXPECT_TRUE(Manager().IsTutorialFinished(T::UpgradeBuilding));
    // The default of -1 tells a stored 0 from a missing key: the entry must have been written,
    // with no step beyond the first.
    EXPECT_EQ(EntryOf(T::FinishConstruction).Get<std::int32_t>(Tutorial::HighestStepReachedKey, -1), 0);
    EXPECT_EQ(game->GameStats().TutorialsFinished(), finishedBefore) << "no finish reported";
}

TEST_F(FeatureTutorialsTest, TheHeldBuildingGoingMovesTheTutorialToAnotherOrStopsIt) {
    Complete({T::CharacterSelect, T::Start, T::BuildResidential, T::BuildRoad, T::BuildCommercial});
    Entry().Set(TutorialManager::TutorialCharacterKey, 1);
    StartGame();
    OpenIsland();
    // Two buildings qualify, and the one placed first is the one the tutorial is expected to hold.
    std::shared_ptr<Building> first = Cottage(BuildingState::WaitingForConstructionFinish);
    std::shared_ptr<Building> second = Cottage(BuildingState::WaitingForConstructionFinish);
    ASSERT_TRUE(first && second);
    Manager().TryStartTutorial();
    auto& tutorial = Tutorial<FinishConstructionTutorial>(T::FinishConstruction);
    ASSERT_EQ(tutorial.HeldBuilding(), first.get());
    int refreshed = 0;
    // Added after the tutorial has begun, so changes made while starting are not counted. The
    // callback refers to a local variable, so the token has to be removed before the test returns.
    auto token = tutorial.StateChangedEvent.Add([&] { ++refreshed; });

    first->Destroy();
    EXPECT_EQ(tutorial.HeldBuilding(), second.get()) << "the next that qualifies";
    EXPECT_EQ(refreshed, 1) << "the view looks again";
    EXPECT_EQ(Active(), T::FinishConstruction);

    // With no building left the tutorial stops but is not marked finished, so it can still be
    // taught later.
    second->Destroy();
    EXPECT_EQ(Active(), T::None) << "none left: stopped";
    EXPECT_FALSE(Manager().IsTutorialFinished(T::FinishConstruction));
    tutorial.StateChangedEvent.Remove(token);
}

// ---- upgrade ----

TEST_F(FeatureTutorialsTest, TheUpgradeTutorialAsksForABuildingToppingUpEachPopupAndRewardsTheUpgrade) {
    Complete({T::CharacterSelect, T::Start, T::BuildResidential, T::BuildRoad, T::BuildCommercial,
              T::FinishConstruction});
    Entry().Set(TutorialManager::TutorialCharacterKey, 1);
    StartGame();
    OpenIsland();
    std::shared_ptr<Building> cottage = Cottage(BuildingState::Normal);
    ASSERT_NE(cottage, nullptr);
    Manager().TryStartTutorial();
    ASSERT_EQ(Active(), T::UpgradeBuilding) << "the shipped feature flag is on";
    auto& tutorial = Tutorial<UpgradeBuildingTutorial>(T::UpgradeBuilding);
    using S = UpgradeBuildingTutorial::TutorialState;
    // Begun at the first step, so the player is asked for a building at once.
    EXPECT_EQ(tutorial.State(), S::OpenBuilding);

    GameState& state = game->GameState();
    // Kept as a copy, so both affordability checks below compare against the same price.
    const Currency cost = cottage->UpgradeCost();
    // The whole balance of the upgrade's currency is spent, so being able to afford the upgrade
    // afterwards can only come from the tutorial's top-up.
    state.SpendCurrencies(state.Balance()->GetCurrency(*cost.Name), CurrenciesSpentReason::Unknown);
    auto popup = std::make_shared<BuildingPopupRequest>(cottage.get(), false);
    Opened(popup);
    EXPECT_EQ(tutorial.State(), S::UpgradeBuilding);
    EXPECT_TRUE(state.CanAfford(cost)) << "topped up to the upgrade";
    Closed(popup);
    EXPECT_EQ(tutorial.State(), S::OpenBuilding);
    // Spent elsewhere, the next popup tops up again.
    state.SpendCurrencies(state.Balance()->GetCurrency(*cost.Name), CurrenciesSpentReason::Unknown);
    // The same request is opened a second time, which shows that the top-up belongs to each
    // opening and is not a gift made once.
    Opened(popup);
    EXPECT_TRUE(state.CanAfford(cost));

    // The event carries no building, so an upgrade of any building moves the tutorial on, not just
    // the one whose popup was opened.
    Building::FireAnyUpgradeStartedEvent();
    EXPECT_EQ(tutorial.State(), S::RewardText);
    // The flag is stored when the upgrade starts, before the tutorial is finished. A run cut short
    // at the reward text therefore still leaves a record, which the next test starts from.
    EXPECT_EQ(EntryOf(T::UpgradeBuilding).Get<bool>(UpgradeBuildingTutorial::HasUpgradedBuildingKey, false), true);
    tutorial.Finish();
    EXPECT_TRUE(Manager().IsTutorialFinished(T::UpgradeBuilding));
}

TEST_F(FeatureTutorialsTest, AnUpgradeStartedInAnEarlierRunFinishesTheUpgradeTutorialAtItsBegin) {
    Complete({T::CharacterSelect, T::Start, T::BuildResidential, T::BuildRoad, T::BuildCommercial,
              T::FinishConstruction});
    // Only the flag is stored, not the completion, so the manager still sees the tutorial as
    // pending and has to begin it.
    EntryOf(T::UpgradeBuilding).Set(UpgradeBuildingTutorial::HasUpgradedBuildingKey, true);
    Entry().Set(TutorialManager::TutorialCharacterKey, 1);
    StartGame();
    OpenIsland();
    // Placing the cottage pays for it: that balance change already asks.
    const int finished = game->GameStats().TutorialsFinished();
    ASSERT_NE(Cottage(BuildingState::Normal), nullptr);
    Manager().TryStartTutorial();
    EXPECT_TRUE(Manager().IsTutorialFinished(T::UpgradeBuilding));
    // This is the opposite of the silent finish above, where the same counter must stay as it was.
    EXPECT_GT(game->GameStats().TutorialsFinished(), finished) << "a real finish, reported";
}

// ---- the warehouse ----

TEST_F(FeatureTutorialsTest, AReceivedBuildingBeginsTheWarehouseTutorialOnlyAfterTheInitialSequence) {
    struct Case {
        const char* name;
        bool pastGuidedStart;
        T active;
    };
    const Case cases[] = {{"past the guided start", true, T::Warehouse}, {"in the guided start", false, T::None}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The first case leaves a cottage in the warehouse and its tutorials in storage. Both
        // entries are removed once the session has stopped, so the second case starts with an
        // empty warehouse.
        model->StopGame();
        Root().Remove("TutorialManager");
        Root().Remove(Game::BuildingWarehouseManagerStorageKey);
        if (c.pastGuidedStart) {
            PastGuidedStart();
        } else {
            // This player is still partway through the guided sequence, so the received building
            // must not start the warehouse tutorial.
            Complete({T::CharacterSelect, T::Start, T::BuildResidential, T::BuildRoad, T::BuildCommercial});
            Entry().Set(TutorialManager::TutorialCharacterKey, 1);
        }
        StartGame();
        OpenIsland();
        EXPECT_EQ(Active(), T::None) << "the warehouse is empty";
        // Nothing asks the manager to start here; saving the building is itself enough to begin
        // the tutorial.
        ASSERT_TRUE(game->BuildingWarehouseManager().SaveNewBuilding("residentialCottage", WarehouseSource::Chest));
        EXPECT_EQ(Active(), c.active);
        // The guided start case ends here, as it has no warehouse tutorial to look at.
        if (c.active != T::Warehouse) continue;
        auto& tutorial = Tutorial<WarehouseTutorial>(T::Warehouse);
        EXPECT_EQ(tutorial.State(), WarehouseTutorial::TutorialState::OpenDialog);
        EXPECT_FALSE(tutorial.CanQuit());
    }
}

TEST_F(FeatureTutorialsTest, TheWarehouseTourSkipsStepFiveAndPopupsMoveItFromAnyStep) {
    PastGuidedStart(true, 10);
    Complete({T::Expansion});  // first in priority
    StartGame();
    std::shared_ptr<Building> cottage;
    OpenIsland();
    // The tour needs a building to point at. If the island alone did not start it, a finished
    // cottage is added and the manager is asked again. The pointer is declared outside the block
    // so that the cottage stays alive for the whole test.
    if (Active() != T::BigWarehouse) {
        cottage = Cottage(BuildingState::Normal);
        Manager().TryStartTutorial();
    }
    ASSERT_EQ(Active(), T::BigWarehouse);
    auto& tutorial = Tutorial<BigWarehouseTutorial>(T::BigWarehouse);
    using S = BigWarehouseTutorial::TutorialState;
    ASSERT_NE(tutorial.HeldBuilding(), nullptr);
    EXPECT_EQ(tutorial.State(), S::IntroText1);
    tutorial.TextDismissed();
    EXPECT_EQ(tutorial.State(), S::IntroText2);
    // The warehouse opened early jumps ahead; closed, it asks for it again.
    auto warehouse = std::make_shared<BuildingWarehousePopupRequest>();
    Opened(warehouse);
    EXPECT_EQ(tutorial.State(), S::WarehouseOpened1);
    Closed(warehouse);
    EXPECT_EQ(tutorial.State(), S::OpenWarehouse);
    // A building's popup from any step.
    auto building = std::make_shared<BuildingPopupRequest>(tutorial.HeldBuilding(), false);
    Opened(building);
    EXPECT_EQ(tutorial.State(), S::BuildingOpened);
    Closed(building);
    EXPECT_EQ(tutorial.State(), S::OpenWarehouse) << "4 is followed by 6";
    // The building going into the warehouse does not stop the tour.
    Own().FireBuildingRemovedEvent(tutorial.HeldBuilding());
    EXPECT_EQ(Active(), T::BigWarehouse);

    Opened(warehouse);
    tutorial.TextDismissed();
    EXPECT_EQ(tutorial.State(), S::WarehouseOpened2);
    // Unlocking a slot, not dismissing the text, is what leads from the second warehouse step to
    // the finish text.
    game->BuildingWarehouseManager().FireSlotUnlockedEvent(3);
    EXPECT_EQ(tutorial.State(), S::FinishText);
    // At the finish text, closing the warehouse completes the tour. In the earlier step it sent
    // the player back to OpenWarehouse.
    Closed(warehouse);
    EXPECT_TRUE(Manager().IsTutorialFinished(T::BigWarehouse));
    // The highest step is stored as 9 even though step 5 never came up.
    EXPECT_EQ(EntryOf(T::BigWarehouse).Get<std::int32_t>(Tutorial::HighestStepReachedKey, 0), 9);
}

TEST_F(FeatureTutorialsTest, TheWarehouseTourNeedsTheGroupAndTenBuildings) {
    struct Case {
        bool group;
        int built;
        bool begins;
    };
    // The first two cases each miss one condition and the third meets both. For the 9 case the
    // save holds 8 and the cottage makes 9, one short; for the 10 cases it holds 9 and the cottage
    // makes 10.
    for (const Case& c : {Case{true, 9, false}, Case{false, 10, false}, Case{true, 10, true}}) {
        SCOPED_TRACE(std::to_string(c.built) + (c.group ? " in the group" : " outside the group"));
        model->StopGame();
        Root().Remove("TutorialManager");
        // The cottage placed below is one of them.
        PastGuidedStart(c.group, c.built - 1);
        // Keeps the expansion tutorial, first in priority, out of the way.
        Complete({T::Expansion});
        StartGame();
        OpenIsland();
        ASSERT_NE(Cottage(BuildingState::Normal), nullptr);
        Manager().TryStartTutorial();
        EXPECT_EQ(Active() == T::BigWarehouse, c.begins);
    }
}

// ---- currency conversion ----

TEST_F(FeatureTutorialsTest, TheConversionTutorialAtLevelFifteenEndsWhenTheShopsPopupClosesOrItsTextIsDismissed) {
    using S = CurrencyConversionTutorial::TutorialState;
    // Each pass drops the stored tutorials first, since the pass before it has finished the
    // conversion tutorial.
    for (bool closeThePopup : {true, false}) {
        SCOPED_TRACE(closeThePopup ? "popup closed" : "text dismissed");
        model->StopGame();
        Root().Remove("TutorialManager");
        PastGuidedStart();
        // The level goes into the save before StartGame, so the session begins at level 15 without
        // having to earn it.
        Root().GetStorageDict(Game::GameStateStorageKey).Set(GameState::LevelKey, 15);
        StartGame();
        OpenIsland();
        auto kind = game->Properties().GetProperties<BuildingProperties>("commercialBakery");
        std::shared_ptr<Building> bakery;
        const GridSize size = Own().IsometricGrid().Size();
        // Both loops also test the pointer, so the search ends at the first cell that takes the
        // bakery.
        for (int v = 0; v < size.v && !bakery; ++v)
            for (int u = 0; u < size.u && !bakery; ++u)
                if (Own().IsOpenArea(GridArea(GridIndex{u, v}, kind->Size()), kind->SurfaceType(), nullptr))
                    bakery = Own().PlaceBuilding(kind, GridIndex{u, v}, true, true, true, false);
        ASSERT_NE(bakery, nullptr);
        bakery->FinishConstruction(true);
        Manager().TryStartTutorial();
        ASSERT_EQ(Active(), T::CurrencyConversion);
        auto& tutorial = Tutorial<CurrencyConversionTutorial>(T::CurrencyConversion);
        EXPECT_EQ(tutorial.State(), S::IntroText);
        tutorial.TextDismissed();
        EXPECT_EQ(tutorial.State(), S::OpenBuilding);
        // A dismissed text moves the tutorial only where a text is the step. Here it has to be
        // ignored until the bakery's popup opens.
        tutorial.TextDismissed();
        EXPECT_EQ(tutorial.State(), S::OpenBuilding) << "waits for the building";
        // Another kind's popup does not count.
        std::shared_ptr<Building> cottage = Cottage(BuildingState::Normal);
        ASSERT_NE(cottage, nullptr);
        auto other = std::make_shared<BuildingPopupRequest>(cottage.get(), false);
        Opened(other);
        EXPECT_EQ(tutorial.State(), S::OpenBuilding);
        Closed(other);
        auto popup = std::make_shared<BuildingPopupRequest>(bakery.get(), false);
        Opened(popup);
        EXPECT_EQ(tutorial.State(), S::ShowButtons);
        // Either ending is tried from the same ShowButtons step, and one of them alone must be
        // enough to finish.
        if (closeThePopup) Closed(popup);
        else tutorial.TextDismissed();
        EXPECT_TRUE(Manager().IsTutorialFinished(T::CurrencyConversion));
    }
}

// ---- expansion ----

TEST_F(FeatureTutorialsTest, TheExpansionTutorialGivesTheLockedGoldPriceOnceAndAnyUnlockCompletesIt) {
    PastGuidedStart(true, 5);
    StartGame();
    OpenIsland();
    ASSERT_EQ(Active(), T::Expansion) << "five buildings, the group, a block to buy";
    auto& tutorial = Tutorial<ExpansionTutorial>(T::Expansion);
    using S = ExpansionTutorial::TutorialState;
    // Taken while the tutorial is running and kept, so the price lock can still be checked on the
    // same block after the finish.
    ExpansionBlock* block = tutorial.GetExpansionBlock();
    ASSERT_NE(block, nullptr);
    EXPECT_TRUE(block->CanUnlock());
    const Currency price = tutorial.ExpansionGoldCost();
    // With a price of zero the balance would not change, and the gift checks below would prove
    // nothing.
    ASSERT_GT(price.Value, 0);

    // The gift comes on leaving the fourth text, the whole price, even when
    // the player could pay it.
    const std::int64_t before = game->GameState().Balance()->GetCurrency(*price.Name).Value;
    // The balance is checked before each dismissal, so a gift given on leaving the first, second
    // or third text fails on the next pass. With 100 held and a price of 40, all four checks must
    // see 100 and the one after the loop 140.
    for (S s : {S::IntroText1, S::IntroText2, S::IntroText3, S::IntroText4}) {
        EXPECT_EQ(tutorial.State(), s);
        EXPECT_EQ(game->GameState().Balance()->GetCurrency(*price.Name).Value, before);
        tutorial.TextDismissed();
    }
    EXPECT_EQ(tutorial.State(), S::OpenExpansion);
    EXPECT_EQ(game->GameState().Balance()->GetCurrency(*price.Name).Value, before + price.Value);
    // The stored flag records that the gift was made, apart from the step reached.
    EXPECT_EQ(EntryOf(T::Expansion).Get<bool>(ExpansionTutorial::HasGiftedCurrenciesKey, false), true);

    auto buy = std::make_shared<BuyExpansionPopupRequest>(block, nullptr);
    Opened(buy);
    EXPECT_EQ(tutorial.State(), S::BuyExpansion);
    Closed(buy);
    EXPECT_EQ(tutorial.State(), S::OpenExpansion) << "back to the sign";
    // The unlock is fired while the tutorial is back at OpenExpansion, not from the buying step,
    // so it counts wherever the tutorial stands.
    Own().ExpansionManager().FireExpansionUnlocked(block);
    EXPECT_EQ(tutorial.State(), S::FinishText);
    tutorial.TextDismissed();
    EXPECT_TRUE(Manager().IsTutorialFinished(T::Expansion));
    // Finishing lets go of the price that was locked for the tutorial.
    EXPECT_FALSE(block->GoldPrice().IsLocked());
}

// Land is every cell but None and Water; a tie keeps the earlier block.
TEST_F(FeatureTutorialsTest, TheExpansionTutorialTeachesTheFirstOfTheUnlockableBlocksWithTheMostLand) {
    PastGuidedStart(true, 5);
    StartGame();
    OpenIsland();
    ASSERT_EQ(Active(), T::Expansion);
    const IsometricGrid& grid = Own().IsometricGrid();
    ExpansionBlock* most = nullptr;
    ExpansionBlock* firstUnlockable = nullptr;
    // Starts below zero so that even an unlockable block with no land at all is taken as the first
    // candidate.
    int mostLand = -1;
    int unlockable = 0;
    for (ExpansionBlock* block : Own().ExpansionManager().AllExpansionBlocks()) {
        // Blocks that cannot be unlocked yet are left out even if they have more land, because the
        // player could not buy them.
        if (!block->CanUnlock()) continue;
        ++unlockable;
        if (!firstUnlockable) firstUnlockable = block;
        int land = 0;
        // The end is exclusive: an origin of 4 and a size of 3 cover cells 4, 5 and 6.
        for (int u = block->Origin().u; u < block->Origin().u + block->Size().u; ++u)
            for (int v = block->Origin().v; v < block->Origin().v + block->Size().v; ++v) {
                const SurfaceType surface = grid.GetSurfaceType(u, v);
                land += surface != SurfaceType::None && surface != SurfaceType::Water;
            }
        // The comparison is strict, so an equal count does not replace the earlier block. With 12,
        // 20 and 20 land cells the second block wins.
        if (land > mostLand) {
            mostLand = land;
            most = block;
        }
    }
    ASSERT_GT(unlockable, 1) << "the first island offers a choice";
    // If the best block were also the first, a tutorial that simply took the first would pass.
    // This makes sure that the final check can tell the two rules apart.
    ASSERT_NE(most, firstUnlockable) << "the shipped island tells the most land from the first block";
    EXPECT_EQ(Tutorial<ExpansionTutorial>(T::Expansion).GetExpansionBlock(), most);
}

TEST_F(FeatureTutorialsTest, TheExpansionTutorialNeedsFiveBuildingsAndTheGroup) {
    struct Case {
        bool group;
        int built;
    };
    // Each case misses exactly one condition: four buildings in the group, then five outside it.
    for (const Case& c : {Case{true, 4}, Case{false, 5}}) {
        SCOPED_TRACE(std::to_string(c.built) + (c.group ? " in the group" : " outside the group"));
        model->StopGame();
        Root().Remove("TutorialManager");
        PastGuidedStart(c.group, c.built);
        StartGame();
        OpenIsland();
        // Another tutorial may be running here, so the check is only that it is not this one.
        EXPECT_NE(Active(), T::Expansion);
        EXPECT_FALSE(Manager().IsTutorialFinished(T::Expansion));
    }
}

// The price lock belongs to the run, not to the completion, so it must be released on this way out
// as well as on a finish.
TEST_F(FeatureTutorialsTest, AnExpansionRunThatEndsWithoutFinishingLetsTheGoldPriceGo) {
    PastGuidedStart(true, 5);
    StartGame();
    OpenIsland();
    ASSERT_EQ(Active(), T::Expansion);
    auto& tutorial = Tutorial<ExpansionTutorial>(T::Expansion);
    ExpansionBlock* block = tutorial.GetExpansionBlock();
    ASSERT_NE(block, nullptr);
    EXPECT_TRUE(block->GoldPrice().IsLocked()) << "held still while taught";
    // On the map no island tutorial begins again at once.
    game->WorldMap().ToggleWorldMap(true);
    Manager().QuitTutorial();  // not quittable: its run ends and it stays pending
    EXPECT_FALSE(Manager().IsTutorialFinished(T::Expansion));
    EXPECT_FALSE(block->GoldPrice().IsLocked()) << "sales reach the price again";
}

}  // namespace
}  // namespace Korv
