/*
 * Checks live-ops events from the single event up to the manager that saves and restores them. An
 * event derives its state from its times and the trusted clock, and its routine, once started,
 * raises the state events and queues the announcements. A timeline holds the events and refuses
 * overlaps within a type; queries watch a timeline and choose the tracked and the active event.
 * The manager joins these with the saved entry and the list of ended ids. The tests move the clock
 * with Frames and Pass and look at the state after each step.
 */
#include <gtest/gtest.h>

#include "content/assets/RequestableAssets.h"
#include "liveops/AnnouncementLiveOpsEvent.h"
#include "liveops/EventCurrencyModificationEffector.h"
#include "liveops/ExtraXPEvent.h"
#include "liveops/LiveOpsEventQueryManager.h"
#include "liveops/LiveOpsEventsManager.h"
#include "liveops/LiveOpsEventsTimeline.h"
#include "liveops/LiveOpsEventsUtility.h"
#include "liveops/LiveOpsTestFixture.h"
#include "quests/TutorialIntermediary.h"
#include "support/analytics/RecordingAnalyticsService.h"
#include "support/economy/EconomyTestSupport.h"

namespace Korv::Testing {
namespace {

using State = LiveOpsEvent::State;
const TimeSpan Hour = TimeSpan::FromHours(1);
const TimeSpan Day = TimeSpan::FromDays(1);

class LiveOpsEventTest : public LiveOpsTest {};

// The event starts at 24 h and ends at 48 h, and half a day of pre-start opens its window at 12 h.
// The steps below land at about 13 h, 25 h and 49 h, one hour into each new state.
TEST_F(LiveOpsEventTest, RunsItsStatesOnTheTrustedClockWithEachAnnouncementOnce) {
    auto e = Scripted(1, Day, Day, 0.5);
    e->assets[0] = e->assets[1] = e->assets[2] = Asset::Loaded;
    e->StartStateRoutine();
    Frames(2);
    EXPECT_EQ(e->DetermineState(), State::Pending);
    EXPECT_TRUE(Announcements().empty());

    Pass(Hour * 13);
    EXPECT_EQ(e->DetermineState(), State::PreStart);
    // At least one, because this test does not fix how often the routine raises the event; the
    // announcement count below is the strict one.
    EXPECT_GE(e->preStarted, 1);
    ASSERT_EQ(Announcements().size(), 1u);
    Frames(5);
    EXPECT_EQ(Announcements().size(), 1u) << "a request still queued is not asked for again";
    // Takes the request out of the popup queue and runs its close callback, after which the event
    // counts the announcement as shown.
    Close(Announcements()[0]);
    EXPECT_TRUE(e->HasShownPreStartAnnouncement());

    Pass(Hour * 12);
    EXPECT_EQ(e->DetermineState(), State::Active);
    ASSERT_EQ(Announcements().size(), 1u);
    Close(Announcements()[0]);
    EXPECT_TRUE(e->HasShownStartAnnouncement());
    // Participation is reported once, although the event has been through several frames and two
    // announcements by now.
    EXPECT_EQ(analytics.service.EventNames(), std::vector<std::string>{"liveops_event_participated"});

    // Past the end it waits for the end announcement to be seen.
    Pass(Day);
    EXPECT_EQ(e->DetermineState(), State::Expired);
    EXPECT_EQ(e->ended, 0);
    ASSERT_EQ(Announcements().size(), 1u);
    // A queued end popup is not enough: frames go by and the event stays, because it waits for the
    // popup to be closed.
    Frames(3);
    EXPECT_EQ(e->ended, 0);
    Close(Announcements()[0]);
    // The routine needs a frame after the close to notice it, then raises the ended event and
    // stops.
    Frames(2);
    EXPECT_EQ(e->ended, 1);
    EXPECT_FALSE(e->IsStateRoutineRunning());
}

TEST_F(LiveOpsEventTest, MissingAndLateAssetsDecideWhatIsShownAndWhenItEnds) {
    // No start asset: counted as announced (participation once) and ended in
    // the frame of its end time.
    auto plain = Scripted(2, -Hour, Hour * 2);
    plain->StartStateRoutine();
    Frames(2);
    // With no asset there is no popup to close, so the flag is set without one; otherwise the
    // event would count as unannounced for good.
    EXPECT_TRUE(plain->HasShownStartAnnouncement());
    EXPECT_EQ(analytics.service.EventNames(), std::vector<std::string>{"liveops_event_participated"});
    // One step of 3599 s stops just short of the end an hour away, and the next step of 1 s
    // crosses it. The ended count is read right after that frame, so one extra frame of delay
    // would fail.
    Frames(1, Hour.TotalSeconds() - 1);
    EXPECT_EQ(plain->ended, 0);
    Frames(1, 1.0);
    EXPECT_EQ(plain->ended, 1);

    // A start asset still downloading defers the popup until it arrives.
    auto late = Scripted(3, -Hour, Day);
    // Downloading makes the scripted event answer that an announcement exists but hand over no
    // request yet. That is the case the routine must tell apart from having no asset at all.
    late->assets[1] = Asset::Downloading;
    late->StartStateRoutine();
    Frames(2);
    EXPECT_TRUE(Announcements().empty());
    EXPECT_FALSE(late->HasShownStartAnnouncement());
    // No frame runs between the arrival and the check, so the popup has to come from the arrival
    // itself and not from the routine.
    late->Arrive(1);
    EXPECT_EQ(Announcements().size(), 1u);
}

// The start is an hour away and the window is a day long, so the event is in PreStart from the
// first frame and would announce itself if the stored flag were lost.
TEST_F(LiveOpsEventTest, ARestoredPreStartFlagKeepsThePreStartAnnouncementAway) {
    auto e = Scripted(4, Hour, Day, 1);
    e->assets[0] = Asset::Loaded;
    StorageDictionary stored = e->Serialize();
    stored.Set(LiveOpsEvent::HasShownPreStartAnnouncementKey, true);
    auto restored = std::make_shared<ScriptedEvent>(stored, Services());
    // The scripted assets are not part of the saved values, so the restored event needs its own.
    // Without this there would be nothing to show and the test would pass for the wrong reason.
    restored->assets[0] = Asset::Loaded;
    restored->StartStateRoutine();
    Frames(2);
    EXPECT_EQ(restored->DetermineState(), State::PreStart);
    EXPECT_TRUE(Announcements().empty());
    EXPECT_FALSE(restored->HasShownStartAnnouncement());
}

// The end lies one hour ahead. The steps reach 1 h, then 6 days 1 h, then 8 days 1 h past it, on
// both sides of the seven-day limit.
TEST_F(LiveOpsEventTest, AnEndAssetThatNeverComesStillLetsTheEventEnd) {
    // Outlives the event, which gets its address through the services and is released at the end
    // of the test.
    RequestableAssets assets(StorageDictionary(), Runner());
    LiveOpsEventServices services = Services();
    services.requestableAssets = &assets;
    LiveOpsEventTiming t = TimingOf(5, -Hour, Hour * 2);
    t.endAnnouncementAssetKey = "never_there";
    auto e = std::make_shared<AnnouncementLiveOpsEvent>(t, services);
    int ended = 0;
    auto s = e->LiveOpsEventEndedEvent.Subscribe([&](LiveOpsEvent*) { ++ended; });
    e->StartStateRoutine();
    Pass(Hour * 2);
    EXPECT_EQ(e->DetermineState(), State::Expired) << "an end asset is still awaited after the end";
    Pass(Day * 6);
    EXPECT_EQ(ended, 0);
    Pass(Day * 2);
    EXPECT_EQ(ended, 1) << "not there by the end plus seven days: the event ends";
    e->Release();
}

TEST_F(LiveOpsEventTest, AnUnfinishedTutorialKeepsEveryEventPending) {
    TutorialIntermediary tutorial;
    LiveOpsEventServices services = Services();
    services.tutorialIntermediary = &tutorial;
    // Started three days ago and lasted one, so by the clock alone it would be two days past its
    // end. The tutorial check comes before the times.
    auto e = std::make_shared<ScriptedEvent>(TimingOf(6, -Day * 3, Day), services);
    e->StartStateRoutine();
    Frames(3);
    EXPECT_EQ(e->DetermineState(), State::Pending) << "past its end";
    EXPECT_FALSE(e->IsStateRoutineRunning()) << "the routine waits for the tutorial layer";
    // Waiting costs no routine: nothing polls in the runner while the tutorial is unfinished.
    EXPECT_EQ(Runner().RunningCount(), 0u);
}

TEST_F(LiveOpsEventTest, UpdateEndTimeDuringExpiredReturnsToActive) {
    auto e = Scripted(7, -Hour, Hour * 2);
    e->assets[1] = Asset::None;
    // An end asset on its way holds the event in Expired. With None it would have ended in the
    // step below and there would be nothing to bring back.
    e->assets[2] = Asset::Downloading;
    e->StartStateRoutine();
    Pass(Hour * 2);
    EXPECT_EQ(e->DetermineState(), State::Expired);
    int timing = 0;
    auto s = e->TimingChangedEvent.Subscribe([&](LiveOpsEvent*) { ++timing; });
    // The state is worked out from the times, so an end moved to a day from now puts the event
    // back inside its run. Listeners hear of it through one timing change.
    e->UpdateEndTime(Now() + Day);
    EXPECT_EQ(e->DetermineState(), State::Active);
    EXPECT_EQ(timing, 1);
    EXPECT_TRUE(e->IsStateRoutineRunning());
}

TEST_F(LiveOpsEventTest, PreStartDaysSetThePreStartWindow) {
    struct Case {
        double days;
        double hours;
    };
    // Days may be fractions: 1.5 * 24 = 36 hours. Zero days puts the pre-start on the start
    // itself.
    for (Case c : {Case{0, 0}, Case{1.5, 36}}) {
        auto e = Scripted(8, Day * 3, Day, c.days);
        EXPECT_EQ((e->StartDateTime() - e->PreStartDateTime()).TotalHours(), c.hours);
    }
    // With no pre-start window the event goes from Pending straight to Active, so the pre-started
    // event must not be raised on the way.
    auto none = Scripted(9, Hour, Day, 0);
    none->StartStateRoutine();
    Pass(Hour * 2);
    EXPECT_EQ(none->preStarted, 0);
    EXPECT_GE(none->started, 1);
}

TEST_F(LiveOpsEventTest, StoredKeysRoundTripAndAWrongValueCostsOnlyItself) {
    LiveOpsEventTiming t = TimingOf(42, Day, Day, 0.25);
    t.preStartAnnouncementAssetKey = "pre";
    t.startAnnouncementAssetKey = "start";
    auto xp = std::make_shared<ExtraXPEvent>(t, Services(), Decimal(3));
    StorageDictionary stored = xp->Serialize();
    // The type number is part of the save and decides which class a stored event is restored as,
    // so renumbering the enum would break old saves.
    EXPECT_EQ(stored.Get<std::int32_t>(LiveOpsEvent::LiveOpsEventTypeKey, -1), 6);
    // No end asset key was set, and an unset key is left out instead of being stored empty.
    EXPECT_FALSE(stored.Contains(LiveOpsEvent::EndAssetAnnouncementKeyKey));
    auto back = std::make_shared<ExtraXPEvent>(stored, Services());
    EXPECT_TRUE(back->Equals(xp.get()));
    EXPECT_EQ(back->Multiplier(), Decimal(3));

    // A text where a number belongs: the id falls back to 0, while the start and the multiplier
    // are still read.
    stored.Set(LiveOpsEvent::LiveOpsEventIDKey, std::string("not a number"));
    auto damaged = std::make_shared<ExtraXPEvent>(stored, Services());
    EXPECT_EQ(damaged->Id(), 0);
    EXPECT_EQ(damaged->StartDateTime(), xp->StartDateTime());
    EXPECT_EQ(damaged->Multiplier(), Decimal(3));
}

// ---- Timeline ----

class TimelineTest : public LiveOpsTest {};

// The first event covers days 1 to 2 and the second days 2 to 3, sharing just an instant. The
// third starts an hour before day 3 and so collides with the second.
TEST_F(TimelineTest, OneEventPerTypeAtATimeAndBackToBackIsFine) {
    LiveOpsEventsTimeline timeline;
    LiveOpsEventPtr removed;
    auto first = Scripted(1, Day, Day);
    auto touching = Scripted(2, Day * 2, Day);
    auto overlapping = Scripted(3, Day * 3 - Hour, Day);
    auto otherType = Scripted(4, Day, Day);
    // The scripted event reports this field as its type, so it has to be set before the timeline
    // sees the event. Its window equals the first one's, which shows that types do not block each
    // other.
    otherType->type = LiveOpsEventType::ExtraXP;
    LogCapture log;
    EXPECT_TRUE(timeline.TryAddLiveOpsEvent(first, removed));
    EXPECT_TRUE(timeline.TryAddLiveOpsEvent(touching, removed));
    EXPECT_FALSE(timeline.TryAddLiveOpsEvent(overlapping, removed));
    EXPECT_EQ(log.Count(LogLevel::Warning), 0u) << "a new id that overlaps is refused silently";
    EXPECT_TRUE(timeline.TryAddLiveOpsEvent(otherType, removed));
    // Ended a day ago and overlaps nothing, yet it is refused because it is already over.
    auto ended = Scripted(5, -Day * 2, Day);
    EXPECT_FALSE(timeline.TryAddLiveOpsEvent(ended, removed));
    EXPECT_EQ(timeline.LiveOpsEvents().size(), 3u);
}

TEST_F(TimelineTest, ASecondArrivalOfAnIdIsMergedOrReplaces) {
    LiveOpsEventsTimeline timeline;
    LiveOpsEventPtr removed;
    auto running = Scripted(7, -Hour, Day);
    ASSERT_TRUE(timeline.TryAddLiveOpsEvent(running, removed));
    LiveOpsEventTiming later = TimingOf(7, -Hour, Day * 2);
    // The start is copied so that the new end and the asset key are the differences under test.
    later.startDateTime = running->StartDateTime();
    later.startAnnouncementAssetKey = "other";
    auto copy = std::make_shared<ScriptedEvent>(later, Services());
    // The answer is false although the end was taken over: it says whether the copy itself entered
    // the timeline, and here the running event stays in its place.
    EXPECT_FALSE(timeline.TryAddLiveOpsEvent(copy, removed));
    EXPECT_EQ(removed, nullptr);
    EXPECT_EQ(running->EndDateTime(), copy->EndDateTime()) << "a running event takes the new end";
    // The copy's start asset key was not adopted, so the two are still unequal after the merge.
    EXPECT_FALSE(running->Equals(copy.get())) << "and nothing else";

    auto pending = Scripted(8, Day * 5, Day);
    ASSERT_TRUE(timeline.TryAddLiveOpsEvent(pending, removed));
    LiveOpsEventTiming changed = TimingOf(8, Day * 5, Day * 2);
    changed.startDateTime = pending->StartDateTime();
    auto replacement = std::make_shared<ScriptedEvent>(changed, Services());
    // An event that has not started is swapped as a whole, and the old one comes back through the
    // second argument so that the caller can retire it.
    EXPECT_TRUE(timeline.TryAddLiveOpsEvent(replacement, removed));
    EXPECT_EQ(removed, pending);

    // The same id overlapping another of its type: refused with the warning.
    auto blocker = Scripted(9, Day * 20, Day);
    ASSERT_TRUE(timeline.TryAddLiveOpsEvent(blocker, removed));
    LogCapture log;
    // Id 8 holds days 5 to 7 and now asks for day 20, where id 9 already stands. A known id that
    // is refused is logged, unlike a new one.
    auto moved = std::make_shared<ScriptedEvent>(TimingOf(8, Day * 20, Day), Services());
    EXPECT_FALSE(timeline.TryAddLiveOpsEvent(moved, removed));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "overlaps with another event of the same type!"));
}

// ---- Queries ----

class QueryTest : public LiveOpsTest {};

TEST_F(QueryTest, TracksTheEarliestStartAndKeepsAPreStartedOne) {
    LiveOpsEventQueryManager queries;
    LiveOpsEventsTimeline& timeline = queries.Timeline();
    LiveOpsEventQuery& query = queries.GetQuery(LiveOpsEventType::Announcement);
    LiveOpsEventPtr removed;
    auto later = Scripted(1, Day * 10, Day);
    auto earlier = Scripted(2, Day * 5, Day);
    auto sameStart = Scripted(3, Day * 5, Hour);
    sameStart->assets[1] = Asset::None;
    timeline.TryAddLiveOpsEvent(later, removed);
    timeline.TryAddLiveOpsEvent(earlier, removed);
    // Added second, yet it takes over the tracking: day 5 comes before day 10 and neither has
    // pre-started.
    EXPECT_EQ(query.TrackedEvent(), earlier);
    // Same start, another window: the timeline refuses the overlap, so the
    // query is offered it directly through a new timeline's evaluation.
    LiveOpsEventsTimeline other({later, earlier});
    // The list is given with the later event first, so the choice made on construction has to
    // compare starts and not take the first entry.
    LiveOpsEventQuery fresh(other, [](const LiveOpsEvent&) { return true; });
    EXPECT_EQ(fresh.TrackedEvent(), earlier);
    // Tracked does not mean active: the start is still five days off.
    EXPECT_EQ(fresh.ActiveEvent(), nullptr);

    LiveOpsEventQueryManager preStartQueries;
    auto preStarted = Scripted(4, Hour, Day, 1);
    // The state events come from the routine, so it has to run before the event joins the timeline
    // as a pre-started one. An hour to the start inside a one-day window gives PreStart.
    preStarted->StartStateRoutine();
    Frames(2);
    ASSERT_EQ(preStarted->DetermineState(), State::PreStart);
    preStartQueries.Timeline().TryAddLiveOpsEvent(preStarted, removed);
    auto otherKind = Scripted(5, -Hour, Hour / 2);
    otherKind->type = LiveOpsEventType::ExtraXP;
    LiveOpsEventQuery any(preStartQueries.Timeline(), [](const LiveOpsEvent&) { return true; });
    preStartQueries.Timeline().TryAddLiveOpsEvent(otherKind, removed);
    EXPECT_EQ(any.TrackedEvent(), preStarted) << "a pre-started event is kept even against an earlier start";
}

TEST_F(QueryTest, ReportsNullThenTheRunningEventWhenTheActiveOneLeaves) {
    auto a = std::make_shared<ExtraXPEvent>(TimingOf(1, -Hour, Day), Services(), Decimal(2));
    auto b = std::make_shared<ExtraXPEvent>(TimingOf(2, -Hour, Day), Services(), Decimal(3));
    // Restored lists are not checked for overlaps: two running at once.
    LiveOpsEventsTimeline timeline({a, b});
    LiveOpsEventTypeQuery query(timeline, LiveOpsEventType::ExtraXP);
    // Both started an hour ago, so the start decides nothing and the first of the list keeps its
    // place.
    EXPECT_EQ(query.ActiveEvent(), a) << "an active event is kept against an equal start";
    std::vector<LiveOpsEvent*> reported;
    auto s = query.ActiveEventChangedEvent.Subscribe([&](const LiveOpsEventPtr& e) { reported.push_back(e.get()); });
    // Null is reported before the successor, so a listener can undo what the old event did before
    // it sets up the new one.
    timeline.RemoveLiveOpsEvent(a);
    EXPECT_EQ(reported, (std::vector<LiveOpsEvent*>{nullptr, b.get()}));
    EXPECT_EQ(query.TrackedEvent(), b);
}

TEST_F(QueryTest, ModifierPriorityFallsWithTheDaysLeft) {
    LiveOpsEventQueryManager queries;
    struct Modifier : EventCurrencyModificationEffector {
        using EventCurrencyModificationEffector::EventCurrencyModificationEffector;
        // Passes the amount through, since the test is about the priority and whether there is an
        // effect.
        Currency GetModifiedCurrency(const Currency& c) const override { return c; }
    } modifier(queries, LiveOpsEventType::ExtraXP);
    // Without an active event the modifier ranks at zero and does nothing.
    EXPECT_EQ(modifier.Priority(), 0.0f);
    EXPECT_FALSE(modifier.HasEffect());
    struct Case {
        double days;
        float priority;
    };
    // The priority is 100 less the days left: 100 - 2.5 = 97.5. With 150 days it would be -50 and
    // is held at 0.
    for (Case c : {Case{2.5, 97.5f}, Case{150, 0.0f}}) {
        // The hour added to the length makes up for the start an hour ago, so exactly the case's
        // days are left.
        auto e = std::make_shared<ExtraXPEvent>(TimingOf(1, -Hour, TimeSpan::FromDays(c.days) + Hour), Services(),
                                                Decimal(2));
        Korv::LiveOpsEventPtr removed;
        queries.Timeline().TryAddLiveOpsEvent(e, removed);
        EXPECT_TRUE(modifier.HasEffect());
        EXPECT_NEAR(modifier.Priority(), c.priority, 1e-3);
        EXPECT_EQ(modifier.GetLiveOpsEvent<ExtraXPEvent>(), e);
        // Cleared for the next case, whose event has the same id and type and would otherwise meet
        // this one in the timeline.
        queries.Timeline().RemoveLiveOpsEvent(e);
    }
}

// ---- Manager ----

class ManagerTest : public LiveOpsTest {
protected:
    // Shared by the managers that Make builds within one test, so what one serializes is what the
    // next restores.
    StorageDictionary entry;
    std::unique_ptr<LiveOpsEventsManager> Make() {
        return std::make_unique<LiveOpsEventsManager>(entry, Context(), types);
    }
    std::shared_ptr<AnnouncementLiveOpsEvent> Announcement(std::int64_t id, TimeSpan startsIn, TimeSpan lasts) {
        return std::make_shared<AnnouncementLiveOpsEvent>(TimingOf(id, startsIn, lasts), Services());
    }
    // The search goes on after a match, so with several entries of that name the last one counts.
    // The starting text tells a property that was not reported from an empty one.
    std::string ActiveProperty() const {
        std::string value = "<unset>";
        for (const auto& [name, v] : analytics.service.userProperties)
            if (name == "liveops_active_events") value = v;
        return value;
    }
};

TEST_F(ManagerTest, APendingCopyReplacesAndItsIdBecomesEnded) {
    auto manager = Make();
    auto pending = Announcement(5, Day, Day);
    manager->AddLiveOpsEvent(pending, false);
    LiveOpsEventTiming other = TimingOf(5, Day, Day * 2);
    // Same id and start, but twice the length: a change that replaces a pending event.
    other.startDateTime = pending->StartDateTime();
    auto copy = std::make_shared<AnnouncementLiveOpsEvent>(other, Services());
    manager->AddLiveOpsEvent(copy, false);
    ASSERT_EQ(manager->Timeline().LiveOpsEvents().size(), 1u);
    EXPECT_EQ(manager->Timeline().LiveOpsEvents()[0], copy);
    // The id counts as ended because its first holder was retired, even though the copy with the
    // same id is now in the timeline.
    EXPECT_TRUE(manager->EndedEvents().contains(5));
    // The replaced event must stop its routine, or it would still announce itself when its start
    // came.
    EXPECT_FALSE(pending->IsStateRoutineRunning());
    // Later server copies are ignored; a trigger's forced copy is not.
    auto again = Announcement(5, Day * 30, Day);
    manager->AddLiveOpsEvent(again, false);
    EXPECT_EQ(manager->Timeline().LiveOpsEvents().size(), 1u);
    manager->AddLiveOpsEvent(again, true);
    ASSERT_EQ(manager->Timeline().LiveOpsEvents().size(), 1u);
    EXPECT_EQ(manager->Timeline().LiveOpsEvents()[0], again) << "forced, and replacing the pending copy";
}

TEST_F(ManagerTest, RestoresByStoredTypeRetiresWhatEndedAndKeepsUnknownEntries) {
    {
        auto manager = Make();
        auto running = Announcement(5, -Hour, Day);
        manager->AddLiveOpsEvent(running, false);
        // Has one hour left, against 23 for the announcement, so the time away can end one and
        // spare the other.
        auto xp = std::make_shared<ExtraXPEvent>(TimingOf(9, -Hour, Hour * 2), Services(), Decimal(2));
        manager->AddLiveOpsEvent(xp, false);
        Frames(2);
        EXPECT_EQ(ActiveProperty(), "_5_9_");
        // Saved before the release, while the manager still holds its events.
        manager->Serialize();
        manager->Release();
    }
    std::vector<StorageDictionary> list;
    for (auto& m : entry.GetList<MapPtr>(LiveOpsEventsManager::LiveOpsEventKey)) list.emplace_back(m);
    // Makes sure that both events were saved before the foreign entry joins them as the third.
    ASSERT_EQ(list.size(), 2u);
    StorageDictionary unknown;
    unknown.Set(LiveOpsEvent::LiveOpsEventTypeKey, 99);
    // A key that no event reads here. It stands for data that must come through a load and a save
    // untouched.
    unknown.Set("FromANewerVersion", std::string("kept"));
    list.push_back(unknown);
    entry.Set(LiveOpsEventsManager::LiveOpsEventKey, list, [](const StorageDictionary& d) { return d; });

    // Three hours with no manager alive: the extra-XP event's end passes unnoticed and has to be
    // found on the restore.
    Pass(Hour * 3);
    // Opened before the manager is built, because the warning comes out of its constructor.
    LogCapture log;
    auto manager = Make();
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "[LiveOpsEventsManager] Could not find live ops event type '99'"));
    ASSERT_EQ(manager->Timeline().LiveOpsEvents().size(), 1u) << "the extra-XP event ended while away";
    EXPECT_EQ(manager->Timeline().LiveOpsEvents()[0]->Id(), 5);
    // The flag came through the save, so the player is not shown the start a second time.
    EXPECT_TRUE(manager->Timeline().LiveOpsEvents()[0]->HasShownStartAnnouncement());
    // The event that ran out while away is retired by id, so a later server copy of it is ignored.
    EXPECT_TRUE(manager->EndedEvents().contains(9));
    manager->Serialize();
    auto saved = entry.GetList<MapPtr>(LiveOpsEventsManager::LiveOpsEventKey);
    // The running event and the unknown entry; the ended one is no longer written as an event, and
    // its id goes to the ended list.
    ASSERT_EQ(saved.size(), 2u);
    EXPECT_EQ(StorageDictionary(saved[1]).Get("FromANewerVersion", ""), "kept");
    EXPECT_EQ(entry.GetList<std::int64_t>(LiveOpsEventsManager::EndedLiveOpsEventsKey), std::vector<std::int64_t>{9});
    manager->Release();
}

// A weekly-challenges event adds its current week to its id: "_5_9-2_".
TEST_F(ManagerTest, TheActiveEventsPropertyGivesAWeeklyEventsWeek) {
    class InWeek : public ScriptedEvent {
    public:
        using ScriptedEvent::ScriptedEvent;
        // A week index adds "-2" to the id in the property; the plain announcement beside it has
        // none and stays "5".
        std::optional<std::int32_t> CurrentWeekIndex() const override { return 2; }
    };
    auto manager = Make();
    manager->AddLiveOpsEvent(Announcement(5, -Hour, Day), false);
    auto weekly = std::make_shared<InWeek>(TimingOf(9, -Hour, Day), Services());
    // Set before the event is added, since the scripted type starts out as Announcement and would
    // overlap the event already there.
    weekly->type = LiveOpsEventType::WeeklyChallenges;
    manager->AddLiveOpsEvent(weekly, false);
    Frames(2);
    EXPECT_EQ(ActiveProperty(), "_5_9-2_");
    manager->Release();
}

// The first event ends in an hour, exactly when the second starts, so both fit one type. Two hours
// later the first has ended without an end announcement to wait for, and the second is an hour
// into its run.
TEST_F(ManagerTest, AnEventThatEndsIsRetiredAndTheQueryMovesOn) {
    auto manager = Make();
    LiveOpsEventQuery& query = manager->QueryManager().GetQuery(LiveOpsEventType::Announcement);
    auto first = Announcement(1, -Hour, Hour * 2);
    auto next = Announcement(2, Hour, Day);
    manager->AddLiveOpsEvent(first, false);
    manager->AddLiveOpsEvent(next, false);
    EXPECT_EQ(query.ActiveEvent(), first);
    Pass(Hour * 2);
    EXPECT_EQ(query.ActiveEvent(), next);
    EXPECT_TRUE(manager->EndedEvents().contains(1));
    // The ended id is gone from the property as well, so analytics no longer count the player in
    // it.
    EXPECT_EQ(ActiveProperty(), "_2_");
    manager->Release();
}

TEST(LiveOpsEventsUtilityTest, TextsForEvents) {
    // Two lists match when they have the same length and the same entries, with upper and lower
    // case told apart.
    EXPECT_TRUE(LiveOpsEventsUtility::CompareProperties({"a", "b"}, {"a", "b"}));
    EXPECT_FALSE(LiveOpsEventsUtility::CompareProperties({"a", "b"}, {"a"}));
    EXPECT_FALSE(LiveOpsEventsUtility::CompareProperties({"a"}, {"A"}));
}

}  // namespace
}  // namespace Korv::Testing
