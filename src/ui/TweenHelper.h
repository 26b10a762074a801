#pragma once
// Base of components that count a decimal number towards a goal along a
// curve: counters that run up to a new balance, currency bars, number texts.
// Subclasses decide what the number drives.
#include "core/Decimal.h"
#include "core/Event.h"
#include "engine/Component.h"
#include "engine/anim/AnimationCurve.h"

namespace Korv {

class TweenHelper : public Component {
public:
    using FinishedTweeningEventHandler = Event<>::Handler;

    TweenHelper();

    // Raised when a tween ends.
    Event<> FinishedTweeningEvent;

    void TweenTo(Decimal goalValue);
    // From the value shown now.
    void TweenTo(Decimal goalValue, float time);
    void TweenTo(Decimal startValue, Decimal goalValue);
    // A time of (about) 0 shows the goal and ends at once.
    void TweenTo(Decimal startValue, Decimal goalValue, float time);
    // Ends the tween without a last update and without the event.
    void StopTweening();

    // start + curve(CurrentTime / finish time) x (goal - start), the curve's
    // value taken to 7 significant digits.
    Decimal CurrentValue() const;
    bool Running() const { return CurrentTime < _finishTime; }

    // Time elapsed in the current tween.
    float CurrentTime = 0.0f;

    // Design data.
    const AnimationCurve& Curve() const { return _curve; }
    void SetCurve(AnimationCurve curve) { _curve = std::move(curve); }
    float TweenTime() const { return _tweenTime; }
    void SetTweenTime(float seconds) { _tweenTime = seconds; }

protected:
    // Shows or applies the current value.
    virtual void UpdateValue(Decimal value) = 0;
    // Raises FinishedTweeningEvent; subclasses extend it.
    virtual void FinishedTweening();

    void Awake() override;
    void Update() override;

private:
    AnimationCurve _curve;
    float _tweenTime = 1.0f;
    Decimal _startValue;
    Decimal _goalValue;
    float _finishTime = 0.0f;
};

}  // namespace Korv
