#pragma once
// Tracks for cameras, canvas groups, layout elements and frame rates, the
// on/off tracks for objects and components, and the delay track.
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Layout.h"
#include "ui/AnimatedSpriteBase.h"
#include "ui/tweening/TweenerTrack.h"

namespace Tweening {

class CameraOrthographicSizeTweenerTrack : public TweenerTrack<Korv::Camera, float> {
public:
    void UpdateComponentValue(float evaluatedTime) override;
    void ResetDynamicFromValue() override;
};

class CameraViewPortRectTweenerTrack : public TweenerTrack<Korv::Camera, Korv::RectF> {
public:
    void UpdateComponentValue(float evaluatedTime) override;
    void ResetDynamicFromValue() override;
};

class CanvasGroupAlphaTweenerTrack : public TweenerTrack<Korv::UI::CanvasGroup, float> {
public:
    void UpdateComponentValue(float evaluatedTime) override;
    void ResetDynamicFromValue() override;
};

// Interactable by the switch rule.
class CanvasGroupInteractableTweenerTrack : public TweenerTrack<Korv::UI::CanvasGroup, bool> {
public:
    void UpdateComponentValue(float evaluatedTime) override;
    void ResetDynamicFromValue() override;
};

// Writes nothing: it only occupies its delay and duration, lengthening the
// animation.
class DelayTweenerTrack : public TweenerTrack<Korv::Component, bool> {
public:
    void UpdateComponentValue(float evaluatedTime) override;
    void ResetDynamicFromValue() override;
};

// Activates or deactivates the target's scene object by the switch rule.
class SceneObjectToggleTweenerTrack : public TweenerTrack<Korv::Component, bool> {
public:
    void UpdateComponentValue(float evaluatedTime) override;
    void ResetDynamicFromValue() override;
};

// Enables or disables the target by the switch rule.
class ComponentToggleTweenerTrack : public TweenerTrack<Korv::Component, bool> {
public:
    void UpdateComponentValue(float evaluatedTime) override;
    void ResetDynamicFromValue() override;
};

class LayoutElementPreferredHeightTweenerTrack : public TweenerTrack<Korv::UI::LayoutElement, float> {
public:
    void UpdateComponentValue(float evaluatedTime) override;
    void ResetDynamicFromValue() override;
};

class LayoutElementPreferredWidthTweenerTrack : public TweenerTrack<Korv::UI::LayoutElement, float> {
public:
    void UpdateComponentValue(float evaluatedTime) override;
    void ResetDynamicFromValue() override;
};

class AnimatedSpriteFrameRateTweenerTrack : public TweenerTrack<Korv::AnimatedSpriteBase, float> {
public:
    void UpdateComponentValue(float evaluatedTime) override;
    void ResetDynamicFromValue() override;
};

}  // namespace Tweening
