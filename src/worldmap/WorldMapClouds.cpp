/*
 * Lays out a grid of clouds over the bounds, hides those inside visible areas and computes their
 * breathing scale. The list stays in column-by-column order, so a cloud's place in it identifies
 * its grid point; drawing order is kept apart, in Index.
 */
#include "worldmap/WorldMapClouds.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "core/Random.h"

namespace Korv {

namespace {
float SmoothStep(float a, float b, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    // Eases in and out: t 0.25 gives about 0.16 of the way, and 0.5 gives half.
    return a + (b - a) * (3.0f * t * t - 2.0f * t * t * t);
}
}  // namespace

WorldMapClouds::WorldMapClouds(MapArea cloudBounds, const std::vector<MapArea>& visibleAreas) {
    const float width = std::max(0.0f, cloudBounds.max.x - cloudBounds.min.x);
    const float height = std::max(0.0f, cloudBounds.max.y - cloudBounds.min.y);
    // Rounding up and adding one puts the last column on or past the far edge: 2.5 cells give 4
    // columns. Zero or reversed bounds still give one.
    _columns = static_cast<int>(std::ceil(width / CloudSizeX)) + 1;
    _rows = static_cast<int>(std::ceil(height / CloudSizeY)) + 1;
    _clouds.reserve(static_cast<std::size_t>(_columns * _rows));
    for (int i = 0; i < _columns; ++i) {
        for (int j = 0; j < _rows; ++j) {
            const Vector2 point{cloudBounds.min.x + CloudSizeX * static_cast<float>(i),
                                cloudBounds.min.y + CloudSizeY * static_cast<float>(j)};
            CloudData cloud;
            cloud.IsVisible = std::none_of(visibleAreas.begin(), visibleAreas.end(),
                                           [&](const MapArea& area) { return area.Contains(point); });
            cloud.SizeFactor = Random::Range(0.9f, 1.1f);
            cloud.Position = Vector3(point.x, point.y, -Random::Range(MinZ, MaxZ));
            cloud.AnimationOffset = Random::Range(0.0f, 1.0f);
            _clouds.push_back(cloud);
        }
    }
    // Farthest from the camera first: it looks from negative z, so the
    // greatest z (the clouds nearest the map) comes first.
    std::vector<int> order(_clouds.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(),
                     [&](int a, int b) { return _clouds[a].Position.z > _clouds[b].Position.z; });
    // Stores the rank without moving the cloud: z values -5, -9, -7 get 0, 2, 1.
    for (std::size_t k = 0; k < order.size(); ++k) _clouds[order[k]].Index = static_cast<int>(k);
}

Vector2 WorldMapClouds::BreathingScale(float u) {
    // A triangle wave: u 0, 0.25, 0.5, 0.75 gives w 0, 0.5, 1, 0.5. Width grows while height
    // shrinks.
    const float w = 1.0f - std::fabs(2.0f * (u - std::floor(u)) - 1.0f);
    return {SmoothStep(MinimumCloudScale, MaximumCloudScale, w), SmoothStep(MaximumCloudScale, MinimumCloudScale, w)};
}

void WorldMapClouds::Animate(float dt) {
    // Wrapping takes off whole cycles, which BreathingScale ignores, so the scale does not jump.
    _animationProgress = std::fmod(_animationProgress + dt, AnimationDuration);
    for (CloudData& cloud : _clouds) {
        if (!cloud.IsVisible) continue;
        cloud.Scale = BreathingScale(_animationProgress / AnimationDuration + cloud.AnimationOffset);
    }
}

std::vector<int> WorldMapClouds::GetCloudsAround(const MapArea& area) const {
    std::vector<int> around;
    for (std::size_t k = 0; k < _clouds.size(); ++k) {
        if (area.Contains(_clouds[k].Position.XY())) around.push_back(static_cast<int>(k));
    }
    return around;
}

}  // namespace Korv
