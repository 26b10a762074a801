#pragma once
// The base of every tweener track: a component that animates one property of
// one target for a Tweener. The tweener hands it a curve output (the value of
// the track's curve at its progress); the concrete track writes the matching
// value into its target. Delay, duration and curve are design data, set on
// the track before its tweener is created.
#include "engine/Component.h"
#include "engine/anim/AnimationCurve.h"

namespace Tweening {

class TweenerTrackBase : public Korv::Component {
public:
    // The default easing: ease-in-out from (0, 0) to (1, 1), 3p² - 2p³.
    TweenerTrackBase();

    float Delay() const { return _delay; }
    float Duration() const { return _duration; }
    const Korv::AnimationCurve& Curve() const { return _curve; }
    float EndTime() const { return _delay + _duration; }
    bool IsInitialized() const { return _initialized; }

    void SetDelay(float delay) { _delay = delay; }
    void SetDuration(float duration) { _duration = duration; }
    void SetCurve(Korv::AnimationCurve curve) { _curve = std::move(curve); }

    // Writes the value for a curve output into the target.
    virtual void UpdateComponentValue(float evaluatedTime) = 0;
    // Puts the track at its start.
    virtual void ResetComponentValue() = 0;

    // Resets the value once after the tracks were last reset.
    void InitializeTrack();
    // Forgets the initialisation and resets the value.
    void ResetTrack();

protected:
    float _delay = 0.0f;
    float _duration = 0.0f;
    Korv::AnimationCurve _curve;
    bool _initialized = false;
};

}  // namespace Tweening
