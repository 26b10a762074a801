#include "island/IsometricGridView.h"

#include <cmath>

namespace Korv {

GridIndex IsometricGridView::LocalPositionToGridIndex(float x, float y) {
    return {static_cast<int>(std::floor((x * 0.5f - y) / ElementSize.y)),
            static_cast<int>(std::floor((-y - x * 0.5f) / ElementSize.y))};
}

}  // namespace Korv
