#pragma once
// Base of scene components reachable as one registered instance per type
// (T::Instance()). T is the deriving component type. A component registers
// when it is created, so others may find it (and register with it) before
// its object first becomes active or its owner initialises it; it clears
// the slot when destroyed. Derived classes that override Awake or OnDestroy
// call the base: Awake at its start, OnDestroy after their own clean-up.
#include <string>

#include "core/Log.h"
#include "core/TypeName.h"
#include "engine/Component.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/WeakRef.h"

namespace Korv {

template <typename T>
class SingletonComponent : public Component {
public:
    // The registered instance. When none is registered, looks for an active
    // component of the type in the loaded scenes: none found is a warning,
    // one found that has not registered yet (asked for during its own
    // creation) is an error; either way the answer is null.
    static T* Instance() {
        if (SingletonComponent* t = Registered().Get()) return static_cast<T*>(t);
        Engine* engine = Engine::Current();
        T* found = engine ? engine->FindActiveComponent<T>() : nullptr;
        if (!found) {
            Log::Warning("Make sure there is one instance of '" + PlainTypeName<T>() + "' in the current scene.");
            return nullptr;
        }
        Log::Error("Please do not call '" + PlainTypeName<T>() + "' in 'Awake'or 'OnEnable'");
        return nullptr;
    }

    static bool IsAvailable() { return Registered().Get() != nullptr; }

protected:
    SingletonComponent() {
        if (!Registered().Get()) Registered() = this;
    }
    ~SingletonComponent() override {
        if (Registered().Get() == this) Registered().Reset();
    }

    void Awake() override {
        if (!Registered().Get()) {
            Registered() = this;
            return;
        }
        if (Registered().Get() == this) return;
        Log::Error("Another instance of '" + PlainTypeName<T>() + "' already exists! This object will be destroyed");
        GameObject::Destroy(GetGameObject());
    }

    void OnDestroy() override {
        if (Registered().Get() == this) Registered().Reset();
    }

private:
    // The base pointer: the slot is filled while the derived part is still
    // being built.
    static WeakRef<SingletonComponent>& Registered() {
        static WeakRef<SingletonComponent> instance;
        return instance;
    }
};

}  // namespace Korv
