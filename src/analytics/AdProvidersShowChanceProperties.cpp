/*
 * Forwards the dictionary and the base key to BaseProperties and reads no values of its own.
 */
#include "analytics/AdProvidersShowChanceProperties.h"

#include <utility>

namespace Korv {

AdProvidersShowChanceProperties::AdProvidersShowChanceProperties(const PropertiesDictionary& propsDict,
                                                                 std::string baseKey)
    : BaseProperties(propsDict, std::move(baseKey)) {}

}  // namespace Korv
