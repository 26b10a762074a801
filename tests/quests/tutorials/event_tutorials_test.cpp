// The timed features' tutorials on a real game session: the fishing spot,
// the presents event's popup and present conversion (once per event each)
// and the weekly challenges walk; when each begins, how popups and texts move
// their steps and what ends them. The presents event comes from a stand-in
// manager (its content would need a download); a tutorial manager of the
// test's own runs them over the session's island, popups and balances.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "buildings/Building.h"
#include "buildings/BuildingPopupRequest.h"
#include "buildings/CommercialBuilding.h"
#include "core/Decimal.h"
#include "core/services/AntiCheatDateTime.h"
#include "economy/CurrencyConversionManager.h"
#include "economy/CurrencyConversionProperties.h"
#include "economy/FlyingCurrenciesData.h"
#include "economy/GameState.h"
#include "economy/types/CurrenciesEarnedReason.h"
#include "game/Game.h"
#include "island/BuildingProperties.h"
#include "island/Island.h"
#include "island/IslandsManager.h"
#include "liveops/LiveOpsEventQueryManager.h"
#include "liveops/LiveOpsEventsManager.h"
#include "liveops/LiveOpsEventsTimeline.h"
#include "liveops/weekly/WeeklyChallengesEvent.h"
#include "liveops/weekly/WeeklyChallengesEventManager.h"
#include "liveops/weekly/WeeklyChallengesLiveOpsEvent.h"
#include "liveops/weekly/WeeklyChallengesPopups.h"
#include "minigames/ArcadeManager.h"
#include "minigames/FishingEvent.h"
#include "minigames/FishingMinigamePopupRequest.h"
#include "minigames/PresentsEvent.h"
#include "minigames/PresentsEventManager.h"
#include "minigames/PresentsEventProperties.h"
#include "minigames/presents/PresentsEventPopupRequest.h"
#include "quests/QuestsManager.h"
#include "quests/TimedQuest.h"
#include "quests/TutorialManager.h"
#include "quests/tutorials/EventTutorials.h"
#include "support/minigames/PresentsTestSupport.h"
#include "support/quests/TutorialSaveTest.h"
#include "ui/popups/PopupManager.h"
#include "worldmap/WorldMap.h"

namespace Korv {
namespace {

using T = TutorialType;

// The presents event as the game's manager reports it, without a download.
class StandInPresents : public PresentsEventManager {
public:
    // Reports None while no event is set, whatever `state` holds, so a test that has not called
    // NewPresentsEvent sees no running event although `state` starts as Enabled.
    PresentsEvent::State CurrentState() const override { return event ? state : PresentsEvent::State::None; }
    std::shared_ptr<PresentsEvent> CurrentPresentsEvent() const override { return event; }
    // Written directly by the tests. Nothing is notified of a change, so a tutorial manager acts
    // on the new value at its next reason to look, such as a balance change or a shown level-up.
    PresentsEvent::State state = PresentsEvent::State::Enabled;
    std::shared_ptr<PresentsEvent> event;
};

// Two tutorial managers live side by side here: the session's own, reached through
// game->TutorialManager(), and `ours`, which Active(), Manager() and Tutorial() read. Opened,
// Closed and Give act on the session's popup manager and balances, and `ours` reacts to those.
class EventTutorialsTest : public Testing::TutorialSaveTest {
protected:
    // Runs before any StartGame, so the session is created from a save that already has the guided
    // start behind it. The last test here relies on that for the game's own manager.
    EventTutorialsTest() { TutorialManager::WriteGuidedStartDone(Entry()); }
    // `ours` holds raw pointers into the session and to `presents`. This body runs before any
    // member or base is destroyed, so the manager goes while everything it points at is still
    // alive.
    ~EventTutorialsTest() override { ours.reset(); }

    // The session on the first island, and the test's own manager with
    // every tutorial done but the ones named.
    void StartGame(std::initializer_list<T> taught) {
        game = &model->StartGame();
        // The map is shown, the island opened and the map hidden again before the manager below is
        // made, so the manager starts on an open island instead of witnessing the opening.
        game->WorldMap().ToggleWorldMap(true);
        game->IslandsManager().OpenIsland(IslandId::Island01);
        game->WorldMap().ToggleWorldMap(false);
        // A dictionary of its own keeps the progress of `ours` apart from what the session's
        // manager stores.
        StorageDictionary entry = Root().GetStorageDict("TestTutorials");
        TutorialManager::WriteGuidedStartDone(entry);
        // The two presents tutorials are left off this list on purpose of the tests that call
        // StartGame({}): they can still begin there, because they remember the last event they
        // were taught for instead of a completed flag.
        for (T t : {T::Warehouse, T::CurrencyConversion, T::Expansion, T::BigWarehouse, T::TreasureChest,
                    T::FortuneSpinner, T::FishingEvent, T::WeeklyChallengesPopup}) {
            bool keep = false;
            for (T k : taught) keep = keep || k == t;
            // The key is the enum's number as text, and the flag is the reverse of being named.
            // StartGame({T::FishingEvent}) stores false for FishingEvent and true for the other
            // seven. This has to happen before the manager is constructed over `entry`.
            entry.GetStorageDict(std::to_string(static_cast<int>(t))).Set(Tutorial::IsCompletedKey, !keep);
        }
        Game& g = *game;
        // The test's `presents` takes the place of the session's presents manager. The arguments
        // are positional and many are null, so a shifted pointer may still compile; check the
        // order against the constructor when it changes.
        ours = std::make_unique<TutorialManager>(
            entry, &g.GameState(), &g.GameStats(), &g.WorldMap(), &g.PopupManager(), &g.IslandsManager(),
            &g.CraneManager(), &g.BuildingWarehouseManager(), &g.TreasureChestManager(), &g.CurrencyConversionManager(),
            &g.FishingEvent(), nullptr, nullptr, nullptr, &g.ArcadeManager().WheelOfFortune(),
            &g.StartingCurrenciesManager(), &presents, &g.QuestsManager().OngoingQuestsManager(), nullptr, nullptr,
            nullptr, &g.WeeklyChallengesEventManager(), &g.BuildingsManager(), nullptr);
    }
    TutorialManager& Manager() { return *ours; }
    // None stands for "nothing is running", which lets the tests compare types without a null
    // check.
    T Active() { return ours->ActiveTutorial() ? ours->ActiveTutorial()->Type() : T::None; }
    // A type that does not match U throws std::bad_cast instead of giving a null. The function
    // shares its name with the Tutorial class; Tutorial::IsCompletedKey above still finds the
    // class, because a name before :: is looked up among types and namespaces.
    template <typename U>
    U& Tutorial(T type) { return dynamic_cast<U&>(*ours->GetTutorial(type)); }
    // Fires just the notification, so a tutorial's reaction to a popup can be tested without a
    // view on screen.
    void Opened(const std::shared_ptr<PopupRequest>& r) { game->PopupManager().FirePopupOpenedEvent(r); }
    void Closed(const std::shared_ptr<PopupRequest>& r) { game->PopupManager().FirePopupClosedEvent(r, false); }
    // Goes through the normal earning path, because the balance change it causes is what makes the
    // manager look for a tutorial to begin.
    void Give(const Currency& c) {
        game->GameState().EarnCurrencies(c, CurrenciesEarnedReason::Unknown, FlyingCurrenciesData{});
    }
    Island& Own() { return *game->IslandsManager().GetIsland(IslandId::Island01); }

    // A new presents event (a new identifier); it wipes the event's balances.
    void NewPresentsEvent() {
        // Tickets and presents have to be given after this call, since the new event clears them.
        // That is why the popup test hands out a fresh ticket after its second event.
        presents.event = std::make_shared<PresentsEvent>(
            PresentsEventProperties::ParseProperties(Testing::PresentsLines({10, 20})), &game->GameState(),
            &game->PopupManager(), nullptr, AntiCheatDateTime::UtcNow(),
            AntiCheatDateTime::UtcNow() + TimeSpan::FromDays(7));
    }
    // A finished shop on the island, ready to trade.
    std::shared_ptr<Building> Bakery() {
        auto kind = game->Properties().GetProperties<BuildingProperties>("commercialBakery");
        const GridSize size = Own().IsometricGrid().Size();
        // Scans along u within each v and takes the first area that fits. A second call finds the
        // first shop's ground taken and lands elsewhere, which is how a test gets two shops.
        for (int v = 0; v < size.v; ++v)
            for (int u = 0; u < size.u; ++u)
                if (Own().IsOpenArea(GridArea(GridIndex{u, v}, kind->Size()), kind->SurfaceType(), nullptr)) {
                    std::shared_ptr<Building> bakery = Own().PlaceBuilding(kind, GridIndex{u, v}, true, true, true, false);
                    // Placing can still yield no building on an open area; the scan then moves on.
                    // Null comes back once the whole grid has been tried.
                    if (!bakery) continue;
                    bakery->FinishConstruction(true);
                    return bakery;
                }
        return nullptr;
    }
    Currency PresentConversionPrice() {
        // Read from the game's own properties so that the tests follow the configured price.
        // PresentConversionProperties() must not be null here; the first conversion test asserts
        // it.
        return game->CurrencyConversionManager().PresentConversionProperties()->FromCurrency();
    }
    // A weekly challenges event that runs for four weeks from now.
    void TrackWeeklyEvent(std::int64_t id) {
        LiveOpsEventTiming timing;
        timing.id = id;
        timing.startDateTime = AntiCheatDateTime::UtcNow();
        // The same 4 goes into the end time and into the event below, so the timing and the event
        // agree on its length in weeks.
        timing.endDateTime = WeeklyChallengesEvent::GetEventEndTime(timing.startDateTime, 4);
        auto liveOps = std::make_shared<WeeklyChallengesLiveOpsEvent>(
            timing, LiveOpsEventServices{nullptr, &game->PopupManager(), &game->GameRoutineRunner(), nullptr}, 4);
        LiveOpsEventPtr removed;
        // A failed assertion leaves this helper but not the calling test, and weeklyLiveOps stays
        // as it was. The tests therefore assert on Weekly() or Active() right after calling it.
        ASSERT_TRUE(game->LiveOpsEventsManager().QueryManager().Timeline().TryAddLiveOpsEvent(liveOps, removed));
        weeklyLiveOps = liveOps;
    }
    void UntrackWeeklyEvent() { game->LiveOpsEventsManager().QueryManager().Timeline().RemoveLiveOpsEvent(weeklyLiveOps); }
    // Null when no event runs. Ask again after an event ends or is replaced instead of keeping the
    // pointer.
    WeeklyChallengesEvent* Weekly() { return game->WeeklyChallengesEventManager().CurrentWeeklyChallengesEvent(); }

    // Declared before `ours`, which points at it; members are destroyed in reverse order, so it
    // outlives the manager.
    StandInPresents presents;
    LiveOpsEventPtr weeklyLiveOps;
    std::unique_ptr<TutorialManager> ours;
};

// ---- fishing ----

TEST_F(EventTutorialsTest, TheFishingQuestStartingBeginsTheSpotSearchAndTheMinigameCompletesIt) {
    StartGame({T::FishingEvent});
    FishingEvent& fishing = game->FishingEvent();
    EXPECT_EQ(Active(), T::None);
    // The rod makes the fishing event active and gives it a quest, but starting that quest is a
    // separate step, and the start is what brings the tutorial on.
    Give(Currency("FishingRod", 1));
    ASSERT_TRUE(fishing.IsActive());
    ASSERT_NE(fishing.FishingQuest(), nullptr);
    ASSERT_TRUE(fishing.FishingQuest()->StartQuest());
    ASSERT_EQ(Active(), T::FishingEvent) << "the quest's start asks";
    auto& tutorial = Tutorial<FishingEventTutorial>(T::FishingEvent);
    using S = FishingEventTutorial::TutorialState;
    EXPECT_EQ(tutorial.State(), S::FocusOnLocation);
    // The test plays the view's part: it reports that the camera move began and then, with true,
    // that it ended on a spot.
    tutorial.StartFocusOnLocationAnimation();
    EXPECT_EQ(tutorial.State(), S::FocusOnLocationAnimation);
    tutorial.EndFocusOnLocationAnimation(true);
    EXPECT_EQ(tutorial.State(), S::Dialog);
    // The null argument shows that the kind of request is enough to complete the tutorial; no
    // minigame has to be behind it.
    Opened(std::make_shared<FishingMinigamePopupRequest>(nullptr));
    EXPECT_EQ(Active(), T::None);
    EXPECT_TRUE(Manager().IsTutorialFinished(T::FishingEvent));
}

// Without a spot to show, the search would find none again at each begin:
// the run ends and the tutorial waits for the next fishing quest.
TEST_F(EventTutorialsTest, NoSpotFoundStopsTheFishingRunWhichBeginsAgainLater) {
    StartGame({T::FishingEvent});
    FishingEvent& fishing = game->FishingEvent();
    Give(Currency("FishingRod", 1));
    ASSERT_NE(fishing.FishingQuest(), nullptr);
    ASSERT_TRUE(fishing.FishingQuest()->StartQuest());
    ASSERT_EQ(Active(), T::FishingEvent);
    auto& tutorial = Tutorial<FishingEventTutorial>(T::FishingEvent);
    tutorial.StartFocusOnLocationAnimation();
    // False reports that no spot was found, which ends the run without marking the tutorial
    // finished.
    tutorial.EndFocusOnLocationAnimation(false);
    EXPECT_EQ(Active(), T::None);
    EXPECT_FALSE(Manager().IsTutorialFinished(T::FishingEvent));
    EXPECT_FALSE(tutorial.CanBegin()) << "not at once again";
    Manager().TryStartTutorial();
    EXPECT_EQ(Active(), T::None);
    // Fires the notification by hand instead of starting a second quest, so the test shows that
    // this signal alone lifts the block.
    fishing.QuestStartedEvent.Fire();
    EXPECT_EQ(Active(), T::FishingEvent) << "the next quest start";
}

// ---- the presents event's popup ----

TEST_F(EventTutorialsTest, ThePresentsPopupTutorialNeedsATicketAndAnEnabledEventAndRunsOncePerEvent) {
    StartGame({});
    NewPresentsEvent();
    auto& tutorial = Tutorial<PresentsEventPopupTutorial>(T::PresentsEventPopup);
    using S = PresentsEventPopupTutorial::TutorialState;
    Give(Currency::GoldCurrency(1));
    EXPECT_EQ(Active(), T::None) << "no ticket yet";
    // Set before the ticket is earned, so that the ticket's own balance change asks while the
    // content is still loading.
    presents.state = PresentsEvent::State::LoadingAssets;
    Give(Currency(PresentsEvent::TicketCurrency, 1));
    EXPECT_EQ(Active(), T::None) << "the event's content is not there";
    presents.state = PresentsEvent::State::Enabled;
    // Changing `state` notified nobody, so an unrelated balance change is needed to make the
    // manager look again.
    Give(Currency::GoldCurrency(1));
    ASSERT_EQ(Active(), T::PresentsEventPopup) << "any balance change asks";
    EXPECT_EQ(tutorial.State(), S::OpenPopup);

    const auto popup = std::make_shared<PresentsEventPopupRequest>(presents.event.get());
    // The first pass closes the popup in CollectText, the second after one dismissal in TimerText.
    // Both must fall back to OpenPopup, and each reopening begins at CollectText.
    for (S closedIn : {S::CollectText, S::TimerText}) {
        Opened(popup);
        EXPECT_EQ(tutorial.State(), S::CollectText);
        if (closedIn == S::TimerText) tutorial.TextDismissed();
        EXPECT_EQ(tutorial.State(), closedIn);
        Closed(popup);
        EXPECT_EQ(tutorial.State(), S::OpenPopup) << "closing returns to the HUD button";
    }
    Opened(popup);
    // One dismissal moves CollectText to TimerText, the second ends the run while the popup is
    // still open. The Closed call further down then shows that a late close starts nothing.
    tutorial.TextDismissed();
    tutorial.TextDismissed();
    EXPECT_EQ(Active(), T::None);
    EXPECT_FALSE(Manager().IsTutorialFinished(T::PresentsEventPopup)) << "repeatable";
    // Reads the stored value itself, not the tutorial object, since this entry is what has to keep
    // the event from being taught again.
    EXPECT_EQ(Root()
                  .GetStorageDict("TestTutorials")
                  .GetStorageDict(std::to_string(static_cast<int>(T::PresentsEventPopup)))
                  .Get<std::string>(PresentsEventTutorialMemory::LastUniqueIdentifierKey, std::string()),
              presents.event->UniqueIdentifier());
    Closed(popup);

    // A ticket is held, the event is enabled and the balance change asks, so the remembered
    // identifier is what holds the tutorial back.
    Give(Currency(PresentsEvent::TicketCurrency, 1));
    EXPECT_EQ(Active(), T::None) << "the same event never again";
    NewPresentsEvent();
    Give(Currency(PresentsEvent::TicketCurrency, 1));
    EXPECT_EQ(Active(), T::PresentsEventPopup) << "a new event is taught again";
}

// The level shown to the player asks for a tutorial by itself. Every balance
// change asks too (the presents trigger), XP included, so the tutorial here
// becomes able to begin without any event: the event's content arrives in
// silence after the ticket and the XP were earned, and only the shown
// level-up is left to ask.
TEST_F(EventTutorialsTest, AShownLevelUpAsksForATutorialThatBecameAbleToBeginInSilence) {
    StartGame({});
    NewPresentsEvent();
    presents.state = PresentsEvent::State::LoadingAssets;
    Give(Currency(PresentsEvent::TicketCurrency, 1));
    GameState& state = game->GameState();
    const std::int32_t level = state.Level();
    state.EarnLevels(Decimal(1));
    ASSERT_EQ(state.Level(), level + 1);
    EXPECT_EQ(Active(), T::None) << "the content was not there at the balance changes";
    presents.state = PresentsEvent::State::Enabled;
    // EarnLevels raised the level itself; this call reports that the new level was shown to the
    // player. The two are separate, and the tutorial must begin at the second.
    state.VisuallyLevelledUp(level + 1);
    ASSERT_EQ(Active(), T::PresentsEventPopup) << "the shown level-up asked";
}

// ---- the present conversion ----

TEST_F(EventTutorialsTest, ThePresentConversionNeedsOneConversionsPresentsAndAFreeShop) {
    StartGame({});
    ASSERT_NE(game->CurrencyConversionManager().PresentConversionProperties(), nullptr);
    NewPresentsEvent();
    std::shared_ptr<Building> bakery = Bakery();
    ASSERT_NE(bakery, nullptr);
    const Currency price = PresentConversionPrice();
    // With a price of 1 the next step would give nothing and prove nothing. With a price of 10,
    // say, it gives 9, one short, and the single present after it reaches 10.
    ASSERT_GT(price.Value, 1);
    Give(Currency(*price.Name, price.Value - 1));
    EXPECT_EQ(Active(), T::None) << "one present short";
    Give(Currency(*price.Name, 1));
    ASSERT_EQ(Active(), T::PresentsEventConversion);
    auto& tutorial = Tutorial<PresentsEventConversionTutorial>(T::PresentsEventConversion);
    ASSERT_NE(tutorial.GetBuilding(), nullptr);
    EXPECT_EQ(tutorial.GetBuilding()->State(), BuildingState::Normal);
    EXPECT_EQ(tutorial.State(), PresentsEventConversionTutorial::TutorialState::IntroText);
}

// The steps from every state: which popup moves it where, and what the
// texts do; a conversion at the chosen shop skips to the outro.
TEST_F(EventTutorialsTest, ThePresentConversionMovesWithAnyShopsPopupAndTheChosenShopsConversion) {
    using S = PresentsEventConversionTutorial::TutorialState;
    StartGame({});
    NewPresentsEvent();
    std::shared_ptr<Building> first = Bakery();
    std::shared_ptr<Building> second = Bakery();
    ASSERT_NE(second, nullptr);
    const Currency price = PresentConversionPrice();
    Give(Currency(*price.Name, price.Value));
    ASSERT_EQ(Active(), T::PresentsEventConversion);
    auto& tutorial = Tutorial<PresentsEventConversionTutorial>(T::PresentsEventConversion);
    CommercialBuilding* chosen = tutorial.GetBuilding();
    ASSERT_NE(chosen, nullptr);
    // The tutorial picks the shop itself, so the test works out which one was left over instead of
    // assuming the choice.
    Building* other = chosen == first.get() ? second.get() : first.get();

    tutorial.TextDismissed();
    EXPECT_EQ(tutorial.State(), S::OpenBuilding);
    tutorial.TextDismissed();
    EXPECT_EQ(tutorial.State(), S::OpenBuilding) << "waits for a shop";
    const auto otherPopup = std::make_shared<BuildingPopupRequest>(other, false);
    Opened(otherPopup);
    EXPECT_EQ(tutorial.State(), S::HighlightButton) << "any shop's popup";
    // Closing moves on to the outro although nothing was converted: the lesson does not insist on
    // a trade.
    Closed(otherPopup);
    EXPECT_EQ(tutorial.State(), S::OutroText);
    // Reopened while the outro waits: the button again, and closing it the
    // outro again; from the building step closing goes back there.
    Opened(otherPopup);
    EXPECT_EQ(tutorial.State(), S::HighlightButton);
    // Dismissing the text at the button also leads to the outro, with the popup still open. The
    // close that follows must leave the outro alone and not end the lesson.
    tutorial.TextDismissed();
    EXPECT_EQ(tutorial.State(), S::OutroText);
    Closed(otherPopup);
    EXPECT_EQ(tutorial.State(), S::OutroText);

    const auto popup = std::make_shared<BuildingPopupRequest>(chosen, false);
    Opened(popup);
    ASSERT_EQ(tutorial.State(), S::HighlightButton);
    dynamic_cast<CommercialBuilding&>(*other).FireCurrencyConversionStateChangedEvent(true);
    EXPECT_EQ(tutorial.State(), S::HighlightButton) << "another shop's conversion";
    chosen->FireCurrencyConversionStateChangedEvent(true);
    EXPECT_EQ(tutorial.State(), S::OutroText) << "a conversion at the chosen shop, the popup still open";
    Closed(popup);
    tutorial.TextDismissed();
    EXPECT_EQ(Active(), T::None);
    EXPECT_EQ(tutorial.Memory().LastUniqueIdentifier(), presents.event->UniqueIdentifier());
}

// ---- the weekly challenges ----

TEST_F(EventTutorialsTest, TheWeeklyWalkGoesThroughThePopupsTextsAndClosingStartsIt) {
    using S = WeeklyChallengesPopupTutorial::TutorialState;
    StartGame({T::WeeklyChallengesPopup});
    EXPECT_EQ(Active(), T::None) << "no event yet";
    TrackWeeklyEvent(56);
    ASSERT_NE(Weekly(), nullptr);
    ASSERT_EQ(Active(), T::WeeklyChallengesPopup) << "the new event asks";
    auto& tutorial = Tutorial<WeeklyChallengesPopupTutorial>(T::WeeklyChallengesPopup);
    EXPECT_EQ(tutorial.State(), S::OpenPopup);
    tutorial.TextDismissed();
    EXPECT_EQ(tutorial.State(), S::OpenPopup) << "no text to dismiss";

    const auto popup = std::make_shared<WeeklyChallengesEventPopupRequest>(Weekly(), Weekly()->CurrentWeek());
    Opened(popup);
    EXPECT_EQ(tutorial.State(), S::GreetingsText);
    // Two dismissals lead from GreetingsText over ShowWeeklyRewardText to ShowTasksText, a step in
    // the middle of the walk, so that closing is tested away from its first text.
    tutorial.TextDismissed();
    tutorial.TextDismissed();
    EXPECT_EQ(tutorial.State(), S::ShowTasksText);
    Closed(popup);
    EXPECT_EQ(tutorial.State(), S::OpenPopup) << "closing in any step";
    Opened(popup);
    EXPECT_EQ(tutorial.State(), S::GreetingsText) << "reopening starts again";
    // Each dismissal moves one text on: five bring GreetingsText to FinishText, and the sixth,
    // after the loop, completes the walk.
    for (S s : {S::ShowWeeklyRewardText, S::ShowTasksText, S::SkipTasksText, S::TasksRewardText, S::FinishText}) {
        tutorial.TextDismissed();
        EXPECT_EQ(tutorial.State(), s);
    }
    tutorial.TextDismissed();
    EXPECT_EQ(Active(), T::None);
    EXPECT_TRUE(Manager().IsTutorialFinished(T::WeeklyChallengesPopup));
}

TEST_F(EventTutorialsTest, AnEndingWeeklyEventStopsTheWalkAndANewOneTriesAgain) {
    StartGame({T::WeeklyChallengesPopup});
    TrackWeeklyEvent(56);
    ASSERT_EQ(Active(), T::WeeklyChallengesPopup);
    // Ended by the manager, and gone with its live-ops event.
    for (bool ended : {true, false}) {
        SCOPED_TRACE(ended ? "ended" : "gone");
        // EndEvent leaves the live-ops event on the timeline, so that pass removes it by hand
        // before tracking the next one. The other pass removes it from the timeline first, and the
        // manager's event goes with it.
        if (ended) game->WeeklyChallengesEventManager().EndEvent();
        else UntrackWeeklyEvent();
        ASSERT_EQ(Weekly(), nullptr);
        EXPECT_EQ(Active(), T::None);
        EXPECT_FALSE(Manager().IsTutorialFinished(T::WeeklyChallengesPopup));
        if (ended) UntrackWeeklyEvent();
        // Every event tracked here gets an identifier of its own, 56, then 57, then 58, so that
        // each counts as new.
        TrackWeeklyEvent(ended ? 57 : 58);
        ASSERT_NE(Weekly(), nullptr);
        EXPECT_EQ(Active(), T::WeeklyChallengesPopup) << "a new event tries again";
    }
}

// Test programs and documented sessions start past the walk: the live-ops
// stand-in runs a weekly event from the start.
TEST_F(EventTutorialsTest, APlayerPastTheGuidedStartIsPastTheWeeklyWalk) {
    StartGame({});
    TrackWeeklyEvent(56);
    ASSERT_NE(Weekly(), nullptr);
    // Asked of the game's own manager, not `ours`: StartGame({}) wrote a completed flag for `ours`
    // alone, so here the answer has to come from the guided start being done.
    EXPECT_TRUE(game->TutorialManager().IsTutorialFinished(T::WeeklyChallengesPopup));
    EXPECT_EQ(game->TutorialManager().ActiveTutorial(), nullptr);
}

}  // namespace
}  // namespace Korv
