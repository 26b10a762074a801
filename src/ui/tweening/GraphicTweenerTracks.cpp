/*
 * Drives the colour, alpha, fill and sprite of UI graphics from a curve output.
 * ResetDynamicFromValue must run before the updates when a track is to start from what is on
 * screen, since it copies the present value into _from. Alpha tracks store a single float and
 * write through the extension setters, while colour tracks blend and write all four channels. The
 * sprite track is the exception: it waits for the end of the curve instead of blending. A null
 * target makes either method return without effect.
 */
#include "ui/tweening/GraphicTweenerTracks.h"

#include "ui/tweening/Extensions.h"
#include "ui/tweening/Interpolation.h"

namespace Tweening {

using Ext = Extensions::Extensions;

void ImageAlphaTweenerTrack::UpdateComponentValue(float evaluatedTime) {
    Korv::UI::Image* c = _component.Get();
    if (!c) return;
    // Red, green and blue are read at this step, so a change made to them by other code during the
    // fade is kept. From alpha 1 to 0, an output of 0.25 writes 0.75.
    Ext::UpdateColorAlpha(*c, LerpUnclamped(_from, _to, evaluatedTime));
}

void ImageAlphaTweenerTrack::ResetDynamicFromValue() {
    Korv::UI::Image* c = _component.Get();
    if (!c) return;
    _from = c->GetColor().a;
}

void ImageColorTweenerTrack::UpdateComponentValue(float evaluatedTime) {
    Korv::UI::Image* c = _component.Get();
    if (!c) return;
    // Writes alpha as well, so when this and an alpha track drive the same image, the later write
    // in a step decides its alpha.
    c->SetColor(LerpUnclamped(_from, _to, evaluatedTime));
}

void ImageColorTweenerTrack::ResetDynamicFromValue() {
    Korv::UI::Image* c = _component.Get();
    if (!c) return;
    _from = c->GetColor();
}

void ImageFillTweenerTrack::UpdateComponentValue(float evaluatedTime) {
    Korv::UI::Image* c = _component.Get();
    if (!c) return;
    // The blend is not clamped here: from 0 to 0.5, an output of 1.1 passes 0.55.
    c->SetFillAmount(LerpUnclamped(_from, _to, evaluatedTime));
}

void ImageFillTweenerTrack::ResetDynamicFromValue() {
    Korv::UI::Image* c = _component.Get();
    if (!c) return;
    _from = c->FillAmount();
}

void ImageSpriteTweenerTrack::UpdateComponentValue(float evaluatedTime) {
    Korv::UI::Image* c = _component.Get();
    if (!c) return;
    // Sprites can't be blended, so an output of 0.5 leaves the current one in place and an output
    // of about 1 puts in the new one.
    if (IsAtCurveEnd(evaluatedTime)) c->SetSprite(_to);
}

void ImageSpriteTweenerTrack::ResetDynamicFromValue() {
    Korv::UI::Image* c = _component.Get();
    if (!c) return;
    _from = c->GetSprite();
}

void TextAlphaTweenerTrack::UpdateComponentValue(float evaluatedTime) {
    Korv::UI::Text* c = _component.Get();
    if (!c) return;
    Ext::UpdateColorAlpha(*c, LerpUnclamped(_from, _to, evaluatedTime));
}

void TextAlphaTweenerTrack::ResetDynamicFromValue() {
    Korv::UI::Text* c = _component.Get();
    if (!c) return;
    // Only the alpha is captured; the other channels are never part of this track's state.
    _from = c->GetColor().a;
}

void TextColorTweenerTrack::UpdateComponentValue(float evaluatedTime) {
    Korv::UI::Text* c = _component.Get();
    if (!c) return;
    c->SetColor(LerpUnclamped(_from, _to, evaluatedTime));
}

void TextColorTweenerTrack::ResetDynamicFromValue() {
    Korv::UI::Text* c = _component.Get();
    if (!c) return;
    _from = c->GetColor();
}

void OutlineAlphaTweenerTrack::UpdateComponentValue(float evaluatedTime) {
    Korv::UI::Outline* c = _component.Get();
    if (!c) return;
    // Fades the outline's effect colour and leaves the text or image it surrounds as it is.
    Ext::UpdateColorAlpha(*c, LerpUnclamped(_from, _to, evaluatedTime));
}

void OutlineAlphaTweenerTrack::ResetDynamicFromValue() {
    Korv::UI::Outline* c = _component.Get();
    if (!c) return;
    _from = c->EffectColor().a;
}

void OutlineColorTweenerTrack::UpdateComponentValue(float evaluatedTime) {
    Korv::UI::Outline* c = _component.Get();
    if (!c) return;
    // Replaces the whole effect colour, including its alpha.
    c->SetEffectColor(LerpUnclamped(_from, _to, evaluatedTime));
}

void OutlineColorTweenerTrack::ResetDynamicFromValue() {
    Korv::UI::Outline* c = _component.Get();
    if (!c) return;
    _from = c->EffectColor();
}

void ShadowAlphaTweenerTrack::UpdateComponentValue(float evaluatedTime) {
    Korv::UI::Shadow* c = _component.Get();
    if (!c) return;
    Ext::UpdateColorAlpha(*c, LerpUnclamped(_from, _to, evaluatedTime));
}

void ShadowAlphaTweenerTrack::ResetDynamicFromValue() {
    Korv::UI::Shadow* c = _component.Get();
    if (!c) return;
    // Reads the effect colour, the same value that the update writes, so the first step continues
    // without a jump.
    _from = c->EffectColor().a;
}

void ShadowColorTweenerTrack::UpdateComponentValue(float evaluatedTime) {
    Korv::UI::Shadow* c = _component.Get();
    if (!c) return;
    c->SetEffectColor(LerpUnclamped(_from, _to, evaluatedTime));
}

void ShadowColorTweenerTrack::ResetDynamicFromValue() {
    Korv::UI::Shadow* c = _component.Get();
    if (!c) return;
    _from = c->EffectColor();
}

}  // namespace Tweening
