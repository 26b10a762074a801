#include "buildings/BuildingProperties.h"

#include <utility>

namespace Korv {

BuildingProperties::BuildingProperties(const PropertiesDictionary& propsDict, std::string baseKey)
    : GridTileProperties(propsDict, std::move(baseKey)) {}

}  // namespace Korv
