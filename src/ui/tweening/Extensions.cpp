/*
 * Changes one coordinate or the alpha of a value that the engine exposes only as a whole here, by
 * a read, a replacement and a write. Position setters for scene objects end in SetLocalPosition or
 * SetPosition, which pick the rectangle or the plain transform as the place to write. Scale and
 * angles go straight to the scene object, and anchored position and size delta straight to the
 * rectangle. No state is kept between calls, so setters for different axes can be used on the same
 * object in turn.
 */
#include "ui/tweening/Extensions.h"

#include "engine/render/Renderer.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Tweening::Extensions {

using Korv::GameObject;
using Korv::Vector3;
using Korv::UI::RectTransform;

void Extensions::SetLocalPosition(GameObject& transform, Vector3 local) {
    // The rectangle is looked up on each call, so callers need not know whether the object belongs
    // to the UI.
    if (auto* rect = transform.GetComponent<RectTransform>())
        rect->SetLocalPosition(local);
    else
        transform.SetLocalPosition(local);
}

void Extensions::SetPosition(GameObject& transform, Vector3 world) {
    // Same choice as for local positions, but in world space.
    if (auto* rect = transform.GetComponent<RectTransform>())
        rect->SetWorldPosition(world);
    else
        transform.SetWorldPosition(world);
}

Vector3 Extensions::LocalEulerAngles(const GameObject& transform) { return transform.LocalEulerAngles(); }

void Extensions::SetLocalEulerAngles(GameObject& transform, Vector3 angles) { transform.SetLocalEulerAngles(angles); }

void Extensions::UpdateAnchoredPositionX(RectTransform& rect, float x) {
    // The 3D form is read and written so that z survives a change of x.
    Vector3 p = rect.AnchoredPosition3D();
    p.x = x;
    rect.SetAnchoredPosition3D(p);
}

void Extensions::UpdateAnchoredPositionY(RectTransform& rect, float y) {
    Vector3 p = rect.AnchoredPosition3D();
    p.y = y;
    rect.SetAnchoredPosition3D(p);
}

void Extensions::UpdateAnchoredPositionZ(RectTransform& rect, float z) {
    Vector3 p = rect.AnchoredPosition3D();
    p.z = z;
    rect.SetAnchoredPosition3D(p);
}

void Extensions::UpdateLocalPositionX(GameObject& transform, float x) {
    Vector3 p = transform.LocalPosition();
    p.x = x;
    // Goes through the shared setter rather than the transform, so a UI object's anchored position
    // follows. From (3, 4, 0), an x of 7 writes (7, 4, 0).
    SetLocalPosition(transform, p);
}

void Extensions::UpdateLocalPositionY(GameObject& transform, float y) {
    Vector3 p = transform.LocalPosition();
    p.y = y;
    SetLocalPosition(transform, p);
}

void Extensions::UpdatePositionX(GameObject& transform, float x) {
    // Reads in world space because the write is in world space; mixing in the local position would
    // shift an object under a moved parent.
    Vector3 p = transform.WorldPosition();
    p.x = x;
    SetPosition(transform, p);
}

void Extensions::UpdatePositionY(GameObject& transform, float y) {
    Vector3 p = transform.WorldPosition();
    p.y = y;
    SetPosition(transform, p);
}

void Extensions::UpdatePositionZ(GameObject& transform, float z) {
    Vector3 p = transform.WorldPosition();
    p.z = z;
    SetPosition(transform, p);
}

void Extensions::UpdateLocalScaleX(GameObject& transform, float x) {
    // Scale has no rectangle counterpart here, so UI and other objects take the same path.
    Vector3 s = transform.LocalScale();
    s.x = x;
    transform.SetLocalScale(s);
}

void Extensions::UpdateLocalScaleY(GameObject& transform, float y) {
    Vector3 s = transform.LocalScale();
    s.y = y;
    transform.SetLocalScale(s);
}

void Extensions::UpdateLocalScaleZ(GameObject& transform, float z) {
    Vector3 s = transform.LocalScale();
    s.z = z;
    transform.SetLocalScale(s);
}

void Extensions::UpdateLocalEulerAnglesX(GameObject& transform, float x) {
    Vector3 a = LocalEulerAngles(transform);
    a.x = x;
    SetLocalEulerAngles(transform, a);
}

void Extensions::UpdateLocalEulerAnglesY(GameObject& transform, float y) {
    Vector3 a = LocalEulerAngles(transform);
    a.y = y;
    SetLocalEulerAngles(transform, a);
}

void Extensions::UpdateLocalEulerAnglesZ(GameObject& transform, float z) {
    // This is the axis that turns the object on screen; x and y are written back as they were
    // read.
    Vector3 a = LocalEulerAngles(transform);
    a.z = z;
    SetLocalEulerAngles(transform, a);
}

void Extensions::UpdateSizeDeltaX(RectTransform& rect, float x) {
    // This is the size delta, which equals the rectangle's real width only when its anchors
    // coincide horizontally.
    Korv::Vector2 s = rect.SizeDelta();
    s.x = x;
    rect.SetSizeDelta(s);
}

void Extensions::UpdateSizeDeltaY(RectTransform& rect, float y) {
    Korv::Vector2 s = rect.SizeDelta();
    s.y = y;
    rect.SetSizeDelta(s);
}

void Extensions::UpdateColorAlpha(Korv::UI::Image& image, float a) { image.SetColor(image.GetColor().WithAlpha(a)); }

void Extensions::UpdateColorAlpha(Korv::UI::Outline& effect, float a) {
    // The cast selects the Shadow overload. Without it the call would resolve to this same Outline
    // overload and recurse without end.
    UpdateColorAlpha(static_cast<Korv::UI::Shadow&>(effect), a);
}

void Extensions::UpdateColorAlpha(Korv::UI::Shadow& effect, float a) {
    // Changes the effect's own colour, not that of the graphic it decorates.
    effect.SetEffectColor(effect.EffectColor().WithAlpha(a));
}

void Extensions::UpdateColorAlpha(Korv::SpriteRenderer& renderer, float a) {
    renderer.SetColor(renderer.GetColor().WithAlpha(a));
}

void Extensions::UpdateColorAlpha(Korv::UI::Text& text, float a) { text.SetColor(text.GetColor().WithAlpha(a)); }

}  // namespace Tweening::Extensions
