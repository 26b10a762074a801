#include "buildings/HappinessBuildingProperties.h"

#include <utility>

namespace Korv {

HappinessBuildingProperties::HappinessBuildingProperties(const PropertiesDictionary& propsDict, std::string baseKey)
    : BuildingProperties(propsDict, std::move(baseKey)) {}

}  // namespace Korv
