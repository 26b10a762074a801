#pragma once
// A pool of scene objects made from one template: handed-out instances are
// active children of the active parent, returned ones inactive children of
// the inactive parent; both moves keep the object's local placement.
#include <functional>

#include "core/Log.h"
#include "core/ObjectPool.h"
#include "engine/GameObject.h"
#include "engine/WeakRef.h"
#include "engine/ui/RectTransform.h"

namespace Korv {

template <typename T>
class SceneObjectPool : public ObjectPool<T*> {
public:
    // Makes a new copy of the template as a child of the parent.
    using Instantiator = std::function<T*(T& objectTemplate, GameObject* parent)>;

    SceneObjectPool(GameObject* activeParent, GameObject* inactiveParent, T* objectTemplate, Instantiator instantiate)
        : ObjectPool<T*>(objectTemplate),
          _activeParent(activeParent),
          _inactiveParent(inactiveParent),
          _instantiate(std::move(instantiate)) {}

    T* Pop() override {
        T* instance = ObjectPool<T*>::Pop();
        if (!instance) {
            this->_usedInstances.erase(nullptr);
            return nullptr;
        }
        GameObject* object = instance->GetGameObject();
        object->SetActive(true);
        Reparent(object, _activeParent.Get());
        return instance;
    }

    void Release(T* instance) override {
        if (!instance) return;
        GameObject* object = instance->GetGameObject();
        object->SetActive(false);
        Reparent(object, _inactiveParent.Get());
        ObjectPool<T*>::Release(instance);
    }

    GameObject* ActiveParent() const { return _activeParent.Get(); }
    GameObject* InactiveParent() const { return _inactiveParent.Get(); }

protected:
    T* CreateInstance(T* objectTemplate) override {
        if (!objectTemplate || !_instantiate) {
            Log::Error("The scene object pool has no template to create an instance from");
            return nullptr;
        }
        return _instantiate(*objectTemplate, _inactiveParent.Get());
    }

    void DisposeInstance(T* instance) override {
        if (instance) GameObject::Destroy(instance->GetGameObject());
    }

private:
    static void Reparent(GameObject* object, GameObject* parent) {
        if (object->Parent() == parent) return;
        if (auto* rect = object->GetComponent<UI::RectTransform>())
            rect->SetParent(parent, false);
        else
            object->SetParent(parent, false);
    }

    WeakRef<GameObject> _activeParent;
    WeakRef<GameObject> _inactiveParent;
    Instantiator _instantiate;
};

}  // namespace Korv
