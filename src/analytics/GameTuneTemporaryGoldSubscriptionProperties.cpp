/*
 * Passes the balancing dictionary and the base key on to GameTuneBaseProperties and adds nothing.
 */
#include "analytics/GameTuneTemporaryGoldSubscriptionProperties.h"

#include <utility>

namespace Korv {

GameTuneTemporaryGoldSubscriptionProperties::GameTuneTemporaryGoldSubscriptionProperties(
    const PropertiesDictionary& propsDict, std::string baseKey)
    : GameTuneBaseProperties(propsDict, std::move(baseKey)) {}

}  // namespace Korv
