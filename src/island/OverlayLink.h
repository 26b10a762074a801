#pragma once
// Added by the overlay manager to an object that has overlays: it owns the
// container that holds them under the overlay canvas, keeps the container on
// the object's on-screen bounds, shows and hides it with the object and
// destroys it with the object.
#include "engine/Component.h"
#include "engine/WeakRef.h"

namespace Korv {

class Collider2D;
class GameObject;
class Renderer;

class OverlayLink : public Component {
public:
    void Initialize(GameObject* overlayParent) { SetOverlayParent(overlayParent); }
    GameObject* OverlayParent() const { return _overlayParent.Get(); }
    void SetOverlayParent(GameObject* overlayParent);

    // Looked up on first use, and again while none is found.
    Renderer* CachedRenderer();
    Collider2D* CachedCollider();

    // Puts the container on the centre of the object's bounds, sized to them.
    void UpdatePosition();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    WeakRef<Renderer> _renderer;
    WeakRef<Collider2D> _collider;
    WeakRef<GameObject> _overlayParent;
};

}  // namespace Korv
