#include "buildings/CommercialBuildingProperties.h"

#include <utility>

namespace Korv {

CommercialBuildingProperties::CommercialBuildingProperties(const PropertiesDictionary& propsDict, std::string baseKey)
    : BuildingProperties(propsDict, std::move(baseKey)) {}

}  // namespace Korv
