/*
 * Hands the balancing dictionary and base key on to the grid tile properties.
 */
#include "island/ExpansionSignProperties.h"

#include <utility>

namespace Korv {

ExpansionSignProperties::ExpansionSignProperties(const PropertiesDictionary& propsDict, std::string baseKey)
    : GridTileProperties(propsDict, std::move(baseKey)) {}

}  // namespace Korv
