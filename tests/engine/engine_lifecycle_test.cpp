/*
 * Checks when component hooks run and how the object tree, transforms and clocks behave around
 * them. Most tests attach recording components that write hook names to the fixture's journal,
 * clear it between steps and compare it with an exact list, so a missing, extra or misplaced call
 * fails. Awake and the hooks of activation run inside the call that causes them, while Start,
 * updates and the teardown of destroyed objects wait for a frame. The journal therefore has to be
 * checked both before and after advancing.
 */
#include <gtest/gtest.h>

#include <functional>

#include "core/DeviceClock.h"
#include "core/Log.h"
#include "engine/Application.h"
#include "engine/Component.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "support/engine/EngineTestSupport.h"

using namespace Korv;
using Korv::Testing::EngineTest;
using Korv::Testing::RecordingComponent;

using Journal = std::vector<std::string>;

class Lifecycle : public EngineTest {};

TEST_F(Lifecycle, HooksRunInEngineOrderOverAComponentsLife) {
    Journal& j = journal;
    GameObject* o = GameObject::Create("Object");
    // The last argument makes the component record its updates too. Without it, as in the next
    // test, Start is the last entry after a frame.
    auto* c = o->AddComponent<RecordingComponent>(&j, "c", true);
    EXPECT_EQ(j, (Journal{"c.Awake", "c.OnEnable"}));

    Frames(2);
    EXPECT_EQ(j, (Journal{"c.Awake", "c.OnEnable", "c.Start", "c.Update", "c.LateUpdate", "c.Update",
                          "c.LateUpdate"}));

    j.clear();
    c->SetEnabled(false);
    Frames(1);
    c->SetEnabled(true);
    Frames(1);
    // Disabled: no update; enabling again does not start it a second time.
    EXPECT_EQ(j, (Journal{"c.OnDisable", "c.OnEnable", "c.Update", "c.LateUpdate"}));

    j.clear();
    GameObject::Destroy(o);
    EXPECT_TRUE(j.empty()) << "destruction waits for the end of the frame";
    // Taken after Destroy and still valid, because the object exists until the end of the frame.
    // Afterwards the reference reads as empty, and WasDestroyed tells that apart from one that was
    // never set.
    WeakRef<GameObject> weak = o;
    WeakRef<RecordingComponent> weakC = c;
    EXPECT_TRUE(weak);
    Frames(1);
    EXPECT_EQ(j, (Journal{"c.OnDisable", "c.OnDestroy"}));
    EXPECT_FALSE(weak);
    EXPECT_FALSE(weakC);
    EXPECT_TRUE(weak.WasDestroyed());
}

TEST_F(Lifecycle, InactiveObjectsDelayAwakeAndActivationFollowsTheHierarchy) {
    Journal& j = journal;
    GameObject* parent = GameObject::Create("Parent");
    GameObject* child = GameObject::Create("Child", parent);
    // Deactivated before the component is added, which is what holds back Awake; it runs when the
    // parent is activated, not on the next frame.
    parent->SetActive(false);
    child->AddComponent<RecordingComponent>(&j, "child");
    EXPECT_TRUE(j.empty());
    EXPECT_TRUE(child->ActiveSelf());
    EXPECT_FALSE(child->ActiveInHierarchy());

    Frames(1);
    EXPECT_TRUE(j.empty()) << "inactive components neither start nor update";

    parent->SetActive(true);
    EXPECT_EQ(j, (Journal{"child.Awake", "child.OnEnable"}));
    Frames(1);
    EXPECT_EQ(j.back(), "child.Start");

    j.clear();
    child->SetActive(false);
    parent->SetActive(false);  // the child is already inactive: nothing more
    parent->SetActive(true);   // the child stays inactive by its own flag
    EXPECT_EQ(j, (Journal{"child.OnDisable"}));
}

// The effective state is kept on each object; after every kind of change
// it must still equal the object's own flag and all of its ancestors'.
TEST_F(Lifecycle, TheActiveStateFollowsEveryFlagAndParentChange) {
    GameObject* root = GameObject::Create("root");
    GameObject* a = GameObject::Create("a", root);
    GameObject* b = GameObject::Create("b", a);
    GameObject* c = GameObject::Create("c", b);
    GameObject* other = GameObject::Create("other");
    const std::vector<GameObject*> all = {root, a, b, c, other};
    // Works out the state from its definition by climbing to the top, so it does not depend on the
    // kept value it is compared with.
    auto walk = [](const GameObject* o) {
        for (; o; o = o->Parent())
            if (!o->ActiveSelf()) return false;
        return true;
    };
    // The steps build on one another, so their order matters. When "b" goes back under "a", the
    // root is off, so "a" is inactive although its own flag is on, and "b" and "c" become inactive
    // with it. Moving "b" to the top frees them while the root is still off.
    const std::vector<std::pair<const char*, std::function<void()>>> steps = {
        {"a off", [&] { a->SetActive(false); }},
        {"c off under an inactive parent", [&] { c->SetActive(false); }},
        {"a on, c stays off", [&] { a->SetActive(true); }},
        {"c on", [&] { c->SetActive(true); }},
        {"other off", [&] { other->SetActive(false); }},
        {"b under the inactive other", [&] { b->SetParent(other); }},
        {"a child made under an inactive parent", [&] { GameObject::Create("d", c); }},
        {"other on", [&] { other->SetActive(true); }},
        {"root off", [&] { root->SetActive(false); }},
        {"b back under the inactive a", [&] { b->SetParent(a); }},
        {"b to the top", [&] { b->SetParent(nullptr); }},
        {"root on", [&] { root->SetActive(true); }},
    };
    for (const auto& [name, step] : steps) {
        step();
        for (GameObject* o : all) EXPECT_EQ(o->ActiveInHierarchy(), walk(o)) << name << ": " << o->Name();
        // "d" is created by one of the steps and so is not in the list; it is reached as the first
        // child of "c".
        if (c->ChildCount() > 0) { EXPECT_EQ(c->Child(0)->ActiveInHierarchy(), walk(c->Child(0))) << name << ": d"; }
    }
}

TEST_F(Lifecycle, ApplicationEventsReachLiveComponentsAndQuitTearsDown) {
    Journal& j = journal;
    GameObject::Create("A")->AddComponent<RecordingComponent>(&j, "a");
    Frames(1);
    j.clear();

    engine->SetFocus(false);
    engine->SetFocus(false);  // no change, no event
    engine->SetPaused(true);
    engine->SetPaused(false);
    engine->SetFocus(true);
    EXPECT_EQ(j, (Journal{"a.Focus(false)", "a.Pause(true)", "a.Pause(false)", "a.Focus(true)"}));

    j.clear();
    // Only asks for the end: the application still counts as playing until the next frame, which
    // sends Quit to the components before it disables and destroys them.
    Application::Quit();
    EXPECT_TRUE(Application::IsPlaying());
    Frames(1);
    EXPECT_EQ(j, (Journal{"a.Quit", "a.OnDisable", "a.OnDestroy"}));
    EXPECT_FALSE(Application::IsPlaying());
}

TEST_F(Lifecycle, RunWithAFrameCountQuitsThroughTheQuitPath) {
    Journal& j = journal;
    auto* c = GameObject::Create("A")->AddComponent<RecordingComponent>(&j, "a");
    int frames = 0;
    engine->AddFrameHook(FramePhase::EndOfFrame, [&] { ++frames; });
    EXPECT_EQ(engine->Run(5, true), 0);
    EXPECT_EQ(frames, 5);
    EXPECT_EQ(Time::FrameCount(), 5);
    // Five frames of a sixtieth of a second each, however long they really took.
    EXPECT_NEAR(Time::RealtimeSinceStartup(), 5.0 / 60.0, 1e-9);
    EXPECT_TRUE(engine->HasQuit());
    ASSERT_GE(j.size(), 3u);
    // Third from the end, because the component's OnDisable and OnDestroy follow its Quit.
    EXPECT_EQ(j[j.size() - 3], "a.Quit");
    (void)c;
}

TEST(SteppedClock, TheDeviceClockMovesWithFramesAndWithTimeAwayButNotAfterItIsLetGo) {
    EngineOptions options;
    options.fixedStepSeconds = 1.0;
    Engine engine(options);
    const DateTime start = DateTime::UnixEpoch;
    ManualDeviceClock clock(start);
    engine.SetSteppedDeviceClock(&clock);
    EXPECT_EQ(engine.Run(3, true), 0);
    EXPECT_DOUBLE_EQ(engine.TimeSinceStart(), 3.0);
    EXPECT_EQ((clock.UtcNow() - start).TotalSeconds(), 3.0);
    // Away from the game: the device clock moves, frame time does not.
    engine.AdvanceRealTime(14401);
    // The 3 s of frames and the 14401 s away add up to 14404 s.
    EXPECT_EQ((clock.UtcNow() - start).TotalSeconds(), 14404.0);
    EXPECT_DOUBLE_EQ(engine.TimeSinceStart(), 3.0);
    // The clock is declared after the engine and so is destroyed first; letting go of it here also
    // keeps the engine from holding a dead pointer. The 10 s that follow must leave the clock
    // where it was.
    engine.SetSteppedDeviceClock(nullptr);
    engine.AdvanceRealTime(10);
    EXPECT_EQ((clock.UtcNow() - start).TotalSeconds(), 14404.0);
}

TEST_F(Lifecycle, DestroyDuringTheFrameAndDestroyOfParentAndChildTogether) {
    Journal& j = journal;
    GameObject* parent = GameObject::Create("Parent");
    GameObject* child = GameObject::Create("Child", parent);
    parent->AddComponent<RecordingComponent>(&j, "p");
    auto* cc = child->AddComponent<RecordingComponent>(&j, "c");
    Frames(1);
    j.clear();
    // Both in one frame, child first: the child must not be torn down twice.
    GameObject::Destroy(child);
    GameObject::Destroy(parent);
    // Checked before the frame runs: the OnDisable hook still waits for the end of the frame, but
    // the component already counts as inactive.
    EXPECT_EQ(cc->IsActiveAndEnabled(), false) << "a destroyed component stops updating at once";
    Frames(1);
    // The child's hooks come first because it was destroyed first, and tearing down the parent
    // must not repeat them.
    EXPECT_EQ(j, (Journal{"c.OnDisable", "c.OnDestroy", "p.OnDisable", "p.OnDestroy"}));
    EXPECT_TRUE(engine->Scenes().ActiveScene()->RootObjects().empty());
}

TEST_F(Lifecycle, DestroyingOneComponentLeavesTheObject) {
    Journal& j = journal;
    GameObject* o = GameObject::Create("O");
    auto* a = o->AddComponent<RecordingComponent>(&j, "a");
    o->AddComponent<RecordingComponent>(&j, "b");
    Frames(1);
    j.clear();
    Component::Destroy(a);
    Frames(1);
    EXPECT_EQ(j, (Journal{"a.OnDisable", "a.OnDestroy"}));
    // The count drops by one, and the lookup below still finds the other component of the same
    // type.
    EXPECT_EQ(o->ComponentCount(), 1u);
    EXPECT_NE(o->GetComponent<RecordingComponent>(), nullptr);
}

TEST_F(Lifecycle, HierarchyKeepsSiblingOrderAndRefusesCycles) {
    GameObject* root = GameObject::Create("Root");
    GameObject* a = GameObject::Create("A", root);
    GameObject* b = GameObject::Create("B", root);
    GameObject* c = GameObject::Create("C", root);
    auto names = [&] {
        std::string s;
        for (auto* ch : root->Children()) s += ch->Name();
        return s;
    };
    EXPECT_EQ(names(), "ABC");
    c->SetAsFirstSibling();
    EXPECT_EQ(names(), "CAB");
    // An index past the end is clamped to the last place, so "CAB" becomes "ABC" again.
    c->SetSiblingIndex(99);
    EXPECT_EQ(names(), "ABC");
    EXPECT_EQ(b->SiblingIndex(), 1);

    LogCapture log;
    // The root would become a child of its own child. The call is refused with one logged error
    // and the root stays at the top.
    root->SetParent(a);  // a cycle
    EXPECT_EQ(root->Parent(), nullptr);
    EXPECT_EQ(log.Count(LogLevel::Error), 1u);

    b->SetParent(nullptr);
    EXPECT_EQ(names(), "AC");
    // An object moved to the top level is added behind the existing roots.
    EXPECT_EQ(engine->Scenes().ActiveScene()->RootObjects().back(), b);
    EXPECT_EQ(root->FindChild("C"), c);
}

TEST_F(Lifecycle, TransformComposesWithTheParent) {
    GameObject* parent = GameObject::Create("Parent");
    GameObject* child = GameObject::Create("Child", parent);
    parent->SetLocalPosition({10, 0, 0});
    parent->SetLocalScale({2, 2, 1});
    parent->SetLocalRotation(90);
    // Scale, then rotation, then position: (1, 0) doubles to (2, 0), a quarter turn makes it (0,
    // 2), and the parent's offset gives (10, 2).
    child->SetLocalPosition({1, 0, 0});
    Vector3 w = child->WorldPosition();
    EXPECT_NEAR(w.x, 10.0f, 1e-5);
    EXPECT_NEAR(w.y, 2.0f, 1e-5);
    // Passing true keeps the world position, so the local one becomes (10, 2) without a parent and
    // returns to (1, 0) under it.
    child->SetParent(nullptr, true);
    EXPECT_NEAR(child->LocalPosition().x, 10.0f, 1e-5);
    EXPECT_NEAR(child->LocalPosition().y, 2.0f, 1e-5);
    child->SetParent(parent, true);
    EXPECT_NEAR(child->LocalPosition().x, 1.0f, 1e-5);
    EXPECT_NEAR(child->LocalPosition().y, 0.0f, 1e-5);
}

TEST_F(Lifecycle, FindActiveComponentSkipsInactiveObjects) {
    Journal& j = journal;
    GameObject* hidden = GameObject::Create("Hidden");
    hidden->SetActive(false);
    hidden->AddComponent<RecordingComponent>(&j, "hidden");
    EXPECT_EQ(engine->FindActiveComponent<RecordingComponent>(), nullptr);
    GameObject* persistent = GameObject::Create("Persistent");
    auto* shown = persistent->AddComponent<RecordingComponent>(&j, "shown");
    // Objects kept across scene loads must still be found by the search, while the inactive one is
    // left out.
    persistent->DontDestroyOnLoad();
    EXPECT_EQ(engine->FindActiveComponent<RecordingComponent>(), shown);
    EXPECT_EQ(engine->FindActiveComponents<RecordingComponent>().size(), 1u);
}

TEST_F(Lifecycle, TimeScaleScalesDeltaButNotRealTime) {
    Time::SetTimeScale(0.5f);
    Frames(4, 0.25);
    EXPECT_FLOAT_EQ(Time::UnscaledDeltaTime(), 0.25f);
    EXPECT_FLOAT_EQ(Time::DeltaTime(), 0.125f);
    // Four frames of 0.25 s are 1 s unscaled and 0.5 s at half scale. The 10 s away then count
    // only towards real time, making 11 s.
    EXPECT_DOUBLE_EQ(Time::TimeSinceStart(), 0.5);
    EXPECT_DOUBLE_EQ(Time::UnscaledTimeSinceStart(), 1.0);
    engine->AdvanceRealTime(10.0);
    EXPECT_DOUBLE_EQ(Time::RealtimeSinceStartup(), 11.0);
    Frames(1, 0.25);
    EXPECT_FLOAT_EQ(Time::UnscaledDeltaTime(), 0.25f) << "time away is not part of the next delta";
    Application::SetTargetFrameRate(30);
    EXPECT_EQ(Application::TargetFrameRate(), 30);
    // A rate of 30 is kept as asked, but 45 is not taken and reads back as 60.
    Application::SetTargetFrameRate(45);
    EXPECT_EQ(Application::TargetFrameRate(), 60);
}
