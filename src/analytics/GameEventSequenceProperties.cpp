/*
 * Passes the balancing table and base key on to BaseProperties, adding no values itself.
 */
#include "analytics/GameEventSequenceProperties.h"

#include <utility>

namespace Korv {

GameEventSequenceProperties::GameEventSequenceProperties(const PropertiesDictionary& propsDict, std::string baseKey)
    : BaseProperties(propsDict, std::move(baseKey)) {}

}  // namespace Korv
