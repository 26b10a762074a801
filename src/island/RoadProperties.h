#pragma once
// Balancing data of a road piece (objects of type "road").
// Built by the balancing registry; the values its feature reads are added with that feature.

#include <string>

#include "island/GridTileProperties.h"

namespace Korv {

class RoadProperties : public GridTileProperties {
public:
    RoadProperties(const PropertiesDictionary& propsDict, std::string baseKey);
};

}  // namespace Korv
