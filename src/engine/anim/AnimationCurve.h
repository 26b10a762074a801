#pragma once
// Keyframed curves: keys of time, value and in/out tangents joined by cubic
// Hermite segments. Outside its keys a curve follows its wrap modes: Loop
// repeats the keyed span, PingPong runs it back and forth, every other mode
// holds the value of the nearest end key. Easing curves of tweens, scroll
// glides and camera moves are curves of this kind, set as design data.
#include <initializer_list>
#include <vector>

namespace Korv {

enum class CurveWrapMode {
    Default = 0,
    Once = 1,
    Clamp = 1,
    Loop = 2,
    PingPong = 4,
    ClampForever = 8,
};

struct Keyframe {
    float time = 0.0f;
    float value = 0.0f;
    // Slopes (value per time) arriving at and leaving the key. An infinite
    // slope makes the segment a step that holds the earlier key's value.
    float inTangent = 0.0f;
    float outTangent = 0.0f;

    constexpr Keyframe() = default;
    constexpr Keyframe(float time_, float value_) : time(time_), value(value_) {}
    constexpr Keyframe(float time_, float value_, float inTangent_, float outTangent_)
        : time(time_), value(value_), inTangent(inTangent_), outTangent(outTangent_) {}
    friend constexpr bool operator==(const Keyframe&, const Keyframe&) = default;
};

class AnimationCurve {
public:
    // A curve without keys; it evaluates to 0 everywhere.
    AnimationCurve() = default;
    // Keys in any order; they are kept sorted by time.
    explicit AnimationCurve(std::vector<Keyframe> keys);
    AnimationCurve(std::initializer_list<Keyframe> keys) : AnimationCurve(std::vector<Keyframe>(keys)) {}

    // From (timeStart, valueStart) to (timeEnd, valueEnd) with flat tangents
    // at both keys: on 0..1 to 0..1 it is 3p² - 2p³.
    static AnimationCurve EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd);
    // The tweens' default easing: EaseInOut(0, 0, 1, 1).
    static AnimationCurve DefaultEaseInOut() { return EaseInOut(0.0f, 0.0f, 1.0f, 1.0f); }
    // A straight line between two keys.
    static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
    static AnimationCurve Constant(float timeStart, float timeEnd, float value);

    // The value at a time. NaN in gives NaN out; a curve with one key is
    // that key's value everywhere.
    float Evaluate(float time) const;

    const std::vector<Keyframe>& Keys() const { return keys_; }
    int Length() const { return static_cast<int>(keys_.size()); }
    const Keyframe& operator[](int index) const { return keys_.at(static_cast<std::size_t>(index)); }
    // Inserts a key in time order; -1 (and no change) when a key already
    // has that time.
    int AddKey(Keyframe key);
    int AddKey(float time, float value) { return AddKey(Keyframe(time, value)); }
    // Replaces a key; answers its index after re-sorting, or -1 when the
    // index is out of range or another key has the new time.
    int MoveKey(int index, Keyframe key);
    void RemoveKey(int index);
    void SetKeys(std::vector<Keyframe> keys);

    // Time of the first and of the last key (0 without keys).
    float StartTime() const { return keys_.empty() ? 0.0f : keys_.front().time; }
    float EndTime() const { return keys_.empty() ? 0.0f : keys_.back().time; }

    CurveWrapMode PreWrapMode() const { return preWrapMode_; }
    void SetPreWrapMode(CurveWrapMode mode) { preWrapMode_ = mode; }
    CurveWrapMode PostWrapMode() const { return postWrapMode_; }
    void SetPostWrapMode(CurveWrapMode mode) { postWrapMode_ = mode; }

    friend bool operator==(const AnimationCurve&, const AnimationCurve&) = default;

private:
    float EvaluateInside(float time) const;

    std::vector<Keyframe> keys_;
    CurveWrapMode preWrapMode_ = CurveWrapMode::ClampForever;
    CurveWrapMode postWrapMode_ = CurveWrapMode::ClampForever;
};

}  // namespace Korv
