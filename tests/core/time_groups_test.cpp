/*
 * Checks scaled game clocks, and the waits built on them, against a trusted clock that moves by
 * engine frames, added play time and confirmed timestamps. A group keeps a base time, start ticks
 * and a scale, and reads as the base plus the scale times the trusted time since the start. The
 * four groups of a Timing share that one clock, so a correction reaches them all, each by its own
 * scale. Waits are polled through KeepWaiting, or by a RoutineRunner as frames advance. Simulated
 * time makes exact comparisons possible.
 */
#include <gtest/gtest.h>

#include "core/services/AntiCheatDateTime.h"
#include "core/Log.h"
#include "core/services/RoutineRunner.h"
#include "core/services/Timing.h"
#include "core/services/TimingView.h"
#include "core/services/WaitForAnimationTimeSeconds.h"
#include "core/services/WaitForGameTimeSeconds.h"
#include "core/services/WaitForUnscaledTimeSeconds.h"
#include "core/services/WaitForVIPGameTimeSeconds.h"
#include "core/services/WaitUntilLocalDateTime.h"
#include "core/services/WaitUntilUTCDateTime.h"
#include "engine/Time.h"
#include "support/engine/TrustedClockTestSupport.h"

using namespace Korv;

// The trusted clock moves only with frames here: no time server.
class TimeGroups : public Korv::Testing::TrustedClockTest {
protected:
    // The frame has zero length, so setting the clock going adds no trusted time to what a test
    // measures.
    TimeGroups() : TrustedClockTest(WithoutTimeServer{}) {
        AntiCheatDateTime::UtcNow();
        Frames(1, 0.0);  // the clock's host starts counting
    }
    // Trusted seconds pass frame by frame.
    void Seconds(double s, double dt = 0.5) {
        // The small tolerance absorbs rounding in the sum: ten steps of 0.1 add up to just under
        // 1.0 and would otherwise cause an eleventh frame. A span that is no multiple of dt runs
        // over: 0.7 s in steps of 0.5 advances 1.0 s.
        for (double t = 0; t < s - 1e-9; t += dt) engine->Advance(dt);
    }
    // The groups' state lives here. Googletest builds a new fixture for each test, so every test
    // starts with an empty save.
    StorageDictionary save;
};

TEST_F(TimeGroups, AGroupCountsTrustedSecondsTimesItsScaleWithoutJumps) {
    TimeGroup group(save);
    EXPECT_DOUBLE_EQ(group.GetTime(), 0.0);
    Seconds(10);
    EXPECT_DOUBLE_EQ(group.GetTime(), 10.0);

    // Changing the scale must first bank the time so far, or the 10 s already counted would double
    // too: 10 + 10 * 2 = 30, not 40.
    group.SetScale(2.0);
    Seconds(10);
    EXPECT_DOUBLE_EQ(group.GetTime(), 30.0);
    group.SetScale(1.0);
    EXPECT_DOUBLE_EQ(group.GetTime(), 30.0);
    Seconds(5);
    EXPECT_DOUBLE_EQ(group.GetTime(), 35.0);

    group.SetScale(0.5);
    EXPECT_DOUBLE_EQ(group.Scale(), 1.0) << "no group runs slower than the trusted clock";
    group.SetScale(3.0);
    EXPECT_DOUBLE_EQ(group.Scale(), 3.0);
}

// A group's reading is kept while nothing it depends on changes: every
// change, even within one frame, must show at the next reading.
TEST_F(TimeGroups, TheKeptReadingFollowsEveryChangeOfTheClockOrTheGroup) {
    TimeGroup group(save);
    Seconds(10);
    EXPECT_DOUBLE_EQ(group.GetTime(), 10.0);
    EXPECT_DOUBLE_EQ(group.GetTime(), 10.0) << "a second reading in the frame";

    AntiCheatDateTime::AddPlayTime(2.0);  // the play time moves between frames' readings
    EXPECT_DOUBLE_EQ(group.GetTime(), 12.0);

    const DateTime now = AntiCheatDateTime::UtcNow();
    // Twelve seconds have been counted, so a trusted now 60 s ahead gives 72 with no frame in
    // between.
    AntiCheatDateTime::UpdateLastConfirmedTimestamp(now.AddSeconds(60), 0, TimestampSource::Server);
    EXPECT_DOUBLE_EQ(group.GetTime(), 72.0) << "a confirmed timestamp moves the trusted now";

    group.SetBaseTime(group.BaseTime() + 10'000'000);
    EXPECT_DOUBLE_EQ(group.GetTime(), 73.0);
    // An earlier start means more elapsed time: one second of ticks is 10,000,000, and at scale 1
    // it adds exactly one second.
    group.SetStartTicks(group.StartTicks() - 10'000'000);
    EXPECT_DOUBLE_EQ(group.GetTime(), 74.0);
    // Unlike SetScale, this banks nothing, so the new scale applies to everything since the start:
    // 73 s elapsed count twice, plus the 1 s of base time, 147 in all.
    group.SetScaleValue(2.0);
    EXPECT_DOUBLE_EQ(group.GetTime(), 2.0 * 73.0 + 1.0);

    // Another group's reading of the same instant is its own.
    TimeGroup other(save.GetStorageDict("Other"));
    EXPECT_DOUBLE_EQ(other.GetTime(), 0.0);
    EXPECT_DOUBLE_EQ(group.GetTime(), 2.0 * 73.0 + 1.0);
}

TEST_F(TimeGroups, StoredValuesAreReadAsTheyAreAndWrittenBack) {
    auto d = save.GetStorageDict("G");
    d.Set(TimeGroup::BaseTimeKey, std::int64_t{50'000'000});  // 5 s
    d.Set(TimeGroup::StartTicksKey, AntiCheatDateTime::UtcNow().Ticks() - 10'000'000);  // 1 s ago
    d.Set(TimeGroup::ScaleKey, 0.5);  // below 1, kept until the next SetScale
    TimeGroup group(d);
    // 5 s of base plus 1 s elapsed at the stored scale of 0.5; two seconds later it is 5 + 3 * 0.5
    // = 6.5.
    EXPECT_DOUBLE_EQ(group.GetTime(), 5.5);
    Seconds(2);
    EXPECT_DOUBLE_EQ(group.GetTime(), 6.5);

    // The 6.5 s reached become the new base, 65,000,000 ticks, and the start moves to the present.
    // No frame runs before the check below, so the start must equal the trusted now to the tick.
    group.SetScale(2.0);
    auto out = group.Serialize();
    EXPECT_EQ(out.Get<std::int64_t>(TimeGroup::BaseTimeKey, 0), 65'000'000);
    EXPECT_EQ(out.Get<std::int64_t>(TimeGroup::StartTicksKey, 0), AntiCheatDateTime::UtcNow().Ticks());
    EXPECT_DOUBLE_EQ(out.Get<double>(TimeGroup::ScaleKey, 0.0), 2.0);
}

TEST_F(TimeGroups, TimingHoldsFourGroupsAndGuardsTheUnscaledOne) {
    Timing timing(save.GetStorageDict("Timing"));
    timing.SetTimeScale(DeltaTimeType::VIPGame, 2.0);
    LogCapture log;
    timing.SetTimeScale(DeltaTimeType::Unscaled, 2.0);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Cannot change the timescale of the Unscaled time group."));
    EXPECT_DOUBLE_EQ(timing.GetTimeScale(DeltaTimeType::Unscaled), 1.0);

    // Sixteen frames of 0.25 s, a step binary floating point holds exactly. The deltas checked
    // below are those of the last frame alone, times the group's scale.
    Seconds(4, 0.25);
    EXPECT_DOUBLE_EQ(timing.UnscaledGameTime(), 4.0);
    EXPECT_DOUBLE_EQ(timing.GameTime(), 4.0);
    EXPECT_DOUBLE_EQ(timing.VIPGameTime(), 8.0);
    EXPECT_FLOAT_EQ(timing.GetDeltaTime(DeltaTimeType::Game), 0.25f);
    EXPECT_FLOAT_EQ(timing.GetDeltaTime(DeltaTimeType::VIPGame), 0.5f);
    EXPECT_EQ(timing.AnimationTimeSpan(), TimeSpan::FromSeconds(4));

    // Only the logged error matters for a value outside the enum; the returned scale is left
    // unchecked.
    timing.GetTimeScale(static_cast<DeltaTimeType>(7));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Cannot get time group for DeltaTimeType: 7"));

    auto stored = timing.Serialize();
    for (const char* key : {Timing::UnscaledGroupKey, Timing::AnimationGroupKey, Timing::GameGroupKey,
                            Timing::GameVIPGroupKey})
        EXPECT_TRUE(stored.GetStorageDict(key).Contains(TimeGroup::StartTicksKey)) << key;
    EXPECT_DOUBLE_EQ(stored.GetStorageDict(Timing::GameVIPGroupKey).Get<double>(TimeGroup::ScaleKey, 0), 2.0);

    // A second session on the same save continues the clocks.
    Timing again(stored);
    // No trusted time passes between the two sessions, so the stored base, start and scale must
    // give the same 8 s.
    EXPECT_DOUBLE_EQ(again.VIPGameTime(), 8.0);
}

TEST_F(TimeGroups, AServerCorrectionBackwardsMovesEveryGroupBack) {
    Timing timing(save.GetStorageDict("Timing"));
    timing.SetTimeScale(DeltaTimeType::Game, 2.0);
    Seconds(10);
    const double game = timing.GameTime();
    AntiCheatDateTime::UpdateLastConfirmedTimestamp(AntiCheatDateTime::UtcNow() - TimeSpan::FromSeconds(3), 0,
                                                    TimestampSource::Server);
    // Three trusted seconds taken back count double in a group at scale 2: from 20 s down to 14 s.
    EXPECT_DOUBLE_EQ(timing.GameTime(), game - 6.0);
    EXPECT_DOUBLE_EQ(timing.UnscaledGameTime(), 10.0 - 3.0);
}

TEST_F(TimeGroups, TimingViewHandsOutTheGroupsDeltas) {
    Timing timing(save.GetStorageDict("Timing"));
    timing.SetTimeScale(DeltaTimeType::Animation, 3.0);
    auto* view = GameObject::Create("TimingView")->AddComponent<TimingView>();
    view->Initialize(&timing);
    // The frame gives the delta its length; the fixture's own frame had none, and a scaled zero
    // would still be zero.
    Frames(1, 0.1);
    EXPECT_EQ(TimingView::Instance(), view);
    EXPECT_FLOAT_EQ(TimingView::Instance()->GetDeltaTime(DeltaTimeType::Animation), 0.1f * 3.0f);
}

namespace {

// The runner resumes the coroutine once the wait is over, so the time is written in the frame that
// ends it. The pointer must stay valid until then.
Routine WaitThen(std::shared_ptr<YieldInstruction> wait, double* endedAt) {
    co_yield wait;
    *endedAt = Time::RealtimeSinceStartup();
}

}  // namespace

// Thirty seconds at scale 1 leave 30 of the 60, which pass in 15 s at scale 2. The wait must
// therefore follow the group's clock, not fix its end when it starts.
TEST_F(TimeGroups, AVipWaitOfSixtySecondsEndsAfterFortyFiveWhenTheScaleDoublesAtThirty) {
    Timing timing(save.GetStorageDict("Timing"));
    RoutineRunner runner("GameRoutineRunner");
    double endedAt = -1;
    const double start = Time::RealtimeSinceStartup();
    runner.StartRoutine(WaitThen(std::make_shared<WaitForVIPGameTimeSeconds>(timing, 60.0), &endedAt));
    Seconds(30);
    timing.SetTimeScale(DeltaTimeType::VIPGame, 2.0);  // the player became VIP
    Seconds(14.5);
    // At 44.5 s the VIP clock has run 30 + 29 = 59 s, so the initial -1 must still stand.
    EXPECT_LT(endedAt, 0);
    Seconds(0.5);
    EXPECT_DOUBLE_EQ(endedAt - start, 45.0);
}

TEST_F(TimeGroups, WaitInstructionsTable) {
    Timing timing(save.GetStorageDict("Timing"));
    // Both instants are read once and no frame runs before the first check, so the "equal to now"
    // row meets its boundary exactly.
    const DateTime now = AntiCheatDateTime::UtcNow();
    const DateTime localNow = AntiCheatDateTime::Now();
    struct Case {
        const char* name;
        std::function<std::shared_ptr<YieldInstruction>()> make;
        bool waitingAtOnce;
        bool waitingAfterTwoSeconds;
    };
    const Case cases[] = {
        {"game 0 s", [&] { return std::make_shared<WaitForGameTimeSeconds>(timing, 0.0); }, false, false},
        {"game -1 s", [&] { return std::make_shared<WaitForGameTimeSeconds>(timing, -1.0); }, false, false},
        {"game 2 s", [&] { return std::make_shared<WaitForGameTimeSeconds>(timing, 2.0); }, true, false},
        {"animation 3 s", [&] { return std::make_shared<WaitForAnimationTimeSeconds>(timing, 3.0); }, true, true},
        {"unscaled 2 s", [&] { return std::make_shared<WaitForUnscaledTimeSeconds>(2.0); }, true, false},
        {"utc passed", [&] { return std::make_shared<WaitUntilUTCDateTime>(now - TimeSpan::FromSeconds(1)); }, false,
         false},
        {"utc equal to now", [&] { return std::make_shared<WaitUntilUTCDateTime>(now); }, false, false},
        {"utc in 2 s", [&] { return std::make_shared<WaitUntilUTCDateTime>(now + TimeSpan::FromSeconds(2)); }, true,
         false},
        {"local in 3 s",
         [&] { return std::make_shared<WaitUntilLocalDateTime>(localNow + TimeSpan::FromSeconds(3)); }, true, true},
    };
    std::vector<std::shared_ptr<YieldInstruction>> waits;
    for (const auto& c : cases) {
        waits.push_back(c.make());
        EXPECT_EQ(waits.back()->KeepWaiting(), c.waitingAtOnce) << c.name;
    }
    // All waits exist before time moves, so they share the same two seconds. Those of 2 s must be
    // over at exactly 2 s, while those of 3 s still wait.
    Seconds(2);
    for (std::size_t i = 0; i < waits.size(); ++i)
        EXPECT_EQ(waits[i]->KeepWaiting(), cases[i].waitingAfterTwoSeconds) << cases[i].name;
}

TEST_F(TimeGroups, DateWaitsLogAKindMistakeOnceAndStillCompareTicks) {
    const DateTime soon = AntiCheatDateTime::UtcNow() + TimeSpan::FromSeconds(1);
    LogCapture log;
    WaitUntilUTCDateTime utcGivenLocal(DateTime::SpecifyKind(soon, DateTimeKind::Local));
    WaitUntilLocalDateTime localGivenUtc(DateTime::SpecifyKind(soon, DateTimeKind::Utc));
    WaitUntilUTCDateTime unspecified(DateTime::SpecifyKind(soon, DateTimeKind::Unspecified));
    EXPECT_TRUE(utcGivenLocal.KeepWaiting());
    EXPECT_TRUE(utcGivenLocal.KeepWaiting());
    // Polled without checking the answer, which depends on how far local time is from UTC.
    localGivenUtc.KeepWaiting();
    EXPECT_EQ(log.Messages(LogLevel::Error),
              (std::vector<std::string>{"You are starting `WaitUntilUTCDateTime` with a `Local` `DateTimeKind`!",
                                        "You are starting `WaitUntilLocalDateTime` with a `Utc` `DateTimeKind`!"}));
    Seconds(1);
    // After one second the trusted now equals the target's ticks. The Local kind causes no
    // conversion, so the result is the same in any time zone.
    EXPECT_FALSE(utcGivenLocal.KeepWaiting());
    EXPECT_FALSE(unspecified.KeepWaiting());
}

TEST_F(TimeGroups, ARunningWaitIsProlongedByABackwardsCorrection) {
    WaitUntilUTCDateTime wait(AntiCheatDateTime::UtcNow() + TimeSpan::FromSeconds(2));
    Seconds(1);
    AntiCheatDateTime::UpdateLastConfirmedTimestamp(AntiCheatDateTime::UtcNow() - TimeSpan::FromSeconds(5), 0,
                                                    TimestampSource::Server);
    // Counted from the wait's creation, the clock reached 1 s, fell back to -4 s and now stands at
    // -2 s, so the target at 2 s is still ahead. Four more seconds reach it exactly.
    Seconds(2);
    EXPECT_TRUE(wait.KeepWaiting());
    Seconds(4);
    EXPECT_FALSE(wait.KeepWaiting());
}
