#pragma once
// Float helpers the animation code shares: the game's tolerant float
// comparison and the wrap functions that curves and tweens use.
#include <algorithm>
#include <cmath>
#include <limits>

namespace Korv {

class Mathf {
public:
    // Equal within a relative tolerance of 1e-6, with an absolute floor of
    // eight times the smallest positive float (so only values extremely
    // close to 0 count as 0).
    static bool Approximately(float a, float b) {
        const float scale = std::max(std::fabs(a), std::fabs(b));
        const float tolerance = std::max(1e-6f * scale, 8.0f * std::numeric_limits<float>::denorm_min());
        return std::fabs(b - a) < tolerance;
    }

    static float Clamp01(float value) { return value < 0.0f ? 0.0f : (value > 1.0f ? 1.0f : value); }
    static float Clamp(float value, float min, float max) {
        if (value < min) return min;
        if (value > max) return max;
        return value;
    }

    // t wrapped into [0, length]: a saw tooth that restarts at 0.
    static float Repeat(float t, float length) {
        return Clamp(t - std::floor(t / length) * length, 0.0f, length);
    }

    // The shortest signed turn from one heading to another, in degrees
    // (-180 to 180).
    static float DeltaAngle(float current, float target) {
        float delta = Repeat(target - current, 360.0f);
        if (delta > 180.0f) delta -= 360.0f;
        return delta;
    }
    // A heading turned the shortest way from a towards b by t (clamped).
    static float LerpAngle(float a, float b, float t) { return a + DeltaAngle(a, b) * Clamp01(t); }

    // One step of a critically damped spring from current toward target:
    // velocity carries the rate between calls; the change is limited to
    // maxSpeed x smoothTime; the result never passes the target.
    static float SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed,
                            float deltaTime) {
        smoothTime = std::max(0.0001f, smoothTime);
        const float omega = 2.0f / smoothTime;
        const float x = omega * deltaTime;
        const float k = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
        const float maxChange = maxSpeed * smoothTime;
        const float change = Clamp(current - target, -maxChange, maxChange);
        const float limitedTarget = current - change;
        const float temp = (velocity + omega * change) * deltaTime;
        velocity = (velocity - omega * temp) * k;
        float result = limitedTarget + (change + temp) * k;
        const bool rising = target - current > 0.0f;
        if ((rising && result > target) || (!rising && result <= target)) {
            result = target;
            velocity = 0.0f;
        }
        return result;
    }

    // t folded into [0, length]: a triangle wave that runs up and back.
    static float PingPong(float t, float length) {
        t = Repeat(t, length * 2.0f);
        return length - std::fabs(t - length);
    }
};

}  // namespace Korv
