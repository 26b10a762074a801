#pragma once
// Gives a plain model object a place to run routines, delayed and repeating
// calls and web requests: a persistent scene object named after its owner,
// carrying a RoutineRunnerHost. It is also the one entry into game logic
// that other threads may call: off the main thread, StartRoutine,
// StopRoutine, Invoke, InvokeRepeating and CancelInvoke only append to one of
// four pending lists, each under its own lock; the host's per-frame drain
// carries them out in the order starts, delayed-call starts, stops, call
// cancellations.
//
// Without a playing application (tools, plain unit tests) the runner has no
// host and drops starts silently.
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

#include "core/Action.h"
#include "engine/Routine.h"
#include "engine/WeakRef.h"

namespace Korv {

namespace Http { class WebRequest; }
class RoutineRunnerHost;

class RoutineRunner {
public:
    struct PendingInvoke {
        Action action;
        float time = 0.0f;
        std::optional<float> repeatRate;
        bool realTime = false;
    };

    explicit RoutineRunner(std::string name);
    ~RoutineRunner();
    RoutineRunner(const RoutineRunner&) = delete;
    RoutineRunner& operator=(const RoutineRunner&) = delete;

    void StartRoutine(Routine routine);
    void StopRoutine(const Routine& routine);
    // Calls action once after time seconds.
    void Invoke(const Action& action, float time, bool realTime = false);
    // Calls action after time seconds and then every repeatRate seconds.
    void InvokeRepeating(const Action& action, float time, float repeatRate, bool realTime = false);
    void CancelInvoke(const Action& action);
    // Sends the request, waits for it, calls callback (when given) with it,
    // then disposes it. The callback must read the answer before returning.
    void SendWebRequest(std::shared_ptr<Http::WebRequest> request,
                        std::function<void(Http::WebRequest&)> callback = {});
    // Tells the host to release itself, then clears the table and the
    // pending lists. Afterwards starts warn, invokes log an error, stops and
    // cancels do nothing.
    void Release();

    const std::string& Name() const { return name_; }
    bool HasHost() const { return hasHost_; }
    bool IsReleased() const;
    // Routines started through this runner and still running.
    std::size_t RunningCount() const { return routines_.size(); }
    bool IsRunning(const Routine& routine) const { return routines_.count(routine) != 0; }
    RoutineRunnerHost* Host() const;

private:
    bool IsMainThread() const;
    bool Usable() const;
    Routine Wrap(Routine routine);
    void RoutineFinished(const Routine& routine);
    Routine Drain();
    Routine Send(std::shared_ptr<Http::WebRequest> request, std::function<void(Http::WebRequest&)> callback);
    void ForgetOneShot(const Action& action, std::uint64_t id);

    std::string name_;
    bool hasHost_ = false;
    std::thread::id threadId_;
    std::shared_ptr<std::atomic<bool>> hostDestroyed_;
    WeakRef<RoutineRunnerHost> host_;  // main thread only
    std::unordered_map<Routine, Routine, Routine::Hash> routines_;
    // One-shot calls still pending, by the action they call (main thread only).
    struct OneShot {
        std::uint64_t id = 0;
        Action wrapper;
    };
    std::unordered_map<Action, std::vector<OneShot>, Action::Hash> oneShots_;
    std::uint64_t lastOneShot_ = 0;

    std::mutex pendingRoutineStartLock_;
    std::vector<Routine> pendingRoutineStart_;
    std::mutex pendingRoutineCancelLock_;
    std::vector<Routine> pendingRoutineCancel_;
    std::mutex pendingInvokeStartLock_;
    std::vector<PendingInvoke> pendingInvokeStart_;
    std::mutex pendingInvokeCancelLock_;
    std::vector<Action> pendingInvokeCancel_;
};

}  // namespace Korv
