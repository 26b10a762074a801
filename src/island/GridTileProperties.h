#pragma once
// Base of the balancing classes of every object placed on the island grid.
// Built by the balancing registry; the values its feature reads are added with that feature.

#include <string>

#include "content/properties/BaseProperties.h"

namespace Korv {

class GridTileProperties : public BaseProperties {
protected:
    GridTileProperties(const PropertiesDictionary& propsDict, std::string baseKey);
};

}  // namespace Korv
