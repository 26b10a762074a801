/*
 * Runs delayed and repeating calls of ActionInvoker through simulated frames and compares the
 * scaled times at which the action ran with the expected ones. Target records those times, and the
 * fixture supplies the host that the calls are registered on. Each table case is a script on a
 * fresh engine, after which its call times, its override warnings and an empty pending list are
 * checked. Two further tests cover real time at a time scale of zero and an action that registers
 * itself again while it runs.
 */
#include <gtest/gtest.h>

#include "core/services/ActionInvoker.h"
#include "core/Log.h"
#include "engine/Time.h"
#include "support/engine/EngineTestSupport.h"

using namespace Korv;
using Korv::Testing::EngineTest;
using Korv::Testing::RoutineHost;

namespace {

struct Target {
    std::vector<double> calls;  // scaled time of each call
    void Call() { calls.push_back(Time::TimeSinceStart()); }
    // Builds a new Action at each use; a later cancel or query still finds the entry because
    // equality goes by target and method.
    Action Act() { return Action::Bind(this, &Target::Call, "Call"); }
};

}  // namespace

// Until steps scaled time, so it would loop without end at a time scale of zero; the real-time
// test uses Frames instead. The tolerance keeps a rounding error in the time from costing an extra
// frame.
class ActionInvokerTest : public EngineTest {
public:
    // Half-second frames until the scaled time reaches t.
    void Until(double t) {
        while (Time::TimeSinceStart() < t - 1e-9) engine->Advance(0.5);
    }
    RoutineHost* host = GameObject::Create("Host")->AddComponent<RoutineHost>();
    Target target;
};

TEST_F(ActionInvokerTest, ActionsAreEqualByTargetAndMethod) {
    Target other;
    EXPECT_EQ(target.Act(), target.Act());
    EXPECT_FALSE(target.Act() == other.Act());
    // The two lambdas have different types, so it is the target and the key that make these equal.
    EXPECT_EQ(Action::Make(&target, "k", [] {}), Action::Make(&target, "k", [] {}));
    EXPECT_FALSE(Action::Make(&target, "k", [] {}) == Action::Make(&target, "j", [] {}));
}

TEST_F(ActionInvokerTest, InvokerTable) {
    struct Case {
        const char* name;
        std::function<void(ActionInvokerTest&)> script;
        std::vector<double> calls;
        int warnings;
    };
    const Case cases[] = {
        {"invoke 2 s, cancel after 1 s",
         [](ActionInvokerTest& t) {
             ActionInvoker::Invoke(t.host, t.target.Act(), 2, false);
             t.Until(1);
             ActionInvoker::CancelInvoke(t.host, t.target.Act());
             EXPECT_FALSE(ActionInvoker::IsInvoking(t.host, t.target.Act()));
             t.Until(4);
         },
         {}, 0},
        {"invoke 5 s then 1 s: one call after 1 s",
         [](ActionInvokerTest& t) {
             ActionInvoker::Invoke(t.host, t.target.Act(), 5, false);
             ActionInvoker::Invoke(t.host, t.target.Act(), 1, false);
             // Running past 5 s shows that the replaced wait makes no call of its own.
             t.Until(6);
         },
         {1.0}, 1},
        {"invoke 1 s then 5 s: the first wait to end makes the call",
         [](ActionInvokerTest& t) {
             ActionInvoker::Invoke(t.host, t.target.Act(), 1, false);
             ActionInvoker::Invoke(t.host, t.target.Act(), 5, false);
             t.Until(6);
         },
         {1.0}, 1},
        {"next frame",
         [](ActionInvokerTest& t) {
             ActionInvoker::InvokeNextFrame(t.host, t.target.Act());
             t.Until(2);
         },
         {0.5}, 0},
        {"repeating from zero every second, cancelled before the third call",
         [](ActionInvokerTest& t) {
             // The zero wait ends at the first frame, 0.5 s, and the next call follows at 1.5 s.
             // The third would come at 2.5 s, after the cancel at 2 s.
             ActionInvoker::InvokeRepeating(t.host, t.target.Act(), 0, 1, false);
             t.Until(2);
             ActionInvoker::CancelInvoke(t.host, t.target.Act());
             t.Until(5);
         },
         {0.5, 1.5}, 0},
        // Re-registering a repeating call replaces it: one period, not two.
        {"repeating registered twice",
         [](ActionInvokerTest& t) {
             ActionInvoker::InvokeRepeating(t.host, t.target.Act(), 1, 2, false);
             ActionInvoker::InvokeRepeating(t.host, t.target.Act(), 1.5, 2, false);
             t.Until(6);
             // A repeating entry does not end by itself, and the loop below expects nothing
             // pending after the script.
             ActionInvoker::CancelInvoke(t.host, t.target.Act());
         },
         {1.5, 3.5, 5.5}, 1},
        // A host deactivated stops the routine and drops the entry.
        {"host deactivated",
         [](ActionInvokerTest& t) {
             ActionInvoker::Invoke(t.host, t.target.Act(), 2, false);
             t.host->GetGameObject()->SetActive(false);
             EXPECT_FALSE(ActionInvoker::IsInvoking(t.host, t.target.Act()));
             t.host->GetGameObject()->SetActive(true);
             ActionInvoker::Invoke(t.host, t.target.Act(), 1, false);  // no override warning
             t.Until(3);
         },
         {1.0}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Destroys the old engine before the new one is built; a plain assignment would build the
        // new one first. The host has to be made anew with it.
        engine.reset();
        engine = std::make_unique<Engine>();
        host = GameObject::Create("Host")->AddComponent<RoutineHost>();
        target.calls.clear();
        LogCapture log;
        c.script(*this);
        // Exact comparison of doubles works here because multiples of 0.5 have no rounding error.
        EXPECT_EQ(target.calls, c.calls);
        EXPECT_EQ(static_cast<int>(log.Count(LogLevel::Warning)), c.warnings);
        if (c.warnings) { EXPECT_TRUE(log.Contains("[ActionInvoker] Overriding enumerator for action 'Call'.")); }
        EXPECT_EQ(ActionInvoker::PendingCount(), 0u);
    }
}

TEST_F(ActionInvokerTest, RealTimeCallsIgnoreTheTimeScale) {
    Time::SetTimeScale(0.0f);
    ActionInvoker::InvokeRepeating(host, target.Act(), 0, 1, true);
    Frames(1, 0.5);
    EXPECT_EQ(target.calls.size(), 1u) << "a zero wait ends at the next frame";
    Frames(2, 0.5);
    EXPECT_EQ(target.calls.size(), 2u);
    ActionInvoker::CancelInvoke(host, target.Act());
    Frames(4, 0.5);
    EXPECT_EQ(target.calls.size(), 2u);
}

TEST_F(ActionInvokerTest, TheEntryGoesBeforeTheCallSoTheActionMayRegisterAgain) {
    int calls = 0;
    bool invokingDuringCall = true;
    Action self;
    // The lambda holds self by reference, so when it runs it sees the finished action, not the
    // empty one from the declaration.
    self = Action::Make(this, "again", [&] {
        invokingDuringCall = ActionInvoker::IsInvoking(host, self);
        // Calls one and two register the next, the third does not; three waits of 1 s fit in the 5
        // s run below.
        if (++calls < 3) ActionInvoker::Invoke(host, self, 1, false);
    });
    ActionInvoker::Invoke(host, self, 1, false);
    EXPECT_TRUE(ActionInvoker::IsInvoking(host, self));
    Frames(10, 0.5);
    EXPECT_EQ(calls, 3);
    EXPECT_FALSE(invokingDuringCall);
    EXPECT_FALSE(ActionInvoker::IsInvoking(host, self));
}
