/*
 * Turns a curve output into a camera, canvas group, object, layout or frame rate setting. A track
 * first captures the target's present value in _from through ResetDynamicFromValue, then
 * UpdateComponentValue writes a point between _from and _to at each step. Numeric tracks
 * interpolate, on/off tracks go through SwitchState, and the delay track does neither. When
 * _component gives null, a step writes nothing and _from keeps its earlier value.
 */
#include "ui/tweening/ComponentTweenerTracks.h"

#include "ui/tweening/Extensions.h"
#include "ui/tweening/Interpolation.h"

namespace Tweening {

using Ext = Extensions::Extensions;

void CameraOrthographicSizeTweenerTrack::UpdateComponentValue(float evaluatedTime) {
    Korv::Camera* c = _component.Get();
    if (!c) return;
    // Nothing is clamped here: from 5 to 10, an output of 1.2 asks the camera for 11.
    c->SetOrthographicSize(LerpUnclamped(_from, _to, evaluatedTime));
}

void CameraOrthographicSizeTweenerTrack::ResetDynamicFromValue() {
    Korv::Camera* c = _component.Get();
    if (!c) return;
    _from = c->OrthographicSize();
}

void CameraViewPortRectTweenerTrack::UpdateComponentValue(float evaluatedTime) {
    Korv::Camera* c = _component.Get();
    if (!c) return;
    // Position and size move together: a width going from 1 to 0.5 is 0.75 at output 0.5.
    c->SetRect(LerpRectUnclamped(_from, _to, evaluatedTime));
}

void CameraViewPortRectTweenerTrack::ResetDynamicFromValue() {
    Korv::Camera* c = _component.Get();
    if (!c) return;
    _from = c->Rect();
}

void CanvasGroupAlphaTweenerTrack::UpdateComponentValue(float evaluatedTime) {
    Korv::UI::CanvasGroup* c = _component.Get();
    if (!c) return;
    c->SetAlpha(LerpUnclamped(_from, _to, evaluatedTime));
}

void CanvasGroupAlphaTweenerTrack::ResetDynamicFromValue() {
    Korv::UI::CanvasGroup* c = _component.Get();
    if (!c) return;
    _from = c->Alpha();
}

void CanvasGroupInteractableTweenerTrack::UpdateComponentValue(float evaluatedTime) {
    Korv::UI::CanvasGroup* c = _component.Get();
    if (!c) return;
    // From on to off, output 0 gives 1 and stays on, while 0.25 gives 0.75 and is already off.
    // With equal ends the state is the same at every output.
    const bool on = SwitchState(_from, _to, evaluatedTime);
    // Written only on a change, so steps that leave the state alone don't call the setter.
    if (on != c->Interactable()) c->SetInteractable(on);
}

void CanvasGroupInteractableTweenerTrack::ResetDynamicFromValue() {
    Korv::UI::CanvasGroup* c = _component.Get();
    if (!c) return;
    _from = c->Interactable();
}

void DelayTweenerTrack::UpdateComponentValue(float) {}

// No start value is captured, because the update above reads none.
void DelayTweenerTrack::ResetDynamicFromValue() {}

void SceneObjectToggleTweenerTrack::UpdateComponentValue(float evaluatedTime) {
    Korv::Component* c = _component.Get();
    if (!c) return;
    const bool on = SwitchState(_from, _to, evaluatedTime);
    // The component only leads to its scene object; the component's own enabled flag is left
    // alone.
    Korv::GameObject* object = c->GetGameObject();
    if (object && on != object->ActiveSelf()) object->SetActive(on);
}

void SceneObjectToggleTweenerTrack::ResetDynamicFromValue() {
    Korv::Component* c = _component.Get();
    if (!c) return;
    // Without a scene object the earlier start value stays.
    if (Korv::GameObject* object = c->GetGameObject()) _from = object->ActiveSelf();
}

void ComponentToggleTweenerTrack::UpdateComponentValue(float evaluatedTime) {
    Korv::Component* c = _component.Get();
    if (!c) return;
    const bool on = SwitchState(_from, _to, evaluatedTime);
    // Touches this one component, unlike the track above, which switches the whole object.
    if (on != c->Enabled()) c->SetEnabled(on);
}

void ComponentToggleTweenerTrack::ResetDynamicFromValue() {
    Korv::Component* c = _component.Get();
    if (!c) return;
    _from = c->Enabled();
}

void LayoutElementPreferredHeightTweenerTrack::UpdateComponentValue(float evaluatedTime) {
    Korv::UI::LayoutElement* c = _component.Get();
    if (!c) return;
    c->SetPreferredHeight(LerpUnclamped(_from, _to, evaluatedTime));
}

void LayoutElementPreferredHeightTweenerTrack::ResetDynamicFromValue() {
    Korv::UI::LayoutElement* c = _component.Get();
    if (!c) return;
    _from = c->PreferredHeight();
}

void LayoutElementPreferredWidthTweenerTrack::UpdateComponentValue(float evaluatedTime) {
    Korv::UI::LayoutElement* c = _component.Get();
    if (!c) return;
    c->SetPreferredWidth(LerpUnclamped(_from, _to, evaluatedTime));
}

void LayoutElementPreferredWidthTweenerTrack::ResetDynamicFromValue() {
    Korv::UI::LayoutElement* c = _component.Get();
    if (!c) return;
    _from = c->PreferredWidth();
}

void AnimatedSpriteFrameRateTweenerTrack::UpdateComponentValue(float evaluatedTime) {
    Korv::AnimatedSpriteBase* c = _component.Get();
    if (!c) return;
    // From 10 to 30 frames per second, an output of 0.25 sets 15.
    c->SetFPS(LerpUnclamped(_from, _to, evaluatedTime));
}

void AnimatedSpriteFrameRateTweenerTrack::ResetDynamicFromValue() {
    Korv::AnimatedSpriteBase* c = _component.Get();
    if (!c) return;
    _from = c->FPS();
}

}  // namespace Tweening
