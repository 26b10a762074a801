#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>

#include "core/Log.h"
#include "engine/Component.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Routine.h"
#include "engine/RoutineScheduler.h"
#include "engine/SleepingWait.h"
#include "engine/Time.h"
#include "support/engine/EngineTestSupport.h"

using namespace Korv;
using Korv::Testing::EngineTest;
using Korv::Testing::RoutineHost;

namespace {

using Journal = std::vector<std::string>;

Routine Child(Journal* j) {
    j->push_back("child.begin@" + std::to_string(Time::FrameCount()));
    co_yield nullptr;
    j->push_back("child.end@" + std::to_string(Time::FrameCount()));
}

// One routine through every kind of yield, noting the frame it resumes in.
Routine EveryYield(Journal* j, int* polls, bool* ready) {
    auto at = [](const char* what) { return std::string(what) + "@" + std::to_string(Time::FrameCount()); };
    j->push_back(at("begin"));
    co_yield nullptr;
    j->push_back(at("nextFrame"));
    co_yield NextFrame{};
    j->push_back(at("nextFrame2"));
    co_yield WaitForSeconds{1.0};  // scaled: 2 s of real time at scale 0.5
    j->push_back(at("seconds"));
    co_yield WaitForSecondsRealtime{0.5};
    j->push_back(at("realSeconds"));
    co_yield WaitForEndOfFrame{};
    j->push_back(at("endOfFrame"));
    co_yield WaitUntil([polls, ready] {
        ++*polls;
        return *ready;
    });
    j->push_back(at("custom"));
    co_yield Child(j);
    j->push_back(at("afterNested"));
}

Routine Forever(int* steps) {
    for (;;) {
        ++*steps;
        co_yield nullptr;
    }
}

Routine Throws(Journal* j) {
    j->push_back("before");
    co_yield nullptr;
    throw std::runtime_error("boom");
}

Routine StopsItself(Component* host, RoutineHandle* self, int* steps) {
    ++*steps;
    co_yield nullptr;
    ++*steps;
    host->StopRoutine(*self);
    co_yield nullptr;
    ++*steps;  // never reached
}

// A clock the test sets by hand, counting how often it is read.
struct HandClock {
    double now = 0;
    mutable int reads = 0;
    WaitClock Clock() const {
        return {this, [](const void* key) {
                    const auto* clock = static_cast<const HandClock*>(key);
                    ++clock->reads;
                    return clock->now;
                }};
    }
};

Routine SleepsUntil(const HandClock* clock, double wakeAt, std::string name, Journal* j,
                    std::function<void()> then) {
    co_yield SleepingWait(clock->Clock(), wakeAt);
    j->push_back(name + "@" + std::to_string(Time::FrameCount()));
    if (then) then();
}

Routine PollsUntil(const bool* ready, std::string name, Journal* j) {
    co_yield WaitUntil([ready] { return *ready; });
    j->push_back(name + "@" + std::to_string(Time::FrameCount()));
}

}  // namespace

class Routines : public EngineTest {
protected:
    RoutineHost* host = GameObject::Create("Host")->AddComponent<RoutineHost>();
};

TEST_F(Routines, EveryYieldKindResumesWhenItsConditionHolds) {
    Journal& j = journal;
    int polls = 0;
    bool ready = false;
    Time::SetTimeScale(0.5f);
    RoutineHandle h = host->StartRoutine(EveryYield(&j, &polls, &ready));
    ASSERT_TRUE(h);
    EXPECT_EQ(j, (Journal{"begin@0"})) << "the first step runs at once";

    Frames(1, 0.5);  // frame 1
    Frames(1, 0.5);  // frame 2
    EXPECT_EQ(j.back(), "nextFrame2@2");
    // One scaled second at scale 0.5 takes 2 s: frames 3..6 of 0.5 s.
    Frames(3, 0.5);
    EXPECT_EQ(j.back(), "nextFrame2@2");
    Frames(1, 0.5);  // frame 6: scaled time 1.0 past the yield
    EXPECT_EQ(j.back(), "seconds@6");
    Frames(1, 0.5);  // frame 7: half a real second later
    // The real-time wait ended in frame 7, and the end-of-frame wait in the same frame.
    ASSERT_GE(j.size(), 2u);
    EXPECT_EQ(j[j.size() - 2], "realSeconds@7");
    EXPECT_EQ(j.back(), "endOfFrame@7");

    Frames(3);
    EXPECT_EQ(polls, 3) << "a custom wait is polled once per frame";
    ready = true;
    Frames(1);  // frame 11: custom done, child starts at once
    EXPECT_EQ(j[j.size() - 2], "custom@11");
    EXPECT_EQ(j.back(), "child.begin@11");
    Frames(1);  // frame 12: child ends and the parent goes on in the same frame
    EXPECT_EQ(j[j.size() - 2], "child.end@12");
    EXPECT_EQ(j.back(), "afterNested@12");
    EXPECT_FALSE(h.IsRunning());
}

TEST_F(Routines, StoppedByHandleByValueOrAllOfAHost) {
    int a = 0, b = 0, c = 0;
    RoutineHandle ha = host->StartRoutine(Forever(&a));
    Routine rb = Forever(&b);
    host->StartRoutine(rb);
    auto* other = GameObject::Create("Other")->AddComponent<RoutineHost>();
    other->StartRoutine(Forever(&c));
    Frames(2);
    EXPECT_EQ(a, 3);

    host->StopRoutine(ha);
    EXPECT_FALSE(ha.IsRunning());
    EXPECT_TRUE(host->IsRunning(rb));
    host->StopRoutine(rb);
    EXPECT_FALSE(host->IsRunning(rb));
    EXPECT_TRUE(rb.Done());
    Frames(2);
    EXPECT_EQ(a, 3);
    EXPECT_EQ(b, 3);
    EXPECT_EQ(c, 5);

    other->StopAllRoutines();
    Frames(1);
    EXPECT_EQ(c, 5);
    EXPECT_EQ(engine->Routines().Count(), 0u);
}

// Ended tasks are kept for later starts: a routine started on one must
// begin afresh, not with the wait, stop or host of the routine before it.
TEST_F(Routines, ARoutineStartedAfterOthersEndedRunsFromItsOwnStart) {
    auto waitsLong = []() -> Routine { co_yield WaitForSeconds{100.0}; };
    std::vector<RoutineHandle> ended;
    for (int i = 0; i < 8; ++i) ended.push_back(host->StartRoutine(waitsLong()));
    host->StopAllRoutines();
    Frames(1);

    auto* other = GameObject::Create("Other")->AddComponent<RoutineHost>();
    int steps = 0;
    Routine forever = Forever(&steps);
    RoutineHandle handle = other->StartRoutine(forever);
    Frames(2);
    EXPECT_EQ(steps, 3) << "steps at its start and in each frame after";
    EXPECT_TRUE(handle.IsRunning());
    for (const RoutineHandle& h : ended) {
        EXPECT_FALSE(h.IsRunning());
        EXPECT_NE(h, handle);
    }
    EXPECT_EQ(engine->Routines().Count(), 1u);
    EXPECT_FALSE(engine->Routines().HostsAny(host));
    host->StopAllRoutines();
    Frames(1);
    EXPECT_EQ(steps, 4) << "the host of an earlier routine does not own it";
    other->StopRoutine(forever);
    Frames(1);
    EXPECT_EQ(steps, 4);
    EXPECT_EQ(engine->Routines().Count(), 0u);
}

TEST_F(Routines, DeactivatingTheObjectStopsItsRoutinesAndRefusesNewOnes) {
    GameObject* parent = GameObject::Create("Parent");
    auto* childHost = GameObject::Create("Child", parent)->AddComponent<RoutineHost>();
    int steps = 0;
    RoutineHandle h = childHost->StartRoutine(Forever(&steps));
    Frames(1);
    EXPECT_EQ(steps, 2);

    parent->SetActive(false);
    EXPECT_FALSE(h.IsRunning());
    parent->SetActive(true);
    Frames(2);
    EXPECT_EQ(steps, 2) << "a stopped routine does not come back with the object";

    childHost->SetEnabled(false);
    RoutineHandle kept = childHost->StartRoutine(Forever(&steps));
    Frames(1);
    EXPECT_TRUE(kept.IsRunning()) << "disabling only the component keeps its routines";

    parent->SetActive(false);
    LogCapture log;
    EXPECT_FALSE(childHost->StartRoutine(Forever(&steps)));
    EXPECT_EQ(log.Count(LogLevel::Warning), 1u);
}

TEST_F(Routines, DestroyingTheHostStopsItsRoutinesAtTheEndOfTheFrame) {
    int steps = 0;
    RoutineHandle h = host->StartRoutine(Forever(&steps));
    Component::Destroy(host);
    Frames(1);
    EXPECT_FALSE(h.IsRunning());
    const int after = steps;
    Frames(2);
    EXPECT_EQ(steps, after);
}

TEST_F(Routines, ARoutineMayStopItselfAndAnExceptionEndsOnlyThatRoutine) {
    int steps = 0;
    RoutineHandle self;
    self = host->StartRoutine(StopsItself(host, &self, &steps));
    Frames(3);
    EXPECT_EQ(steps, 2);
    EXPECT_FALSE(self.IsRunning());

    Journal& j = journal;
    LogCapture log;
    int other = 0;
    host->StartRoutine(Forever(&other));
    RoutineHandle t = host->StartRoutine(Throws(&j));
    Frames(2);
    EXPECT_FALSE(t.IsRunning());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "boom"));
    EXPECT_EQ(other, 3);
}

TEST_F(Routines, TheSameRoutineValueCannotRunTwice) {
    int steps = 0;
    Routine r = Forever(&steps);
    EXPECT_TRUE(host->StartRoutine(r));
    LogCapture log;
    EXPECT_FALSE(host->StartRoutine(r));
    Frames(1);
    EXPECT_EQ(steps, 2);
}

TEST_F(Routines, EndOfFrameYieldedAtTheEndOfAFrameWaitsForTheNextOne) {
    Journal& j = journal;
    auto twice = [](Journal* j) -> Routine {
        co_yield WaitForEndOfFrame{};
        j->push_back("first@" + std::to_string(Time::FrameCount()));
        co_yield WaitForEndOfFrame{};
        j->push_back("second@" + std::to_string(Time::FrameCount()));
    };
    Frames(1);
    host->StartRoutine(twice(&j));  // between frames: the next frame's end
    Frames(1);
    EXPECT_EQ(j, (Journal{"first@2"}));
    Frames(1);
    EXPECT_EQ(j, (Journal{"first@2", "second@3"}));
}

// Timed waits sleep in a queue per clock instead of being asked each frame;
// they must still wake exactly when asking each in start order would: once
// their clock reaches them, in start order among themselves and the waits
// that are asked, counting a clock a routine moves earlier in the frame.
TEST_F(Routines, TimedWaitsSleepUntilTheirClockReachesThemAndWakeInStartOrder) {
    HandClock a, b;
    Journal j;
    bool ready = false;
    auto at = [](const char* name, long frame) { return std::string(name) + "@" + std::to_string(frame); };
    host->StartRoutine(SleepsUntil(&a, 3, "a3", &j, {}));
    host->StartRoutine(PollsUntil(&ready, "polled", &j));
    // Wakes first on its clock, then moves the other clock on past two later
    // waits, sets its own back before a later one's turn, and starts a wait
    // that is due already.
    host->StartRoutine(SleepsUntil(&b, 1, "b1", &j, [&] {
        a.now = 5;
        b.now = 0;
        host->StartRoutine(SleepsUntil(&a, 0, "started", &j, {}));
    }));
    host->StartRoutine(SleepsUntil(&a, 2, "a2", &j, {}));
    host->StartRoutine(SleepsUntil(&a, 4, "a4", &j, {}));
    RoutineHandle stopped = host->StartRoutine(SleepsUntil(&a, 1, "stopped", &j, {}));
    host->StartRoutine(SleepsUntil(&b, 2, "b2", &j, {}));
    host->StartRoutine(SleepsUntil(&a, 6, "a6", &j, {}));
    Frames(2);
    EXPECT_TRUE(j.empty());

    // A frame where nothing is due reads each clock once, however many wait on it.
    a.reads = b.reads = 0;
    Frames(1);
    EXPECT_EQ(a.reads, 1);
    EXPECT_EQ(b.reads, 1);

    host->StopRoutine(stopped);
    a.now = 2;
    b.now = 2;
    ready = true;
    Frames(1);
    const long first = Time::FrameCount();
    // a3's turn came before b1 moved its clock: it wakes a frame later, as
    // the wait started during the frame does; b2's clock was set back.
    EXPECT_EQ(j, (Journal{at("polled", first), at("b1", first), at("a2", first), at("a4", first)}));
    Frames(1);
    EXPECT_EQ(j, (Journal{at("polled", first), at("b1", first), at("a2", first), at("a4", first), at("a3", first + 1),
                          at("started", first + 1)}));
    j.clear();
    Frames(3);
    EXPECT_TRUE(j.empty()) << j.front();
    b.now = 2;
    a.now = 6;
    Frames(1);
    EXPECT_EQ(j, (Journal{at("b2", first + 5), at("a6", first + 5)}));
    Frames(2);
    EXPECT_EQ(j.size(), 2u) << "the stopped wait never wakes";
}
