#pragma once
// Tracks that move, turn and scale scene objects (their transforms).
#include <optional>

#include "engine/GameObject.h"
#include "engine/math/Vector.h"
#include "ui/tweening/TweenerTrack.h"

namespace Tweening {

class Tweener;

class TransformLocalPositionTweenerTrack : public TweenerTrack<Korv::GameObject, Korv::Vector3> {
public:
    void UpdateComponentValue(float evaluatedTime) override;
    void ResetDynamicFromValue() override;
};

class TransformLocalPositionXTweenerTrack : public TweenerTrack<Korv::GameObject, float> {
public:
    void UpdateComponentValue(float evaluatedTime) override;
    void ResetDynamicFromValue() override;
};

class TransformLocalPositionYTweenerTrack : public TweenerTrack<Korv::GameObject, float> {
public:
    void UpdateComponentValue(float evaluatedTime) override;
    void ResetDynamicFromValue() override;
};

class TransformPositionTweenerTrack : public TweenerTrack<Korv::GameObject, Korv::Vector3> {
public:
    void UpdateComponentValue(float evaluatedTime) override;
    void ResetDynamicFromValue() override;
};

class TransformPositionXTweenerTrack : public TweenerTrack<Korv::GameObject, float> {
public:
    void UpdateComponentValue(float evaluatedTime) override;
    void ResetDynamicFromValue() override;
};

class TransformPositionYTweenerTrack : public TweenerTrack<Korv::GameObject, float> {
public:
    void UpdateComponentValue(float evaluatedTime) override;
    void ResetDynamicFromValue() override;
};

class TransformPositionZTweenerTrack : public TweenerTrack<Korv::GameObject, float> {
public:
    void UpdateComponentValue(float evaluatedTime) override;
    void ResetDynamicFromValue() override;
};

// Local Euler angles in degrees. The engine's transforms turn about z only,
// so of the three angles only z shows.
class TransformRotationTweenerTrack : public TweenerTrack<Korv::GameObject, Korv::Vector3> {
public:
    void UpdateComponentValue(float evaluatedTime) override;
    void ResetDynamicFromValue() override;
};

// Turns about x, which the engine's flat transforms do not have:
// nothing changes on screen and the angle reads 0.
class TransformRotationXTweenerTrack : public TweenerTrack<Korv::GameObject, float> {
public:
    void UpdateComponentValue(float evaluatedTime) override;
    void ResetDynamicFromValue() override;
};

// Turns about y, which the engine's flat transforms do not have:
// nothing changes on screen and the angle reads 0.
class TransformRotationYTweenerTrack : public TweenerTrack<Korv::GameObject, float> {
public:
    void UpdateComponentValue(float evaluatedTime) override;
    void ResetDynamicFromValue() override;
};

class TransformRotationZTweenerTrack : public TweenerTrack<Korv::GameObject, float> {
public:
    void UpdateComponentValue(float evaluatedTime) override;
    void ResetDynamicFromValue() override;
};

class TransformScaleTweenerTrack : public TweenerTrack<Korv::GameObject, Korv::Vector3> {
public:
    void UpdateComponentValue(float evaluatedTime) override;
    void ResetDynamicFromValue() override;
    void SetFromAndToScale(Korv::Vector3 from, Korv::Vector3 to) {
        _from = from;
        _to = to;
    }
};

class TransformScaleXTweenerTrack : public TweenerTrack<Korv::GameObject, float> {
public:
    void UpdateComponentValue(float evaluatedTime) override;
    void ResetDynamicFromValue() override;
};

class TransformScaleYTweenerTrack : public TweenerTrack<Korv::GameObject, float> {
public:
    void UpdateComponentValue(float evaluatedTime) override;
    void ResetDynamicFromValue() override;
};

class TransformScaleZTweenerTrack : public TweenerTrack<Korv::GameObject, float> {
public:
    void UpdateComponentValue(float evaluatedTime) override;
    void ResetDynamicFromValue() override;
};

// A tweener of its own on `target` with one scale track, `from` to `to` over
// `seconds`, on the track's own curve unless one is given.
Tweener* ScaleTweener(Korv::GameObject* target, Korv::Vector3 from, Korv::Vector3 to, float seconds,
                      std::optional<Korv::AnimationCurve> curve = std::nullopt,
                      TransformScaleTweenerTrack** track = nullptr);

}  // namespace Tweening
