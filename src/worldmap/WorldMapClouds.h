#pragma once
// The cloud layer's layout and motion, apart from its images: a grid of
// clouds over the clouded rectangle, hidden where a map object is visible
// already, breathing slowly (wide when flat, tall when narrow), and the
// clouds inside an object's area that clear when it is revealed. The map's
// cloud controller draws one image and one shadow per cloud from it.
#include <vector>

#include "engine/math/Vector.h"

namespace Korv {

// A rectangle of the map by its corners.
struct MapArea {
    Vector2 min;
    Vector2 max;
    bool Contains(Vector2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
};

class WorldMapClouds {
public:
    static constexpr float AnimationDuration = 20.0f;
    static constexpr float CloudSizeX = 400.0f;
    static constexpr float CloudSizeY = 200.0f;
    static constexpr float MinimumCloudScale = 1.0f;
    static constexpr float MaximumCloudScale = 1.3f;
    static constexpr float MinZ = 70.0f;
    static constexpr float MaxZ = 150.0f;

    struct CloudData {
        // Local position: x and y on the grid, z the depth below the map.
        Vector3 Position;
        float SizeFactor = 1.0f;
        float AnimationOffset = 0.0f;
        bool IsVisible = true;
        // Breathing scale in x and y.
        Vector2 Scale{1.0f, 1.0f};
        // Sibling order: farther clouds first, so nearer ones draw on top.
        int Index = 0;
    };

    // Builds the grid; a cloud over one of visibleAreas starts hidden. Sizes,
    // depths and offsets are drawn from the shared generator.
    WorldMapClouds(MapArea cloudBounds, const std::vector<MapArea>& visibleAreas);

    int Columns() const { return _columns; }
    int Rows() const { return _rows; }
    // Column-major: cloud (i, j) is at i x Rows() + j.
    const std::vector<CloudData>& Clouds() const { return _clouds; }
    CloudData& Cloud(int column, int row) { return _clouds[static_cast<std::size_t>(column * _rows + row)]; }
    float AnimationProgress() const { return _animationProgress; }

    // Advances the breathing by dt seconds of the animation clock; hidden
    // clouds keep their scale. Allocates nothing.
    void Animate(float dt);
    // The breathing scale at cycle position u (one cycle per unit).
    static Vector2 BreathingScale(float u);
    // Indices of every cloud, shown or not, inside the area.
    std::vector<int> GetCloudsAround(const MapArea& area) const;

private:
    int _columns = 0;
    int _rows = 0;
    std::vector<CloudData> _clouds;
    float _animationProgress = 0.0f;
};

}  // namespace Korv
