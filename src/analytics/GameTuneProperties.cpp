/*
 * Takes over the four shared question objects and keeps them for the getters in the header.
 */
#include "analytics/GameTuneProperties.h"

#include <utility>

namespace Korv {

// The pointers arrive by value and are moved into the members, so storing them costs no extra
// reference count. Nothing is checked: a null pointer is stored and later returned as null.
GameTuneProperties::GameTuneProperties(
    std::shared_ptr<Korv::GameTuneOneTimeOfferProperties> gameTuneOneTimeOfferProperties,
    std::shared_ptr<Korv::GameTuneShop2IAPStyleProperties> gameTuneShop2IAPStyleProperties,
    std::shared_ptr<Korv::GameTuneTemporaryGoldSubscriptionProperties> gameTuneTemporaryGoldSubscriptionProperties,
    std::shared_ptr<Korv::GameTuneChestContentPopupProperties> gameTuneChestContentPopupProperties)
    : _gameTuneOneTimeOfferProperties(std::move(gameTuneOneTimeOfferProperties)),
      _gameTuneShop2IAPStyleProperties(std::move(gameTuneShop2IAPStyleProperties)),
      _gameTuneTemporaryGoldSubscriptionProperties(std::move(gameTuneTemporaryGoldSubscriptionProperties)),
      _gameTuneChestContentPopupProperties(std::move(gameTuneChestContentPopupProperties)) {}

}  // namespace Korv
