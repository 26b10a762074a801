#pragma once
// Base of the balancing classes of the five building kinds.
// Built by the balancing registry; the values its feature reads are added with that feature.

#include <string>

#include "island/GridTileProperties.h"

namespace Korv {

class BuildingProperties : public GridTileProperties {
protected:
    BuildingProperties(const PropertiesDictionary& propsDict, std::string baseKey);
};

}  // namespace Korv
