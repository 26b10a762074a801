/*
 * Checks how coroutines and delayed calls reach the main thread through a RoutineRunner and its
 * host object. A start on the main thread runs the first step at once; requests from other threads
 * wait in order until the next frame drains them. The tests therefore alternate between requests
 * and Frames, joining a worker before its results are read where exact step counts matter. They
 * also fix what remains after a stop, a cancel, a scene load or a release, and which misuse is
 * logged.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "core/services/ActionInvoker.h"
#include "core/Log.h"
#include "core/services/RoutineRunner.h"
#include "core/services/RoutineRunnerHost.h"
#include "engine/Application.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "support/engine/EngineTestSupport.h"

using namespace Korv;
using Korv::Testing::EngineTest;

namespace {

// Records where and when a routine ran. A frame of -1 means that it has not started, since real
// frame counts are not negative.
struct Probe {
    std::thread::id thread;
    long frame = -1;
    int steps = 0;
};

// Counts one step before the yield and one after it, so steps is 2 once the routine has run to its
// end.
Routine Note(Probe* p) {
    p->thread = std::this_thread::get_id();
    p->frame = Time::FrameCount();
    ++p->steps;
    co_yield nullptr;
    ++p->steps;
}

Routine Forever(std::atomic<int>* steps) {
    for (;;) {
        ++*steps;
        co_yield nullptr;
    }
}

// A wait that is over from the beginning, used to show that yielding it resumes within the same
// frame.
class Done final : public YieldInstruction {
public:
    bool KeepWaiting() override { return false; }
};

Routine YieldsFinishedWaits(std::vector<long>* frames) {
    frames->push_back(Time::FrameCount());
    co_yield Done();
    co_yield Done();
    frames->push_back(Time::FrameCount());
    co_yield nullptr;
    frames->push_back(Time::FrameCount());
}

Routine CountOnMain(std::atomic<int>* steps, std::atomic<bool>* offMain, std::thread::id main) {
    if (std::this_thread::get_id() != main) *offMain = true;
    ++*steps;
    co_yield nullptr;
}

// Act binds the counter's address, so a counter must outlive its pending calls. Each Act() builds
// a new Action, yet cancelling with a fresh one works, so actions are matched by what they hold.
struct Counter {
    std::atomic<int> calls{0};
    void Call() { ++calls; }
    Action Act() { return Action::Bind(this, &Counter::Call, "Call"); }
};

}  // namespace

class RoutineRunnerTest : public EngineTest {
protected:
    // As a member of the derived fixture it is constructed after the engine in EngineTest and
    // destroyed before it.
    RoutineRunner runner{"GameRoutineRunner"};
};

TEST_F(RoutineRunnerTest, ARoutineStartedFromAWorkerRunsOnTheMainThreadAtTheNextFrame) {
    Probe p;
    // This frame brings the count to 1. The routine queued by the worker then takes its first step
    // in frame 2 and its last in the frame after that.
    Frames(1);
    std::thread worker([&] { runner.StartRoutine(Note(&p)); });
    // Joining first makes it sound to read the plain, non-atomic fields of the probe.
    worker.join();
    EXPECT_EQ(p.steps, 0) << "off the main thread a start is only queued";
    Frames(1);
    EXPECT_EQ(p.thread, std::this_thread::get_id());
    EXPECT_EQ(p.frame, 2);
    Frames(1);
    EXPECT_EQ(p.steps, 2);
    EXPECT_EQ(runner.RunningCount(), 0u);
}

TEST_F(RoutineRunnerTest, TheHostSurvivesSceneLoadsAndIsNamedByItsOwner) {
    RoutineRunnerHost* host = runner.Host();
    ASSERT_NE(host, nullptr);
    EXPECT_EQ(host->GetGameObject()->Name(), "GameRoutineRunner");
    EXPECT_TRUE(host->GetGameObject()->IsPersistent());
    EXPECT_EQ(host->ThreadId(), std::this_thread::get_id());
    engine->Scenes().RegisterScene("Next", [](Scene&) {});
    engine->Scenes().LoadScene("Next");
    EXPECT_EQ(runner.Host(), host);
}

TEST_F(RoutineRunnerTest, StartingTwiceWarnsAndRunsOnce) {
    Probe p;
    Routine r = Note(&p);
    LogCapture log;
    runner.StartRoutine(r);
    // The second start must not act as a resume: the routine still takes its two steps, one at the
    // start and one in the next frame.
    runner.StartRoutine(r);
    EXPECT_EQ(log.Count(LogLevel::Warning), 1u);
    EXPECT_TRUE(log.Contains("already started. Cannot start again."));
    Frames(2);
    EXPECT_EQ(p.steps, 2);
}

TEST_F(RoutineRunnerTest, AFinishedWaitInstructionDoesNotCostAFrame) {
    std::vector<long> frames;
    Frames(1);
    runner.StartRoutine(YieldsFinishedWaits(&frames));
    Frames(2);
    // The start runs at once in frame 1 and passes both finished waits there. The plain yield is
    // what costs a frame, which gives the 2.
    EXPECT_EQ(frames, (std::vector<long>{1, 1, 2}));
}

TEST_F(RoutineRunnerTest, StopByValueAndMisuseWarnings) {
    std::atomic<int> steps{0};
    Routine r = Forever(&steps);
    runner.StartRoutine(r);
    Frames(2);
    runner.StopRoutine(r);
    EXPECT_FALSE(runner.IsRunning(r));
    Frames(2);
    // One step at the start and one in each of the two frames make 3; the two frames after the
    // stop add none.
    EXPECT_EQ(steps, 3);

    LogCapture log;
    runner.StopRoutine(r);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "didn't start. Cannot stop it."));
    EXPECT_EQ(log.Count(LogLevel::Warning), 1u) << "a routine that ended on its own leaves no warning behind";
}

TEST_F(RoutineRunnerTest, AfterReleaseStartsWarnInvokesErrAndStopsAreSilent) {
    std::atomic<int> steps{0};
    Routine running = Forever(&steps);
    runner.StartRoutine(running);
    runner.Release();
    Frames(1);
    EXPECT_EQ(steps, 1) << "release stops what runs";
    EXPECT_EQ(runner.RunningCount(), 0u);

    LogCapture log;
    Counter c;
    runner.StartRoutine(Forever(&steps));
    runner.StopRoutine(running);
    runner.CancelInvoke(c.Act());
    runner.Invoke(c.Act(), 1.0f);
    runner.InvokeRepeating(c.Act(), 1.0f, 1.0f);
    // Comparing the whole lists also proves the silent half: the stop and the cancel above would
    // show up here as extra messages.
    EXPECT_EQ(log.Messages(LogLevel::Warning),
              (std::vector<std::string>{"RoutineRunner is already destroyed. Cannot start new coroutine."}));
    EXPECT_EQ(log.Messages(LogLevel::Error),
              (std::vector<std::string>{"RoutineRunner is already destroyed. Cannot invoke.",
                                        "RoutineRunner is already destroyed. Cannot invoke-repeating."}));
    runner.Release();
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "This `RoutineRunnerHost` has already been destroyed!"));
}

// Uses TEST without the fixture, so no engine is running and the runner has nothing to attach a
// host to. The start is dropped without a step or a message.
TEST(RoutineRunnerWithoutGame, HasNoHostAndDropsStartsSilently) {
    ASSERT_FALSE(Application::IsPlaying());
    RoutineRunner runner("Tool");
    LogCapture log;
    std::atomic<int> steps{0};
    runner.StartRoutine(Forever(&steps));
    EXPECT_FALSE(runner.HasHost());
    EXPECT_EQ(steps, 0);
    EXPECT_EQ(log.Entries().size(), 0u);
}

TEST_F(RoutineRunnerTest, OffThreadStartAndStopInOneFrameStartThenStop) {
    std::atomic<int> steps{0};
    Routine r = Forever(&steps);
    std::thread worker([&] {
        // Both requests wait for the same drain and are handled in the order they were made.
        // Handling stops first would leave the routine running.
        runner.StartRoutine(r);
        runner.StopRoutine(r);
    });
    worker.join();
    Frames(1);
    EXPECT_EQ(steps, 1) << "started (first step) and stopped in the same drain";
    Frames(2);
    EXPECT_EQ(steps, 1);
    EXPECT_EQ(runner.RunningCount(), 0u);
}

TEST_F(RoutineRunnerTest, OffThreadInvokeThenCancelWithinAFrameLeavesNothingPending) {
    // Both a one-shot and a repeating call are cancelled: CancelInvoke
    // reaches every pending call of the action.
    for (bool repeating : {false, true}) {
        SCOPED_TRACE(repeating ? "repeating" : "one-shot");
        Counter c;
        std::thread worker([&] {
            if (repeating)
                runner.InvokeRepeating(c.Act(), 0.5f, 0.5f);
            else
                runner.Invoke(c.Act(), 0.5f);
            runner.CancelInvoke(c.Act());
        });
        worker.join();
        // This frame drains the queue, so the pending check sees the state after both the invoke
        // and the cancel. The four frames that follow cover 2 s, well past the 0.5 s delay.
        Frames(1);
        EXPECT_FALSE(ActionInvoker::IsInvoking(runner.Host(), c.Act()));
        Frames(4, 0.5);
        EXPECT_EQ(c.calls, 0);
    }
}

TEST_F(RoutineRunnerTest, MainThreadInvokesRunOnTheHost) {
    Counter once, often;
    runner.Invoke(once.Act(), 1.0f);
    runner.InvokeRepeating(often.Act(), 0.0f, 1.0f);
    Frames(4, 0.5);  // 2 s
    EXPECT_EQ(once.calls, 1);
    EXPECT_EQ(often.calls, 2);  // the zero wait ends in the first frame (0.5 s), then 1.5 s
    runner.CancelInvoke(often.Act());
    Frames(4, 0.5);
    EXPECT_EQ(often.calls, 2);
}

// Each Invoke is its own pending call; a one-shot leaves a repeating call of
// the same action running; CancelInvoke ends every pending call of it.
TEST_F(RoutineRunnerTest, EachInvokeIsItsOwnCallAndCancelReachesThemAll) {
    {
        SCOPED_TRACE("two one-shots of one action");
        Counter c;
        LogCapture log;
        runner.Invoke(c.Act(), 0.5f);
        runner.Invoke(c.Act(), 1.0f);
        // Six frames make 1.5 s, enough for the calls at 0.5 s and 1.0 s. A second invoke that
        // replaced the first would leave the count at 1.
        Frames(6, 0.25);
        EXPECT_EQ(c.calls, 2);
        EXPECT_FALSE(log.Contains("Overriding enumerator"));
    }
    {
        SCOPED_TRACE("a one-shot next to a repeating call");
        Counter c;
        runner.InvokeRepeating(c.Act(), 0.0f, 0.5f);
        runner.Invoke(c.Act(), 1.0f);
        Frames(24, 0.25);  // 6 s
        // The repeating call: 0.25 s, then every 0.5 s (12 calls); the one-shot: 1.
        EXPECT_GE(c.calls, 12);
        // The expected total is 12 + 1 = 13; the bounds leave room for one call either way, at the
        // edges of the time steps.
        EXPECT_LE(c.calls, 14);
        EXPECT_TRUE(ActionInvoker::IsInvoking(runner.Host(), c.Act())) << "still repeating";
        runner.CancelInvoke(c.Act());
    }
    {
        SCOPED_TRACE("cancel ends one-shots and the repeating call");
        Counter c;
        runner.Invoke(c.Act(), 1.0f);
        runner.Invoke(c.Act(), 2.0f);
        runner.InvokeRepeating(c.Act(), 1.0f, 1.0f);
        // Half a second passes before the cancel, less than the shortest delay of 1 s, so no call
        // can have run yet. The 5 s afterwards would reach all three.
        Frames(2, 0.25);
        runner.CancelInvoke(c.Act());
        Frames(20, 0.25);
        EXPECT_EQ(c.calls, 0);
        EXPECT_EQ(ActionInvoker::PendingCount(), 0u);
    }
}

// Workers hammer every entry while the main thread runs frames; run under
// ThreadSanitizer (-DHF_TSAN=ON) this shows the pending lists are the only
// shared state.
TEST_F(RoutineRunnerTest, ConcurrentCallsFromManyThreads) {
    constexpr int kThreads = 4;
    constexpr int kPerThread = 200;
    std::atomic<int> steps{0};
    std::atomic<bool> offMain{false};
    std::atomic<int> finished{0};
    Counter counter;
    const auto mainId = std::this_thread::get_id();
    // Body of one worker. It mixes starts, stops, invokes and cancels so that requests arrive
    // while the main thread is draining earlier ones.
    auto body = [&](int t) {
        for (int i = 0; i < kPerThread; ++i) {
            Routine r = CountOnMain(&steps, &offMain, mainId);
            runner.StartRoutine(r);
            if (i % 3 == 0) runner.StopRoutine(r);
            // The number makes each name unique, for example call405 for t = 2 and i = 5, so a
            // cancel reaches just the action made in the same round.
            Action a = Action::Make(&counter, "call" + std::to_string(t * kPerThread + i), [&counter] { counter.Call(); });
            runner.Invoke(a, 0.0f);
            if (i % 2 == 0) runner.CancelInvoke(a);
        }
        ++finished;
    };
    // A stop that reaches a later drain than its start finds the routine
    // ended and warns; that is expected here.
    LogCapture log;
    std::vector<std::thread> workers;
    for (int t = 0; t < kThreads; ++t) workers.emplace_back(body, t);
    while (finished < kThreads) Frames(1);
    for (auto& w : workers) w.join();
    // Requests queued after the last frame of the loop still need a drain, and the calls with zero
    // delay need a frame to run.
    Frames(3);
    EXPECT_FALSE(offMain);
    // All 800 starts count, even those followed by a stop, because a start is queued ahead of its
    // stop and takes its first step when it is drained.
    EXPECT_EQ(steps, kThreads * kPerThread) << "every start ran its first step on the main thread";
    // A cancel that reaches a later drain than its invoke may come after the call.
    EXPECT_GE(counter.calls, kThreads * kPerThread / 2);
    // Odd rounds are not cancelled, so at least 400 of the 800 calls must run; how many of the
    // others do depends on timing.
    EXPECT_LE(counter.calls, kThreads * kPerThread);
    EXPECT_EQ(ActionInvoker::PendingCount(), 0u);
    EXPECT_EQ(runner.RunningCount(), 0u);
}
