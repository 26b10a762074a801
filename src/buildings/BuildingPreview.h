#pragma once
// The ghost of a building being placed. What the island's views use of it so
// far: the ground it needs. The placement model brings the rest.
#include "island/SurfaceType.h"

namespace Korv {

class BuildingPreview {
public:
    explicit BuildingPreview(Korv::SurfaceType surfaceType) : _surfaceType(surfaceType) {}
    virtual ~BuildingPreview() = default;

    // AnyTypeOfLand when any land will do.
    Korv::SurfaceType SurfaceType() const { return _surfaceType; }

private:
    Korv::SurfaceType _surfaceType;
};

}  // namespace Korv
