/*
 * Turns a route into waypoints, each with a position, heading and trip fraction, and reads the
 * airship's pose from them. The constructor does the work that needs the route and keeps the
 * weights from falling along the list. GetPositionAndAngle relies on that order when it asks
 * GetIndex for the stretch around a fraction and blends between its two ends.
 */
#include "worldmap/WorldMapPathView.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/Log.h"
#include "core/StringFormat.h"
#include "engine/anim/Mathf.h"

namespace Korv {

WorldMapPathView::WorldMapPathView(const WorldMapPath& path, const PositionLookup& positionOf, float startAngle) {
    const auto& nodes = path.Path();
    if (nodes.size() < 2) {
        Log::Error("Cannot calculate waypoints for less than 2 nodes");
        return;
    }
    const int segments = static_cast<int>(nodes.size()) - 1;
    float duration = static_cast<float>(path.DurationSeconds);
    if (duration < 0.0f) {
        Log::Error(Fmt("A route of {0} s is read as 0 s", path.DurationSeconds));
        duration = 0.0f;
    }
    auto fraction = [segments](int i) { return static_cast<float>(i) / static_cast<float>(segments); };
    // Take-off and boost stay before the first slow-down point: on a short
    // trip (below about 4.4 s a leg) or one of 0 s the plain weights would
    // fall behind it and the airship would jump back.
    const float firstSlowDown = fraction(0) + 0.9f * (fraction(1) - fraction(0));
    float takeOff = TakeOffDuration / duration;
    float boost = (TakeOffDuration + BoostDuration) / duration;
    // A single leg of 4 s would put boost at 1.0, behind the slow-down at 0.9; here it becomes 0.6
    // and take-off 0.3.
    if (duration <= 0.0f || boost >= firstSlowDown) {
        boost = firstSlowDown * 2.0f / 3.0f;
        takeOff = boost * TakeOffDuration / (TakeOffDuration + BoostDuration);
    }
    float heading = startAngle;
    for (int i = 0; i < segments; ++i) {
        const Vector3 a = positionOf(nodes[i].Island());
        const Vector3 b = positionOf(nodes[i + 1].Island());
        heading = CalculateAngle(a, b);
        // The first leg gives four waypoints, each later leg two, and the last island one more.
        // Two legs in 100 s get the weights 0, 0.02, 0.04, 0.45, 0.5, 0.95 and 1.
        if (i == 0) {
            _waypoints.push_back({a, startAngle, 0.0f});
            _waypoints.push_back({a, heading, takeOff});
            _waypoints.push_back({Vector3::Lerp(a, b, 0.3f), heading, boost});
        } else {
            _waypoints.push_back({a, heading, fraction(i)});
        }
        _waypoints.push_back(
            {Vector3::Lerp(a, b, 0.9f), heading, fraction(i) + 0.9f * (fraction(i + 1) - fraction(i))});
    }
    _waypoints.push_back({positionOf(nodes.back().Island()), heading, 1.0f});
}

// acos gives only 0 to 180 degrees, so the sign of d.x picks the side: flying right, d points
// left, acos gives 90 and the result is 270. The clamp keeps rounding from pushing the cosine out
// of acos's range.
float WorldMapPathView::CalculateAngle(Vector3 a, Vector3 b) {
    const Vector3 d = a - b;
    const float length = d.Length();
    if (length <= 0.0f) return 0.0f;
    const float cosine = std::clamp(d.y / length, -1.0f, 1.0f);
    const float angle = std::acos(cosine) * 180.0f / std::numbers::pi_v<float>;
    return d.x < 0.0f ? 360.0f - angle : angle;
}

int WorldMapPathView::GetIndex(float weight) const {
    const int count = static_cast<int>(_waypoints.size());
    for (int i = 0; i < count; ++i) {
        // Gives the start of the stretch that ends at or after the weight: with waypoints at 0,
        // 0.02 and 0.04, a weight of 0.03 gives 1. The clamp covers weight 0, where i - 1 would be
        // -1.
        if (_waypoints[i].Weight >= weight) return std::clamp(i - 1, 0, std::max(0, count - 2));
    }
    Log::Error(Fmt("There are no points for which 'Weight >= {0}", weight));
    return 0;
}

void WorldMapPathView::GetPositionAndAngle(float t, Vector3& position, float& angle) const {
    if (_waypoints.empty()) {
        Log::Error("Path does not contain any points!");
        position = Vector3();
        angle = 0.0f;
        return;
    }
    t = Mathf::Clamp01(t);
    const int i = GetIndex(t);
    const Waypoint& p = _waypoints[i];
    const Waypoint& q = _waypoints[std::min<std::size_t>(i + 1, _waypoints.size() - 1)];
    const float span = q.Weight - p.Weight;
    // Two waypoints of equal weight leave no span to divide by, so the later one is taken.
    const float w = span > 0.0f ? Mathf::Clamp01(1.0f - (q.Weight - t) / span) : 1.0f;
    position = Vector3::Lerp(p.Position, q.Position, w);
    angle = Mathf::LerpAngle(p.Angle, q.Angle, w);
}

}  // namespace Korv
