/*
 * Holds keyframes sorted by time and reads values between them by cubic Hermite interpolation.
 * Evaluate settles the empty, single-key and out-of-range cases, then hands a time within the keys
 * to EvaluateInside, which finds the segment by binary search. That search depends on the order
 * which SetKeys, AddKey and MoveKey keep.
 */
#include "engine/anim/AnimationCurve.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/anim/Mathf.h"

namespace Korv {

namespace {

bool ByTime(const Keyframe& a, const Keyframe& b) { return a.time < b.time; }

}  // namespace

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) { SetKeys(std::move(keys)); }

AnimationCurve AnimationCurve::EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    return AnimationCurve({Keyframe(timeStart, valueStart, 0.0f, 0.0f), Keyframe(timeEnd, valueEnd, 0.0f, 0.0f)});
}

AnimationCurve AnimationCurve::Linear(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    const float span = timeEnd - timeStart;
    // From (0, 0) to (2, 10) the slope is 5, and with it at both inner ends the cubic becomes a
    // straight line. Two equal times would divide by zero, so they get slope 0.
    const float slope = span == 0.0f ? 0.0f : (valueEnd - valueStart) / span;
    return AnimationCurve({Keyframe(timeStart, valueStart, 0.0f, slope), Keyframe(timeEnd, valueEnd, slope, 0.0f)});
}

AnimationCurve AnimationCurve::Constant(float timeStart, float timeEnd, float value) {
    return AnimationCurve({Keyframe(timeStart, value), Keyframe(timeEnd, value)});
}

void AnimationCurve::SetKeys(std::vector<Keyframe> keys) {
    // Stable, so keys with equal times keep the order they were given in; unlike AddKey, this
    // accepts such duplicates.
    std::stable_sort(keys.begin(), keys.end(), ByTime);
    keys_ = std::move(keys);
}

// Returns the new key's index, or -1 when a key already has exactly that time.
int AnimationCurve::AddKey(Keyframe key) {
    auto at = std::lower_bound(keys_.begin(), keys_.end(), key, ByTime);
    if (at != keys_.end() && at->time == key.time) return -1;
    at = keys_.insert(at, key);
    return static_cast<int>(at - keys_.begin());
}

int AnimationCurve::MoveKey(int index, Keyframe key) {
    if (index < 0 || index >= Length()) return -1;
    // Checked before the erase, so a refused move leaves the curve untouched. The index may change
    // on success: with keys at 0, 1 and 2, moving index 0 to time 1.5 returns 1.
    for (int i = 0; i < Length(); ++i)
        if (i != index && keys_[static_cast<std::size_t>(i)].time == key.time) return -1;
    keys_.erase(keys_.begin() + index);
    return AddKey(key);
}

void AnimationCurve::RemoveKey(int index) {
    if (index < 0 || index >= Length()) return;
    keys_.erase(keys_.begin() + index);
}

float AnimationCurve::Evaluate(float time) const {
    if (std::isnan(time)) return std::numeric_limits<float>::quiet_NaN();
    if (keys_.empty()) return 0.0f;
    if (keys_.size() == 1) return keys_.front().value;

    const float start = keys_.front().time;
    const float end = keys_.back().time;
    const float span = end - start;
    if (time < start || time > end) {
        const CurveWrapMode mode = time < start ? preWrapMode_ : postWrapMode_;
        // Wrapping needs a positive span and a finite time; otherwise, as in the other modes, the
        // nearest end value is held.
        if (span > 0.0f && std::isfinite(time) && mode == CurveWrapMode::Loop) {
            time = start + Mathf::Repeat(time - start, span);
        } else if (span > 0.0f && std::isfinite(time) && mode == CurveWrapMode::PingPong) {
            time = start + Mathf::PingPong(time - start, span);
        } else {
            return time < start ? keys_.front().value : keys_.back().value;
        }
    }
    return EvaluateInside(time);
}

float AnimationCurve::EvaluateInside(float time) const {
    // The segment whose end key lies after the time (the last one at the end).
    auto next = std::upper_bound(keys_.begin(), keys_.end(), time,
                                 [](float t, const Keyframe& k) { return t < k.time; });
    // The search looks for a key strictly after the time, so a time exactly on the last key finds
    // none and takes that key's value.
    if (next == keys_.end()) return keys_.back().value;
    if (next == keys_.begin()) return keys_.front().value;
    const Keyframe& k0 = *(next - 1);
    const Keyframe& k1 = *next;

    const float dt = k1.time - k0.time;
    if (dt <= 0.0f) return k1.value;
    // A non-finite tangent makes the segment a step: it holds the first key's value until the next
    // key's time.
    if (!std::isfinite(k0.outTangent) || !std::isfinite(k1.inTangent)) return k0.value;

    // In double: a straight segment then gives its exact float values back
    // (0.3 of the way is 0.3, not 0.3000001), which the shown numbers rely on.
    const double d = dt;
    const double s = (static_cast<double>(time) - k0.time) / d;
    const double s2 = s * s;
    const double s3 = s2 * s;
    // Weights of the two values and two tangents. Tangents are slopes per unit of time, hence the
    // factor d below. With flat tangents and values 0 to 1, s = 0.25 gives h01 = -0.03125 + 0.1875
    // = 0.15625, a slow start.
    const double h00 = 2.0 * s3 - 3.0 * s2 + 1.0;
    const double h10 = s3 - 2.0 * s2 + s;
    const double h01 = -2.0 * s3 + 3.0 * s2;
    const double h11 = s3 - s2;
    return static_cast<float>(h00 * k0.value + h10 * d * k0.outTangent + h01 * k1.value + h11 * d * k1.inTangent);
}

}  // namespace Korv
