#pragma once
// Tracks for world renderers: material colours and offsets, sprite renderers,
// particle systems and trails.
#include "engine/math/Vector.h"
#include "engine/render/Color.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "ui/tweening/TweenerTrack.h"

namespace Tweening {

// What a trail-drawing component offers the trail track: dropping the trail
// drawn so far.
class ITrailRenderer {
public:
    virtual ~ITrailRenderer() = default;
    virtual void Clear() = 0;
};

// Colours the renderer's own material instance.
class MaterialColorTweenerTrack : public TweenerTrack<Korv::Renderer, Korv::Color> {
public:
    void UpdateComponentValue(float evaluatedTime) override;
    void ResetDynamicFromValue() override;
};

// Moves the main texture of the renderer's own material instance.
class MaterialOffsetTweenerTrack : public TweenerTrack<Korv::Renderer, Korv::Vector2> {
public:
    void UpdateComponentValue(float evaluatedTime) override;
    void ResetDynamicFromValue() override;
};

class SpriteRendererAlphaTweenerTrack : public TweenerTrack<Korv::SpriteRenderer, float> {
public:
    void UpdateComponentValue(float evaluatedTime) override;
    void ResetDynamicFromValue() override;
};

class SpriteRendererColorTweenerTrack : public TweenerTrack<Korv::SpriteRenderer, Korv::Color> {
public:
    void UpdateComponentValue(float evaluatedTime) override;
    void ResetDynamicFromValue() override;
};

// Shows the end sprite when the curve reaches its end; the start sprite is
// only remembered, never put back.
class SpriteRendererSpriteTweenerTrack : public TweenerTrack<Korv::SpriteRenderer, Korv::SpritePtr> {
public:
    void UpdateComponentValue(float evaluatedTime) override;
    void ResetDynamicFromValue() override;
};

// The emission rate-over-time multiplier.
class ParticleSystemEmmisionRateOverTimeTweenerTrack : public TweenerTrack<Korv::ParticleSystem, float> {
public:
    void UpdateComponentValue(float evaluatedTime) override;
    void ResetDynamicFromValue() override;
};

// Starts or stops the system by the switch rule.
class ParticleSystemToggleTweenerTrack : public TweenerTrack<Korv::ParticleSystem, bool> {
public:
    void UpdateComponentValue(float evaluatedTime) override;
    void ResetDynamicFromValue() override;
    // On starts the system unless it plays; off stops it if it plays.
    void ToggleParticleSystem(bool active);
};

// Clears a trail when the curve output reaches 1; with a dynamic start it
// also clears it at every reset. The target is the component that draws the
// trail and implements ITrailRenderer.
class TrailRendererClearTweenerTrack : public TweenerTrack<Korv::Component, bool> {
public:
    void UpdateComponentValue(float evaluatedTime) override;
    void ResetDynamicFromValue() override;
    void ClearTrail();
};

}  // namespace Tweening
