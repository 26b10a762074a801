/*
 * Carries out a runner's requests on the engine: routines go to the component's own coroutine
 * methods, delayed and repeating calls to ActionInvoker with this component as their owner.
 */
#include "core/services/RoutineRunnerHost.h"

#include "core/services/ActionInvoker.h"
#include "core/Log.h"
#include "engine/GameObject.h"

namespace Korv {

RoutineRunnerHost::RoutineRunnerHost() : threadId_(std::this_thread::get_id()) {}

void RoutineRunnerHost::Awake() {
    if (GameObject* o = GetGameObject()) o->DontDestroyOnLoad();
}

void RoutineRunnerHost::OnDestroy() { destroyed_->store(true, std::memory_order_release); }

void RoutineRunnerHost::Release() {
    // The second test covers a destruction that was requested but has not reached OnDestroy yet.
    if (Destroyed() || IsDestroyRequested()) {
        Log::Warning("This `RoutineRunnerHost` has already been destroyed!");
        return;
    }
    StopAllRoutines();
    GameObject::Destroy(GetGameObject());
    // Raised here as well as in OnDestroy, so the runner and its references see the release as
    // soon as this returns.
    destroyed_->store(true, std::memory_order_release);
}

void RoutineRunnerHost::RunRoutine(Routine routine) { StartRoutine(std::move(routine)); }

void RoutineRunnerHost::CancelRoutine(const Routine& routine) { StopRoutine(routine); }

void RoutineRunnerHost::RunInvoke(const Action& action, float time, bool realTime) {
    ActionInvoker::Invoke(this, action, time, realTime);
}

void RoutineRunnerHost::RunInvokeRepeating(const Action& action, float time, float repeatRate, bool realTime) {
    ActionInvoker::InvokeRepeating(this, action, time, repeatRate, realTime);
}

void RoutineRunnerHost::CancelInvoke(const Action& action) { ActionInvoker::CancelInvoke(this, action); }

}  // namespace Korv
