#pragma once
// Scene objects: a name, an active flag (its own and the effective one in the
// hierarchy), a parent with ordered children, a small 2D transform and the
// components attached to it. Objects belong to a scene; root objects marked
// persistent move to the engine's persistent scene and survive scene loads.
//
// Objects are owned by the engine: GameObject::Create hands out a pointer that
// stays valid until the end of the frame in which the object is destroyed.
// Keep a WeakRef<GameObject> (or Weak()) when holding one across frames.
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/BlockPool.h"
#include "engine/math/Vector.h"
#include "engine/WeakRef.h"

namespace Korv {

class Component;
class Scene;
class Engine;

class GameObject final : public Lifetime {
public:
    // Children and components lists: small, and made by the thousand with an
    // island's views, so their storage comes from the engine's block pool.
    template <typename T>
    using List = std::vector<T, BlockPool::Allocator<T>>;
    using ObjectList = List<std::unique_ptr<GameObject>>;

    // A new active root object in the engine's active scene (or a child of
    // parent, in the parent's scene). Needs a running Engine.
    static GameObject* Create(std::string name, GameObject* parent = nullptr);
    // Destroys the object, its children and components at the end of the frame.
    // Null and already destroyed objects are ignored.
    static void Destroy(GameObject* object);

    ~GameObject() override;

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    // Own flag and effective state (own flag and every ancestor's).
    bool ActiveSelf() const { return activeSelf_; }
    bool ActiveInHierarchy() const { return activeInHierarchy_; }
    // Activation runs OnEnable of enabled components (Awake first, once);
    // deactivation runs OnDisable and stops every routine the components of
    // this object and its children host.
    void SetActive(bool active);

    bool IsDestroyRequested() const { return destroyRequested_; }
    WeakRef<GameObject> Weak() { return WeakRef<GameObject>(this); }

    // Hierarchy. Children keep their sibling order; SetParent(nullptr) makes
    // the object a root of its scene. A new child goes last.
    GameObject* Parent() const { return parent_; }
    void SetParent(GameObject* parent, bool keepWorldPosition = false);
    std::size_t ChildCount() const { return children_.size(); }
    GameObject* Child(std::size_t index) const;
    std::vector<GameObject*> Children() const;
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    GameObject* FindChild(const std::string& name) const;
    bool IsChildOf(const GameObject* ancestor) const;
    GameObject* Root();

    Scene* GetScene() const { return scene_; }
    // Moves the object's root to the persistent scene so that scene loads
    // leave it alone.
    void DontDestroyOnLoad();
    bool IsPersistent() const;

    // Transform: local values relative to the parent.
    Vector3 LocalPosition() const { return localPosition_; }
    void SetLocalPosition(Vector3 p) {
        if (p != localPosition_) MarkTransformChanged();
        localPosition_ = p;
    }
    Vector3 LocalScale() const { return localScale_; }
    void SetLocalScale(Vector3 s) {
        if (s != localScale_) MarkTransformChanged();
        localScale_ = s;
    }
    // Rotation in Euler angles (degrees about x, y and z); LocalRotation is
    // the angle about z, the one most of the game turns.
    float LocalRotation() const { return localEulerAngles_.z; }
    void SetLocalRotation(float degrees) {
        if (degrees != localEulerAngles_.z) MarkTransformChanged();
        localEulerAngles_.z = degrees;
    }
    Vector3 LocalEulerAngles() const { return localEulerAngles_; }
    void SetLocalEulerAngles(Vector3 degrees) {
        if (degrees != localEulerAngles_) MarkTransformChanged();
        localEulerAngles_ = degrees;
    }
    // The angles of the chain of parents added up, axis by axis (exact for
    // turns about one axis, which is what the game's views make).
    Vector3 WorldEulerAngles() const;
    Vector3 WorldPosition() const;
    void SetWorldPosition(Vector3 p);
    Vector3 WorldScale() const;
    float WorldRotation() const;
    // Whether the transform (its own, or any parent's, or the parent itself)
    // changed since the flag was last cleared; true for a new object. Cheap
    // enough to ask every frame for thousands of objects: a change stamps
    // only the changed object, the question walks up the parents.
    bool TransformHasChanged() const;
    // False clears the flag for this object (not its children); true sets it.
    void SetTransformHasChanged(bool changed);
    // Maps a point from this object's local space to world space and back.
    Vector3 TransformPoint(Vector3 local) const;
    Vector3 InverseTransformPoint(Vector3 world) const;

    // Components. AddComponent constructs T with args, attaches it and, when
    // the object is active in the hierarchy, runs Awake and then OnEnable.
    template <typename T, typename... Args>
    T* AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>, "T must derive from Component");
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = owned.get();
        Attach(std::move(owned));
        return raw;
    }
    template <typename T>
    T* GetComponent() const {
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !IsGone(c.get())) return t;
        return nullptr;
    }
    template <typename T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !IsGone(c.get())) out.push_back(t);
        return out;
    }
    // Depth first, this object first; inactive objects only when asked.
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !ActiveInHierarchy()) return nullptr;
        if (auto* t = GetComponent<T>()) return t;
        for (const auto& child : children_)
            if (auto* t = child->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <typename T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectInChildren<T>(out, includeInactive);
        return out;
    }
    template <typename T>
    T* GetComponentInParent() const {
        for (const GameObject* o = this; o; o = o->parent_)
            if (auto* t = o->GetComponent<T>()) return t;
        return nullptr;
    }
    std::size_t ComponentCount() const { return components_.size(); }

private:
    friend class Engine;
    friend class Scene;
    friend class Component;

    GameObject(std::string name, Scene* scene);
    void Attach(std::unique_ptr<Component> component);
    static bool IsGone(const Component* c);
    template <typename T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !ActiveInHierarchy()) return;
        for (auto* t : GetComponents<T>()) out.push_back(t);
        for (const auto& child : children_) child->CollectInChildren<T>(out, includeInactive);
    }
    void PropagateActivation(bool nowActive);
    static void ActivateComponent(Component* c);
    static void DeactivateComponent(Component* c);
    void MarkDestroyRequested();
    void MarkTransformChanged() { transformStamp_ = ++transformClock_; }
    void SetSceneRecursive(Scene* scene);
    void RefreshActiveInHierarchy();
    std::unique_ptr<GameObject> DetachFromParent();
    ObjectList& Siblings();

    std::string name_;
    Scene* scene_;
    GameObject* parent_ = nullptr;
    ObjectList children_;
    List<std::unique_ptr<Component>> components_;
    bool activeSelf_ = true;
    // Kept for every object as its own flag and its parent's state change,
    // since every component asks for it each frame.
    bool activeInHierarchy_ = true;
    bool destroyRequested_ = false;
    Vector3 localPosition_{};
    Vector3 localScale_ = Vector3::One();
    Vector3 localEulerAngles_;
    // Stamps of one clock shared by all objects: the last change of this
    // object's own transform, and the clock when its flag was last cleared.
    static inline std::uint64_t transformClock_ = 0;
    std::uint64_t transformStamp_ = ++transformClock_;
    std::uint64_t transformChecked_ = 0;
};

}  // namespace Korv
