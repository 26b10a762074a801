/*
 * Adds the chest offer's one extra setting to the shared ones, which the base reads first; its
 * fallback, 259200 seconds, is three days.
 */
#include "shop/OneTimeOfferTreasureChestProperties.h"

#include <utility>

namespace Korv {

OneTimeOfferTreasureChestProperties::OneTimeOfferTreasureChestProperties(const PropertiesDictionary& propsDict,
                                                                         std::string baseKey)
    : OneTimeOfferBaseProperties(propsDict, std::move(baseKey)),
      _iapCooldownSeconds(GetProperty<int>(IapCooldownSecondsKey, 259200)) {}

}  // namespace Korv
