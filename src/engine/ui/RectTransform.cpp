/*
 * Turns anchors, pivot, anchored position and size delta into an object's local position and size,
 * and passes size changes down the tree. The setters store their values and end in Refresh, which
 * reads the parent's stored size and pivot, writes the position, and goes on to child rectangles
 * and listeners when the size differs. A parent therefore has to be fitted before its children.
 * Component and parent lookups are cached in mutable fields and checked again when used. The
 * utility functions at the end go the other way, from a screen point through the canvas's camera
 * into a rectangle's local space.
 */
#include "engine/ui/RectTransform.h"

#include <algorithm>

#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"

namespace Korv::UI {

// Looks the rectangle up when the cached reference is empty. A failed lookup stores null, so the
// next call searches again and finds a rectangle added in the meantime.
RectTransform* UIBehaviour::GetRectTransform() const {
    if (RectTransform* rt = rect_.Get()) return rt;
    GameObject* go = GetGameObject();
    RectTransform* rt = go ? go->GetComponent<RectTransform>() : nullptr;
    rect_ = rt;
    return rt;
}

// Walks the tree depth first, a parent's behaviours before those of its children. An inactive
// behaviour is skipped, but the objects below it are still visited.
void NotifyCanvasGroupChanged(GameObject* object) {
    if (!object) return;
    for (auto* b : object->GetComponents<UIBehaviour>())
        if (b->IsActive()) b->OnCanvasGroupChanged();
    for (std::size_t i = 0; i < object->ChildCount(); ++i) NotifyCanvasGroupChanged(object->Child(i));
}

// Returns the cached list itself, not a copy. A rescan clears and refills it, so pointers to
// entries must not be kept across calls that may add or destroy components.
const std::vector<ComponentEntry>& RectTransform::Components() const {
    GameObject* go = GetGameObject();
    // The count alone misses a swap: with three components, destroying one and adding another
    // still gives three. The scan for dead references below catches that case.
    bool valid = go && entries_.size() == go->ComponentCount();
    if (valid)
        for (const ComponentEntry& e : entries_)
            if (!e.ref) {
                valid = false;
                break;
            }
    if (valid || !go) return entries_;
    entries_.clear();
    for (Component* c : go->GetComponents<Component>()) {
        ComponentEntry e;
        e.ref = c;
        e.component = c;
        // These casts give null when the component lacks the interface, so users of an entry test
        // the pointer instead of casting again.
        e.behaviour = dynamic_cast<UIBehaviour*>(c);
        e.element = dynamic_cast<ILayoutElement*>(c);
        e.controller = dynamic_cast<ILayoutController*>(c);
        e.ignorer = dynamic_cast<ILayoutIgnorer*>(c);
        e.effect = dynamic_cast<BaseMeshEffect*>(c);
        e.graphic = dynamic_cast<Graphic*>(c);
        e.canvas = dynamic_cast<Canvas*>(c);
        e.canvasGroup = dynamic_cast<CanvasGroup*>(c);
        e.mask = dynamic_cast<RectMask2D*>(c);
        e.group = dynamic_cast<ILayoutGroup*>(c) != nullptr;
        e.selfController = dynamic_cast<ILayoutSelfController*>(c) != nullptr;
        entries_.push_back(e);
    }
    return entries_;
}

const std::vector<ComponentEntry>* RectTransform::ComponentsOf(const GameObject* object) {
    if (!object) return nullptr;
    auto* rt = object->GetComponent<RectTransform>();
    return rt ? &rt->Components() : nullptr;
}

RectTransform* RectTransform::Of(GameObject* object) {
    if (!object) return nullptr;
    if (auto* rt = object->GetComponent<RectTransform>()) return rt;
    auto* rt = object->AddComponent<RectTransform>();
    rt->Refresh();
    return rt;
}

// Anchors 0 and 1 in a parent 200 wide with a size delta of -20 give 180. When both anchors
// coincide the parent's size drops out and the size delta is the size.
Vector2 RectTransform::ComputeSize(Vector2 anchorMin, Vector2 anchorMax, Vector2 sizeDelta, Vector2 parentSize) {
    return {(anchorMax.x - anchorMin.x) * parentSize.x + sizeDelta.x,
            (anchorMax.y - anchorMin.y) * parentSize.y + sizeDelta.y};
}

// The cache is keyed by the parent object, so a reparent makes it miss. The stored object pointer
// is compared and not dereferenced. A null result is looked up again each time, as the parent may
// gain a rectangle later.
RectTransform* RectTransform::ParentRect() const {
    GameObject* go = GetGameObject();
    GameObject* parent = go ? go->Parent() : nullptr;
    if (!parent) return nullptr;
    if (parent == parentObject_)
        if (RectTransform* cached = parentRect_.Get()) return cached;
    RectTransform* rt = parent->GetComponent<RectTransform>();
    parentObject_ = parent;
    parentRect_ = rt;
    return rt;
}

void RectTransform::Refresh() {
    GameObject* go = GetGameObject();
    if (!go) return;
    const RectTransform* parent = ParentRect();
    // Without a parent rectangle the anchors span nothing, so the size equals the size delta and
    // the position equals the anchored position.
    Vector2 parentSize = parent ? parent->size_ : Vector2{0, 0};
    Vector2 parentPivot = parent ? parent->pivot_ : Vector2{0.5f, 0.5f};
    // The parent's local origin is its pivot, so its lower-left corner lies at minus pivot times
    // size.
    Vector2 parentMin{-parentPivot.x * parentSize.x, -parentPivot.y * parentSize.y};
    Vector2 newSize = ComputeSize(anchorMin_, anchorMax_, sizeDelta_, parentSize);
    // The point that anchored position is measured from: the pivot's fraction of the way between
    // the anchors. In a parent 200 wide with a centred pivot, anchors 0.25 and 0.75 with pivot 0
    // give -100 + 0.25 * 200 = -50.
    Vector2 reference{parentMin.x + (anchorMin_.x + (anchorMax_.x - anchorMin_.x) * pivot_.x) * parentSize.x,
                      parentMin.y + (anchorMin_.y + (anchorMax_.y - anchorMin_.y) * pivot_.y) * parentSize.y};
    go->SetLocalPosition({reference.x + anchoredPosition_.x, reference.y + anchoredPosition_.y, z_});
    // The position is already written here. Children depend on this rectangle's size and pivot,
    // not on where it sits, so with the same size they need no refit; pivot changes are handled by
    // the setters.
    if (newSize == size_) return;
    // Has to be stored before the children are refitted, because they read it as their parent
    // size.
    size_ = newSize;
    RefreshChildren();
    const auto& entries = Components();
    // By index: a listener may add components (and so rescan the list).
    for (std::size_t i = 0; i < entries.size(); ++i) {
        UIBehaviour* b = entries[i].behaviour;
        if (b && b != this && b->IsActive()) b->OnRectTransformDimensionsChange();
    }
}

// Needs an object; callers check for one first. A child without a rectangle is passed over
// together with what lies below it.
void RectTransform::RefreshChildren() {
    GameObject* go = GetGameObject();
    for (std::size_t i = 0; i < go->ChildCount(); ++i)
        if (auto* rt = go->Child(i)->GetComponent<RectTransform>()) rt->Refresh();
}

void RectTransform::SetAnchorMin(Vector2 v) {
    if (anchorMin_ == v) return;
    anchorMin_ = v;
    Refresh();
}
void RectTransform::SetAnchorMax(Vector2 v) {
    if (anchorMax_ == v) return;
    anchorMax_ = v;
    Refresh();
}
// Changes both anchors before the refit, so listeners don't see the size of a half-applied pair.
void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
    if (anchorMin_ == min && anchorMax_ == max) return;
    anchorMin_ = min;
    anchorMax_ = max;
    Refresh();
}
// ComputeSize doesn't use the pivot, so Refresh usually returns before it reaches the children;
// hence the separate call after it.
void RectTransform::SetPivot(Vector2 v) {
    if (pivot_ == v) return;
    pivot_ = v;
    Refresh();
    // Children hang from the pivot, so they move even when the size stays.
    if (GetGameObject()) RefreshChildren();
}
void RectTransform::SetAnchoredPosition(Vector2 v) {
    if (anchoredPosition_ == v) return;
    anchoredPosition_ = v;
    Refresh();
}
void RectTransform::SetAnchoredPosition3D(Vector3 v) {
    if (anchoredPosition_ == v.XY() && z_ == v.z) return;
    anchoredPosition_ = v.XY();
    z_ = v.z;
    Refresh();
}
void RectTransform::SetSizeDelta(Vector2 v) {
    if (sizeDelta_ == v) return;
    sizeDelta_ = v;
    Refresh();
}
void RectTransform::Set(Vector2 anchorMin, Vector2 anchorMax, Vector2 pivot, Vector2 anchoredPosition,
                        Vector2 sizeDelta) {
    // Compared before the fields are overwritten, as Refresh can't tell that the pivot moved.
    bool pivotChanged = pivot_ != pivot;
    anchorMin_ = anchorMin;
    anchorMax_ = anchorMax;
    pivot_ = pivot;
    anchoredPosition_ = anchoredPosition;
    sizeDelta_ = sizeDelta;
    Refresh();
    if (pivotChanged && GetGameObject()) RefreshChildren();
}

// The span between the anchors cancels out, so the parent isn't needed. Anchored position 10, size
// delta 40 and pivot 0.5 give a minimum of -10 and a maximum of 30.
Vector2 RectTransform::OffsetMin() const {
    return {anchoredPosition_.x - sizeDelta_.x * pivot_.x, anchoredPosition_.y - sizeDelta_.y * pivot_.y};
}
Vector2 RectTransform::OffsetMax() const {
    return {anchoredPosition_.x + sizeDelta_.x * (1 - pivot_.x), anchoredPosition_.y + sizeDelta_.y * (1 - pivot_.y)};
}
// Moves the lower-left corner and leaves OffsetMax where it was. From offsets -10 and 30 with
// pivot 0.5, setting 0 shrinks the size delta from 40 to 30 and moves the anchored position from
// 10 to 15, which still gives 30 for the maximum.
void RectTransform::SetOffsetMin(Vector2 v) {
    Vector2 offset = v - OffsetMin();
    sizeDelta_ -= offset;
    anchoredPosition_ += Vector2{offset.x * (1 - pivot_.x), offset.y * (1 - pivot_.y)};
    Refresh();
}
// The mirror case: the upper-right corner moves and OffsetMin stays, so the position shifts by the
// pivot's share of the growth.
void RectTransform::SetOffsetMax(Vector2 v) {
    Vector2 offset = v - OffsetMax();
    sizeDelta_ += offset;
    anchoredPosition_ += Vector2{offset.x * pivot_.x, offset.y * pivot_.y};
    Refresh();
}
// Offsets are signed, so a right inset of 10 is passed as -10. Left 10 and right -10 give a size
// delta of -20, or 180 in a parent 200 wide. The pivot is kept.
void RectTransform::Stretch(Vector2 offsetMin, Vector2 offsetMax) {
    anchorMin_ = {0, 0};
    anchorMax_ = {1, 1};
    // With anchors at the corners: size delta = offsetMax - offsetMin.
    sizeDelta_ = offsetMax - offsetMin;
    anchoredPosition_ = {offsetMin.x + sizeDelta_.x * pivot_.x, offsetMin.y + sizeDelta_.y * pivot_.y};
    Refresh();
}

RectF RectTransform::Rect() const {
    return {-pivot_.x * size_.x, -pivot_.y * size_.y, size_.x, size_.y};
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    int a = static_cast<int>(axis);
    const RectTransform* parent = ParentRect();
    Vector2 parentSize = parent ? parent->size_ : Vector2{0, 0};
    Vector2 delta = sizeDelta_;
    // ComputeSize solved for the size delta: 150 wanted in a parent 200 wide with anchors 0 and 1
    // gives -50. The UI:: prefix is needed because the member Set hides the free function.
    UI::Set(delta, a, size - Get(parentSize, a) * (Get(anchorMax_, a) - Get(anchorMin_, a)));
    SetSizeDelta(delta);
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
    int axis = (edge == Edge::Top || edge == Edge::Bottom) ? 1 : 0;
    bool end = edge == Edge::Top || edge == Edge::Right;
    float anchor = end ? 1.0f : 0.0f;
    // With both anchors on one point the parent's size no longer counts, so the size delta below
    // is the size itself.
    UI::Set(anchorMin_, axis, anchor);
    UI::Set(anchorMax_, axis, anchor);
    UI::Set(sizeDelta_, axis, size);
    float p = Get(pivot_, axis);
    // Measures from the edge to the pivot. Right edge, inset 10, size 50, pivot 0.5 gives -10 - 25
    // = -35, which puts the right side at -10. Top and right count inwards as negative.
    UI::Set(anchoredPosition_, axis, end ? -inset - size * (1 - p) : inset + size * p);
    Refresh();
}

void RectTransform::GetLocalCorners(Vector3 corners[4]) const {
    RectF r = Rect();
    corners[0] = {r.x, r.y, 0};
    corners[1] = {r.x, r.YMax(), 0};
    corners[2] = {r.XMax(), r.YMax(), 0};
    corners[3] = {r.XMax(), r.y, 0};
}

// Without an object the corners stay in local space.
void RectTransform::GetWorldCorners(Vector3 corners[4]) const {
    GetLocalCorners(corners);
    GameObject* go = GetGameObject();
    if (!go) return;
    for (int i = 0; i < 4; ++i) corners[i] = go->TransformPoint(corners[i]);
}

RectF RectTransform::WorldRect() const {
    Vector3 c[4];
    GetWorldCorners(c);
    // Rotation or negative scale can put any corner at an extreme, so all four are compared.
    float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
    for (int i = 1; i < 4; ++i) {
        x0 = std::min(x0, c[i].x);
        x1 = std::max(x1, c[i].x);
        y0 = std::min(y0, c[i].y);
        y1 = std::max(y1, c[i].y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

void RectTransform::SetLocalPosition(Vector3 local) {
    GameObject* go = GetGameObject();
    if (!go) return;
    Vector3 current = go->LocalPosition();
    // Local position is the anchor reference plus the anchored position, so both shift by the same
    // amount: from 20 to 50 adds 30. Refresh then writes the position from the new value.
    anchoredPosition_ += Vector2{local.x - current.x, local.y - current.y};
    z_ = local.z;
    Refresh();
}

void RectTransform::SetWorldPosition(Vector3 world) {
    GameObject* go = GetGameObject();
    if (!go) return;
    GameObject* parent = go->Parent();
    SetLocalPosition(parent ? parent->InverseTransformPoint(world) : world);
}

// The order matters: the layout is marked under the old parent and again under the new one, and
// listeners are told after the refit, so they read the final rectangle.
void RectTransform::SetParent(GameObject* parent, bool worldPositionStays) {
    GameObject* go = GetGameObject();
    if (!go || go->Parent() == parent) return;
    GameObject* oldParent = go->Parent();
    // Read before the move, since the world position changes with the parent.
    Vector3 world = go->WorldPosition();
    LayoutRebuilder::MarkLayoutForRebuild(this);
    go->SetParent(parent, false);
    // Must come before SetWorldPosition, which works from the difference to the current local
    // position under the new parent.
    Refresh();
    if (worldPositionStays) SetWorldPosition(world);
    for (GameObject* p : {oldParent, parent}) {
        if (!p) continue;
        for (auto* b : p->GetComponents<UIBehaviour>())
            if (b->IsActive()) b->OnTransformChildrenChanged();
    }
    std::vector<UIBehaviour*> moved = go->GetComponentsInChildren<UIBehaviour>(true);
    for (auto* b : moved)
        if (b->IsActive()) b->OnTransformParentChanged();
    LayoutRebuilder::MarkLayoutForRebuild(this);
}

void RectTransform::SetParent(RectTransform* parent, bool worldPositionStays) {
    SetParent(parent ? parent->GetGameObject() : nullptr, worldPositionStays);
}

void RectTransform::OnEnable() {
    Refresh();
    LayoutRebuilder::MarkLayoutForRebuild(this);
}

void RectTransform::OnDisable() { LayoutRebuilder::MarkLayoutForRebuild(this); }

// Keeps one entry per driver and merges its flags. The driver pointer serves as a key and is not
// dereferenced.
void RectTransform::AddDriven(const void* driver, std::uint32_t properties) {
    for (auto& d : drivers_) {
        if (d.first == driver) {
            d.second |= properties;
            return;
        }
    }
    drivers_.emplace_back(driver, properties);
}

void RectTransform::ClearDriven(const void* driver) {
    std::erase_if(drivers_, [driver](const auto& d) { return d.first == driver; });
}

// A property counts as driven while at least one driver claims it. If one driver holds X and
// another X and Y, clearing the second leaves X.
std::uint32_t RectTransform::Driven() const {
    std::uint32_t all = 0;
    for (const auto& d : drivers_) all |= d.second;
    return all;
}

bool RectTransformUtility::ScreenPointToWorldPointInRectangle(const RectTransform& rect, Vector2 screen,
                                                              Vector3& world) {
    GameObject* go = rect.GetGameObject();
    if (!go) return false;
    // The plane is the one of constant z through the object's position; its rotation is not
    // considered.
    float planeZ = go->WorldPosition().z;
    Canvas* canvas = go->GetComponentInParent<Canvas>();
    Canvas* root = canvas ? canvas->RootCanvas() : nullptr;
    // In overlay mode, or without a canvas, screen pixels are taken directly as world x and y, and
    // no camera is needed.
    if (!root || root->GetRenderMode() == RenderMode::ScreenSpaceOverlay) {
        world = {screen.x, screen.y, planeZ};
        return true;
    }
    Camera* camera = root->WorldCamera() ? root->WorldCamera() : Camera::Main();
    if (!camera) return false;
    Ray ray = camera->ScreenPointToRay(screen);
    return ray.IntersectPlaneZ(planeZ, world);
}

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screen,
                                                              Vector2& local) {
    Vector3 world;
    if (!ScreenPointToWorldPointInRectangle(rect, screen, world)) return false;
    // The call above returns true only when the rectangle has an object, so it needs no further
    // check here.
    local = rect.GetGameObject()->InverseTransformPoint(world).XY();
    return true;
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screen) {
    Vector2 local;
    if (!ScreenPointToLocalPointInRectangle(rect, screen, local)) return false;
    RectF r = rect.Rect();
    // Edges count as inside, so a point on the border shared by two rectangles hits both.
    return local.x >= r.x && local.x <= r.XMax() && local.y >= r.y && local.y <= r.YMax();
}

}  // namespace Korv::UI
