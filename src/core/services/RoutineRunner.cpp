/*
 * Runs routines and delayed calls for an owner on a host component, whichever thread asks for
 * them. A main-thread call acts at once; a call from another thread is queued, and Drain later
 * passes it to the same public method, which then takes its main-thread branch. The host is handed
 * wrappers rather than the caller's routine or one-shot action: routines_ and oneShots_ map what
 * the caller holds to what the host runs, so that stops and cancels can find it. Neither map has a
 * lock, so they may be touched on the main thread only.
 */
#include "core/services/RoutineRunner.h"

#include "core/Log.h"
#include "core/services/RoutineRunnerHost.h"
#include "core/StringFormat.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/http/WebRequest.h"

namespace Korv {

// Outside a playing application, or when no object can be made, hasHost_ stays false and Usable()
// refuses all work. The host fields are set before the drain starts, because the drain's calls
// depend on them.
RoutineRunner::RoutineRunner(std::string name) : name_(std::move(name)) {
    if (!Application::IsPlaying()) return;
    GameObject* object = GameObject::Create(name_);
    if (!object) return;
    auto* host = object->AddComponent<RoutineRunnerHost>();
    host_ = host;
    hostDestroyed_ = host->DestroyedFlag();
    threadId_ = host->ThreadId();
    hasHost_ = true;
    // The drain is not entered in the routine table: it lives as long as the host.
    host->StartRoutine(Drain());
}

// Skipped once the host is released, so destroying a runner after an explicit Release() does not
// log the already-destroyed warning.
RoutineRunner::~RoutineRunner() {
    // The wrappers point back here; they must not outlive the runner.
    if (hasHost_ && !IsReleased() && host_) Release();
}

// A runner that never had a host has no flag and answers false, which is why Usable() also asks
// hasHost_. The acquire load pairs with the release stores in the host.
bool RoutineRunner::IsReleased() const { return hostDestroyed_ && hostDestroyed_->load(std::memory_order_acquire); }

RoutineRunnerHost* RoutineRunner::Host() const { return host_.Get(); }

bool RoutineRunner::IsMainThread() const { return std::this_thread::get_id() == threadId_; }

// Reads only hasHost_ and the shared flag, not host_, so it can be asked ahead of the thread
// check.
bool RoutineRunner::Usable() const { return hasHost_ && !IsReleased(); }

void RoutineRunner::StartRoutine(Routine routine) {
    if (!Usable()) {
        if (Application::IsPlaying()) Log::Warning("RoutineRunner is already destroyed. Cannot start new coroutine.");
        return;
    }
    // Another thread only queues the routine; the duplicate check below happens when the drain
    // passes it in again.
    if (!IsMainThread()) {
        std::lock_guard lock(pendingRoutineStartLock_);
        pendingRoutineStart_.push_back(std::move(routine));
        return;
    }
    if (routines_.count(routine)) {
        Log::Warning(Fmt("Routine '{0}' already started. Cannot start again.", routine.Name()));
        return;
    }
    RoutineRunnerHost* host = host_.Get();
    if (!host) return;
    Routine wrapper = Wrap(routine);
    // Entered before the host gets the wrapper: a routine that ends during its very first step
    // must already have an entry for RoutineFinished to erase, or it would stay listed as running.
    routines_.emplace(routine, wrapper);
    host->RunRoutine(std::move(wrapper));
}

// Drives the routine by hand and checks the runner before each step, so the routine does not
// advance once the host is released. The loop ends either because the routine is done or because
// the runner is gone.
Routine RoutineRunner::Wrap(Routine routine) {
    while (Usable() && routine.MoveNext()) {
        const Yield& step = routine.Current();
        // A wait that is already over does not cost a frame.
        if (step.kind == Yield::Kind::Custom && step.custom && !step.custom->KeepWaiting()) continue;
        co_yield Yield(step);
    }
    RoutineFinished(routine);
}

// Erasing the entry lets the same routine be started again.
void RoutineRunner::RoutineFinished(const Routine& routine) {
    if (!Usable()) Log::Warning(Fmt("Routine '{0}' was still running when RoutineRunner got destroyed.", routine.Name()));
    if (routines_.erase(routine) == 0)
        Log::Warning(Fmt("Routine '{0}' finished but was not/no longer scheduled.", routine.Name()));
}

void RoutineRunner::StopRoutine(const Routine& routine) {
    if (!Usable()) return;
    if (!IsMainThread()) {
        std::lock_guard lock(pendingRoutineCancelLock_);
        pendingRoutineCancel_.push_back(routine);
        return;
    }
    auto it = routines_.find(routine);
    if (it == routines_.end()) {
        Log::Warning(Fmt("Routine '{0}' didn't start. Cannot stop it.", routine.Name()));
        return;
    }
    // Copied out first, since erase destroys the table's own handle; the host knows the wrapper,
    // not the caller's routine.
    Routine wrapper = it->second;
    routines_.erase(it);
    if (RoutineRunnerHost* host = host_.Get()) host->CancelRoutine(wrapper);
}

void RoutineRunner::Invoke(const Action& action, float time, bool realTime) {
    if (!Usable()) {
        if (Application::IsPlaying()) Log::Error("RoutineRunner is already destroyed. Cannot invoke.");
        return;
    }
    if (!IsMainThread()) {
        std::lock_guard lock(pendingInvokeStartLock_);
        // An empty repeat rate marks the queued call as a one-shot for the drain.
        pendingInvokeStart_.push_back({action, time, std::nullopt, realTime});
        return;
    }
    RoutineRunnerHost* host = host_.Get();
    if (!host) return;
    // Each call is its own pending call, registered under a wrapper of its
    // own: two calls of one action both run, and a one-shot never replaces
    // (and so ends) a repeating call of the same action. The wrappers are
    // kept per action so that CancelInvoke still reaches them.
    const std::uint64_t id = ++lastOneShot_;
    Action wrapper = Action::Make(this, "invoke#" + std::to_string(id), [this, action, id] {
        // Forgotten before it runs, so an action that calls CancelInvoke on itself reaches only
        // the calls still to come.
        ForgetOneShot(action, id);
        action();
    });
    oneShots_[action].push_back({id, wrapper});
    host->RunInvoke(wrapper, time, realTime);
}

// Removes one call by id and leaves the action's others: with ids 3 and 5 pending, the end of 3
// keeps 5. The action's entry goes with its last call.
void RoutineRunner::ForgetOneShot(const Action& action, std::uint64_t id) {
    auto it = oneShots_.find(action);
    if (it == oneShots_.end()) return;
    std::erase_if(it->second, [id](const OneShot& o) { return o.id == id; });
    if (it->second.empty()) oneShots_.erase(it);
}

void RoutineRunner::InvokeRepeating(const Action& action, float time, float repeatRate, bool realTime) {
    if (!Usable()) {
        if (Application::IsPlaying()) Log::Error("RoutineRunner is already destroyed. Cannot invoke-repeating.");
        return;
    }
    if (!IsMainThread()) {
        std::lock_guard lock(pendingInvokeStartLock_);
        pendingInvokeStart_.push_back({action, time, repeatRate, realTime});
        return;
    }
    // Passed on under the action itself, without a wrapper, so the host's CancelInvoke(action)
    // reaches it directly.
    if (RoutineRunnerHost* host = host_.Get()) host->RunInvokeRepeating(action, time, repeatRate, realTime);
}

void RoutineRunner::CancelInvoke(const Action& action) {
    if (!Usable()) return;
    if (!IsMainThread()) {
        std::lock_guard lock(pendingInvokeCancelLock_);
        pendingInvokeCancel_.push_back(action);
        return;
    }
    RoutineRunnerHost* host = host_.Get();
    if (!host) return;
    host->CancelInvoke(action);
    // Every one-shot call of the action as well, not only the repeating one.
    auto it = oneShots_.find(action);
    if (it == oneShots_.end()) return;
    // Detached from the map before the host is called, so the list being walked no longer depends
    // on the map.
    std::vector<OneShot> calls = std::move(it->second);
    oneShots_.erase(it);
    for (const OneShot& call : calls) host->CancelInvoke(call.wrapper);
}

// Request and callback are taken by value because the coroutine keeps its parameters across the
// wait, where a reference could dangle. If the runner is released meanwhile, Wrap does not resume
// it and callback is not called.
Routine RoutineRunner::Send(std::shared_ptr<Http::WebRequest> request,
                            std::function<void(Http::WebRequest&)> callback) {
    request->Send();
    co_yield request;
    if (callback) callback(*request);
    request->Dispose();
}

void RoutineRunner::SendWebRequest(std::shared_ptr<Http::WebRequest> request,
                                   std::function<void(Http::WebRequest&)> callback) {
    if (!request) return;
    StartRoutine(Send(std::move(request), std::move(callback)));
}

// A start queued by another thread after the starts were taken waits for the next pass, while a
// stop queued then is still handled in this one. A routine both started and stopped between two
// passes is started first, so the stop finds it.
Routine RoutineRunner::Drain() {
    for (;;) {
        // Each list is taken out under its own lock, one lock at a time, and
        // handled outside it so the handlers may call back into the runner.
        std::vector<Routine> starts;
        {
            std::lock_guard lock(pendingRoutineStartLock_);
            starts.swap(pendingRoutineStart_);
        }
        for (auto& r : starts) StartRoutine(std::move(r));

        std::vector<PendingInvoke> invokes;
        {
            std::lock_guard lock(pendingInvokeStartLock_);
            invokes.swap(pendingInvokeStart_);
        }
        // The test is whether a rate is present, not its value: a rate of 0 still goes to
        // InvokeRepeating.
        for (auto& p : invokes) {
            if (p.repeatRate)
                InvokeRepeating(p.action, p.time, *p.repeatRate, p.realTime);
            else
                Invoke(p.action, p.time, p.realTime);
        }

        std::vector<Routine> stops;
        {
            std::lock_guard lock(pendingRoutineCancelLock_);
            stops.swap(pendingRoutineCancel_);
        }
        for (auto& r : stops) StopRoutine(r);

        std::vector<Action> cancels;
        {
            std::lock_guard lock(pendingInvokeCancelLock_);
            cancels.swap(pendingInvokeCancel_);
        }
        for (auto& a : cancels) CancelInvoke(a);

        co_yield nullptr;
    }
}

// The host goes first: it stops the routines and raises the destroyed flag, so new calls are
// refused before the tables and lists are emptied.
void RoutineRunner::Release() {
    if (hasHost_) {
        if (RoutineRunnerHost* host = host_.Get())
            host->Release();
        else
            Log::Warning("This `RoutineRunnerHost` has already been destroyed!");
    }
    routines_.clear();
    oneShots_.clear();
    {
        std::lock_guard lock(pendingRoutineStartLock_);
        pendingRoutineStart_.clear();
    }
    {
        std::lock_guard lock(pendingRoutineCancelLock_);
        pendingRoutineCancel_.clear();
    }
    {
        std::lock_guard lock(pendingInvokeStartLock_);
        pendingInvokeStart_.clear();
    }
    {
        std::lock_guard lock(pendingInvokeCancelLock_);
        pendingInvokeCancel_.clear();
    }
}

}  // namespace Korv
