/*
 * Passes the balancing dictionary and the base key on to BaseProperties.
 */
#include "analytics/HUDVideoButtonProperties.h"

#include <utility>

namespace Korv {

HUDVideoButtonProperties::HUDVideoButtonProperties(const PropertiesDictionary& propsDict, std::string baseKey)
    : BaseProperties(propsDict, std::move(baseKey)) {}

}  // namespace Korv
