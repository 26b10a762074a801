/*
 * Takes the connection list by value and moves it into the member, sparing a second copy.
 */
#include "worldmap/IslandConnectionGraphProperties.h"

#include <utility>

namespace Korv {

IslandConnectionGraphProperties::IslandConnectionGraphProperties(
    std::vector<std::shared_ptr<Korv::IslandConnectionProperties>> islandConnectionProperties)
    : _islandConnectionProperties(std::move(islandConnectionProperties)) {}

}  // namespace Korv
