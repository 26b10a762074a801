#pragma once
// Base of the balancing classes of every object placed on the island grid:
// its size in cells, whether it may be mirrored and the ground it needs.

#include <string>
#include <string_view>

#include "content/properties/BaseProperties.h"
#include "island/GridSize.h"
#include "island/types/SurfaceType.h"

namespace Korv {

class GridTileProperties : public BaseProperties {
public:
    static constexpr std::string_view GridSizeXKey = "blocksX";
    static constexpr std::string_view GridSizeYKey = "blocksY";
    static constexpr std::string_view CanMirrorKey = "mirrorable";
    static constexpr std::string_view SurfaceTypeKey = "surface";

    // Extent in cells; 0 along an axis whose key is missing.
    GridSize Size() const { return _size; }
    bool CanMirror() const { return _canMirror; }
    // The ground the kind needs; None means any ground.
    Korv::SurfaceType SurfaceType() const { return _surfaceType; }
    // Whether the kind shows on another player's island while it is visited.
    virtual bool CanShowOnReadOnlyGrid() const = 0;

protected:
    GridTileProperties(const PropertiesDictionary& propsDict, std::string baseKey);

private:
    Korv::SurfaceType ReadSurfaceType() const;

    GridSize _size;
    bool _canMirror = true;
    Korv::SurfaceType _surfaceType = Korv::SurfaceType::None;
};

}  // namespace Korv
