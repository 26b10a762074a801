/*
 * Moves and resizes UI rectangles from a curve output. The anchored and size tracks blend between
 * two stored values, while the position tracks hold a reference to another rectangle in _to and
 * look up its world position at every step. In both groups ResetDynamicFromValue stores the start
 * in the same space that the update writes. Single-axis tracks write through the extension
 * setters, so the other axes keep the values they have at that moment. A null target, or a null
 * end rectangle, makes the step do nothing.
 */
#include "ui/tweening/RectTransformTweenerTracks.h"

#include "ui/tweening/Extensions.h"
#include "ui/tweening/Interpolation.h"

namespace Tweening {

using Ext = Extensions::Extensions;

void AnchoredPositionTweenerTrack::UpdateComponentValue(float evaluatedTime) {
    Korv::UI::RectTransform* c = _component.Get();
    if (!c) return;
    // Both axes share one output, so the path between the ends is a straight line.
    c->SetAnchoredPosition(LerpUnclamped(_from, _to, evaluatedTime));
}

void AnchoredPositionTweenerTrack::ResetDynamicFromValue() {
    Korv::UI::RectTransform* c = _component.Get();
    if (!c) return;
    _from = c->AnchoredPosition();
}

void AnchoredPositionXTweenerTrack::UpdateComponentValue(float evaluatedTime) {
    Korv::UI::RectTransform* c = _component.Get();
    if (!c) return;
    // Only x is replaced, so a y track with another curve can run on the same rectangle and give a
    // curved path.
    Ext::UpdateAnchoredPositionX(*c, LerpUnclamped(_from, _to, evaluatedTime));
}

void AnchoredPositionXTweenerTrack::ResetDynamicFromValue() {
    Korv::UI::RectTransform* c = _component.Get();
    if (!c) return;
    _from = c->AnchoredPosition().x;
}

void AnchoredPositionYTweenerTrack::UpdateComponentValue(float evaluatedTime) {
    Korv::UI::RectTransform* c = _component.Get();
    if (!c) return;
    Ext::UpdateAnchoredPositionY(*c, LerpUnclamped(_from, _to, evaluatedTime));
}

void AnchoredPositionYTweenerTrack::ResetDynamicFromValue() {
    Korv::UI::RectTransform* c = _component.Get();
    if (!c) return;
    _from = c->AnchoredPosition().y;
}

void AnchoredPositionZTweenerTrack::UpdateComponentValue(float evaluatedTime) {
    Korv::UI::RectTransform* c = _component.Get();
    if (!c) return;
    Ext::UpdateAnchoredPositionZ(*c, LerpUnclamped(_from, _to, evaluatedTime));
}

void AnchoredPositionZTweenerTrack::ResetDynamicFromValue() {
    Korv::UI::RectTransform* c = _component.Get();
    if (!c) return;
    // The z exists only in the 3D form; the x and y tracks can read the 2D one.
    _from = c->AnchoredPosition3D().z;
}

void RectTransformAnchoredPositionTweenerTrack::UpdateComponentValue(float evaluatedTime) {
    Korv::UI::RectTransform* c = _component.Get();
    if (!c) return;
    // The ends are 3D but z is dropped before the write, so a z set in _to has no effect.
    c->SetAnchoredPosition(LerpUnclamped(_from, _to, evaluatedTime).XY());
}

void RectTransformAnchoredPositionTweenerTrack::ResetDynamicFromValue() {
    Korv::UI::RectTransform* c = _component.Get();
    if (!c) return;
    // The zero only fills the third component; the update discards it.
    _from = Korv::Vector3(c->AnchoredPosition(), 0.0f);
}

void RectTransformHeightTweenerTrack::UpdateComponentValue(float evaluatedTime) {
    Korv::UI::RectTransform* c = _component.Get();
    if (!c) return;
    // With vertically coincident anchors, a size delta of 100 and an end of 200, an output of 0.5
    // sets a height of 150.
    c->SetSizeWithCurrentAnchors(Korv::UI::Axis::Vertical, LerpUnclamped(_from, _to, evaluatedTime));
}

void RectTransformHeightTweenerTrack::ResetDynamicFromValue() {
    Korv::UI::RectTransform* c = _component.Get();
    if (!c) return;
    _from = c->SizeDelta().y;
}

void RectTransformWidthTweenerTrack::UpdateComponentValue(float evaluatedTime) {
    Korv::UI::RectTransform* c = _component.Get();
    if (!c) return;
    c->SetSizeWithCurrentAnchors(Korv::UI::Axis::Horizontal, LerpUnclamped(_from, _to, evaluatedTime));
}

void RectTransformWidthTweenerTrack::ResetDynamicFromValue() {
    Korv::UI::RectTransform* c = _component.Get();
    if (!c) return;
    // With anchors apart, the size delta is the difference from the anchored span, not the width
    // itself.
    _from = c->SizeDelta().x;
}

void RectTransformPositionTweenerTrack::UpdateComponentValue(float evaluatedTime) {
    Korv::UI::RectTransform* c = _component.Get();
    if (!c) return;
    Korv::UI::RectTransform* target = _to.Get();
    // If the end rectangle goes away midway, this one stays where the last step put it.
    if (!target) return;
    // The start stays fixed while the end may move. With the start x at 0 and the target at 10, an
    // output of 0.5 gives 5; if the target is at 20 by output 0.75, the result is 15.
    c->SetWorldPosition(LerpUnclamped(_from, target->GetGameObject()->WorldPosition(), evaluatedTime));
}

void RectTransformPositionTweenerTrack::ResetDynamicFromValue() {
    Korv::UI::RectTransform* c = _component.Get();
    if (!c) return;
    // World space, to match the target's position; the two rectangles may have different parents.
    _from = c->GetGameObject()->WorldPosition();
}

void RectTransformPositionXTweenerTrack::UpdateComponentValue(float evaluatedTime) {
    Korv::UI::RectTransform* c = _component.Get();
    if (!c) return;
    Korv::UI::RectTransform* target = _to.Get();
    if (!target) return;
    const float end = target->GetGameObject()->WorldPosition().x;
    // The setter finds the rectangle on this object and writes through it, keeping the present
    // world y and z.
    Ext::UpdatePositionX(*c->GetGameObject(), LerpUnclamped(_from, end, evaluatedTime));
}

void RectTransformPositionXTweenerTrack::ResetDynamicFromValue() {
    Korv::UI::RectTransform* c = _component.Get();
    if (!c) return;
    _from = c->GetGameObject()->WorldPosition().x;
}

void RectTransformPositionYTweenerTrack::UpdateComponentValue(float evaluatedTime) {
    Korv::UI::RectTransform* c = _component.Get();
    if (!c) return;
    Korv::UI::RectTransform* target = _to.Get();
    if (!target) return;
    const float end = target->GetGameObject()->WorldPosition().y;
    // Sideways movement of the target is ignored, since only its y is read.
    Ext::UpdatePositionY(*c->GetGameObject(), LerpUnclamped(_from, end, evaluatedTime));
}

void RectTransformPositionYTweenerTrack::ResetDynamicFromValue() {
    Korv::UI::RectTransform* c = _component.Get();
    if (!c) return;
    _from = c->GetGameObject()->WorldPosition().y;
}

void RectTransformPositionZTweenerTrack::UpdateComponentValue(float evaluatedTime) {
    Korv::UI::RectTransform* c = _component.Get();
    if (!c) return;
    Korv::UI::RectTransform* target = _to.Get();
    if (!target) return;
    const float end = target->GetGameObject()->WorldPosition().z;
    // Changes depth alone; the place in x and y stays with whatever else moves the rectangle.
    Ext::UpdatePositionZ(*c->GetGameObject(), LerpUnclamped(_from, end, evaluatedTime));
}

void RectTransformPositionZTweenerTrack::ResetDynamicFromValue() {
    Korv::UI::RectTransform* c = _component.Get();
    if (!c) return;
    // Taken from the world position, not the anchored z, because the update blends towards a world
    // z.
    _from = c->GetGameObject()->WorldPosition().z;
}

}  // namespace Tweening
