#pragma once
// Projection between grid coordinates and local positions of the island view.
// The forward projection gives a cell's bottom corner, which is also the top
// corner of the cell diagonally below it, so a round trip lands one cell
// further on: LocalPositionToGridIndex(GridIndexToLocalPosition(i)) == i + (1, 1).
#include "engine/Vector.h"
#include "island/GridIndex.h"
#include "island/GridPoint.h"

namespace Korv {

class IsometricGridView {
public:
    // Width and height of one cell's diamond in local units.
    static constexpr Vector2 ElementSize{100.0f, 50.0f};

    static constexpr Vector3 GridIndexToLocalPosition(int u, int v) {
        return GridPointToLocalPosition(static_cast<float>(u), static_cast<float>(v));
    }
    static constexpr Vector3 GridIndexToLocalPosition(const GridIndex& index) {
        return GridIndexToLocalPosition(index.u, index.v);
    }
    static constexpr Vector3 GridPointToLocalPosition(float u, float v) {
        return {ElementSize.x * (u - v) * 0.5f, ElementSize.y * (u + v) * -0.5f - ElementSize.y, 0.0f};
    }
    static constexpr Vector3 GridPointToLocalPosition(const GridPoint& point) {
        return GridPointToLocalPosition(point.U, point.V);
    }
    static constexpr GridPoint LocalPositionToGridPoint(float x, float y) {
        return {x / ElementSize.x - y / ElementSize.y, -y / ElementSize.y - x / ElementSize.x};
    }
    static GridIndex LocalPositionToGridIndex(float x, float y);
};

}  // namespace Korv
