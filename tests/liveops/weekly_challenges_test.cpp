// The weekly challenges on the manual trusted clock: the manager following
// the live-ops query, the weeks' timing and score, the slots' cooldowns and
// the pool's draws (seeded), the reminders, saves, and the mended faults.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <set>

#include "analytics/BaseVideoAdsManager.h"
#include "core/Json.h"
#include "core/Log.h"
#include "core/Random.h"
#include "core/services/AntiCheatDateTime.h"
#include "economy/city/ReceiveRewardPopup.h"
#include "content/localization/Localization.h"
#include "liveops/LiveOpsEventQueryManager.h"
#include "liveops/LiveOpsEventTypeTable.h"
#include "liveops/WeeklyChallengesEventWeekBaseProperties.h"
#include "liveops/LiveOpsEventsTimeline.h"
#include "liveops/LiveopsRegistration.h"
#include "liveops/WeeklyChallengesEventProperties.h"
#include "liveops/weekly/WeeklyChallenge.h"
#include "liveops/weekly/WeeklyChallengesEvent.h"
#include "liveops/weekly/WeeklyChallengesEventButton.h"
#include "liveops/weekly/WeeklyChallengesEventManager.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "buildings/BuildingImage.h"
#include "island/BuildingProperties.h"
#include "liveops/weekly/WeeklyChallengesLiveOpsEvent.h"
#include "liveops/weekly/WeeklyChallengesPopups.h"
#include "liveops/weekly/WeeklyChallengesRegistration.h"
#include "privacy/LocalNotificationManager.h"
#include "support/quests/QuestTestSupport.h"
#include "ui/popups/GenericPopupRequest.h"

namespace Korv {
namespace {

// A video placement whose answer the test gives.
class ScriptedVideos : public BaseVideoAdsManager {
public:
    bool IsVideoReady(VideoSource) const override { return true; }
    // Answers within the call instead of after a video, so a test sees the outcome on its next
    // line. The count tells a request turned down before any video was asked for from one whose
    // video was refused.
    void ShowAd(ShowAdCallback callback, VideoSource, const std::shared_ptr<PopupSequence>&) override {
        ++shown;
        if (callback) callback(answer, false);
    }
    bool answer = true;
    int shown = 0;
};

// Two ways lead to an event here. Manager() follows the live-ops timeline and reads and writes the
// save, as the game does at launch; Direct() builds the event alone, for tests of weeks, slots and
// score. Both take their services from Services() and their timing from LiveOps().
class WeeklyChallengesTest : public Testing::QuestTest {
protected:
    WeeklyChallengesTest() {
        // Challenges are drawn at random from the week's pool; a fixed seed makes each run draw
        // the same ones.
        Random::SetSeed(56);
        // Week A needs 100 score and each challenge gives 30, so three collects leave it at 90 and
        // the fourth fills it. Week B needs 60 and pays a chest. Five challenges for three slots
        // leave week A two in reserve.
        Lines({"weeklyChallengesEvent.weekKeys = [weekA,weekB]",
               "weekA.type = weeklyChallengesEventWeekCurrency", "weekA.reward = Gold,50", "weekA.target = 100",
               "weekA.cooldownDurationsHours = [2,6,12]", "weekA.challengeKeys = [c1,c2,c3,c4,c5]",
               "weekB.type = weeklyChallengesEventWeekTreasureChest", "weekB.reward = Silver", "weekB.target = 60",
               "weekB.cooldownDurationsHours = [2,6,12]", "weekB.challengeKeys = [c1,c2,c3]"});
        // The five differ in nothing but their identifier, so whichever are drawn, the amounts the
        // tests expect stay the same.
        for (const char* c : {"c1", "c2", "c3", "c4", "c5"}) {
            const std::string k(c);
            Lines({k + ".type = weeklyChallenge", k + ".questType = Collect", k + ".randomTargets = [2]",
                   k + ".randomRewards = [Cash,200]", k + ".eventRewardAmount = [30]", k + ".skipPrice = Gold,3"});
        }
    }
    // Both go while the save, queries, videos and balancing sections they were built on still
    // exist.
    ~WeeklyChallengesTest() override {
        manager.reset();
        direct.reset();
    }

    // Hands out raw pointers into the fixture. The event sections are parsed on the first call and
    // kept, so a test that changes balancing must reset eventProperties before it builds the next
    // event, and must drop an event that still uses the old sections first.
    WeeklyChallengesServices Services() {
        if (!eventProperties)
            eventProperties = std::make_unique<WeeklyChallengesEventProperties>(Properties().PropsDict(),
                                                                                "weeklyChallengesEvent", Properties());
        WeeklyChallengesServices s;
        s.questFactory = &Factory();
        s.popupManager = &Popups();
        s.routineRunner = &Runner();
        s.videoAdsManager = &videos;
        s.properties = &Properties();
        s.gameStats = &Stats();
        s.eventProperties = eventProperties.get();
        return s;
    }
    // startedAgo counts back from the trusted now, so a negative span puts the start in the
    // future. Without an explicit end, the end follows from the number of weeks.
    std::shared_ptr<WeeklyChallengesLiveOpsEvent> LiveOps(std::int32_t weeks, TimeSpan startedAgo, std::int64_t id = 1,
                                                          std::optional<DateTime> end = std::nullopt) {
        LiveOpsEventTiming t;
        t.id = id;
        t.startDateTime = AntiCheatDateTime::UtcNow() - startedAgo;
        t.endDateTime = end ? *end : WeeklyChallengesEvent::GetEventEndTime(t.startDateTime, weeks);
        return std::make_shared<WeeklyChallengesLiveOpsEvent>(t, LiveOpsEventServices{nullptr, &Popups(), &Runner(), nullptr},
                                                              weeks);
    }
    void Track(const LiveOpsEventPtr& e) {
        LiveOpsEventPtr removed;
        ASSERT_TRUE(queries.Timeline().TryAddLiveOpsEvent(e, removed));
    }
    // Each call stands for a new launch: it builds another manager from save and the tracked
    // events, and a reference from an earlier call is dead afterwards. The new manager is built
    // before the old one is destroyed, so tests reset manager first where the two must not
    // overlap.
    WeeklyChallengesEventManager& Manager() {
        manager = std::make_unique<WeeklyChallengesEventManager>(save, queries, Services(), notifications);
        return *manager;
    }
    // The result is dereferenced unchecked, so the balancing must define at least one usable week.
    // The live-ops event stays in a member for tests that compare the weeks with its start.
    WeeklyChallengesEvent& Direct(std::int32_t weeks, TimeSpan startedAgo) {
        liveOps = LiveOps(weeks, startedAgo);
        direct = WeeklyChallengesEvent::CreateNew(Services(), *liveOps);
        return *direct;
    }
    // Moves the trusted clock on, a frame at a time of at most an hour.
    void Pass(TimeSpan span) {
        // Long spans are cut up so that routines get to run along the way rather than once after a
        // single huge jump: two and a half hours become steps of 3600, 3600 and 1800 seconds.
        double left = span.TotalSeconds();
        while (left > 0) {
            const double step = std::min(left, 3600.0);
            Frames(1, step);
            left -= step;
        }
        // Two further frames let routines that waited for the new time act before the test looks.
        Frames(2);
    }
    void Gold(std::int64_t amount) {
        State().EarnCurrencies(Currency("Gold", amount), CurrenciesEarnedReason::Quest, FlyingCurrenciesData{});
    }
    // Lists the challenges in slot order and leaves out empty slots, so its size is the number in
    // play, but an index into it matches the slot's only while no earlier slot is empty.
    static std::vector<std::string> Held(const WeeklyChallengesEventWeekBase& week) {
        std::vector<std::string> ids;
        for (const auto& slot : week.ChallengeSlots())
            if (slot->CurrentChallenge()) ids.push_back(slot->CurrentChallenge()->Identifier());
        return ids;
    }

    // Outlives the managers: what one writes with Serialize() the next one reads, as across two
    // launches.
    StorageDictionary save;
    LiveOpsEventQueryManager queries;
    LocalNotificationManager notifications;
    ScriptedVideos videos;
    std::unique_ptr<WeeklyChallengesEventProperties> eventProperties;
    std::shared_ptr<WeeklyChallengesLiveOpsEvent> liveOps;
    std::unique_ptr<WeeklyChallengesEvent> direct;
    std::unique_ptr<WeeklyChallengesEventManager> manager;
};

TEST_F(WeeklyChallengesTest, TheManagerFollowsTheTrackedLiveOpsEvent) {
    int changes = 0;
    // A non-null marker that is never dereferenced: only the callback can turn it into null, which
    // proves that the change was told with no event.
    WeeklyChallengesEvent* last = reinterpret_cast<WeeklyChallengesEvent*>(1);
    auto& empty = Manager();
    empty.WeeklyChallengeEventChangedEvent.Add([&](WeeklyChallengesEvent* e) { ++changes, last = e; });
    empty.SetWeeklyChallengesEvent(nullptr);  // none to none still tells
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(last, nullptr);
    empty.EarnScore(10);  // lost without a word

    // Pre-start at launch builds the event at once, its first week ending
    // 7 days after the live-ops start.
    auto pending = LiveOps(2, -TimeSpan::FromDays(1));
    Track(pending);
    auto& m = Manager();
    ASSERT_TRUE(m.HasCurrentWeeklyChallengesEvent());
    // The event starts tomorrow, so this end lies eight days from now: weeks count from the
    // live-ops start, not from the moment the event is built.
    EXPECT_EQ(m.CurrentWeeklyChallengesEvent()->CurrentWeek()->EndDateTime(), pending->StartDateTime().AddDays(7));
    m.Serialize();
    EXPECT_TRUE(save.Contains("CurrentWeeklyChallengesEvent"));
    // Restored at the next start without any tracked event: dropped at once.
    manager.reset();
    // Removed while no manager is listening, so the next one meets a save with an event and a
    // timeline without one.
    queries.Timeline().RemoveLiveOpsEvent(pending);
    auto& again = Manager();
    EXPECT_FALSE(again.HasCurrentWeeklyChallengesEvent());
    // Saving without an event must also take the old entry out, or the dropped event would still
    // be in the save at the next launch.
    again.Serialize();
    EXPECT_FALSE(save.Contains("CurrentWeeklyChallengesEvent"));
    // A finished live-ops event never yields one.
    manager.reset();
    // One day into two weeks, its timing alone would let it run, so the stored finished flag is
    // what keeps the manager from building an event.
    auto finished = LiveOps(2, TimeSpan::FromDays(1), 2);
    finished->EventFinished();
    StorageDictionary stored = finished->Serialize();
    EXPECT_TRUE(stored.Get<bool>("HasFinished", false));
    auto restored = std::make_shared<WeeklyChallengesLiveOpsEvent>(stored, LiveOpsEventServices{nullptr, &Popups(), &Runner(), nullptr});
    Track(restored);
    EXPECT_FALSE(Manager().HasCurrentWeeklyChallengesEvent());
}

TEST_F(WeeklyChallengesTest, RemindersFallAtNoonOnDaysThreeAndSevenAfterTheStartAndSlotsReadyLater) {
    struct Case {
        std::int32_t weeks;
        std::vector<double> days;
    };
    // Started an hour ago (11:00 UTC, the device in UTC): no start notice,
    // reminders at noon of days 3 (and 7 and 10) after the start day.
    for (const Case& c : {Case{1, {3}}, Case{2, {3, 7, 10}}}) {
        SCOPED_TRACE(c.weeks);
        manager.reset();
        auto e = LiveOps(c.weeks, TimeSpan::FromHours(1), 10 + c.weeks);
        Track(e);
        // The state routine needs frames to make the event active. The assertion below checks that
        // before the manager is built and its reminders are read.
        e->StartStateRoutine();
        Frames(2);
        ASSERT_TRUE(queries.GetQuery(LiveOpsEventType::WeeklyChallenges).ActiveEvent());
        auto& m = Manager();
        std::vector<double> days;
        for (const auto& n : m.GetNotifications()) {
            EXPECT_EQ(n.NotificationId(), static_cast<int>(NotificationId::WeeklyChallengesEvent));
            EXPECT_EQ(n.ChannelId(), "Events");
            // Rounding to whole hours absorbs the little time the frames took. A reminder 72 hours
            // ahead gives 72 / 24 = 3 days, which falls at noon because the test's now is noon.
            days.push_back(std::round(n.Seconds() / 3600.0) / 24.0);
        }
        EXPECT_EQ(days, c.days);
        // A slot cooling down adds its ready notice; a passed one does not.
        m.CurrentWeeklyChallengesEvent()->CurrentWeek()->ChallengeSlots()[0]->DiscardChallenge();
        auto withSlot = m.GetNotifications();
        ASSERT_EQ(withSlot.size(), c.days.size() + 1);
        // With three challenges in play the first discard costs the shortest cooldown, 2 hours or
        // 7200 seconds. No frame has run since, so the notice is due after exactly that long, and
        // it comes behind the reminders.
        EXPECT_EQ(withSlot.back().Seconds(), 2 * 3600);
        // The next case needs an empty timeline and a new manager, or this case's event would
        // still be tracked beside its own.
        manager.reset();
        queries.Timeline().RemoveLiveOpsEvent(e);
    }
}

TEST_F(WeeklyChallengesTest, WeeksFollowEachOtherInSevenDayStepsFromTheStart) {
    // 3 weeks over 2 sections: the last section repeats, with one warning each.
    {
        LogCapture capture;
        auto& e = Direct(3, TimeSpan::Zero);
        ASSERT_EQ(e.TotalWeeks(), 3);
        EXPECT_EQ(e.Weeks()[2]->Properties().BaseKey(), "weekB");
        std::size_t repeats = 0;
        // Each comparison adds 0 or 1, so this counts the warnings that mention a repeat. Three
        // weeks over two sections repeat one section once.
        for (const auto& w : capture.Messages(LogLevel::Warning)) repeats += w.find("Repeating the last defined week") != std::string::npos;
        EXPECT_EQ(repeats, 1u);
        EXPECT_EQ(e.CurrentWeekIndex(), 0);
        EXPECT_EQ(Held(*e.CurrentWeek()).size(), 3u);
    }
    // Started 20 days ago with 4 weeks: weeks ending at days 7 and 14 are
    // skipped, the one ending at day 21 runs.
    auto& late = Direct(4, TimeSpan::FromDays(20));
    EXPECT_EQ(late.CurrentWeekIndex(), 2);
    // The live-ops event works out its week without the weekly event's help, and the two must
    // agree.
    EXPECT_EQ(liveOps->CurrentWeekIndex(), 2);
    EXPECT_EQ(late.CurrentWeek()->EndDateTime(), liveOps->StartDateTime().AddDays(21));
    // A week whose end is exactly now is skipped.
    auto& exact = Direct(2, TimeSpan::FromDays(7));
    // After exactly seven days the first week's end equals now. It counts as over, so the second
    // week, index 1, runs.
    EXPECT_EQ(exact.CurrentWeekIndex(), 1);
    // All weeks past: finished while built, and the manager keeps none.
    auto& past = Direct(2, TimeSpan::FromDays(15));
    EXPECT_TRUE(past.HasEnded());
    EXPECT_FALSE(past.IsTimingRoutineRunning());
    // The end is set to tomorrow by hand, so the live-ops event is still open while both weeks,
    // ending at days 7 and 14, are past. The weeks decide, and the manager keeps nothing.
    Track(LiveOps(2, TimeSpan::FromDays(15), 30, AntiCheatDateTime::UtcNow().AddDays(1)));
    EXPECT_FALSE(Manager().HasCurrentWeeklyChallengesEvent());
}

TEST_F(WeeklyChallengesTest, ScoreIsKeptWithinZeroAndTheTargetAndPaysTheRewardOnce) {
    auto& e = Direct(2, TimeSpan::Zero);
    auto* week = e.CurrentWeek();
    std::vector<std::int64_t> fired;
    week->ScoreEarnedEvent.Add([&](std::int64_t amount, const void*) { fired.push_back(amount); });
    e.EarnScore(-5);
    EXPECT_EQ(week->Progress(), 0);  // never below 0
    e.EarnScore(90);
    e.EarnScore(-20);
    EXPECT_EQ(week->Progress(), 70);
    e.EarnScore(20);
    e.EarnScore(50);
    EXPECT_EQ(week->Progress(), 100);
    // The event reports what was applied, not what was asked for. The -5 at zero fires nothing,
    // and the 50 at 90 fires as 10 because the target is 100.
    EXPECT_EQ(fired, (std::vector<std::int64_t>{90, -20, 20, 10}));
    EXPECT_TRUE(week->HasPendingReward());
    e.EarnScore(50);
    EXPECT_EQ(fired.size(), 4u);
    auto rewards = RequestsOf<ReceiveRewardPopupRequest>();
    ASSERT_EQ(rewards.size(), 1u);  // the 50 gold, once
    EXPECT_EQ(rewards[0]->Reward->Currencies->GetValue("Gold"), 50);
    // Collecting an earlier week's reward ends only that week: the next
    // starts at the earlier week's end.
    rewards[0]->OnCollect(rewards[0]->Reward);
    EXPECT_TRUE(week->HasEnded());
    EXPECT_FALSE(e.HasEnded());
    EXPECT_EQ(e.CurrentWeekIndex(), 0);
    // The slots keep the challenges they held. Only their drawing stops.
    EXPECT_EQ(Held(*week).size(), 3u);  // the collected week draws no more
    // The chest week's reward is given at once and, being the last, finishes
    // the event early.
    bool finished = false;
    e.EventFinishedEvent.Add([&] { finished = true; });
    Pass(TimeSpan::FromDays(7));
    ASSERT_EQ(e.CurrentWeekIndex(), 1);
    // Exactly week B's target. No popup has to be collected this time, so the reward counts as
    // collected as soon as the score is earned.
    e.EarnScore(60);
    EXPECT_TRUE(e.Weeks()[1]->HasCollectedReward());
    EXPECT_TRUE(finished);
}

TEST_F(WeeklyChallengesTest, DiscardsCoolTheirSlotByHowManyChallengesAreStillInPlay) {
    auto& e = Direct(2, TimeSpan::Zero);
    auto* week = e.CurrentWeek();
    const auto& slots = week->ChallengeSlots();
    ASSERT_EQ(Held(*week).size(), 3u);
    // Read once for all three discards: the trusted clock moves only with frames and none run in
    // between, so the end times can be compared exactly.
    const DateTime now = AntiCheatDateTime::UtcNow();
    slots[0]->DiscardChallenge();
    EXPECT_EQ(slots[0]->CooldownEndTime(), now + TimeSpan::FromHours(2));
    slots[1]->DiscardChallenge();
    EXPECT_EQ(slots[1]->CooldownEndTime(), now + TimeSpan::FromHours(6));
    slots[2]->DiscardChallenge();
    // The fewer challenges remain, the longer the wait: the first discard leaves two and costs 2
    // hours, the second leaves one and costs 6, the third leaves none and costs 12.
    EXPECT_EQ(slots[2]->CooldownEndTime(), now + TimeSpan::FromHours(12));
    EXPECT_TRUE(Held(*week).empty());
    // A video refused changes nothing; one watched ends the cooldown at once.
    videos.answer = false;
    slots[0]->SpeedupCooldown(nullptr);
    EXPECT_FALSE(slots[0]->CurrentChallenge());
    videos.answer = true;
    slots[0]->SpeedupCooldown(nullptr);
    ASSERT_TRUE(slots[0]->CurrentChallenge());
    // Refused without a video: a slot that holds a challenge.
    const int shown = videos.shown;
    slots[0]->SpeedupCooldown(nullptr);
    // An unchanged count shows that the slot turned the request down before asking for a video, so
    // the player does not watch one for nothing.
    EXPECT_EQ(videos.shown, shown);
    // The others draw by themselves at their cooldown's end; five
    // identifiers, never one twice at once.
    Pass(TimeSpan::FromHours(12));
    const auto held = Held(*week);
    ASSERT_EQ(held.size(), 3u);
    // A set drops duplicates, so three entries mean three different challenges.
    EXPECT_EQ(std::set<std::string>(held.begin(), held.end()).size(), 3u);
    // Three draws at the start and one more for each slot make six, enough to go through all five
    // identifiers.
    EXPECT_TRUE(week->Pool().NewIdentifiers().empty());  // all five have been drawn once
}

TEST_F(WeeklyChallengesTest, CollectingDrawsTheNextAtOnceUnlessTheWeekIsDone) {
    auto& e = Direct(2, TimeSpan::Zero);
    auto* week = e.CurrentWeek();
    WeeklyChallengeSlot& slot = *week->ChallengeSlots()[0];
    Collect(2);  // every held challenge is achieved
    ASSERT_EQ(slot.CurrentChallenge()->State(), QuestState::Achieved);
    EXPECT_TRUE(e.RequiresAttention());
    // Copied before the collect, because the slot holds another challenge afterwards.
    const std::string first = slot.CurrentChallenge()->Identifier();
    const std::int64_t cash = State().Balance()->GetValue("Cash");
    slot.CurrentChallenge()->Collect();
    EXPECT_EQ(week->Progress(), 30);
    EXPECT_EQ(State().Balance()->GetValue("Cash") - cash, 100);  // half: not doubled by a video
    ASSERT_TRUE(slot.CurrentChallenge());
    EXPECT_NE(slot.CurrentChallenge()->Identifier(), first);
    EXPECT_FALSE(slot.IsOnCooldown());
    // Two more collects reach 90, the fourth reaches the target: that one stays.
    week->ChallengeSlots()[1]->CurrentChallenge()->Collect();
    week->ChallengeSlots()[2]->CurrentChallenge()->Collect();
    // The redrawn challenges started from zero, so they need two more to be achieved. The week
    // stands at 90 by now.
    Collect(2);
    WeeklyChallenge* last = slot.CurrentChallenge();
    last->Collect();
    EXPECT_TRUE(week->HasPendingReward());
    // The fourth collect would make 120, which is held at 100 and completes the week. Nothing is
    // drawn any more, so the slot still holds the very same challenge.
    EXPECT_EQ(slot.CurrentChallenge(), last);
    EXPECT_EQ(last->State(), QuestState::Completed);
}

TEST_F(WeeklyChallengesTest, SkippingPaysTheGoldOnceAndWithTooLittleOffersMore) {
    auto& e = Direct(2, TimeSpan::Zero);
    WeeklyChallengeSlot& slot = *e.CurrentWeek()->ChallengeSlots()[0];
    const std::string id = slot.CurrentChallenge()->Identifier();
    // Taken before the ten gold are earned, so the later checks expect a gain of 10 - 3 = 7 over
    // this balance.
    const std::int64_t gold = State().Balance()->GetValue("Gold");
    // Asked through the slot here, and through the challenge itself further down. Without enough
    // gold no score may be given either.
    slot.TrySkipChallenge();  // too little gold: the offer, the challenge stays
    EXPECT_EQ(slot.CurrentChallenge()->Identifier(), id);
    EXPECT_FALSE(MoreCashGoldRequests().empty());
    EXPECT_EQ(e.CurrentWeek()->Progress(), 0);
    Gold(10);
    WeeklyChallenge* skipped = slot.CurrentChallenge();
    skipped->SkipChallenge();
    EXPECT_EQ(e.CurrentWeek()->Progress(), 30);
    EXPECT_EQ(State().Balance()->GetValue("Gold") - gold, 10 - 3);
    // A second tap on the collected challenge pays nothing.
    skipped->SkipChallenge();
    EXPECT_EQ(State().Balance()->GetValue("Gold") - gold, 10 - 3);
    EXPECT_EQ(e.CurrentWeek()->Progress(), 30);
}

TEST_F(WeeklyChallengesTest, AStoredEventComesBackWithItsSlotsAndAPassedCooldownDraws) {
    Track(LiveOps(2, TimeSpan::Zero));
    auto& m = Manager();
    auto* week = m.CurrentWeeklyChallengesEvent()->CurrentWeek();
    week->ChallengeSlots()[0]->DiscardChallenge();
    m.EarnScore(40);
    // Two identifiers, since slot 0 was emptied by the discard and has two hours to wait.
    const auto held = Held(*week);
    m.Serialize();
    // With no manager alive, nothing can draw while the three hours pass. The third challenge can
    // only come from restoring a slot whose cooldown has run out.
    manager.reset();
    // Hours later, the cooldown passed while away.
    Pass(TimeSpan::FromHours(3));
    auto& back = Manager();
    auto* restored = back.CurrentWeeklyChallengesEvent()->CurrentWeek();
    EXPECT_EQ(restored->Progress(), 40);
    EXPECT_EQ(Held(*restored).size(), 3u);
    for (const auto& id : held) EXPECT_NE(std::find(Held(*restored).begin(), Held(*restored).end(), id), Held(*restored).end());
    // The chest week keeps its chest under "CurrencyReward" as an integer.
    StorageDictionary chestWeek = back.Serialize().GetStorageDict("CurrentWeeklyChallengesEvent");
    auto weeks = chestWeek.GetList<MapPtr>("AvailableWeeks");
    ASSERT_EQ(weeks.size(), 2u);
    // The default of -1 tells a missing entry, or one of another type, from the stored chest.
    EXPECT_EQ(StorageDictionary(weeks[1]).Get<std::int32_t>("CurrencyReward", -1), 1);
}

// Mended faults of the Parts' open cases.
TEST_F(WeeklyChallengesTest, BrokenBalancingOrSavesCostOnlyWhatIsBroken) {
    {
        SCOPED_TRACE("no week sections: no event, one error");
        Balance("weeklyChallengesEvent.weekKeys", "[]");
        // Services() keeps the sections it has parsed, so without this reset the event would still
        // be built from the two old weeks.
        eventProperties.reset();
        LogCapture capture;
        liveOps = LiveOps(2, TimeSpan::Zero);
        // Called without Direct(), which would dereference the null result.
        EXPECT_EQ(WeeklyChallengesEvent::CreateNew(Services(), *liveOps), nullptr);
        std::size_t errors = 0;
        for (const auto& m : capture.Messages(LogLevel::Error)) errors += m.find("WeeklyChallengesEvent") != std::string::npos;
        EXPECT_EQ(errors, 1u);
        Balance("weeklyChallengesEvent.weekKeys", "[weekA,weekB]");
        eventProperties.reset();
        // The balancing is back as it was, and the sections and the quest factory start over, so
        // the next block builds on it and not on the empty list.
        ResetFactory();
    }
    {
        SCOPED_TRACE("no cooldowns: a discarded slot draws again at once");
        Balance("weekA.cooldownDurationsHours", "[]");
        eventProperties.reset();
        ResetFactory();
        auto& e = Direct(2, TimeSpan::Zero);
        // An empty list reads as zero hours for any number of challenges in play, rather than
        // being indexed.
        EXPECT_EQ(e.CurrentWeek()->GetCooldownDurationHours(3), 0.0);
        e.CurrentWeek()->ChallengeSlots()[0]->DiscardChallenge();
        Frames(2);
        EXPECT_TRUE(e.CurrentWeek()->ChallengeSlots()[0]->CurrentChallenge());
        // The event goes before the next block resets the sections it was built from.
        direct.reset();
    }
    {
        SCOPED_TRACE("an unknown building: that week is left out with one error");
        Balance("weekA.type", "weeklyChallengesEventWeekBuilding");
        Balance("weekA.reward", "noSuchBuilding");
        eventProperties.reset();
        ResetFactory();
        LogCapture capture;
        auto& e = Direct(2, TimeSpan::Zero);
        // Two weeks were asked for. Week A names a building that does not exist and is left out,
        // so only week B remains and the event still runs.
        EXPECT_EQ(e.TotalWeeks(), 1);
        EXPECT_TRUE(capture.Contains("is an invalid building"));
        direct.reset();
    }
    {
        SCOPED_TRACE("a week whose section changed kind reads as the section's reward");
        Balance("weekA.type", "weeklyChallengesEventWeekCurrency");
        Balance("weekA.reward", "Gold,50");
        eventProperties.reset();
        ResetFactory();
        StorageDictionary week;
        week.Set("PropertiesBaseKey", std::string("weekA"));
        // Stands where a currency week keeps its currency, so it cannot be read as one. Failing on
        // it would cost the player the whole event.
        week.Set("CurrencyReward", 2);  // a chest type, stored before the change
        StorageDictionary stored;
        stored.Set("AvailableWeeks", std::vector<StorageDictionary>{week}, [](const StorageDictionary& d) { return d; });
        auto e = WeeklyChallengesEvent::FromStorage(stored, Services());
        ASSERT_EQ(e->TotalWeeks(), 1);
        // The section's type decides which class is built; the stored value has no say in it.
        auto* currency = dynamic_cast<WeeklyChallengesEventWeekCurrency*>(e->Weeks()[0].get());
        ASSERT_NE(currency, nullptr);
        // With the stored reward unusable, the 50 gold come from the section.
        EXPECT_EQ(currency->CurrencyReward().ToString(), Currency("Gold", 50).ToString());
    }
}

// Mended: finishing early marked nothing, so the next start paid the last
// week again.
TEST_F(WeeklyChallengesTest, FinishingEarlyMarksTheLiveOpsEventFinished) {
    // With a single week, its reward is also the last one, so collecting it finishes the event
    // seven days before its time.
    auto e = LiveOps(1, TimeSpan::Zero);
    Track(e);
    auto& m = Manager();
    m.EarnScore(100);
    auto rewards = RequestsOf<ReceiveRewardPopupRequest>();
    ASSERT_EQ(rewards.size(), 1u);
    rewards[0]->OnCollect(rewards[0]->Reward);
    EXPECT_FALSE(m.HasCurrentWeeklyChallengesEvent());
    EXPECT_TRUE(e->HasFinished());
    EXPECT_TRUE(e->Serialize().Get<bool>("HasFinished", false));
    m.Serialize();
    manager.reset();
    // The same live-ops event is still tracked and its week is not over, so the finished mark
    // alone keeps the new manager from starting it again and paying twice.
    EXPECT_FALSE(Manager().HasCurrentWeeklyChallengesEvent());
}

TEST_F(WeeklyChallengesTest, TheScheduleBuildsItFromItsWeeksAndSkipsOneWithout) {
    FeatureRegistry registry;
    RegisterWeeklyChallenges(registry);
    const auto* row = registry.Get<LiveOpsEventTypeTable>().ByServerName("WeeklyChallengesEvent");
    ASSERT_NE(row, nullptr);
    LiveOpsEventTiming timing;
    timing.id = 7;
    timing.startDateTime = AntiCheatDateTime::UtcNow();
    timing.endDateTime = timing.startDateTime.AddDays(28);
    // Zero, missing and negative weeks are treated alike: no event comes out, and the result is
    // marked silent.
    for (const char* json : {R"({"weeks": 0})", R"({})", R"({"weeks": -2})"}) {
        auto parsed = row->parse(*Json::Deserialize(json).Get<JsonObject>(), timing, LiveOpsEventContext{});
        EXPECT_EQ(parsed.event, nullptr) << json;
        EXPECT_TRUE(parsed.silent) << json;
    }
    auto parsed = row->parse(*Json::Deserialize(R"({"weeks": 4})").Get<JsonObject>(), timing, LiveOpsEventContext{});
    auto* weekly = dynamic_cast<WeeklyChallengesLiveOpsEvent*>(parsed.event.get());
    ASSERT_NE(weekly, nullptr);
    EXPECT_EQ(weekly->Weeks(), 4);
    // The number of weeks has to survive the save, since restoring gets no schedule data to read
    // it from.
    auto restored = row->restore(weekly->Serialize(), LiveOpsEventContext{});
    EXPECT_EQ(dynamic_cast<WeeklyChallengesLiveOpsEvent*>(restored.get())->Weeks(), 4);
}

TEST_F(WeeklyChallengesTest, TheWeekTextAndTheHudTapFollowTheWeek) {
    EXPECT_EQ(WeekText(Direct(1, TimeSpan::Zero)), nullptr);
    auto& four = Direct(4, TimeSpan::FromDays(8));
    // Eight days in, the first week is over and the second runs. The text counts from one, so
    // index 1 of four weeks reads as 2 of 4.
    EXPECT_EQ(WeekText(four)->Translate(),
              Translation::Localization::Format(Translation::Localization::Key("week_x_y"),
                                                {Translation::Localization::Integer(2), Translation::Localization::Integer(4)})
                  ->Translate());

    // The HUD button: hidden without an event; a tap opens the event popup
    // for the current week; once that week's reward is collected, with a
    // week still to come, it tells how long until the next one instead.
    GameObject* object = GameObject::Create("WeeklyChallengesEventButton");
    auto* button = object->AddComponent<WeeklyChallengesEventButton>();
    button->Initialize(&Popups(), nullptr);
    // Without a manager there is no event to open, so a tap gives no request.
    EXPECT_EQ(button->OnClicked(), nullptr);
    Track(LiveOps(2, TimeSpan::Zero));
    auto& m = Manager();
    // The same button is initialized again, now with a manager, and must follow that one from here
    // on.
    button->Initialize(&Popups(), &m);
    auto opened = std::dynamic_pointer_cast<WeeklyChallengesEventPopupRequest>(button->OnClicked());
    ASSERT_NE(opened, nullptr);
    EXPECT_EQ(opened->Week(), m.CurrentWeeklyChallengesEvent()->CurrentWeek());
    m.EarnScore(100);
    auto rewards = RequestsOf<ReceiveRewardPopupRequest>();
    ASSERT_EQ(rewards.size(), 1u);
    rewards[0]->OnCollect(rewards[0]->Reward);
    auto waiting = std::dynamic_pointer_cast<GenericPopupRequest>(button->OnClicked());
    ASSERT_NE(waiting, nullptr);
    EXPECT_EQ(waiting->AnalyticsScreenName(), "weekly_challenges_next_week");
    // Destroyed here, before the fixture drops the manager the button was given.
    GameObject::Destroy(object);
}

// The HUD button's reward picture follows the week's kind: a building week
// shows the building itself, the other kinds their icon.
TEST_F(WeeklyChallengesTest, TheHudButtonShowsTheWeeksBuildingOrItsIcon) {
    // Defines the building that week A's reward names below. Without it the week would be left out
    // as invalid.
    Lines({"ferry.type = residential", "ferry.stringReference = harbour_ferry"});
    Balance("weekA.type", "weeklyChallengesEventWeekBuilding");
    Balance("weekA.reward", "ferry");
    eventProperties.reset();
    ResetFactory();
    GameObject* object = GameObject::Create("WeeklyChallengesEventButton");
    WeeklyChallengesEventButton::Parts parts;
    parts.rewardIcon = GameObject::Create("Icon", object)->AddComponent<UI::Image>();
    parts.rewardBuilding = BuildingImage::Create(object, BuildingImage::Look{});
    auto* button = object->AddComponent<WeeklyChallengesEventButton>();
    // The pictures are set before Initialize(), so the button already has them when it meets the
    // manager and chooses between them.
    button->SetParts(parts);
    Track(LiveOps(2, TimeSpan::Zero));
    auto& m = Manager();
    button->Initialize(&Popups(), &m);
    auto* week = dynamic_cast<WeeklyChallengesEventWeekBuilding*>(m.CurrentWeeklyChallengesEvent()->CurrentWeek());
    ASSERT_NE(week, nullptr);
    EXPECT_EQ(week->Building().get(), Props<BuildingProperties>("ferry"));
    EXPECT_TRUE(parts.rewardBuilding->GetGameObject()->ActiveSelf()) << "the building week's building";
    EXPECT_FALSE(parts.rewardIcon->GetGameObject()->ActiveSelf());

    // Its reward collected, the button shows the next week's: the chest.
    m.EarnScore(100);
    auto rewards = RequestsOf<ReceiveRewardPopupRequest>();
    ASSERT_EQ(rewards.size(), 1u);
    rewards[0]->OnCollect(rewards[0]->Reward);
    // Fired by hand instead of letting seven days pass. The first week is still the current one
    // but its reward is collected, so the button has to look ahead to the next.
    m.CurrentWeeklyChallengesEvent()->WeekStartedEvent.Fire();
    EXPECT_FALSE(parts.rewardBuilding->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(parts.rewardIcon->GetGameObject()->ActiveSelf()) << "the chest week's icon";
    GameObject::Destroy(object);
}

}  // namespace
}  // namespace Korv
