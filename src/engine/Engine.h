#pragma once
// The engine runtime: scenes, the frame loop and its clocks, routines, the
// HTTP client and application events. One Engine exists at a time; the static
// accessors (Time, Application, GameObject::Create) refer to it.
//
// One frame, in this order:
//   1. work queued by other threads (MainThreadQueue)
//   2. scene loads and unloads advance
//   3. HTTP transfers advance (never blocking)
//   4. EarlyUpdate hooks (input)
//   5. Start of components not started yet, then Update
//   6. routines whose wait is over resume (next frame, seconds, custom waits,
//      finished web requests)
//   7. LateUpdate
//   8. Render hooks
//   9. routines waiting for the end of the frame resume, then EndOfFrame hooks
//  10. objects and components destroyed during the frame are torn down
//  11. a requested quit completes
//
// With the manual clock (tests, headless runs) Advance(dt) runs exactly one
// frame of dt seconds; nothing reads the wall clock.
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "core/Event.h"
#include "engine/Routine.h"
#include "engine/WeakRef.h"

namespace Korv {

class Component;
class ManualDeviceClock;
class GameObject;
class Scene;
class SceneManager;
namespace Http { class HttpClient; }
namespace detail { class RoutineScheduler; }

enum class FramePhase { EarlyUpdate, Render, EndOfFrame };

struct EngineOptions {
    // Manual clock: frames run only through Advance(dt).
    bool manualClock = true;
    int targetFrameRate = 60;
    // Name of the scene that is active before any load.
    std::string initialSceneName = "Main";
    // Seconds of one manual-clock frame run by RunFrame and a fixed-step Run;
    // 0 or less: one frame at the target frame rate.
    double fixedStepSeconds = 0;
};

class Engine {
public:
    explicit Engine(EngineOptions options = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine* Current();

    // Runs one whole frame of dt unscaled seconds (negative taken as 0).
    void Advance(double dt);
    // Runs frames of dt until the predicate holds or maxFrames ran; answers
    // whether it held.
    bool AdvanceUntil(const std::function<bool()>& done, double dt, long maxFrames);
    // Lets real time pass without a frame, as when the application was
    // suspended; the next frame's delta does not include it. A stepped
    // device clock moves with it.
    void AdvanceRealTime(double seconds);
    // A device clock that moves with the manual clock: each frame by its
    // unscaled delta, and by the real time that passes without frames, so
    // frame time, game time, the device's wall clock and the trusted clock
    // stay in step. Null stops the stepping.
    void SetSteppedDeviceClock(ManualDeviceClock* clock) { steppedDeviceClock_ = clock; }
    // Seconds of one manual-clock frame.
    double StepSeconds() const;
    // Real-clock frame: measures the time since the previous frame.
    void RunFrame();
    // The main loop: frames until quit, or `frames` frames (then quits through
    // the normal quit path). With fixedStep each frame is 1/targetFrameRate
    // seconds and the loop does not wait; otherwise it paces to the target.
    int Run(std::optional<long> frames, bool fixedStep);

    // Application events: every live component is told, in creation order.
    void SetFocus(bool focused);
    void SetPaused(bool paused);
    void Quit();
    bool QuitRequested() const { return quitRequested_; }
    bool HasQuit() const { return quit_; }

    SceneManager& Scenes() { return *scenes_; }
    Http::HttpClient& Web() { return *http_; }

    // Hooks for the renderer and input: called every frame in their phase.
    EventToken AddFrameHook(FramePhase phase, std::function<void()> hook);
    void RemoveFrameHook(EventToken token);

    // Finds a component of type T on an object active in the hierarchy, in
    // the loaded scenes and the persistent scene.
    template <typename T>
    T* FindActiveComponent() const {
        T* found = nullptr;
        ForEachActiveComponent([&](Component* c) {
            if (auto* t = dynamic_cast<T*>(c)) { found = t; return true; }
            return false;
        });
        return found;
    }
    template <typename T>
    std::vector<T*> FindActiveComponents() const {
        std::vector<T*> out;
        ForEachActiveComponent([&](Component* c) {
            if (auto* t = dynamic_cast<T*>(c)) out.push_back(t);
            return false;
        });
        return out;
    }
    // Visits components of active objects until the visitor answers true.
    void ForEachActiveComponent(const std::function<bool(Component*)>& visit) const;

    // Frame state (also through Time and Application).
    float DeltaTime() const { return deltaTime_; }
    float UnscaledDeltaTime() const { return unscaledDeltaTime_; }
    float TimeScale() const { return timeScale_; }
    void SetTimeScale(float scale) { timeScale_ = scale < 0.0f ? 0.0f : scale; }
    double TimeSinceStart() const { return time_; }
    double UnscaledTimeSinceStart() const { return unscaledTime_; }
    double RealtimeSinceStartup() const;
    long FrameCount() const { return frameCount_; }
    int TargetFrameRate() const { return targetFrameRate_; }
    void SetTargetFrameRate(int fps) { targetFrameRate_ = (fps == 30) ? 30 : 60; }
    bool IsFocused() const { return focused_; }
    bool IsPaused() const { return paused_; }
    bool IsMainThread() const { return std::this_thread::get_id() == mainThread_; }
    bool InEndOfFramePhase() const { return inEndOfFrame_; }
    // True while a frame runs (hooks, updates, routines).
    bool InFrame() const { return inFrame_; }

    detail::RoutineScheduler& Routines() { return *routines_; }

private:
    friend class GameObject;
    friend class Component;
    friend class SceneManager;

    void Frame(double dt);
    void RegisterComponent(Component* c);
    void UnregisterComponent(Component* c);
    void RequestDestroy(GameObject* object);
    void RequestDestroy(Component* component);
    void ProcessDestroys();
    void TearDown(GameObject* object);
    void TearDownComponent(Component* component);
    void CallOnDestroy(GameObject* object);
    void QueueStart(Component* component);
    void CompleteQuit();
    void CompactComponents();
    void RunHooks(FramePhase phase);

    EngineOptions options_;
    std::unique_ptr<SceneManager> scenes_;
    std::unique_ptr<Http::HttpClient> http_;
    std::unique_ptr<detail::RoutineScheduler> routines_;
    std::vector<Component*> components_;  // creation order; null slots are compacted each frame
    std::vector<WeakRef<Component>> toStart_;
    std::vector<WeakRef<GameObject>> destroyObjects_;
    std::vector<WeakRef<Component>> destroyComponents_;
    bool componentsDirty_ = false;
    // Shared, so a phase's run holds its hooks without copying them.
    struct Hook { EventToken token; FramePhase phase; std::shared_ptr<const std::function<void()>> fn; };
    std::vector<Hook> hooks_;
    std::vector<std::shared_ptr<const std::function<void()>>> hookRun_;
    bool runningHooks_ = false;
    EventToken lastHook_ = 0;

    float deltaTime_ = 0.0f;
    float unscaledDeltaTime_ = 0.0f;
    float timeScale_ = 1.0f;
    double time_ = 0.0;
    double unscaledTime_ = 0.0;
    double manualRealtime_ = 0.0;
    std::chrono::steady_clock::time_point startWall_;
    std::chrono::steady_clock::time_point lastFrameWall_;
    bool haveLastFrameWall_ = false;
    long frameCount_ = 0;
    int targetFrameRate_ = 60;
    bool focused_ = true;
    bool paused_ = false;
    bool quitRequested_ = false;
    bool quit_ = false;
    bool inEndOfFrame_ = false;
    bool inFrame_ = false;
    bool tearingDown_ = false;
    std::thread::id mainThread_;
    ManualDeviceClock* steppedDeviceClock_ = nullptr;
};

}  // namespace Korv
