/*
 * Passes the balancing dictionary and the base key on to GameTuneBaseProperties; no values are
 * read here.
 */
#include "analytics/GameTuneShop2IAPStyleProperties.h"

#include <utility>

namespace Korv {

GameTuneShop2IAPStyleProperties::GameTuneShop2IAPStyleProperties(const PropertiesDictionary& propsDict,
                                                                 std::string baseKey)
    : GameTuneBaseProperties(propsDict, std::move(baseKey)) {}

}  // namespace Korv
