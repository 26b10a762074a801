/*
 * Passes the dictionary and base key straight on to the grid tile properties.
 */
#include "worldmap/AirshipPlatformProperties.h"

#include <utility>

namespace Korv {

AirshipPlatformProperties::AirshipPlatformProperties(const PropertiesDictionary& propsDict, std::string baseKey)
    : GridTileProperties(propsDict, std::move(baseKey)) {}

}  // namespace Korv
