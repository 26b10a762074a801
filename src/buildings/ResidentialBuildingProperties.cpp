#include "buildings/ResidentialBuildingProperties.h"

#include <utility>

namespace Korv {

ResidentialBuildingProperties::ResidentialBuildingProperties(const PropertiesDictionary& propsDict, std::string baseKey)
    : BuildingProperties(propsDict, std::move(baseKey)) {}

}  // namespace Korv
