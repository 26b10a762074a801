#pragma once
// Balancing data of one connection between two islands (objects of type "islandConnection").
// Built by the balancing registry; the values its feature reads are added with that feature.

#include <string>

#include "content/properties/BaseProperties.h"

namespace Korv {

class IslandConnectionProperties : public BaseProperties {
public:
    IslandConnectionProperties(const PropertiesDictionary& propsDict, std::string baseKey);
};

}  // namespace Korv
