#pragma once
// How tracks turn a curve output e into a value: from + (to - from) * e with
// no clamping (curves that overshoot 0..1 overshoot the values), component by
// component for vectors, colours and rectangles; and the switch rule of the
// on/off tracks.
#include "engine/math/Vector.h"
#include "engine/anim/Mathf.h"
#include "engine/render/Color.h"
#include "engine/render/Sprite.h"

namespace Tweening {

inline float LerpUnclamped(float from, float to, float t) { return from + (to - from) * t; }
inline Korv::Vector2 LerpUnclamped(Korv::Vector2 from, Korv::Vector2 to, float t) { return from + (to - from) * t; }
inline Korv::Vector3 LerpUnclamped(Korv::Vector3 from, Korv::Vector3 to, float t) { return from + (to - from) * t; }
inline Korv::Color LerpUnclamped(const Korv::Color& from, const Korv::Color& to, float t) {
    return Korv::Color::LerpUnclamped(from, to, t);
}
// A rectangle moves its position and its size.
inline Korv::RectF LerpRectUnclamped(const Korv::RectF& from, const Korv::RectF& to, float t) {
    return {LerpUnclamped(from.x, to.x, t), LerpUnclamped(from.y, to.y, t), LerpUnclamped(from.width, to.width, t),
            LerpUnclamped(from.height, to.height, t)};
}

// The flags as 0 and 1, interpolated; on exactly when the result is about 1.
// So off-to-on switches on only when the output reaches 1, and on-to-off
// switches off as soon as the output leaves 0.
inline bool SwitchState(bool from, bool to, float evaluatedTime) {
    const float a = from ? 1.0f : 0.0f;
    const float b = to ? 1.0f : 0.0f;
    return Korv::Mathf::Approximately(LerpUnclamped(a, b, evaluatedTime), 1.0f);
}

// Sprite and trail tracks act only at the end of their curve.
inline bool IsAtCurveEnd(float evaluatedTime) { return Korv::Mathf::Approximately(evaluatedTime, 1.0f); }

}  // namespace Tweening
