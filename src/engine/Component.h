#pragma once
// Components: behaviour attached to a GameObject. The engine calls the hooks
// in this order:
//   Awake        once, when the object is first active in the hierarchy
//   OnEnable     each time the component becomes enabled and active
//   Start        once, before the component's first Update
//   Update       every frame while enabled and active
//   LateUpdate   every frame after all Updates
//   OnDisable    each time it stops being enabled and active
//   OnDestroy    once, when destroyed (end of frame), if Awake ran
// and, for every live component, OnApplicationFocus / OnApplicationPause /
// OnApplicationQuit when the application's state changes.
//
// Routines started on a component run while its object is active in the
// hierarchy; deactivating the object or destroying the component stops them.
// Disabling only the component leaves its routines running.
#include <string>

#include "engine/Routine.h"
#include "engine/WeakRef.h"

namespace Korv {

class GameObject;

class Component : public Lifetime {
public:
    Component() = default;
    ~Component() override;

    GameObject* GetGameObject() const { return gameObject_; }
    const std::string& Name() const;

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Enabled and its object active in the hierarchy, not destroyed.
    bool IsActiveAndEnabled() const;
    bool IsDestroyRequested() const { return destroyRequested_; }

    // Destroys the component at the end of the frame.
    static void Destroy(Component* component);

    // Starts a routine hosted by this component: it runs to its first yield
    // at once and is then resumed by the engine. Refused (with a warning and
    // an empty handle) when the object is inactive or destroyed.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(const RoutineHandle& handle);
    // Stops the routine started with this value (identity), if it runs here.
    void StopRoutine(const Routine& routine);
    void StopAllRoutines();
    bool IsRunning(const Routine& routine) const;

protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}

private:
    friend class GameObject;
    friend class Engine;

    GameObject* gameObject_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool onEnableCalled_ = false;  // between OnEnable and OnDisable
    bool destroyRequested_ = false;
    bool gone_ = false;            // OnDestroy ran; waiting to be freed
    int registryIndex_ = -1;
};

}  // namespace Korv
