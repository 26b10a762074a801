/*
 * Ties an overlay container to the object this component sits on. Enabling and disabling the
 * component switch the container's active state, and a late update moves and resizes it after the
 * object's transform has changed. The container, renderer and collider are held weakly, so each
 * use checks that they still exist.
 */
#include "island/OverlayLink.h"

#include "core/Log.h"
#include "engine/GameObject.h"
#include "engine/input/Collider2D.h"
#include "engine/render/Renderer.h"
#include "engine/ui/RectTransform.h"

namespace Korv {

void OverlayLink::SetOverlayParent(GameObject* overlayParent) {
    _overlayParent = overlayParent ? overlayParent->Weak() : WeakRef<GameObject>();
}

Renderer* OverlayLink::CachedRenderer() {
    if (!_renderer.Get()) {
        if (auto* renderer = GetGameObject()->GetComponent<Renderer>()) _renderer = renderer;
    }
    return _renderer.Get();
}

Collider2D* OverlayLink::CachedCollider() {
    if (!_collider.Get()) {
        if (auto* collider = GetGameObject()->GetComponent<Collider2D>()) _collider = collider;
    }
    return _collider.Get();
}

void OverlayLink::UpdatePosition() {
    GameObject* parent = _overlayParent.Get();
    if (!parent) return;
    RectF bounds;
    Renderer* renderer = CachedRenderer();
    // The renderer's bounds come first; the collider serves when there is no renderer or it can
    // give no bounds.
    if (!renderer || !renderer->GetWorldBounds(bounds)) {
        Collider2D* collider = CachedCollider();
        if (!collider) {
            Log::Error("Cannot update the overlay position of '" + GetGameObject()->Name() +
                       "': the linked object has neither a renderer nor a collider.");
            return;
        }
        bounds = collider->Bounds();
    }
    auto* rect = parent->GetComponent<UI::RectTransform>();
    // Bounds at x 2, y 1 with width 4 and height 2 give the centre (4, 2).
    const Vector3 centre{bounds.x + bounds.width * 0.5f, bounds.y + bounds.height * 0.5f, 0.0f};
    if (rect) {
        rect->SetWorldPosition(centre);
        rect->SetSizeWithCurrentAnchors(UI::Axis::Horizontal, bounds.width);
        rect->SetSizeWithCurrentAnchors(UI::Axis::Vertical, bounds.height);
    } else {
        // A container without a rectangle is only moved, since it has no size to set.
        parent->SetWorldPosition(centre);
    }
}

void OverlayLink::OnEnable() {
    GameObject* parent = _overlayParent.Get();
    if (parent && !parent->ActiveSelf()) parent->SetActive(true);
    UpdatePosition();
}

void OverlayLink::OnDisable() {
    GameObject* parent = _overlayParent.Get();
    if (parent && parent->ActiveSelf()) parent->SetActive(false);
}

void OverlayLink::LateUpdate() {
    GameObject* object = GetGameObject();
    if (!object->TransformHasChanged()) return;
    UpdatePosition();
    // Cleared only after the update; left set, it would make each later frame repeat the work.
    object->SetTransformHasChanged(false);
}

void OverlayLink::OnDestroy() { GameObject::Destroy(_overlayParent.Get()); }

}  // namespace Korv
