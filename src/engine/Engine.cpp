/*
 * Drives the game: Run, RunFrame and Advance all end in Frame, which moves the clocks, calls the
 * component hooks phase by phase and then carries out the destroys and the quit asked for
 * meanwhile. Components sit in components_ as raw pointers in creation order, and each knows its
 * slot through registryIndex_. Callbacks may create or destroy objects at almost any point, so
 * removal only empties a slot, destruction waits in lists of weak references, and the slots are
 * closed up once the frame's loops are done.
 */
#include "engine/Engine.h"

#include <algorithm>
#include <atomic>

#include "core/DeviceClock.h"
#include "core/Log.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/MainThreadQueue.h"
#include "engine/RoutineScheduler.h"
#include "engine/Scene.h"
#include "engine/http/HttpClient.h"

namespace Korv {

namespace {
std::atomic<Engine*> g_current{nullptr};
}

Engine::Engine(EngineOptions options) : options_(std::move(options)) {
    if (g_current.load()) Log::Error("A second engine was created; the first one is no longer current.");
    mainThread_ = std::this_thread::get_id();
    startWall_ = std::chrono::steady_clock::now();
    SetTargetFrameRate(options_.targetFrameRate);
    // Published before the members are built, so code they run can already find this engine
    // through Current().
    g_current.store(this);
    scenes_ = std::make_unique<SceneManager>(*this, options_.initialSceneName);
    // The client reads the engine's realtime, so under the manual clock its time moves with
    // Advance and AdvanceRealTime, not with the wall clock.
    http_ = std::make_unique<Http::HttpClient>(Http::ClientOptions{}, [this] { return RealtimeSinceStartup(); });
    routines_ = std::make_unique<detail::RoutineScheduler>(*this);
    // Work left over from an earlier engine in this process is not ours.
    MainThreadQueue::Clear();
}

Engine::~Engine() {
    // Components torn down below reach the engine through Current().
    Engine* previous = g_current.exchange(this);
    tearingDown_ = true;
    // A completed quit has already destroyed the scenes and told the components, so this is for an
    // engine dropped without one. OnApplicationQuit is not called on this path.
    if (!quit_) {
        scenes_->DestroyAll();
        quit_ = true;
    }
    routines_->StopEverything();
    // Scenes first (their components stop routines as they go), then the
    // routines (which may hold requests), then the client.
    scenes_.reset();
    routines_.reset();
    http_.reset();
    // If another engine was current when this one began its teardown, it becomes current again;
    // otherwise there is none.
    g_current.store(previous == this ? nullptr : previous);
}

Engine* Engine::Current() { return g_current.load(std::memory_order_acquire); }

double Engine::RealtimeSinceStartup() const {
    if (options_.manualClock) return manualRealtime_;
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - startWall_).count();
}

void Engine::Advance(double dt) {
    if (dt < 0.0) dt = 0.0;
    // Realtime moves before the frame, so code inside the frame already reads the new value.
    if (options_.manualClock) manualRealtime_ += dt;
    Frame(dt);
}

bool Engine::AdvanceUntil(const std::function<bool()>& done, double dt, long maxFrames) {
    for (long i = 0; i < maxFrames; ++i) {
        if (done()) return true;
        Advance(dt);
    }
    return done();
}

// Leaves time_ and unscaledTime_ alone: after AdvanceRealTime(10) realtime is 10 seconds further
// on, while game time stands still.
void Engine::AdvanceRealTime(double seconds) {
    if (options_.manualClock && seconds > 0.0) manualRealtime_ += seconds;
    if (steppedDeviceClock_ && seconds > 0.0) steppedDeviceClock_->Advance(TimeSpan::FromSeconds(seconds));
}

double Engine::StepSeconds() const {
    return options_.fixedStepSeconds > 0 ? options_.fixedStepSeconds : 1.0 / targetFrameRate_;
}

void Engine::RunFrame() {
    if (options_.manualClock) {
        Advance(StepSeconds());
        return;
    }
    const auto now = std::chrono::steady_clock::now();
    // The first frame has no predecessor to measure from, so it takes the nominal step, 1/60 s at
    // a target of 60.
    double dt = haveLastFrameWall_ ? std::chrono::duration<double>(now - lastFrameWall_).count() : 1.0 / targetFrameRate_;
    lastFrameWall_ = now;
    haveLastFrameWall_ = true;
    Frame(dt);
}

int Engine::Run(std::optional<long> frames, bool fixedStep) {
    // No frame runs here, but components still get OnApplicationQuit and the scenes are still torn
    // down.
    if (frames && *frames <= 0) {
        Quit();
        CompleteQuit();
        return 0;
    }
    // With frames = 3, the third pass finds ran = 2; 2 + 1 >= 3 asks for the quit, and that same
    // frame completes it at its end, so three frames run.
    long ran = 0;
    while (!quit_) {
        // The last frame carries the quit, so it ends through the normal path.
        if (frames && ran + 1 >= *frames && !quitRequested_) Quit();
        const auto frameStart = std::chrono::steady_clock::now();
        if (fixedStep)
            Advance(StepSeconds());
        else
            RunFrame();
        ++ran;
        if (!fixedStep && !quit_) {
            // Measured from the start of the frame, so the frame's own work counts towards its
            // slot. A frame that overran finds this time already past and does not wait.
            const auto next = frameStart + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                               std::chrono::duration<double>(1.0 / targetFrameRate_));
            std::this_thread::sleep_until(next);
        }
    }
    return 0;
}

void Engine::Frame(double dt) {
    if (quit_) return;
    inFrame_ = true;
    ++frameCount_;
    unscaledDeltaTime_ = static_cast<float>(dt);
    // With dt = 0.02 and a time scale of 0.5, deltaTime_ is 0.01 and unscaledDeltaTime_ stays
    // 0.02. A scale changed during the frame shows in the next one.
    deltaTime_ = static_cast<float>(dt * timeScale_);
    unscaledTime_ += dt;
    time_ += dt * timeScale_;
    if (steppedDeviceClock_ && dt > 0) steppedDeviceClock_->Advance(TimeSpan::FromSeconds(dt));

    MainThreadQueue::Drain();
    scenes_->Update();
    http_->Poll();
    RunHooks(FramePhase::EarlyUpdate);

    // Taken out of the member first: a component queued while Start runs lands in the emptied list
    // and waits for the next frame.
    auto starting = std::move(toStart_);
    toStart_.clear();
    for (auto& ref : starting) {
        Component* c = ref.Get();
        // Skips a freed component, a second entry for one already started, and one no longer
        // registered.
        if (!c || c->started_ || c->registryIndex_ < 0) continue;
        if (!c->IsActiveAndEnabled()) continue;  // queued again by its next OnEnable
        c->started_ = true;
        c->Start();
    }
    // Goes by index and reads the size each time, since Update may register components and make
    // the vector grow. A newcomer has started_ false and is passed over until its Start has run.
    for (std::size_t i = 0; i < components_.size(); ++i) {
        Component* c = components_[i];
        if (c && c->started_ && c->IsActiveAndEnabled()) c->Update();
    }
    routines_->ResumeFrame();
    for (std::size_t i = 0; i < components_.size(); ++i) {
        Component* c = components_[i];
        if (c && c->started_ && c->IsActiveAndEnabled()) c->LateUpdate();
    }
    RunHooks(FramePhase::Render);

    inEndOfFrame_ = true;
    routines_->ResumeEndOfFrame();
    RunHooks(FramePhase::EndOfFrame);
    // Must come before CompactComponents, so the slots emptied by the teardown are closed up in
    // this same frame.
    ProcessDestroys();
    inEndOfFrame_ = false;
    CompactComponents();

    inFrame_ = false;
    if (quitRequested_ && !quit_) CompleteQuit();
}

void Engine::RunHooks(FramePhase phase) {
    // Over a snapshot of the functions: a hook may add or remove hooks. The
    // snapshot keeps its room between frames (a nested run makes its own).
    std::vector<std::shared_ptr<const std::function<void()>>> nested;
    auto& run = runningHooks_ ? nested : hookRun_;
    const bool outer = !runningHooks_;
    runningHooks_ = true;
    const std::size_t from = run.size();
    for (const auto& h : hooks_)
        if (h.phase == phase) run.push_back(h.fn);
    // The snapshot shares ownership of the functions, so a hook removed by an earlier one is still
    // called in this run; a hook added meanwhile waits for the next run.
    for (std::size_t i = from; i < run.size(); ++i) (*run[i])();
    run.resize(from);
    if (outer) runningHooks_ = false;
}

EventToken Engine::AddFrameHook(FramePhase phase, std::function<void()> hook) {
    // Tokens count up from 1, so 0 never names a hook.
    hooks_.push_back({++lastHook_, phase, std::make_shared<const std::function<void()>>(std::move(hook))});
    return lastHook_;
}

void Engine::RemoveFrameHook(EventToken token) {
    std::erase_if(hooks_, [token](const Hook& h) { return h.token == token; });
}

void Engine::RegisterComponent(Component* c) {
    c->registryIndex_ = static_cast<int>(components_.size());
    components_.push_back(c);
}

void Engine::UnregisterComponent(Component* c) {
    // The slot is emptied, not erased, because a loop over components_ may be under way and an
    // erase would shift the entries behind it.
    if (c->registryIndex_ >= 0 && c->registryIndex_ < static_cast<int>(components_.size()) &&
        components_[c->registryIndex_] == c)
        components_[c->registryIndex_] = nullptr;
    c->registryIndex_ = -1;
    componentsDirty_ = true;
}

void Engine::CompactComponents() {
    if (!componentsDirty_) return;
    componentsDirty_ = false;
    // Keeps creation order: [A, null, B] becomes [A, B], and B's index goes from 2 to 1. Must not
    // run inside a loop over components_.
    std::erase(components_, nullptr);
    for (std::size_t i = 0; i < components_.size(); ++i) components_[i]->registryIndex_ = static_cast<int>(i);
}

void Engine::QueueStart(Component* c) { toStart_.emplace_back(c); }

void Engine::RequestDestroy(GameObject* object) {
    object->MarkDestroyRequested();
    destroyObjects_.emplace_back(object);
}

void Engine::RequestDestroy(Component* component) {
    // The flag makes IsActiveAndEnabled false at once, so the component gets no further Update
    // this frame, while OnDisable and OnDestroy wait for ProcessDestroys.
    component->destroyRequested_ = true;
    destroyComponents_.emplace_back(component);
}

void Engine::ProcessDestroys() {
    // OnDestroy may destroy more; keep going until nothing is left.
    // The lists go back emptied when nothing new was asked meanwhile, so a
    // frame that destroys an object does not make them anew.
    while (!destroyObjects_.empty() || !destroyComponents_.empty()) {
        // Works on a batch moved out of the member, so requests made by OnDestroy do not disturb
        // the loop. The weak references skip what an earlier teardown has already freed.
        auto components = std::move(destroyComponents_);
        destroyComponents_.clear();
        for (auto& ref : components)
            if (Component* c = ref.Get()) TearDownComponent(c);
        components.clear();
        if (destroyComponents_.empty()) destroyComponents_.swap(components);
        auto objects = std::move(destroyObjects_);
        destroyObjects_.clear();
        for (auto& ref : objects)
            if (GameObject* o = ref.Get()) TearDown(o);
        objects.clear();
        if (destroyObjects_.empty()) destroyObjects_.swap(objects);
    }
}

void Engine::TearDownComponent(Component* c) {
    if (c->gone_) return;
    if (c->onEnableCalled_) {
        c->onEnableCalled_ = false;
        c->OnDisable();
    }
    routines_->StopAll(c);
    // Set before OnDestroy, so StartRoutine refuses new routines from inside it.
    c->gone_ = true;
    if (c->awoken_) c->OnDestroy();
    routines_->StopAll(c);
    UnregisterComponent(c);
    GameObject* owner = c->gameObject_;
    auto& list = owner->components_;
    auto it = std::find_if(list.begin(), list.end(), [c](const auto& p) { return p.get() == c; });
    if (it != list.end()) {
        // Moved out before the erase, so the destructor runs at the end of this block, when the
        // owner's list is already in order.
        std::unique_ptr<Component> owned = std::move(*it);
        list.erase(it);
    }
}

// Runs OnDestroy on the object's components, then on its children's, so a parent goes before its
// children. Nothing is freed here; TearDown drops the whole subtree afterwards.
void Engine::CallOnDestroy(GameObject* object) {
    for (std::size_t i = 0; i < object->components_.size(); ++i) {
        Component* c = object->components_[i].get();
        if (c->gone_) continue;
        c->gone_ = true;
        routines_->StopAll(c);
        if (c->awoken_) c->OnDestroy();
        routines_->StopAll(c);
        UnregisterComponent(c);
    }
    // Weak references to a copy of the list, since OnDestroy may change or free the children.
    std::vector<WeakRef<GameObject>> children;
    for (auto& child : object->children_) children.emplace_back(child.get());
    for (auto& ref : children)
        if (GameObject* child = ref.Get()) CallOnDestroy(child);
}

void Engine::TearDown(GameObject* object) {
    // The hooks below run game code that may free this object, so the reference is checked again
    // after each round of them.
    WeakRef<GameObject> ref(object);
    object->MarkDestroyRequested();
    if (object->ActiveInHierarchy()) {
        // OnDisable for the whole subtree, as a deactivation would.
        for (std::size_t i = 0; i < object->components_.size(); ++i)
            GameObject::DeactivateComponent(object->components_[i].get());
        std::vector<WeakRef<GameObject>> stack;
        for (auto& child : object->children_) stack.emplace_back(child.get());
        while (!stack.empty()) {
            GameObject* o = stack.back().Get();
            stack.pop_back();
            // A child switched off itself is skipped with its whole subtree, which was not active
            // to begin with.
            if (!o || !o->activeSelf_) continue;
            for (std::size_t i = 0; i < o->components_.size(); ++i) GameObject::DeactivateComponent(o->components_[i].get());
            for (auto& child : o->children_) stack.emplace_back(child.get());
        }
    }
    if (!ref) return;
    CallOnDestroy(object);
    if (!ref) return;
    // Takes ownership away from the parent, so the reset frees the object with its remaining
    // components and children.
    auto owned = object->DetachFromParent();
    owned.reset();
}

// Depth first, parents before children, in sibling order; pushing in reverse makes the first one
// pop first. Roots A (children B, C) and D are visited as A, B, C, D. Disabled components are
// visited too. The stack holds raw pointers, so the visitor must not free objects.
void Engine::ForEachActiveComponent(const std::function<bool(Component*)>& visit) const {
    std::vector<GameObject*> stack;
    for (Scene* scene : scenes_->AllScenes()) {
        auto roots = scene->RootObjects();
        for (auto it = roots.rbegin(); it != roots.rend(); ++it) stack.push_back(*it);
        while (!stack.empty()) {
            GameObject* o = stack.back();
            stack.pop_back();
            if (!o->ActiveSelf() || o->IsDestroyRequested()) continue;
            for (auto& c : o->components_)
                if (!c->gone_ && !c->destroyRequested_ && visit(c.get())) return;
            for (auto it = o->children_.rbegin(); it != o->children_.rend(); ++it) stack.push_back(it->get());
        }
    }
}

void Engine::SetFocus(bool focused) {
    if (focused_ == focused) return;
    // Stored before the calls, so a handler asking IsFocused gets the new state.
    focused_ = focused;
    for (std::size_t i = 0; i < components_.size(); ++i) {
        Component* c = components_[i];
        if (c && c->awoken_ && !c->gone_ && c->gameObject_->ActiveInHierarchy()) c->OnApplicationFocus(focused);
    }
}

void Engine::SetPaused(bool paused) {
    if (paused_ == paused) return;
    paused_ = paused;
    for (std::size_t i = 0; i < components_.size(); ++i) {
        Component* c = components_[i];
        // Disabled components are told as well, as long as their object is active.
        if (c && c->awoken_ && !c->gone_ && c->gameObject_->ActiveInHierarchy()) c->OnApplicationPause(paused);
    }
}

// Only sets a flag: the frame under way, or the next one if none is running, completes the quit at
// its end.
void Engine::Quit() { quitRequested_ = true; }

void Engine::CompleteQuit() {
    for (std::size_t i = 0; i < components_.size(); ++i) {
        Component* c = components_[i];
        // Unlike focus and pause, this also reaches components on inactive objects, provided Awake
        // has run.
        if (c && c->awoken_ && !c->gone_) c->OnApplicationQuit();
    }
    scenes_->DestroyAll();
    routines_->StopEverything();
    CompactComponents();
    // Set last, so HasQuit stays false for the handlers called during the teardown; from here on
    // Frame returns at once.
    quit_ = true;
}

}  // namespace Korv
