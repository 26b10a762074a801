/*
 * Passes the balancing dictionary and the base key on to GameTuneBaseProperties and reads nothing
 * itself.
 */
#include "analytics/GameTuneOneTimeOfferProperties.h"

#include <utility>

namespace Korv {

GameTuneOneTimeOfferProperties::GameTuneOneTimeOfferProperties(const PropertiesDictionary& propsDict,
                                                               std::string baseKey)
    : GameTuneBaseProperties(propsDict, std::move(baseKey)) {}

}  // namespace Korv
