/*
 * The code keeps a tree of scene objects in which each object is owned by exactly one list, its
 * parent's children or its scene's roots, while the pointers handed out own nothing. Create links
 * an object in, SetParent, SetSiblingIndex and DontDestroyOnLoad move that ownership between or
 * within lists, and Destroy only passes a request to the engine. A change of active state first
 * refreshes the cached flags of the subtree and only then runs component hooks, so hooks see the
 * settled state. World transforms are computed on demand by walking up the parents.
 */
#include "engine/GameObject.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/Log.h"
#include "core/StringFormat.h"
#include "engine/Component.h"
#include "engine/Engine.h"
#include "engine/RoutineScheduler.h"
#include "engine/Scene.h"

namespace Korv {

GameObject::GameObject(std::string name, Scene* scene) : name_(std::move(name)), scene_(scene) {}

GameObject::~GameObject() {
    MarkDead();
    // Children first, then components, so nothing outlives what it hangs on.
    children_.clear();
    components_.clear();
}

GameObject* GameObject::Create(std::string name, GameObject* parent) {
    Engine* engine = Engine::Current();
    if (!engine) {
        Log::Error(Fmt("Cannot create the object '{0}': no engine is running.", name));
        return nullptr;
    }
    Scene* scene = parent ? parent->scene_ : engine->Scenes().ActiveScene();
    if (!scene) {
        Log::Error(Fmt("Cannot create the object '{0}': no scene is loaded.", name));
        return nullptr;
    }
    // The constructor is private, so std::make_unique could not call it.
    std::unique_ptr<GameObject> owned(new GameObject(std::move(name), scene));
    GameObject* raw = owned.get();
    if (parent) {
        raw->parent_ = parent;
        // A new object's own flag is on, so its effective state is simply its parent's; under an
        // inactive parent, components added later wait without Awake.
        raw->activeInHierarchy_ = parent->activeInHierarchy_;
        parent->children_.push_back(std::move(owned));
    } else {
        scene->roots_.push_back(std::move(owned));
    }
    return raw;
}

void GameObject::Destroy(GameObject* object) {
    if (!object || object->destroyRequested_) return;
    if (Engine* engine = Engine::Current()) engine->RequestDestroy(object);
}

// Only sets flags and deletes nothing. The flags stop further activation hooks in the subtree and
// make a repeated Destroy return early.
void GameObject::MarkDestroyRequested() {
    destroyRequested_ = true;
    for (auto& c : components_) c->destroyRequested_ = true;
    for (auto& child : children_) child->MarkDestroyRequested();
}

// An object's state follows from its own flag and its parent's state alone,
// so a subtree whose root keeps its state keeps it throughout.
void GameObject::RefreshActiveInHierarchy() {
    const bool now = activeSelf_ && (!parent_ || parent_->activeInHierarchy_);
    if (now == activeInHierarchy_) return;
    // Stored before the recursion, because each child reads its parent's cached state.
    activeInHierarchy_ = now;
    for (auto& child : children_) child->RefreshActiveInHierarchy();
}

void GameObject::ActivateComponent(Component* c) {
    if (c->gone_ || c->destroyRequested_) return;
    if (!c->awoken_) {
        c->awoken_ = true;
        c->Awake();
    }
    // Checked again because Awake is free to destroy this very component or its object.
    if (c->gone_ || c->destroyRequested_) return;
    // Awake runs even for a disabled component; OnEnable also needs the component enabled and the
    // object still active after Awake.
    if (c->enabled_ && !c->onEnableCalled_ && c->gameObject_->ActiveInHierarchy()) {
        // Set before the hook, so an OnEnable that triggers another activation does not run twice.
        c->onEnableCalled_ = true;
        c->OnEnable();
        if (!c->started_)
            if (Engine* engine = Engine::Current()) engine->QueueStart(c);
    }
}

void GameObject::DeactivateComponent(Component* c) {
    // OnDisable runs only to match an earlier OnEnable, whereas the routines below are stopped in
    // either case.
    if (c->onEnableCalled_) {
        c->onEnableCalled_ = false;
        c->OnDisable();
    }
    if (Engine* engine = Engine::Current()) engine->Routines().StopAll(c);
}

void GameObject::PropagateActivation(bool nowActive) {
    // Index loops: a hook may add components or children while we walk.
    for (std::size_t i = 0; i < components_.size(); ++i) {
        Component* c = components_[i].get();
        if (nowActive)
            ActivateComponent(c);
        else
            DeactivateComponent(c);
    }
    for (std::size_t i = 0; i < children_.size(); ++i) {
        GameObject* child = children_[i].get();
        // A child whose own flag is off kept its state, so its subtree gets no hooks. The second
        // test skips a child that an earlier hook has already switched the other way.
        if (child->activeSelf_ && child->ActiveInHierarchy() == nowActive) child->PropagateActivation(nowActive);
    }
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    const bool was = ActiveInHierarchy();
    activeSelf_ = active;
    RefreshActiveInHierarchy();
    const bool now = ActiveInHierarchy();
    // Under an inactive parent the effective state stays false, so only the own flag is recorded
    // and hooks wait until the parent turns on.
    if (was != now && !destroyRequested_) PropagateActivation(now);
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    Component* c = component.get();
    // The back pointer and the destroy flag must be in place before ActivateComponent, which reads
    // both and may run Awake.
    c->gameObject_ = this;
    c->destroyRequested_ = destroyRequested_;
    // Most objects carry a few components: one allocation instead of growing
    // one by one (an island's views make thousands of objects at once).
    if (components_.empty()) components_.reserve(4);
    components_.push_back(std::move(component));
    if (Engine* engine = Engine::Current()) engine->RegisterComponent(c);
    if (ActiveInHierarchy() && !destroyRequested_) ActivateComponent(c);
}

bool GameObject::IsGone(const Component* c) { return c->gone_; }

GameObject* GameObject::Child(std::size_t index) const {
    return index < children_.size() ? children_[index].get() : nullptr;
}

std::vector<GameObject*> GameObject::Children() const {
    std::vector<GameObject*> out;
    out.reserve(children_.size());
    for (const auto& c : children_) out.push_back(c.get());
    return out;
}

std::vector<std::unique_ptr<GameObject>>& GameObject::Siblings() {
    return parent_ ? parent_->children_ : scene_->roots_;
}

// A linear search of the owning list; -1 means the object is in no list.
int GameObject::SiblingIndex() const {
    auto& siblings = const_cast<GameObject*>(this)->Siblings();
    for (std::size_t i = 0; i < siblings.size(); ++i)
        if (siblings[i].get() == this) return static_cast<int>(i);
    return -1;
}

void GameObject::SetSiblingIndex(int index) {
    auto& siblings = Siblings();
    const int from = SiblingIndex();
    if (from < 0) return;
    const int last = static_cast<int>(siblings.size()) - 1;
    // The index is the final position, and out-of-range values go to the nearest end. With A, B,
    // C, D, moving A to 2 erases it, leaving B, C, D, and inserts it at 2, giving B, C, A, D.
    const int to = std::clamp(index, 0, last);
    if (from == to) return;
    auto owned = std::move(siblings[from]);
    siblings.erase(siblings.begin() + from);
    siblings.insert(siblings.begin() + to, std::move(owned));
}

void GameObject::SetAsLastSibling() { SetSiblingIndex(static_cast<int>(Siblings().size()) - 1); }

GameObject* GameObject::FindChild(const std::string& name) const {
    for (const auto& c : children_)
        if (c->name_ == name) return c.get();
    return nullptr;
}

bool GameObject::IsChildOf(const GameObject* ancestor) const {
    for (const GameObject* o = parent_; o; o = o->parent_)
        if (o == ancestor) return true;
    return false;
}

GameObject* GameObject::Root() {
    GameObject* o = this;
    while (o->parent_) o = o->parent_;
    return o;
}

// Hands ownership to the caller but leaves parent_ and scene_ as they were. The caller must put
// the result into another list, since dropping it deletes the object and its subtree.
std::unique_ptr<GameObject> GameObject::DetachFromParent() {
    auto& siblings = Siblings();
    for (auto it = siblings.begin(); it != siblings.end(); ++it) {
        if (it->get() == this) {
            auto owned = std::move(*it);
            siblings.erase(it);
            return owned;
        }
    }
    return nullptr;
}

void GameObject::SetSceneRecursive(Scene* scene) {
    scene_ = scene;
    for (auto& c : children_) c->SetSceneRecursive(scene);
}

void GameObject::SetParent(GameObject* parent, bool keepWorldPosition) {
    if (parent == parent_) return;
    // A loop of parents would make the upward walks, such as Root and IsChildOf, run forever.
    if (parent == this || (parent && parent->IsChildOf(this))) {
        Log::Error(Fmt("Cannot make '{0}' a child of itself or of its own child.", name_));
        return;
    }
    // State and position are read while the old parent is still linked, because both depend on it.
    const bool was = ActiveInHierarchy();
    const Vector3 world = WorldPosition();
    auto owned = DetachFromParent();
    if (!owned) return;
    if (parent) {
        parent_ = parent;
        parent->children_.push_back(std::move(owned));
        SetSceneRecursive(parent->scene_);
    } else {
        parent_ = nullptr;
        scene_->roots_.push_back(std::move(owned));
    }
    RefreshActiveInHierarchy();
    // The local values are the same, but under a new parent they give another world transform.
    MarkTransformChanged();
    // Must follow the relinking, as it converts through the new parent: world x 5 under an
    // unrotated, unscaled parent at x 2 becomes local x 3.
    if (keepWorldPosition) SetWorldPosition(world);
    const bool now = ActiveInHierarchy();
    if (was != now && !destroyRequested_) PropagateActivation(now);
}

void GameObject::DontDestroyOnLoad() {
    // The whole tree moves, since a child is owned by its parent and cannot change scene alone.
    GameObject* root = Root();
    Engine* engine = Engine::Current();
    if (!engine) return;
    Scene* persistent = engine->Scenes().PersistentScene();
    if (root->scene_ == persistent) return;
    auto owned = root->DetachFromParent();
    if (!owned) return;
    persistent->roots_.push_back(std::move(owned));
    root->SetSceneRecursive(persistent);
}

bool GameObject::IsPersistent() const {
    Engine* engine = Engine::Current();
    return engine && scene_ == engine->Scenes().PersistentScene();
}

Vector3 GameObject::WorldPosition() const {
    return parent_ ? parent_->TransformPoint(localPosition_) : localPosition_;
}

void GameObject::SetWorldPosition(Vector3 p) { SetLocalPosition(parent_ ? parent_->InverseTransformPoint(p) : p); }

// A parent's single stamp is seen by every descendant, each comparing it with its own last check.
bool GameObject::TransformHasChanged() const {
    for (const GameObject* o = this; o; o = o->parent_)
        if (o->transformStamp_ > transformChecked_) return true;
    return false;
}

void GameObject::SetTransformHasChanged(bool changed) {
    if (changed) {
        MarkTransformChanged();
    } else {
        // Takes the shared clock, not the object's own stamp, so that earlier changes of parents
        // count as seen too. Cleared at clock 7, the flag returns once this object or a parent is
        // stamped 8 or later.
        transformChecked_ = transformClock_;
    }
}

Vector3 GameObject::WorldScale() const {
    return parent_ ? Vector3::Scale(parent_->WorldScale(), localScale_) : localScale_;
}

float GameObject::WorldRotation() const { return WorldEulerAngles().z; }

Vector3 GameObject::WorldEulerAngles() const {
    return parent_ ? parent_->WorldEulerAngles() + localEulerAngles_ : localEulerAngles_;
}

Vector3 GameObject::TransformPoint(Vector3 local) const {
    // Scales, then rotates, then moves; InverseTransformPoint undoes these in reverse. With no
    // rotation, scale 2 and position 10, local 3 maps to 16, and back to (16 - 10) / 2 = 3.
    return WorldPosition() + EulerRotation(WorldEulerAngles()).Apply(Vector3::Scale(WorldScale(), local));
}

Vector3 GameObject::InverseTransformPoint(Vector3 world) const {
    Vector3 d = EulerRotation(WorldEulerAngles()).ApplyInverse(world - WorldPosition());
    const Vector3 s = WorldScale();
    // An axis scaled to zero has no inverse, so it yields 0 instead of infinity or NaN.
    auto div = [](float a, float b) { return b == 0.0f ? 0.0f : a / b; };
    return {div(d.x, s.x), div(d.y, s.y), div(d.z, s.z)};
}

}  // namespace Korv
