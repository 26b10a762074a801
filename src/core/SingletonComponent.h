#pragma once
// Base of scene components reachable as one registered instance per type
// (T::Instance()). T is the deriving component type. Derived classes that
// override Awake or OnDestroy call the base: Awake at its start, OnDestroy
// after their own clean-up.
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
        if (T* t = Registered().Get()) return t;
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
    void Awake() override {
        if (!Registered().Get()) {
            Registered() = static_cast<T*>(this);
            return;
        }
        if (Registered().Get() == this) return;
        Log::Error("Another instance of '" + PlainTypeName<T>() + "' already exists! This object will be destroyed");
        GameObject::Destroy(GetGameObject());
    }

    void OnDestroy() override {
        if (Registered().Get() == static_cast<T*>(this)) Registered().Reset();
    }

private:
    static WeakRef<T>& Registered() {
        static WeakRef<T> instance;
        return instance;
    }
};

}  // namespace Korv
