/*
 * Computes one uniform scale that keeps an object inside its parent's rectangle and writes it to
 * the object's local scale. ReachOf measures how far the object and its direct children extend;
 * Fit uses that reach when one was set, and otherwise half the object's own width.
 */
#include "ui/FitToParentWidth.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace Korv {

FitToParentWidth::Reach FitToParentWidth::ReachOf(GameObject* object) {
    Reach reach;
    auto add = [&reach](Vector2 at, const RectF& r) {
        reach.side = std::max({reach.side, std::abs(at.x + r.x), std::abs(at.x + r.XMax())});
        reach.above = std::max(reach.above, at.y + r.YMax());
        // Downward reach is kept as a positive number, hence the negation of the lower edge.
        reach.below = std::max(reach.below, -(at.y + r.y));
    };
    add({0, 0}, UI::RectTransform::Of(object)->Rect());
    for (GameObject* child : object->Children()) {
        const Vector3 at = child->LocalPosition();
        add({at.x, at.y}, UI::RectTransform::Of(child)->Rect());
    }
    return reach;
}

void FitToParentWidth::Fit() {
    GameObject* object = GetGameObject();
    UI::RectTransform* rect = object ? UI::RectTransform::Of(object) : nullptr;
    UI::RectTransform* area = rect ? rect->ParentRect() : nullptr;
    if (!area) return;
    const RectF room = area->Rect();
    const Vector2 at = rect->AnchoredPosition();
    const float side = _reach ? _reach->side : rect->SizeDelta().x / 2;
    if (room.width <= 0 || side <= 0) return;
    // An offset to either side costs the same room: half of 720, less margin 8 and offset 0, over
    // a reach of 400 gives 0.88.
    float scale = (room.width / 2 - _margin - std::abs(at.x)) / side;
    if (_reach && room.height > 0) {
        if (_reach->above > 0) scale = std::min(scale, (room.height / 2 - _margin - at.y) / _reach->above);
        if (_reach->below > 0) scale = std::min(scale, (room.height / 2 - _margin + at.y) / _reach->below);
    }
    // The lower bound keeps the scale positive even when margin and offset use up all the room.
    scale = std::clamp(scale, 0.1f, 1.0f);
    if (std::abs(object->LocalScale().x - scale) > 1e-4f) object->SetLocalScale({scale, scale, 1});
}

}  // namespace Korv
