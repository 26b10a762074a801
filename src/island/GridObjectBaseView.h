#pragma once
// Draw order of anything standing on the grid: nearer the viewer (larger
// u + v) draws in front; only the u extent is subtracted.
#include "island/GridPoint.h"
#include "island/GridSize.h"

namespace Korv {

class GridObjectBaseView {
public:
    // Truncated toward zero, not rounded down: (-0.25, 0) with no size gives -2.
    static constexpr int GetSortingOrder(const GridPoint& point, const GridSize& size) {
        return static_cast<int>((point.U + point.V - static_cast<float>(size.u)) * 10.0f);
    }
};

}  // namespace Korv
