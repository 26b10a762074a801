#include "buildings/LandmarkBuildingProperties.h"

#include <utility>

namespace Korv {

LandmarkBuildingProperties::LandmarkBuildingProperties(const PropertiesDictionary& propsDict, std::string baseKey)
    : BuildingProperties(propsDict, std::move(baseKey)) {}

}  // namespace Korv
