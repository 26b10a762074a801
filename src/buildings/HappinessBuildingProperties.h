#pragma once
// Base of the balancing classes of the community and decoration buildings.
// Built by the balancing registry; the values its feature reads are added with that feature.

#include <string>

#include "buildings/BuildingProperties.h"

namespace Korv {

class HappinessBuildingProperties : public BuildingProperties {
protected:
    HappinessBuildingProperties(const PropertiesDictionary& propsDict, std::string baseKey);
};

}  // namespace Korv
