/*
 * Moves a value from start to goal by adding each frame's delta time to CurrentTime and evaluating
 * the curve at the elapsed share. TweenTo sets the range and resets the clock, Update advances it
 * up to the finish time, and UpdateValue receives the last result before the finish event fires.
 */
#include "ui/TweenHelper.h"

#include <cmath>
#include <limits>

#include "core/Log.h"
#include "core/StringFormat.h"
#include "engine/Time.h"
#include "engine/anim/Mathf.h"

namespace Korv {

TweenHelper::TweenHelper() : _curve(AnimationCurve::DefaultEaseInOut()) {}

void TweenHelper::Awake() {
    // Nothing runs until a tween is started.
    CurrentTime = _tweenTime;
    _finishTime = _tweenTime;
}

void TweenHelper::TweenTo(Decimal goalValue) { TweenTo(goalValue, _tweenTime); }

// CurrentValue is worked out before the start and goal are overwritten, so a running tween can be
// redirected from the value it has reached.
void TweenHelper::TweenTo(Decimal goalValue, float time) { TweenTo(CurrentValue(), goalValue, time); }

void TweenHelper::TweenTo(Decimal startValue, Decimal goalValue) { TweenTo(startValue, goalValue, _tweenTime); }

void TweenHelper::TweenTo(Decimal startValue, Decimal goalValue, float time) {
    _startValue = startValue;
    _goalValue = goalValue;
    _finishTime = time;
    if (Mathf::Approximately(time, 0.0f)) {
        UpdateValue(_goalValue);
        FinishedTweening();
        return;
    }
    CurrentTime = 0.0f;
}

// No elapsed time lies below the lowest float, so Update returns at its first test.
void TweenHelper::StopTweening() { _finishTime = std::numeric_limits<float>::lowest(); }

Decimal TweenHelper::CurrentValue() const {
    if (Mathf::Approximately(_finishTime, 0.0f)) return _goalValue;
    // Not clamped: past the finish the curve's own wrap mode decides.
    const float x = _curve.Evaluate(CurrentTime / _finishTime);
    if (!std::isfinite(x)) {
        // An infinite value cannot become a decimal either.
        Log::Error(Fmt("TweenHelper CurveResult is NaN after evaluating {0} / {1}", CurrentTime, _finishTime));
        return _goalValue;
    }
    // With start 100, goal 200 and a curve value of 0.25 this gives 100 + 0.25 x 100 = 125.
    return _startValue + Decimal::FromFloat(x) * (_goalValue - _startValue);
}

void TweenHelper::Update() {
    if (!(_finishTime > CurrentTime)) return;
    CurrentTime += Time::DeltaTime();
    UpdateValue(CurrentValue());
    if (CurrentTime >= _finishTime) FinishedTweening();
}

void TweenHelper::FinishedTweening() { FinishedTweeningEvent.Fire(); }

}  // namespace Korv
