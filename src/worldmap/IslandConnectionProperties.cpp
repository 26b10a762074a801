#include "worldmap/IslandConnectionProperties.h"

#include <utility>

namespace Korv {

IslandConnectionProperties::IslandConnectionProperties(const PropertiesDictionary& propsDict, std::string baseKey)
    : BaseProperties(propsDict, std::move(baseKey)) {}

}  // namespace Korv
