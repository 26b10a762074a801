#pragma once
// The curve the airship flies along a route: per island a waypoint with a
// position, a heading and the trip fraction at which the airship is there.
// The airship turns on the spot during the first seconds of the take-off,
// boosts to 30 % of the first leg, and slows before each island (90 % of
// each leg). Pure math: the island positions come from a lookup.
#include <functional>
#include <vector>

#include "engine/math/Vector.h"
#include "island/types/IslandId.h"
#include "worldmap/IslandConnectionGraph.h"

namespace Korv {

class WorldMapPathView {
public:
    // Seconds of the trip.
    static constexpr float TakeOffDuration = 2.0f;
    static constexpr float BoostDuration = 2.0f;

    struct Waypoint {
        Vector3 Position;
        float Angle = 0.0f;   // degrees
        float Weight = 0.0f;  // trip fraction
    };
    using PositionLookup = std::function<Vector3(IslandId)>;

    WorldMapPathView(const WorldMapPath& path, const PositionLookup& positionOf, float startAngle);

    // The place and heading at trip fraction t (clamped to 0..1).
    void GetPositionAndAngle(float t, Vector3& position, float& angle) const;
    int GetIndex(float weight) const;
    // Degrees from "down the map" (0) turning clockwise: up 180, right 270, left 90.
    static float CalculateAngle(Vector3 a, Vector3 b);
    const std::vector<Waypoint>& Waypoints() const { return _waypoints; }

private:
    std::vector<Waypoint> _waypoints;
};

}  // namespace Korv
