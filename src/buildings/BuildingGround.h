#pragma once
// Whether an island has ground a kind can stand on: a kind for any ground
// (surface None) stands anywhere, as placement treats it.
#include "island/IsometricGrid.h"
#include "island/types/SurfaceType.h"

namespace Korv {

inline bool IsGroundAvailable(const IsometricGrid& grid, SurfaceType surfaceType) {
    return surfaceType == SurfaceType::None || grid.HasSurfaceType(surfaceType);
}

}  // namespace Korv
