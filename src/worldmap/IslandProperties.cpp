/*
 * Passes the dictionary and the key straight on to the base class.
 */
#include "worldmap/IslandProperties.h"

#include <utility>

namespace Korv {

IslandProperties::IslandProperties(const PropertiesDictionary& propsDict, std::string baseKey)
    : BaseProperties(propsDict, std::move(baseKey)) {}

}  // namespace Korv
