// The fishing event: started by the first rod, its timed quest and the
// spots it earns over time, the minigame it pays out, when the quest and
// the event stop, its reminder and its save.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "core/services/Timing.h"
#include "minigames/FishingEvent.h"
#include "minigames/FishingEventProperties.h"
#include "minigames/FishingMinigame.h"
#include "privacy/LocalNotificationManager.h"
#include "privacy/NotificationData.h"
#include "quests/TimedQuest.h"
#include "quests/TimedQuestPopup.h"
#include "support/quests/QuestTestSupport.h"

namespace Korv {
namespace {

// Drives a FishingEvent through simulated frames and currency changes, then checks its state, the
// events it fires and the record it saves to. The event is built lazily by the first call of
// Event(), direct or through a helper, so the tests that change the balance or the record do it
// before that call. Earning a rod creates a waiting quest, starting the quest spends a rod and
// runs its clock, and games are opened and stopped beside it. Reload() saves and drops the event,
// and the next Event() builds another over the same record.
class FishingEventTest : public Testing::QuestTest {
protected:
    FishingEventTest() {
        // The random lists hold one entry each, so the target is always 20 and the reward always
        // 300 Cash.
        Lines({
            "fishingEvent.startLocationsActive = 4",
            "fishingEvent.locationsIntervalSeconds = 300",
            "fishingQuest.questType = FishingEvent",
            "fishingQuest.durationSeconds = 1800",
            "fishingQuest.startCost = [FishingRod,1]",
            "fishingQuest.randomTargets = [20]",
            "fishingQuest.randomRewards = [Cash,300]",
        });
    }
    // The event goes before any member does. Its listeners write to vectors declared after it,
    // which implicit destruction would remove first.
    ~FishingEventTest() override { event.reset(); }

    FishingEvent& Event() {
        if (!event) {
            Ready();
            event = std::make_unique<FishingEvent>(record, *Properties().Fixed<Slots::FishingEventProperties>(),
                                                   Factory(), State(), telemetry, notifications, Popups(), Runner(),
                                                   timing);
            // The listeners are attached after construction, so they record only what fires from
            // here on.
            event->IsActiveChangedEvent.Add([this](bool on) { activeChanges.push_back(on); });
            event->ActiveLocationsChangedEvent.Add([this](int n) { locationChanges.push_back(n); });
            event->QuestStoppedEvent.Add([this] { ++stopped; });
            event->QuestStartedEvent.Add([this] { ++started; });
        }
        return *event;
    }
    // Leaves the event null, so a test can read the record exactly as Serialize() wrote it. Only
    // activeChanges is cleared; the other counters run on across the reload.
    void Reload() {
        Event().Serialize();
        event.reset();
        activeChanges.clear();
    }
    // Built first, so it sees the balance change.
    void Earn(const char* name, std::int64_t amount) {
        Event();
        State().EarnCurrencies(Currency(name, amount), CurrenciesEarnedReason::Unknown, FlyingCurrenciesData());
    }
    std::int64_t Held(const char* name) { return State().Balance()->GetValue(name); }
    // The player pays a rod in the quest popup and the timer runs.
    void StartTheQuest() {
        // A failed ASSERT leaves only this helper, not the calling test, which then carries on.
        ASSERT_NE(Event().FishingQuest(), nullptr);
        ASSERT_TRUE(Event().FishingQuest()->StartQuest());
    }
    // A whole game played to its end: the catch score is the fish paid.
    void PlayAGame() {
        FishingMinigame& game = Event().StartMinigame();
        game.StartPlaying();
        // These 20 seconds also pass for a running quest, so tests that count quest time must
        // include them.
        Frames(20, 1.0);
        ASSERT_FALSE(game.IsPlaying());
        Event().StopMinigame();
    }

    StorageDictionary record;
    LocalNotificationManager notifications;
    Timing timing{StorageDictionary()};
    std::unique_ptr<FishingEvent> event;
    std::vector<bool> activeChanges;
    std::vector<int> locationChanges;
    int stopped = 0;
    int started = 0;
};

TEST_F(FishingEventTest, TheFirstRodStartsTheEventWithAWaitingQuestAndFourSpots) {
    // Fish held before the event give the first rod something to discard.
    Earn("Fish", 7);
    EXPECT_FALSE(Event().IsActive());
    EXPECT_EQ(Event().FishingQuest(), nullptr);
    EXPECT_EQ(Event().ActiveLocations(), 4) << "no quest: only the start spots";
    Earn("FishingRod", 1);
    EXPECT_TRUE(Event().IsActive());
    EXPECT_EQ(activeChanges, std::vector<bool>{true});
    EXPECT_EQ(Held("Fish"), 0) << "old fish are discarded";
    ASSERT_NE(Event().FishingQuest(), nullptr);
    EXPECT_FALSE(Event().FishingQuest()->IsActive()) << "created, not running";
    EXPECT_EQ(Event().ActiveLocations(), 4);
    EXPECT_EQ(Event().LocationsActiveOverTime(), 0);
    // A second rod changes nothing.
    Earn("FishingRod", 1);
    // activeChanges still holds the single true from the first rod.
    EXPECT_EQ(activeChanges.size(), 1u);
    EXPECT_TRUE(Event().CanStartQuest());
    EXPECT_EQ(std::count(notifications.Providers().begin(), notifications.Providers().end(), nullptr), 0);
    EXPECT_EQ(notifications.Providers().size(), 1u);
}

TEST_F(FishingEventTest, SpotsGrowWithQuestTimeAndShrinkWithEveryGamePlayed) {
    // One rod pays for the quest and the other stays in the balance.
    Earn("FishingRod", 2);
    StartTheQuest();
    EXPECT_EQ(started, 1);
    // Quest time adds up over the test: 10 s here, 20 s inside PlayAGame() and 620 s after it make
    // 650 s.
    Frames(1, 10.0);
    PlayAGame();
    EXPECT_EQ(Event().TimesPlayed(), 1);
    EXPECT_EQ(Event().ActiveLocations(), 3);
    Frames(1, 620.0);  // 650 s in all
    // The spot count is brought up to date on this event, so it is fired by hand before the counts
    // are read.
    State().SecondsPlayedChangedEvent.Fire();
    EXPECT_EQ(Event().LocationsActiveOverTime(), 2) << "650 / 300 truncates to 2";
    EXPECT_EQ(Event().ActiveLocations(), 5) << "4 + 2 - 1";
    EXPECT_EQ(locationChanges.back(), 5);
}

TEST_F(FishingEventTest, AGameNeverPlayedOrStoppedEarlyPaysItsScoreButDoesNotCount) {
    Earn("FishingRod", 2);
    StartTheQuest();
    // The game is opened but StartPlaying() is never called, so its score is 0 and TimesPlayed
    // stays at 0.
    Event().StartMinigame();
    Event().StopMinigame();
    EXPECT_EQ(Held("Fish"), 0);
    EXPECT_EQ(Event().TimesPlayed(), 0);
    EXPECT_EQ(Event().CurrentMinigame(), nullptr);
    // Asking twice gives the same game.
    FishingMinigame* first = &Event().StartMinigame();
    // Compares addresses: while a game is current, StartMinigame() returns it instead of making
    // another.
    EXPECT_EQ(&Event().StartMinigame(), first);
}

TEST_F(FishingEventTest, AnExpiredQuestWaitsForTheRunningGameThenEndsTheEventWithoutRods) {
    // A single rod, which the quest's start uses up. With none left, the end of the quest also
    // ends the event.
    Earn("FishingRod", 1);
    StartTheQuest();
    ASSERT_EQ(Held("FishingRod"), 0);
    FishingMinigame& game = Event().StartMinigame();
    game.StartPlaying();
    Frames(1, 1795.0);
    // 1795 s plus three frames of 5 s make 1810 s, past the quest's 1800 s.
    Frames(3, 5.0);  // the quest's time runs out mid-game
    ASSERT_TRUE(Event().FishingQuest()->IsExpired());
    EXPECT_NE(Event().FishingQuest(), nullptr) << "kept while a game is current";
    EXPECT_TRUE(Event().IsActive());
    Frames(15, 1.0);
    // Stopping the game releases the expired quest: within this call the quest goes,
    // QuestStoppedEvent fires once and the event turns inactive.
    Event().StopMinigame();
    EXPECT_EQ(Event().FishingQuest(), nullptr);
    EXPECT_EQ(stopped, 1);
    EXPECT_FALSE(Event().IsActive());
    EXPECT_EQ(activeChanges, (std::vector<bool>{true, false}));
    // An event that has not had its first rod reads 4 here; one that has ended reads 0.
    EXPECT_EQ(Event().ActiveLocations(), 0) << "set without an event";
}

TEST_F(FishingEventTest, AnAchievedQuestOutlivesItsExpiryAndCollectingDealsANewOneWhileRodsAreLeft) {
    Earn("FishingRod", 2);
    StartTheQuest();
    // Earned directly because Earn() passes Unknown as the reason. The 20 fish meet the target of
    // 20, so the quest can be collected.
    State().EarnCurrencies(Currency("Fish", 20), CurrenciesEarnedReason::Fishing, FlyingCurrenciesData());
    // Kept to show that the same quest survives the expiry. Collecting replaces it, so the later
    // checks ask the event again.
    TimedQuest* quest = Event().FishingQuest();
    ASSERT_TRUE(quest->CanCollect());
    // 1800 s and two more seconds take the clock past the quest's duration.
    Frames(1, 1800.0);
    Frames(2, 1.0);
    EXPECT_EQ(Event().FishingQuest(), quest) << "achieved: never stopped by expiry";
    // Collecting is what stops an achieved quest. The replacement is already there when the call
    // returns, and the event never turns inactive in between.
    quest->Quest().Collect();
    EXPECT_EQ(stopped, 1);
    ASSERT_NE(Event().FishingQuest(), nullptr) << "a rod left: a new waiting quest";
    EXPECT_FALSE(Event().FishingQuest()->CanCollect());
    EXPECT_FALSE(Event().FishingQuest()->IsActive());
    EXPECT_TRUE(Event().IsActive());
    EXPECT_EQ(Event().ActiveLocations(), 0) << "no event fired at the stop";
    // The stop set the count to 0 silently, so the size is noted here to prove that the next tick
    // announces the step from 0 to 4 exactly once.
    const std::size_t fired = locationChanges.size();
    State().SecondsPlayedChangedEvent.Fire();  // the next tick
    EXPECT_EQ(Event().ActiveLocations(), 4);
    EXPECT_EQ(locationChanges.size(), fired + 1);
}

TEST_F(FishingEventTest, TheQuestPopupAndTheReminder) {
    Event().OpenQuestPopup();
    EXPECT_TRUE(RequestsOf<TimedQuestPopupRequest>().empty()) << "no quest, no popup";
    EXPECT_TRUE(Event().GetNotifications().empty()) << "inactive";
    Earn("FishingRod", 2);
    EXPECT_TRUE(Event().GetNotifications().empty()) << "not running";
    Event().OpenQuestPopup();
    auto requests = RequestsOf<TimedQuestPopupRequest>();
    ASSERT_EQ(requests.size(), 1u);
    // The request carries the event's own quest, not a second one.
    EXPECT_EQ(requests[0]->GetTimedQuest(), Event().FishingQuest());
    EXPECT_EQ(requests[0]->AnalyticsScreenName(), "fishing");
    StartTheQuest();
    auto reminders = Event().GetNotifications();
    ASSERT_EQ(reminders.size(), 1u);
    EXPECT_EQ(reminders[0].NotificationId(), static_cast<int>(NotificationId::FishingEvent));
    // The reminder is due 15 minutes before the end: 1800 - 900 = 900 s from now, with 2 s of
    // tolerance.
    EXPECT_NEAR(reminders[0].Seconds(), 1800 - 15 * 60, 2);
    // From the manager's own providers too.
    ASSERT_EQ(notifications.Providers().size(), 1u);
    EXPECT_EQ(notifications.Providers()[0]->GetNotifications().size(), 1u);
    // 900 of the 1800 s are gone, so the delay would be 0 and no reminder is given.
    Frames(1, 900.0);  // 15 minutes left: too late
    EXPECT_TRUE(Event().GetNotifications().empty());
}

TEST_F(FishingEventTest, TheSaveKeepsTheEventItsGamesAndItsQuest) {
    Earn("FishingRod", 2);
    StartTheQuest();
    PlayAGame();
    Reload();
    // No event exists at this point; the next call of Event() loads a new one from these values.
    EXPECT_TRUE(record.Get<bool>(FishingEvent::IsActiveKey, false));
    EXPECT_EQ(record.Get<std::int32_t>(FishingEvent::TimesPlayedKey, 0), 1);
    ASSERT_TRUE(record.Contains(FishingEvent::FishingQuestKey));
    EXPECT_TRUE(record.GetStorageDict(FishingEvent::FishingQuestKey).Get<bool>(TimedQuest::IsActiveKey, false));
    EXPECT_TRUE(Event().IsActive());
    EXPECT_EQ(Event().TimesPlayed(), 1);
    ASSERT_NE(Event().FishingQuest(), nullptr);
    EXPECT_TRUE(Event().FishingQuest()->IsActive()) << "the running quest comes back running";
    // 4 at the start, none over time (20 s / 300 s truncates to 0), less the one game played. The
    // count of games must survive the save for this to be 3.
    EXPECT_EQ(Event().ActiveLocations(), 3);
    EXPECT_TRUE(activeChanges.empty()) << "a loaded event does not announce itself";
}

TEST_F(FishingEventTest, AStoppedEventLeavesNoQuestKeyAndAWrongTypedValueCostsOnlyItself) {
    // A string where a bool belongs, written before the first Event() so that loading meets it.
    // The valid count beside it must still load as 3.
    record.Set(FishingEvent::IsActiveKey, std::string("yes"));
    record.Set(FishingEvent::TimesPlayedKey, 3);
    EXPECT_FALSE(Event().IsActive()) << "a damaged flag reads as its default";
    EXPECT_EQ(Event().TimesPlayed(), 3);
    // Without a quest, saving adds no quest key at all, not even an empty entry.
    Event().Serialize();
    EXPECT_FALSE(record.Contains(FishingEvent::FishingQuestKey));
}

// A zero interval would divide by zero: the spots then come only from the start.
TEST_F(FishingEventTest, AZeroIntervalGivesNoSpotsOverTime) {
    // Set before Earn(), which builds the event.
    Balance("fishingEvent.locationsIntervalSeconds", "0");
    Earn("FishingRod", 2);
    StartTheQuest();
    // With the usual 300 s interval, 700 s would add two spots and give 6; with zero the count
    // stays at the 4 start spots.
    Frames(1, 700.0);
    State().SecondsPlayedChangedEvent.Fire();
    EXPECT_EQ(Event().LocationsActiveOverTime(), 0);
    EXPECT_EQ(Event().ActiveLocations(), 4);
}

}  // namespace
}  // namespace Korv
