/*
 * Drives the position, rotation and scale of scene objects from curve outputs, either as a whole
 * vector or one axis at a time. Every write blends _from and _to and hands the result to the
 * object; every dynamic reset reads the same property back into _from, in the same space as the
 * write, so the first blended value matches what the object already shows. Both do nothing once
 * the weakly held object is gone. The function at the end assembles a scale track and a tweener on
 * one object and leaves starting it to the caller.
 */
#include "ui/tweening/TransformTweenerTracks.h"

#include "ui/tweening/Extensions.h"
#include "ui/tweening/Interpolation.h"
#include "ui/tweening/Tweener.h"

namespace Tweening {

using Ext = Extensions::Extensions;

void TransformLocalPositionTweenerTrack::UpdateComponentValue(float evaluatedTime) {
    Korv::GameObject* c = _component.Get();
    if (!c) return;
    // Local values are relative to the parent, so the object still follows a parent that moves
    // during the animation.
    Ext::SetLocalPosition(*c, LerpUnclamped(_from, _to, evaluatedTime));
}

void TransformLocalPositionTweenerTrack::ResetDynamicFromValue() {
    Korv::GameObject* c = _component.Get();
    if (!c) return;
    // If the object is gone, the return above leaves the earlier start value in place.
    _from = c->LocalPosition();
}

void TransformLocalPositionXTweenerTrack::UpdateComponentValue(float evaluatedTime) {
    Korv::GameObject* c = _component.Get();
    if (!c) return;
    // Only the x number is blended, so x has a start, end, delay and curve independent of any y
    // track on the same object.
    Ext::UpdateLocalPositionX(*c, LerpUnclamped(_from, _to, evaluatedTime));
}

void TransformLocalPositionXTweenerTrack::ResetDynamicFromValue() {
    Korv::GameObject* c = _component.Get();
    if (!c) return;
    _from = c->LocalPosition().x;
}

void TransformLocalPositionYTweenerTrack::UpdateComponentValue(float evaluatedTime) {
    Korv::GameObject* c = _component.Get();
    if (!c) return;
    Ext::UpdateLocalPositionY(*c, LerpUnclamped(_from, _to, evaluatedTime));
}

void TransformLocalPositionYTweenerTrack::ResetDynamicFromValue() {
    Korv::GameObject* c = _component.Get();
    if (!c) return;
    _from = c->LocalPosition().y;
}

void TransformPositionTweenerTrack::UpdateComponentValue(float evaluatedTime) {
    Korv::GameObject* c = _component.Get();
    if (!c) return;
    // The blend is in world space and is written afresh on each call, so the path does not follow
    // a moving parent as the local position tracks do.
    Ext::SetPosition(*c, LerpUnclamped(_from, _to, evaluatedTime));
}

void TransformPositionTweenerTrack::ResetDynamicFromValue() {
    Korv::GameObject* c = _component.Get();
    if (!c) return;
    // This has to be the world position to match the write. A local one would make a child of a
    // displaced parent jump on the first frame.
    _from = c->WorldPosition();
}

void TransformPositionXTweenerTrack::UpdateComponentValue(float evaluatedTime) {
    Korv::GameObject* c = _component.Get();
    if (!c) return;
    // The start, the end and the blended number are all world x, unlike in the local x track.
    Ext::UpdatePositionX(*c, LerpUnclamped(_from, _to, evaluatedTime));
}

void TransformPositionXTweenerTrack::ResetDynamicFromValue() {
    Korv::GameObject* c = _component.Get();
    if (!c) return;
    _from = c->WorldPosition().x;
}

void TransformPositionYTweenerTrack::UpdateComponentValue(float evaluatedTime) {
    Korv::GameObject* c = _component.Get();
    if (!c) return;
    Ext::UpdatePositionY(*c, LerpUnclamped(_from, _to, evaluatedTime));
}

void TransformPositionYTweenerTrack::ResetDynamicFromValue() {
    Korv::GameObject* c = _component.Get();
    if (!c) return;
    _from = c->WorldPosition().y;
}

void TransformPositionZTweenerTrack::UpdateComponentValue(float evaluatedTime) {
    Korv::GameObject* c = _component.Get();
    if (!c) return;
    Ext::UpdatePositionZ(*c, LerpUnclamped(_from, _to, evaluatedTime));
}

void TransformPositionZTweenerTrack::ResetDynamicFromValue() {
    Korv::GameObject* c = _component.Get();
    if (!c) return;
    _from = c->WorldPosition().z;
}

void TransformRotationTweenerTrack::UpdateComponentValue(float evaluatedTime) {
    Korv::GameObject* c = _component.Get();
    if (!c) return;
    // The angles are blended as plain numbers, without seeking the shorter way round: from 350 to
    // 10 the halfway value is 180, not 0. For a short turn across zero, give an end such as 370.
    Ext::SetLocalEulerAngles(*c, LerpUnclamped(_from, _to, evaluatedTime));
}

void TransformRotationTweenerTrack::ResetDynamicFromValue() {
    Korv::GameObject* c = _component.Get();
    if (!c) return;
    _from = Ext::LocalEulerAngles(*c);
}

void TransformRotationXTweenerTrack::UpdateComponentValue(float evaluatedTime) {
    Korv::GameObject* c = _component.Get();
    if (!c) return;
    Ext::UpdateLocalEulerAnglesX(*c, LerpUnclamped(_from, _to, evaluatedTime));
}

void TransformRotationXTweenerTrack::ResetDynamicFromValue() {
    Korv::GameObject* c = _component.Get();
    if (!c) return;
    // Since this angle reads 0, a dynamic start makes the blend begin at 0 whatever was written
    // before.
    _from = Ext::LocalEulerAngles(*c).x;
}

void TransformRotationYTweenerTrack::UpdateComponentValue(float evaluatedTime) {
    Korv::GameObject* c = _component.Get();
    if (!c) return;
    Ext::UpdateLocalEulerAnglesY(*c, LerpUnclamped(_from, _to, evaluatedTime));
}

void TransformRotationYTweenerTrack::ResetDynamicFromValue() {
    Korv::GameObject* c = _component.Get();
    if (!c) return;
    _from = Ext::LocalEulerAngles(*c).y;
}

void TransformRotationZTweenerTrack::UpdateComponentValue(float evaluatedTime) {
    Korv::GameObject* c = _component.Get();
    if (!c) return;
    // This is the one angle that shows. A start of 0 and an end of 720 gives two full turns, as
    // the number is not wrapped here.
    Ext::UpdateLocalEulerAnglesZ(*c, LerpUnclamped(_from, _to, evaluatedTime));
}

void TransformRotationZTweenerTrack::ResetDynamicFromValue() {
    Korv::GameObject* c = _component.Get();
    if (!c) return;
    _from = Ext::LocalEulerAngles(*c).z;
}

void TransformScaleTweenerTrack::UpdateComponentValue(float evaluatedTime) {
    Korv::GameObject* c = _component.Get();
    if (!c) return;
    // A curve may overshoot for a bounce: from 0 to 1, an output of 1.1 gives a scale of 1.1 for
    // that frame.
    c->SetLocalScale(LerpUnclamped(_from, _to, evaluatedTime));
}

void TransformScaleTweenerTrack::ResetDynamicFromValue() {
    Korv::GameObject* c = _component.Get();
    if (!c) return;
    _from = c->LocalScale();
}

void TransformScaleXTweenerTrack::UpdateComponentValue(float evaluatedTime) {
    Korv::GameObject* c = _component.Get();
    if (!c) return;
    // An x track and a y track with different curves can squash and stretch one object.
    Ext::UpdateLocalScaleX(*c, LerpUnclamped(_from, _to, evaluatedTime));
}

void TransformScaleXTweenerTrack::ResetDynamicFromValue() {
    Korv::GameObject* c = _component.Get();
    if (!c) return;
    _from = c->LocalScale().x;
}

void TransformScaleYTweenerTrack::UpdateComponentValue(float evaluatedTime) {
    Korv::GameObject* c = _component.Get();
    if (!c) return;
    Ext::UpdateLocalScaleY(*c, LerpUnclamped(_from, _to, evaluatedTime));
}

void TransformScaleYTweenerTrack::ResetDynamicFromValue() {
    Korv::GameObject* c = _component.Get();
    if (!c) return;
    _from = c->LocalScale().y;
}

void TransformScaleZTweenerTrack::UpdateComponentValue(float evaluatedTime) {
    Korv::GameObject* c = _component.Get();
    if (!c) return;
    Ext::UpdateLocalScaleZ(*c, LerpUnclamped(_from, _to, evaluatedTime));
}

void TransformScaleZTweenerTrack::ResetDynamicFromValue() {
    Korv::GameObject* c = _component.Get();
    if (!c) return;
    _from = c->LocalScale().z;
}

// The target must not be null, as it is used at once. Each call adds a new track and a new
// tweener, so keep the returned pointer for replays instead of calling again for every play.
// Nothing moves until the caller plays the tweener.
Tweener* ScaleTweener(Korv::GameObject* target, Korv::Vector3 from, Korv::Vector3 to, float seconds,
                      std::optional<Korv::AnimationCurve> curve, TransformScaleTweenerTrack** track) {
    auto* scale = target->AddComponent<TransformScaleTweenerTrack>();
    scale->SetComponent(target);
    scale->SetFromAndToScale(from, to);
    scale->SetDuration(seconds);
    // The curve was passed by value, so moving from it does not touch the caller's copy. Without
    // one the track's own curve stays.
    if (curve) scale->SetCurve(std::move(*curve));
    auto* tweener = target->AddComponent<Tweener>();
    // The track is handed over after its duration is set, because SetTracks works out the
    // animation time from the end times it finds.
    tweener->SetTracks({scale});
    // Callers that want to change the scale range or duration later can ask for the track here;
    // null means they do not.
    if (track) *track = scale;
    return tweener;
}

}  // namespace Tweening
