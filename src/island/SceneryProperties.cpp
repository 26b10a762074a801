/*
 * Scenery adds no values of its own to the grid tile properties.
 */
#include "island/SceneryProperties.h"

#include <utility>

namespace Korv {

SceneryProperties::SceneryProperties(const PropertiesDictionary& propsDict, std::string baseKey)
    : GridTileProperties(propsDict, std::move(baseKey)) {}

}  // namespace Korv
