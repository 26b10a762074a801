/*
 * Carries out a component's own side of its life: hook calls on enabling and disabling, deferred
 * destruction and routine hosting. Destroy requests and routines are handed to Engine::Current(),
 * so without an engine these calls do nothing or answer empty. The flags destroyRequested_ and
 * gone_, set by Engine, close a component to new routines before its memory is freed.
 */
#include "engine/Component.h"

#include "core/Log.h"
#include "core/StringFormat.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/RoutineScheduler.h"

namespace Korv {

Component::~Component() {
    MarkDead();
    if (Engine* engine = Engine::Current()) {
        // Engine's own teardown has already set the index to -1; this covers a component freed
        // while still registered, whose slot would otherwise dangle.
        if (registryIndex_ >= 0) engine->UnregisterComponent(this);
        engine->Routines().StopAll(this);
    }
}

const std::string& Component::Name() const {
    static const std::string none;
    return gameObject_ ? gameObject_->Name() : none;
}

bool Component::IsActiveAndEnabled() const {
    return enabled_ && !gone_ && !destroyRequested_ && gameObject_ && gameObject_->ActiveInHierarchy();
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    // The flag is already stored, so a component on an inactive object keeps the new value without
    // a hook call now.
    if (gone_ || destroyRequested_ || !awoken_ || !gameObject_ || !gameObject_->ActiveInHierarchy()) return;
    if (enabled) {
        GameObject::ActivateComponent(this);
    } else if (onEnableCalled_) {
        // Cleared first, so code reached from OnDisable already sees the OnEnable/OnDisable pair
        // as closed.
        onEnableCalled_ = false;
        OnDisable();
    }
}

void Component::Destroy(Component* component) {
    if (!component || component->destroyRequested_ || component->gone_) return;
    // The request sets destroyRequested_ at once, so a second Destroy in the same frame returns
    // above.
    if (Engine* engine = Engine::Current()) engine->RequestDestroy(component);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    Engine* engine = Engine::Current();
    if (!engine) return {};
    if (gone_ || destroyRequested_ || !gameObject_ || !gameObject_->ActiveInHierarchy()) {
        Log::Warning(Fmt("Routine '{0}' couldn't be started because the object '{1}' is inactive or destroyed.",
                         routine.Name(), Name()));
        return {};
    }
    return engine->Routines().Start(this, std::move(routine));
}

void Component::StopRoutine(const RoutineHandle& handle) {
    if (Engine* engine = Engine::Current(); engine && handle) engine->Routines().Stop(handle.Id());
}

void Component::StopRoutine(const Routine& routine) {
    if (Engine* engine = Engine::Current()) engine->Routines().Stop(this, routine);
}

void Component::StopAllRoutines() {
    if (Engine* engine = Engine::Current()) engine->Routines().StopAll(this);
}

bool Component::IsRunning(const Routine& routine) const {
    Engine* engine = Engine::Current();
    return engine && engine->Routines().IsRunning(this, routine);
}

}  // namespace Korv
