/*
 * Applies one curve output per call to a material, sprite renderer, particle system or trail. Each
 * track looks its target up through a weak reference on every call and does nothing once the
 * target is gone. Blending tracks mix _from and _to by the curve output, while switching tracks
 * act only when that output meets their condition. Except for the trail track, a dynamic reset
 * reads the target's present value into _from, so it has to run before the writes that are to
 * start there.
 */
#include "ui/tweening/RendererTweenerTracks.h"

#include "ui/tweening/Extensions.h"
#include "ui/tweening/Interpolation.h"

namespace Tweening {

using Ext = Extensions::Extensions;

void MaterialColorTweenerTrack::UpdateComponentValue(float evaluatedTime) {
    Korv::Renderer* c = _component.Get();
    if (!c) return;
    // The curve output is not clamped here, so an output above 1 carries the colour past _to.
    c->MaterialInstance()->SetColor(LerpUnclamped(_from, _to, evaluatedTime));
}

void MaterialColorTweenerTrack::ResetDynamicFromValue() {
    Korv::Renderer* c = _component.Get();
    if (!c) return;
    _from = c->MaterialInstance()->GetColor();
}

void MaterialOffsetTweenerTrack::UpdateComponentValue(float evaluatedTime) {
    Korv::Renderer* c = _component.Get();
    if (!c) return;
    c->MaterialInstance()->SetMainTextureOffset(LerpUnclamped(_from, _to, evaluatedTime));
}

void MaterialOffsetTweenerTrack::ResetDynamicFromValue() {
    Korv::Renderer* c = _component.Get();
    if (!c) return;
    _from = c->MaterialInstance()->MainTextureOffset();
}

void SpriteRendererAlphaTweenerTrack::UpdateComponentValue(float evaluatedTime) {
    Korv::SpriteRenderer* c = _component.Get();
    if (!c) return;
    Ext::UpdateColorAlpha(*c, LerpUnclamped(_from, _to, evaluatedTime));
}

void SpriteRendererAlphaTweenerTrack::ResetDynamicFromValue() {
    Korv::SpriteRenderer* c = _component.Get();
    if (!c) return;
    _from = c->GetColor().a;
}

void SpriteRendererColorTweenerTrack::UpdateComponentValue(float evaluatedTime) {
    Korv::SpriteRenderer* c = _component.Get();
    if (!c) return;
    c->SetColor(LerpUnclamped(_from, _to, evaluatedTime));
}

void SpriteRendererColorTweenerTrack::ResetDynamicFromValue() {
    Korv::SpriteRenderer* c = _component.Get();
    if (!c) return;
    _from = c->GetColor();
}

void SpriteRendererSpriteTweenerTrack::UpdateComponentValue(float evaluatedTime) {
    Korv::SpriteRenderer* c = _component.Get();
    if (!c) return;
    // Sprites cannot be blended, so nothing is written until the curve end and the renderer keeps
    // showing what it had.
    if (IsAtCurveEnd(evaluatedTime)) c->SetSprite(_to);
}

void SpriteRendererSpriteTweenerTrack::ResetDynamicFromValue() {
    Korv::SpriteRenderer* c = _component.Get();
    if (!c) return;
    _from = c->GetSprite();
}

void ParticleSystemEmmisionRateOverTimeTweenerTrack::UpdateComponentValue(float evaluatedTime) {
    Korv::ParticleSystem* c = _component.Get();
    if (!c) return;
    c->SetRateOverTime(LerpUnclamped(_from, _to, evaluatedTime));
}

void ParticleSystemEmmisionRateOverTimeTweenerTrack::ResetDynamicFromValue() {
    Korv::ParticleSystem* c = _component.Get();
    if (!c) return;
    _from = c->GetRateOverTime();
}

void ParticleSystemToggleTweenerTrack::UpdateComponentValue(float evaluatedTime) {
    Korv::ParticleSystem* c = _component.Get();
    if (!c) return;
    const bool on = SwitchState(_from, _to, evaluatedTime);
    // This runs on every write, so comparing with the live state keeps Play and Stop to the
    // moments when the state has to change.
    if (on != c->IsPlaying()) ToggleParticleSystem(on);
}

void ParticleSystemToggleTweenerTrack::ResetDynamicFromValue() {
    Korv::ParticleSystem* c = _component.Get();
    if (!c) return;
    _from = c->IsPlaying();
}

void ParticleSystemToggleTweenerTrack::ToggleParticleSystem(bool active) {
    Korv::ParticleSystem* c = _component.Get();
    if (!c) return;
    if (active) {
        // The state is checked again because this method is public and can be called without the
        // comparison in UpdateComponentValue.
        if (!c->IsPlaying()) c->Play();
    } else if (c->IsPlaying()) {
        c->Stop();
    }
}

void TrailRendererClearTweenerTrack::UpdateComponentValue(float evaluatedTime) {
    Korv::Component* c = _component.Get();
    if (!c) return;
    // Every write at the curve end clears again, so the trail stays empty while the track holds
    // there.
    if (IsAtCurveEnd(evaluatedTime)) ClearTrail();
}

void TrailRendererClearTweenerTrack::ResetDynamicFromValue() {
    // There is no start value to read, so _from is left alone and the reset itself does the
    // clearing.
    ClearTrail();
}

void TrailRendererClearTweenerTrack::ClearTrail() {
    // The cast goes sideways from the component to an interface it also implements. It gives null
    // both for a target that is gone and for one that is no ITrailRenderer, so either case does
    // nothing.
    if (auto* trail = dynamic_cast<ITrailRenderer*>(_component.Get())) trail->Clear();
}

}  // namespace Tweening
