#pragma once
// Base of the balancing classes of every object placed on the island grid.
// Built by the balancing registry; the values its feature reads are added with that feature.

#include <string>
#include <string_view>

#include "content/properties/BaseProperties.h"
#include "island/SurfaceType.h"

namespace Korv {

class GridTileProperties : public BaseProperties {
public:
    static constexpr std::string_view SurfaceTypeKey = "surface";

    // The ground the kind needs; None means any ground.
    Korv::SurfaceType SurfaceType() const { return _surfaceType; }

protected:
    GridTileProperties(const PropertiesDictionary& propsDict, std::string baseKey);

private:
    Korv::SurfaceType ReadSurfaceType() const;

    Korv::SurfaceType _surfaceType = Korv::SurfaceType::None;
};

}  // namespace Korv
