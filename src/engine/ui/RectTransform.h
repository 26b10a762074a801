#pragma once
// The rectangle of a UI object inside its parent's rectangle. Anchors are
// normalised points of the parent rectangle; the pivot is the normalised
// point of this rectangle that sits at its position; the size delta is how
// much larger the rectangle is than the span between its anchors. The
// rectangle writes its object's local position, so everything that draws or
// hit-tests in world space (renderers, cameras, colliders) sees it.
//
// Reparent UI objects with RectTransform::SetParent: it refits the rectangle
// to its new parent and tells the layout about the move.
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/math/Vector.h"
#include "engine/render/Sprite.h"
#include "engine/ui/UIBehaviour.h"

namespace Korv::UI {

class ILayoutElement;
class ILayoutController;
class ILayoutIgnorer;
class BaseMeshEffect;
class Graphic;
class Canvas;
class CanvasGroup;
class RectMask2D;

// A component of a UI object with the interfaces the toolkit asks for,
// found once (a cast per interface) instead of on every query.
struct ComponentEntry {
    WeakRef<Component> ref;
    Component* component = nullptr;
    UIBehaviour* behaviour = nullptr;
    ILayoutElement* element = nullptr;
    ILayoutController* controller = nullptr;
    ILayoutIgnorer* ignorer = nullptr;
    BaseMeshEffect* effect = nullptr;
    Graphic* graphic = nullptr;
    Canvas* canvas = nullptr;
    CanvasGroup* canvasGroup = nullptr;
    RectMask2D* mask = nullptr;
    bool group = false;           // an ILayoutGroup
    bool selfController = false;  // an ILayoutSelfController
    bool Active() const { return component->IsActiveAndEnabled(); }
};

enum class Axis { Horizontal = 0, Vertical = 1 };
enum class Edge { Left, Right, Top, Bottom };

// Properties a layout controller sets, so that nothing else should.
enum DrivenProperties : std::uint32_t {
    DrivenNone = 0,
    DrivenAnchoredPositionX = 1u << 0,
    DrivenAnchoredPositionY = 1u << 1,
    DrivenAnchorMinX = 1u << 2,
    DrivenAnchorMinY = 1u << 3,
    DrivenAnchorMaxX = 1u << 4,
    DrivenAnchorMaxY = 1u << 5,
    DrivenSizeDeltaX = 1u << 6,
    DrivenSizeDeltaY = 1u << 7,
    DrivenPivotX = 1u << 8,
    DrivenPivotY = 1u << 9,
    DrivenAnchors = DrivenAnchorMinX | DrivenAnchorMinY | DrivenAnchorMaxX | DrivenAnchorMaxY,
    DrivenAnchoredPosition = DrivenAnchoredPositionX | DrivenAnchoredPositionY,
    DrivenSizeDelta = DrivenSizeDeltaX | DrivenSizeDeltaY,
};

inline float Get(Vector2 v, int axis) { return axis == 0 ? v.x : v.y; }
inline void Set(Vector2& v, int axis, float value) { (axis == 0 ? v.x : v.y) = value; }

class RectTransform final : public UIBehaviour {
public:
    // The object's rectangle, added (and fitted to its parent) when missing.
    static RectTransform* Of(GameObject* object);

    Vector2 AnchorMin() const { return anchorMin_; }
    Vector2 AnchorMax() const { return anchorMax_; }
    Vector2 Pivot() const { return pivot_; }
    Vector2 AnchoredPosition() const { return anchoredPosition_; }
    Vector3 AnchoredPosition3D() const { return {anchoredPosition_.x, anchoredPosition_.y, z_}; }
    Vector2 SizeDelta() const { return sizeDelta_; }
    void SetAnchorMin(Vector2 v);
    void SetAnchorMax(Vector2 v);
    void SetAnchors(Vector2 min, Vector2 max);
    void SetPivot(Vector2 v);
    void SetAnchoredPosition(Vector2 v);
    void SetAnchoredPosition3D(Vector3 v);
    void SetSizeDelta(Vector2 v);
    // Several properties at once, with a single refit.
    void Set(Vector2 anchorMin, Vector2 anchorMax, Vector2 pivot, Vector2 anchoredPosition, Vector2 sizeDelta);

    // Distances of the lower-left and upper-right corners from their anchors.
    Vector2 OffsetMin() const;
    Vector2 OffsetMax() const;
    void SetOffsetMin(Vector2 v);
    void SetOffsetMax(Vector2 v);
    // Stretches over the parent with the given insets (left, bottom) and (right, top).
    void Stretch(Vector2 offsetMin = {0, 0}, Vector2 offsetMax = {0, 0});

    // The rectangle in its own local space (the pivot at the origin).
    RectF Rect() const;
    Vector2 Size() const { return size_; }
    float Width() const { return size_.x; }
    float Height() const { return size_.y; }

    // Resizes along one axis keeping the anchors (and the pivot in place).
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    // Anchors the rectangle to one parent edge, `inset` away from it.
    void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);

    // Corners bottom-left, top-left, top-right, bottom-right.
    void GetLocalCorners(Vector3 corners[4]) const;
    void GetWorldCorners(Vector3 corners[4]) const;
    // Axis-aligned world box of the corners.
    RectF WorldRect() const;

    // Moves the rectangle by changing its anchored position.
    void SetLocalPosition(Vector3 local);
    void SetWorldPosition(Vector3 world);

    RectTransform* ParentRect() const;
    void SetParent(RectTransform* parent, bool worldPositionStays = false);
    void SetParent(GameObject* parent, bool worldPositionStays = false);

    // Driven properties: what layout controllers set.
    void AddDriven(const void* driver, std::uint32_t properties);
    void ClearDriven(const void* driver);
    std::uint32_t Driven() const;

    // Recomputes the position and size from the parent, and tells children
    // and listeners when the size changed. Setters do this themselves.
    void Refresh();

    // The object's components in order, with their UI interfaces. Rescanned
    // whenever a component was added or destroyed since the last call.
    const std::vector<ComponentEntry>& Components() const;
    // The entries of an object's rectangle, or null when it has none.
    static const std::vector<ComponentEntry>* ComponentsOf(const GameObject* object);

    // (anchorMax - anchorMin) x parent size + size delta.
    static Vector2 ComputeSize(Vector2 anchorMin, Vector2 anchorMax, Vector2 sizeDelta, Vector2 parentSize);

protected:
    void Awake() override { Refresh(); }
    void OnEnable() override;
    void OnDisable() override;

private:
    void RefreshChildren();

    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    Vector2 anchoredPosition_{0, 0};
    float z_ = 0;
    Vector2 sizeDelta_{100, 100};
    Vector2 size_{100, 100};
    std::vector<std::pair<const void*, std::uint32_t>> drivers_;
    mutable std::vector<ComponentEntry> entries_;
    mutable GameObject* parentObject_ = nullptr;
    mutable WeakRef<RectTransform> parentRect_;
};

// Conversions between screen pixels (origin bottom-left) and rectangles.
class RectTransformUtility {
public:
    // The point in the rectangle's local space under a screen point; false
    // when the screen point does not reach the rectangle's plane.
    static bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screen, Vector2& local);
    static bool RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screen);
    // World point of the rectangle's plane under a screen point.
    static bool ScreenPointToWorldPointInRectangle(const RectTransform& rect, Vector2 screen, Vector3& world);
};

}  // namespace Korv::UI
