// The tutorial manager on a real game session: which tutorial begins when,
// what each end of a tutorial raises and stores, the quit, and the stored
// entry ("TutorialManager" with one entry per tutorial type).
#include <gtest/gtest.h>

#include <cstdlib>

#include <string>
#include <vector>

#include "analytics/InterstitialAdsManager.h"
#include "core/DevicePreferences.h"
#include "core/Json.h"
#include "core/services/StorageController.h"
#include "economy/GameStats.h"
#include "economy/money/Currency.h"
#include "economy/types/CurrenciesSpentReason.h"
#include "economy/StartingCurrenciesManager.h"
#include "game/Game.h"
#include "game/Model.h"
#include "island/IslandsManager.h"
#include "quests/OngoingQuestsManager.h"
#include "quests/QuestPopupRequest.h"
#include "quests/QuestsManager.h"
#include "ui/popups/PopupManager.h"
#include "quests/TutorialManager.h"
#include "quests/tutorials/Tutorials.h"
#include "support/analytics/RecordingAnalyticsService.h"
#include "support/localization/LocalizationFixture.h"
#include "support/popups/StorageSandbox.h"
#include "support/quests/TutorialSaveTest.h"
#include "support/quests/TutorialTestSupport.h"
#include "support/utilities/RecordingRandom.h"
#include "worldmap/AirshipState.h"
#include "worldmap/WorldMap.h"

namespace Korv {
namespace {

using T = TutorialType;

// Each test writes the stored entry first, through Complete, Entry, EntryOf or Root, and starts
// the session afterwards, because the manager takes its state from that entry when the game is
// built. A test then moves between the map and the islands and reads the outcome from Active(),
// the entry, the game's counters or the logged analytics lines.
class TutorialManagerTest : public Testing::TutorialSaveTest {
protected:
    // A session on the save as it stands.
    Game& StartGame() {
        // Some tests call this a second time to play a restart. The pointer is replaced then, so
        // references taken from the earlier session (manager, stats, a tutorial) have to be
        // fetched again.
        game = &model->StartGame();
        return *game;
    }
    // Goes through the current game on each call, so it needs a started session and follows a
    // restart by itself.
    TutorialManager& Manager() { return game->TutorialManager(); }
    // No running tutorial is a null pointer in the manager; it becomes None here so that tests can
    // compare one value.
    T Active() { return Manager().ActiveTutorial() ? Manager().ActiveTutorial()->Type() : T::None; }
    // What the world map's view does when the island has loaded.
    void OpenIsland(IslandId id = IslandId::Island01) {
        // The island opens while the map is up and the map closes last. When this returns, an
        // island is open and the map is away, which is the state in which the island tutorials are
        // expected to begin.
        game->WorldMap().ToggleWorldMap(true);
        game->IslandsManager().OpenIsland(id);
        game->WorldMap().ToggleWorldMap(false);
    }
    // The cast is to a reference, so a wrong U throws std::bad_cast instead of giving null. The
    // type must be one the manager builds, since the pointer is dereferenced unchecked. Inside the
    // fixture this name hides the class Tutorial, hence Korv::Tutorial* in the handlers;
    // Tutorial::IsCompletedKey still resolves, as lookup before :: skips functions.
    template <typename U>
    U& Tutorial(T type) { return dynamic_cast<U&>(*Manager().GetTutorial(type)); }
    // Returns whole lines in the order they were logged, so a test can compare the parameters too.
    // The closing quote is part of the search, so a name does not match a longer one that begins
    // with it.
    std::vector<std::string> Events(const std::string& name) {
        std::vector<std::string> found;
        for (const std::string& line : analytics.service.lines)
            if (line.find("\"name\":\"" + name + "\"") != std::string::npos) found.push_back(line);
        return found;
    }

};

TEST_F(TutorialManagerTest, AFreshSaveBeginsWithTheAdvisorChoiceOnceTheFirstIslandOpensThenTheStart) {
    StartGame();
    EXPECT_EQ(Active(), T::None) << "no island is open while the game is built";
    OpenIsland();
    EXPECT_EQ(Active(), T::CharacterSelect);
    EXPECT_EQ(Manager().GetTutorialCharacterType(), TutorialCharacterType::Unknown);

    Manager().ChooseTutorialCharacter(TutorialCharacterType::Male, true);
    EXPECT_EQ(Active(), T::Start) << "the start follows at once";
    EXPECT_TRUE(Manager().IsTutorialFinished(T::CharacterSelect));
    // The fallback is false, so a missing entry fails the check just as a wrong one does.
    EXPECT_EQ(EntryOf(T::CharacterSelect).Get<bool>(Tutorial::IsCompletedKey, false), true);
    // The advisor is stored as a number: 2 for the male one here, 1 for the female one in the
    // tests below.
    EXPECT_EQ(Entry().Get<std::int32_t>(TutorialManager::TutorialCharacterKey, 0), 2);
    EXPECT_EQ(Events("tutorial_character_chosen"),
              std::vector<std::string>{R"({"kind":"event","name":"tutorial_character_chosen","params":{"tutorial_character":"Male"}})"});
    EXPECT_FALSE(Manager().InitialTutorialFinished());
}

TEST_F(TutorialManagerTest, ASavePastTheGiftBeginsTheAboutYouTutorialWhileTheGameIsBuiltAndEndsTheInitialTutorial) {
    // Everything before the about-you tutorial is stored as done, which leaves it as the next one
    // to begin. No island is opened in this test, so it has to begin during StartGame itself.
    Complete({T::CharacterSelect, T::Start, T::BuildResidential, T::BuildRoad, T::BuildCommercial, T::BuildCommunity,
              T::StartingCurrencies});
    Entry().Set(TutorialManager::TutorialCharacterKey, 1);
    StartGame();
    // The least about-you tutorial finishes as it begins.
    EXPECT_TRUE(Manager().IsTutorialFinished(T::AboutYou));
    EXPECT_TRUE(Manager().InitialTutorialFinished());
    EXPECT_TRUE(game->WorldMap().AllowNewIslandsToBecomeVisible()) << "the map reveal follows";
    // One start and one finish, both from about-you: the seven tutorials completed in the save add
    // nothing to the counters.
    EXPECT_EQ(game->GameStats().TutorialsStarted(), 1);
    EXPECT_EQ(game->GameStats().TutorialsFinished(), 1);
    EXPECT_EQ(Active(), T::None);
}

TEST_F(TutorialManagerTest, AStartDoneWithoutAnAdvisorGetsTheFemaleOneWithoutAnEvent) {
    // The advisor key is left out on purpose. With the start already done the choice will not be
    // offered again, so the manager has to fill the gap and store it.
    Complete({T::CharacterSelect, T::Start});
    StartGame();
    EXPECT_EQ(Manager().GetTutorialCharacterType(), TutorialCharacterType::Female);
    EXPECT_EQ(Entry().Get<std::int32_t>(TutorialManager::TutorialCharacterKey, 0), 1);
    EXPECT_TRUE(Events("tutorial_character_chosen").empty());
}

TEST_F(TutorialManagerTest, TheExpansionAndWarehouseGroupIsDrawnOnceForPlayersWithFewerThanFiveBuildings) {
    // One row per save: the buildings built so far, the random number the manager will draw, the
    // expected group and the expected log lines. With 5 built even a draw of 0.9 enables nothing,
    // because eligibility is decided first; with 4 built, 0.7 gives group A. A draw of exactly 0.5
    // still falls in group B.
    struct Case {
        int built;
        float draw;
        bool enabled;
        std::vector<std::string> events;
    };
    // Both prefixes stop inside the parameter's value; the table adds the rest. For instance
    // eligible + "false\"}}" closes the string, the params and the event, making one complete
    // logged line.
    const std::string eligible = R"({"kind":"event","name":"eligible_for_expansion_warehouse_tutorial","params":{"eligible":")";
    const std::string group = R"({"kind":"event","name":"expansion_warehouse_tutorial_group","params":{"abgroup":")";
    const Case cases[] = {
        {5, 0.9f, false, {eligible + "false\"}}"}},
        {4, 0.7f, true, {eligible + "true\"}}", group + "A\"}}"}},
        {4, 0.3f, false, {eligible + "true\"}}", group + "B\"}}"}},
        {0, 0.5f, false, {eligible + "true\"}}", group + "B\"}}"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.built) + " built, draw " + std::to_string(c.draw));
        model->StopGame();
        // The group decided for the previous case is stored in this entry. Left in place, it would
        // keep the next case from drawing at all, as the second start below shows.
        Root().Remove("TutorialManager");
        Root().GetStorageDict("GameStats").Set(GameStats::TotalNumberOfBuildingsBuiltKey, c.built);
        analytics.service.lines.clear();
        // Declared inside the loop and before StartGame, so each case has its own queue and the
        // draw made while the game is built takes the number queued here.
        Testing::RecordingRandom random;
        random.QueueFloat(c.draw);
        StartGame();
        EXPECT_EQ(Manager().ExpansionWarehouseTutorialsEnabled(), c.enabled);
        // The fallback is the opposite of the expected value, so the check also fails when nothing
        // was stored. A fallback of false would let the disabled cases pass without an entry.
        EXPECT_EQ(Entry().Get<bool>(TutorialManager::ExpansionWarehouseTutorialsEnabledKey, !c.enabled), c.enabled);
        // The two kinds are collected separately and joined with eligibility first, to match the
        // table. The order in which they were logged relative to each other is therefore not
        // checked.
        std::vector<std::string> logged = Events("eligible_for_expansion_warehouse_tutorial");
        for (const std::string& line : Events("expansion_warehouse_tutorial_group")) logged.push_back(line);
        EXPECT_EQ(logged, c.events);
        // Never drawn again for this save.
        analytics.service.lines.clear();
        // The same save again, this time without removing the entry: neither event may be logged,
        // for the eligible and the ineligible cases alike.
        StartGame();
        EXPECT_TRUE(Events("expansion_warehouse_tutorial_group").empty());
        EXPECT_TRUE(Events("eligible_for_expansion_warehouse_tutorial").empty());
    }
}

TEST_F(TutorialManagerTest, FinishedAnswersAreFromTheStoredEntriesAndNeverAllFinished) {
    // Every entry completed, even the types that are not built.
    for (int n = 1; n <= 27; ++n) Entry().GetStorageDict(std::to_string(n)).Set(Tutorial::IsCompletedKey, true);
    // Built straight on the dictionary, with no game around it, so these answers can come from
    // nothing but the stored entries.
    TutorialManager stored(Entry());
    EXPECT_FALSE(stored.AllTutorialsFinished()) << "three tutorials repeat";
    EXPECT_FALSE(stored.IsTutorialFinished(T::InsufficientCranes)) << "never built";
    EXPECT_FALSE(stored.IsTutorialFinished(T::PaidTreasureChest));
    EXPECT_TRUE(stored.IsTutorialFinished(T::Start));
    // The loop above stored 27 entries; without the two types that are not built, 25 remain.
    EXPECT_EQ(stored.Tutorials().size(), 25u);

    // Predecessors, by sequence.
    TutorialManager fresh(StorageDictionary{});
    const TutorialSequence* map = fresh.GetTutorialSequence(T::WorldMapWrapUp);
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->SequenceType(), TutorialSequenceType::WorldMapSequence);
    // True with nothing stored, because this tutorial has no predecessor to wait for. The next one
    // in the sequence gives false, as the map start before it is not done.
    EXPECT_TRUE(map->IsPreviousTutorialFinished(T::WorldMapStart));
    EXPECT_FALSE(map->IsPreviousTutorialFinished(T::WorldMapUnlockIsland));
    EXPECT_FALSE(map->IsPreviousTutorialFinished(T::Start)) << "not in this sequence";
    // A type outside the sequences gives null, so callers have to check before asking about
    // predecessors.
    EXPECT_EQ(fresh.GetTutorialSequence(T::InsufficientCranes), nullptr);
    // The community building waits for the construction and upgrade
    // tutorials before it; with no island nothing begins.
    EXPECT_FALSE(fresh.GetTutorialSequence(T::BuildCommunity)->IsPreviousTutorialFinished(T::BuildCommunity));
    EXPECT_FALSE(fresh.GetTutorial(T::FinishConstruction)->CanBegin());
}

TEST_F(TutorialManagerTest, ADamagedEntryCostsOnlyItsOwnValue) {
    Complete({T::CharacterSelect});
    // Text where a flag is expected, and below text where a number is expected. Each must read as
    // if absent while the intact entry beside them still counts. The advisor stays Unknown instead
    // of becoming the female one, because the start does not count as done.
    EntryOf(T::Start).Set(Tutorial::IsCompletedKey, "yes");
    Entry().Set(TutorialManager::TutorialCharacterKey, "Jane");
    StartGame();
    EXPECT_TRUE(Manager().IsTutorialFinished(T::CharacterSelect));
    EXPECT_FALSE(Manager().IsTutorialFinished(T::Start));
    EXPECT_EQ(Manager().GetTutorialCharacterType(), TutorialCharacterType::Unknown);
}

TEST_F(TutorialManagerTest, ABegunTutorialReportsAStartThenRestartsAndNeverRepeatsAStep) {
    Complete({T::CharacterSelect});
    Entry().Set(TutorialManager::TutorialCharacterKey, 1);
    StartGame();
    OpenIsland();
    ASSERT_EQ(Active(), T::Start);
    GameStats& stats = game->GameStats();
    EXPECT_EQ(stats.TutorialsStarted(), 1);
    EXPECT_EQ(stats.TutorialStepsReached(), 1) << "the welcome text";
    Tutorial<StartTutorial>(T::Start).TextShown();
    EXPECT_EQ(stats.TutorialStepsReached(), 2);
    // The highest step and the begin flag are what the next session goes by: the flag turns its
    // begin into a restart, and the step keeps steps 1 and 2 from being counted twice.
    EXPECT_EQ(EntryOf(T::Start).Get<std::int32_t>(Tutorial::HighestStepReachedKey, 0), 2);
    EXPECT_TRUE(EntryOf(T::Start).Get<bool>(Tutorial::HasSentBeginEventKey, false));

    // The game restarted mid-tutorial (the counters of this session only):
    // begun again from the first text.
    StartGame();
    OpenIsland();
    ASSERT_EQ(Active(), T::Start);
    GameStats& again = game->GameStats();
    EXPECT_EQ(again.TutorialsStarted(), 0);
    EXPECT_EQ(again.TutorialsRestarted(), 1);
    EXPECT_EQ(Tutorial<StartTutorial>(T::Start).State(), StartTutorial::TutorialState::WelcomeText);
    Tutorial<StartTutorial>(T::Start).TextShown();
    EXPECT_EQ(again.TutorialStepsReached(), 0) << "steps 1 and 2 were reported before";
    Tutorial<StartTutorial>(T::Start).TextShown();
    // Beginning again is step 1 and the first text shown leads to step 2, both no higher than the
    // stored 2. The second text leads to step 3, which is new and counts once.
    EXPECT_EQ(again.TutorialStepsReached(), 1);
}

TEST_F(TutorialManagerTest, AFinishRaisesFinishedThenStoppedThenAllowsAdsThenStartsTheNext) {
    Complete({T::CharacterSelect});
    Entry().Set(TutorialManager::TutorialCharacterKey, 1);
    StartGame();
    OpenIsland();
    ASSERT_EQ(Active(), T::Start);
    EXPECT_TRUE(game->InterstitialAdsManager().InterstitialsDisabled());
    // Filled by the three handlers below, which read the ads flag at the moment their event is
    // raised. The position of "(ads held)" in the list thus tells when the ads are released. The
    // handlers are added after Start has begun, so no "started Start" appears.
    std::vector<std::string> order;
    const auto name = [](Korv::Tutorial* t) { return EnumNames<T>::Name(t->Type()); };
    Subscription f = Manager().TutorialFinishedEvent.Subscribe([&](Korv::Tutorial* t) { order.push_back("finished " + name(t)); });
    Subscription s = Manager().TutorialStoppedEvent.Subscribe([&](Korv::Tutorial* t) {
        order.push_back("stopped " + name(t) + (game->InterstitialAdsManager().InterstitialsDisabled() ? " (ads held)" : ""));
    });
    Subscription b = Manager().TutorialStartedEvent.Subscribe([&](Korv::Tutorial* t) {
        order.push_back("started " + name(t) + (game->InterstitialAdsManager().InterstitialsDisabled() ? " (ads held)" : ""));
    });
    auto& start = Tutorial<StartTutorial>(T::Start);
    for (int k = 0; k < 3; ++k) start.TextShown();
    // Start has three texts, and the third call ends it. The ads are still held at the stopped
    // event and free at the next started event, so they are released between the two.
    EXPECT_EQ(order, (std::vector<std::string>{"finished Start", "stopped Start (ads held)", "started BuildResidential"}));
    EXPECT_TRUE(Manager().IsTutorialFinished(T::Start));
    EXPECT_EQ(game->GameStats().TutorialsFinished(), 1);
}

TEST_F(TutorialManagerTest, QuittingDuringTheStartEndsEveryQuittableTutorialAndTheGiftStillFollows) {
    Complete({T::CharacterSelect});
    Entry().Set(TutorialManager::TutorialCharacterKey, 1);
    StartGame();
    // Set before the island opens, so that the gift is still waiting when the quit reaches it. Had
    // it been collected, its tutorial would complete silently and could not become the active one.
    game->StartingCurrenciesManager().SetHasCollectedAllCurrencies(false);
    OpenIsland();
    ASSERT_EQ(Active(), T::Start);
    int finished = 0;
    Subscription f = Manager().TutorialFinishedEvent.Subscribe([&](Korv::Tutorial*) { ++finished; });
    analytics.service.lines.clear();
    Manager().QuitTutorial();
    EXPECT_EQ(Events("tutorial_quit"),
              std::vector<std::string>{
                  R"({"kind":"event","name":"tutorial_quit","params":{"type":"Start","sequence_number":1,"tutorial_number":1}})"});
    for (T t : {T::Start, T::BuildResidential, T::BuildRoad, T::BuildCommercial, T::BuildCommunity})
        EXPECT_TRUE(Manager().IsTutorialFinished(t)) << EnumNames<T>::Name(t);
    // These four are still pending after the quit although a finished event is raised for them
    // too. A handler must not take that event as proof that the tutorial is stored as completed.
    for (T t : {T::StartingCurrencies, T::AboutYou, T::WorldMapStart, T::UncollectedQuests})
        EXPECT_FALSE(Manager().IsTutorialFinished(t)) << EnumNames<T>::Name(t);
    // A finished event for every pending tutorial, quittable or not.
    EXPECT_GE(finished, 9);
    EXPECT_EQ(Active(), T::StartingCurrencies) << "the gift cannot be quit";
}

// A quit tutorial is deinitialised: its handlers no longer end whichever
// tutorial runs after it.
TEST_F(TutorialManagerTest, AQuitTutorialNoLongerFollowsItsIsland) {
    // With the start done, opening the island begins the residential building tutorial, one that
    // reacts to its island being left. That makes it the one to quit here.
    Complete({T::CharacterSelect, T::Start});
    Entry().Set(TutorialManager::TutorialCharacterKey, 1);
    StartGame();
    game->StartingCurrenciesManager().SetHasCollectedAllCurrencies(false);
    OpenIsland();
    ASSERT_EQ(Active(), T::BuildResidential);
    Manager().QuitTutorial();
    ASSERT_EQ(Active(), T::StartingCurrencies);
    // Leaving the island would stop the build tutorial if it still listened.
    game->WorldMap().ToggleWorldMap(true);
    // The gift tutorial must stay active and the stopped counter at zero. A handler left over from
    // the quit tutorial would act on whichever tutorial is active now, which is the gift.
    game->IslandsManager().CloseCurrentIsland();
    EXPECT_EQ(Active(), T::StartingCurrencies);
    EXPECT_EQ(game->GameStats().TutorialsStopped(), 0);
}

TEST_F(TutorialManagerTest, TheGiftTutorialEndsWithTheCollectionOrSilentlyWhenCollectedBefore) {
    for (bool collectedBefore : {false, true}) {
        SCOPED_TRACE(collectedBefore ? "collected before" : "waiting");
        model->StopGame();
        Root().Remove("TutorialManager");
        Complete({T::CharacterSelect, T::Start, T::BuildResidential, T::BuildRoad, T::BuildCommercial, T::BuildCommunity});
        Entry().Set(TutorialManager::TutorialCharacterKey, 1);
        StartGame();
        game->StartingCurrenciesManager().SetHasCollectedAllCurrencies(collectedBefore);
        OpenIsland();
        // Compared as a difference, so the result does not depend on what was counted before the
        // gift is collected.
        const int finishedBefore = game->GameStats().TutorialsFinished();
        if (!collectedBefore) {
            ASSERT_EQ(Active(), T::StartingCurrencies);
            // Raises the event without paying anything out; the tutorial listens for the event.
            // The gift ends, and about-you begins and finishes at once, hence two more.
            game->StartingCurrenciesManager().FireAwardedAllCurrenciesEvent();
            EXPECT_EQ(game->GameStats().TutorialsFinished(), finishedBefore + 2) << "the gift, then about you";
        }
        // Both ways lead to the same stored state. When the gift was collected before, opening the
        // island is enough and no event is needed.
        EXPECT_TRUE(Manager().IsTutorialFinished(T::StartingCurrencies));
        EXPECT_TRUE(Manager().InitialTutorialFinished());
    }
}

TEST_F(TutorialManagerTest, ATestSaveStartsPastTheGuidedStartOnlyWhenTheSettingIsOff) {
    ::setenv(TutorialManager::GuidedStartVariable, "off", 1);
    // The variable has to be set before this call, as the save is prepared while the game is
    // built. Nothing is stored beforehand, so the finished tutorials and the advisor below come
    // from the setting alone.
    StartGame();
    OpenIsland();
    EXPECT_EQ(Active(), T::None);
    EXPECT_TRUE(Manager().InitialTutorialFinished());
    EXPECT_TRUE(Manager().IsTutorialFinished(T::WorldMapWrapUp));
    EXPECT_TRUE(Manager().IsTutorialFinished(T::UncollectedQuests));
    EXPECT_EQ(Manager().GetTutorialCharacterType(), TutorialCharacterType::Female);
}


TEST_F(TutorialManagerTest, TheWorldMapSequenceExplainsTheMapSendsTheAirshipToIsland03AndWrapsUpThere) {
    // The uncollected quests tutorial is stored as done as well, so that the map sequence is what
    // Active() reports here.
    Complete({T::CharacterSelect, T::Start, T::BuildResidential, T::BuildRoad, T::BuildCommercial, T::BuildCommunity,
              T::StartingCurrencies, T::AboutYou, T::UncollectedQuests});
    Entry().Set(TutorialManager::TutorialCharacterKey, 1);
    StartGame();
    ASSERT_EQ(game->IslandsManager().IslandsUnlocked(), 1);
    OpenIsland();
    EXPECT_EQ(Active(), T::None) << "on the island the map tutorials wait";
    game->WorldMap().ToggleWorldMap(true);
    ASSERT_EQ(Active(), T::WorldMapStart);
    auto& start = Tutorial<WorldMapStartTutorial>(T::WorldMapStart);
    EXPECT_EQ(start.State(), WorldMapStartTutorial::TutorialState::UnlockNewIslandsText);
    // The map start has two texts; the second call finishes it and the unlock tutorial follows on
    // the map without another toggle.
    start.TextShown();
    start.TextShown();
    ASSERT_EQ(Active(), T::WorldMapUnlockIsland);
    auto& unlock = Tutorial<WorldMapUnlockIslandTutorial>(T::WorldMapUnlockIsland);
    EXPECT_EQ(unlock.State(), WorldMapUnlockIslandTutorial::TutorialState::OpenIslandPopup);
    // Leaving the map does not stop the unlock tutorial. It changes to a step that asks the player
    // to return, and coming back restores the step it was on.
    game->WorldMap().ToggleWorldMap(false);
    EXPECT_EQ(unlock.State(), WorldMapUnlockIslandTutorial::TutorialState::ReturnToWorldMap);
    game->WorldMap().ToggleWorldMap(true);
    EXPECT_EQ(unlock.State(), WorldMapUnlockIslandTutorial::TutorialState::OpenIslandPopup);
    // Sending the airship (a free trip) finishes it.
    game->WorldMap().Airship().StartTravelling(IslandId::Island03, 5, Currency::CashCurrency(0),
                                               CurrenciesSpentReason::AirshipSend);
    EXPECT_TRUE(Manager().IsTutorialFinished(T::WorldMapUnlockIsland));
    EXPECT_EQ(Active(), T::None);

    // Back on the first island: no wrap-up; on the new one: the wrap-up.
    game->IslandsManager().OpenIsland(IslandId::Island01);
    // The map has been up since the toggle above, so the island is opened directly and the map is
    // then closed. The OpenIsland helper would raise it first.
    game->WorldMap().ToggleWorldMap(false);
    EXPECT_EQ(Active(), T::None);
    // Unlocked directly instead of waiting for the airship to arrive; the wrap-up then begins when
    // that island opens.
    game->IslandsManager().UnlockIsland(IslandId::Island03, true);
    OpenIsland(IslandId::Island03);
    ASSERT_EQ(Active(), T::WorldMapWrapUp);
    auto& wrapUp = Tutorial<WorldMapWrapUpTutorial>(T::WorldMapWrapUp);
    wrapUp.TextShown();
    wrapUp.TextShown();
    EXPECT_TRUE(Manager().IsTutorialFinished(T::WorldMapWrapUp));
}

TEST_F(TutorialManagerTest, TheMapTutorialsStepAsideForAPlayerWhoUnlockedASecondIsland) {
    Complete({T::CharacterSelect, T::Start, T::BuildResidential, T::BuildRoad, T::BuildCommercial, T::BuildCommunity,
              T::StartingCurrencies, T::AboutYou, T::UncollectedQuests});
    Entry().Set(TutorialManager::TutorialCharacterKey, 1);
    // A save with two islands unlocked, the airship landed.
    Root().GetStorageDict("IslandsManager").Set(IslandsManager::UnlockedIslandsKey, std::vector<std::int32_t>{0, 1});
    // The dictionary is a handle onto the save: what is set on this local reaches the stored
    // entry, as the landed state read back after StartGame shows.
    StorageDictionary airship = Root().GetStorageDict("WorldMap").GetStorageDict(WorldMap::AirshipKey);
    airship.Set(AirshipState::StateKey, static_cast<std::int32_t>(AirshipState::State::Landed));
    airship.Set(AirshipState::CurrentIslandKey, 1);
    StartGame();
    ASSERT_EQ(game->IslandsManager().IslandsUnlocked(), 2);
    ASSERT_EQ(game->WorldMap().Airship().CurrentState(), AirshipState::State::Landed);
    OpenIsland();
    game->WorldMap().ToggleWorldMap(true);
    EXPECT_EQ(Active(), T::None) << "the start needs fewer than two islands";
    EXPECT_FALSE(Manager().IsTutorialFinished(T::WorldMapStart));

    // Begun with the start done, the unlock tutorial completes silently.
    model->StopGame();
    // Adds to the entries already stored. The map start could not begin with two islands unlocked,
    // so it has to be marked done for the unlock tutorial to get its turn.
    Complete({T::WorldMapStart});
    StartGame();
    game->WorldMap().ToggleWorldMap(true);
    EXPECT_EQ(Active(), T::None);
    // Completed in the entry yet absent from the counters: a step the player did not need is
    // neither a start nor a finish in the statistics.
    EXPECT_TRUE(Manager().IsTutorialFinished(T::WorldMapUnlockIsland));
    EXPECT_EQ(game->GameStats().TutorialsFinished(), 0) << "no finished report";
    EXPECT_EQ(game->GameStats().TutorialsStarted(), 0);
}

// A city past the guided start whose first session (on the island, as the
// map tutorials leave it) reached a second island, which achieves the
// islands ladder's first rung; the player leaves it uncollected.
class UncollectedQuestsTest : public TutorialManagerTest {
protected:
    // Stores every tutorial these tests could meet as done except the uncollected quests one, so
    // it is the one left to become active.
    UncollectedQuestsTest() {
        Complete({T::CharacterSelect, T::Start, T::BuildResidential, T::BuildRoad, T::BuildCommercial,
                  T::BuildCommunity, T::StartingCurrencies, T::AboutYou, T::WorldMapStart, T::WorldMapUnlockIsland,
                  T::WorldMapWrapUp});
        Entry().Set(TutorialManager::TutorialCharacterKey, 1);
    }
    OngoingQuestsManager& Quests() { return game->QuestsManager().OngoingQuestsManager(); }
    void ReachASecondIsland() { game->IslandsManager().UnlockIsland(IslandId::Island03, true); }
    // The game saved and loaded again.
    void Reload() {
        // Saved before the session is stopped, so that the quest achieved in it is found by the
        // next load. The game is replaced, so managers fetched before this call must be fetched
        // again.
        StorageController::Save();
        model->StopGame();
        StartGame();
    }
};

TEST_F(UncollectedQuestsTest, AQuestAchievedInTheFirstSessionIsPointedAtOnlyAfterTheNextLoad) {
    StartGame();
    OpenIsland();
    ASSERT_EQ(Quests().UncollectedQuestsTutorialType(), UncollectedQuestsTutorialType::ShowTutorial);
    EXPECT_EQ(Quests().OngoingQuestsAchievedCount(), 0)
        << "a new city meets no ladder's first rung (the islands ladder, ongoingIslands, counts Island01)";
    // This answer belongs to the load, whereas the achieved count follows the session. The count
    // rises to 1 below while the tutorial still waits, and the flag turns true after the reload.
    EXPECT_FALSE(Quests().HadUncollectedQuestAtStart());
    EXPECT_EQ(Active(), T::None);
    ReachASecondIsland();
    ASSERT_EQ(Quests().OngoingQuestsAchievedCount(), 1);
    EXPECT_EQ(Active(), T::None) << "achieved in this session: it waits for the next load";
    EXPECT_FALSE(Manager().IsTutorialFinished(T::UncollectedQuests));

    Reload();
    EXPECT_TRUE(Quests().HadUncollectedQuestAtStart());
    OpenIsland();
    EXPECT_EQ(Active(), T::UncollectedQuests);
}

TEST_F(UncollectedQuestsTest, AnUncollectedQuestAtLoadLeadsToTheQuestPopupAndAnyCollectionEndsIt) {
    StartGame();
    ReachASecondIsland();
    Reload();
    // Taken after the reload on purpose; a reference from before it would belong to the stopped
    // session.
    OngoingQuestsManager& quests = Quests();
    ASSERT_TRUE(quests.HadUncollectedQuestAtStart());
    OpenIsland();
    ASSERT_EQ(Active(), T::UncollectedQuests);
    auto& tutorial = Tutorial<UncollectedQuestsTutorial>(T::UncollectedQuests);
    EXPECT_EQ(tutorial.State(), UncollectedQuestsTutorial::TutorialState::OpenQuestsPopup);
    // The same request is used for opening and closing, so that both events speak of one popup.
    // They are fired directly and no popup is drawn, which is why the test itself reports the end
    // of the scrolling.
    auto request = std::make_shared<QuestPopupRequest>(false);
    game->PopupManager().FirePopupOpenedEvent(request);
    EXPECT_EQ(tutorial.State(), UncollectedQuestsTutorial::TutorialState::ScrollingToItem);
    game->PopupManager().FirePopupClosedEvent(request, false);
    EXPECT_EQ(tutorial.State(), UncollectedQuestsTutorial::TutorialState::OpenQuestsPopup) << "closed while it scrolls";
    game->PopupManager().FirePopupOpenedEvent(request);
    // The row was not built: stopped, not completed, and as it can begin it
    // begins again at once, at its first step.
    tutorial.PopupScrolledToItem(false);
    EXPECT_FALSE(Manager().IsTutorialFinished(T::UncollectedQuests));
    // One stop and one restart from the single failed scroll. The reference taken above is still
    // the running tutorial, since beginning again reuses the same object.
    EXPECT_EQ(game->GameStats().TutorialsStopped(), 1);
    EXPECT_EQ(game->GameStats().TutorialsRestarted(), 1);
    ASSERT_EQ(Active(), T::UncollectedQuests);
    EXPECT_EQ(tutorial.State(), UncollectedQuestsTutorial::TutorialState::OpenQuestsPopup);
    // Any quest collected ends it.
    game->PopupManager().FirePopupOpenedEvent(request);
    tutorial.PopupScrolledToItem(true);
    EXPECT_EQ(tutorial.State(), UncollectedQuestsTutorial::TutorialState::CollectQuest);
    // The event alone ends the tutorial: it carries no quest, so collecting a different one from
    // the one pointed at counts as well.
    quests.QuestCollectedEvent.Fire();
    EXPECT_TRUE(Manager().IsTutorialFinished(T::UncollectedQuests));
}

}  // namespace
}  // namespace Korv
