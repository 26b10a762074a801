#include "island/RoadProperties.h"

#include <utility>

namespace Korv {

RoadProperties::RoadProperties(const PropertiesDictionary& propsDict, std::string baseKey)
    : GridTileProperties(propsDict, std::move(baseKey)) {}

}  // namespace Korv
