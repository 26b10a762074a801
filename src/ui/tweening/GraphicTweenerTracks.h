/*
 * Binds each track to a target type and a value type through TweenerTrack, which supplies
 * _component, _from and _to. The classes add no fields: they override one method that writes a
 * step and one that captures the start. Tracks for a single number use float, and those for a
 * whole colour use Color.
 */
#pragma once
// Tracks that colour, fade, fill and swap UI images, texts and their outline
// and shadow effects.
#include "engine/render/Color.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/tweening/TweenerTrack.h"

namespace Tweening {

// Touches alpha only, so it can run beside code that sets the image's other channels.
class ImageAlphaTweenerTrack : public TweenerTrack<Korv::UI::Image, float> {
public:
    void UpdateComponentValue(float evaluatedTime) override;
    void ResetDynamicFromValue() override;
};

// Owns all four channels, alpha included, while it runs.
class ImageColorTweenerTrack : public TweenerTrack<Korv::UI::Image, Korv::Color> {
public:
    void UpdateComponentValue(float evaluatedTime) override;
    void ResetDynamicFromValue() override;
};

// Drives the image's fill amount, not its size or colour.
class ImageFillTweenerTrack : public TweenerTrack<Korv::UI::Image, float> {
public:
    void UpdateComponentValue(float evaluatedTime) override;
    void ResetDynamicFromValue() override;
};

// Shows the end sprite when the curve reaches its end; the start sprite is
// only remembered, never put back.
class ImageSpriteTweenerTrack : public TweenerTrack<Korv::UI::Image, Korv::SpritePtr> {
public:
    void UpdateComponentValue(float evaluatedTime) override;
    void ResetDynamicFromValue() override;
};

class TextAlphaTweenerTrack : public TweenerTrack<Korv::UI::Text, float> {
public:
    void UpdateComponentValue(float evaluatedTime) override;
    void ResetDynamicFromValue() override;
};

class TextColorTweenerTrack : public TweenerTrack<Korv::UI::Text, Korv::Color> {
public:
    void UpdateComponentValue(float evaluatedTime) override;
    void ResetDynamicFromValue() override;
};

// Works on the outline's effect colour, not on the graphic's own.
class OutlineAlphaTweenerTrack : public TweenerTrack<Korv::UI::Outline, float> {
public:
    void UpdateComponentValue(float evaluatedTime) override;
    void ResetDynamicFromValue() override;
};

class OutlineColorTweenerTrack : public TweenerTrack<Korv::UI::Outline, Korv::Color> {
public:
    void UpdateComponentValue(float evaluatedTime) override;
    void ResetDynamicFromValue() override;
};

// Separate from the outline track because the target type differs; the blend is the same.
class ShadowAlphaTweenerTrack : public TweenerTrack<Korv::UI::Shadow, float> {
public:
    void UpdateComponentValue(float evaluatedTime) override;
    void ResetDynamicFromValue() override;
};

class ShadowColorTweenerTrack : public TweenerTrack<Korv::UI::Shadow, Korv::Color> {
public:
    void UpdateComponentValue(float evaluatedTime) override;
    void ResetDynamicFromValue() override;
};

}  // namespace Tweening
