/*
 * Gathers the settings of the crane offers: the two definition lists arrive ready-made and are
 * moved in, and the rest is read from the balancing dictionary.
 */
#include "shop/CraneOfferManagerProperties.h"

#include <utility>

namespace Korv {

// The base is built first because the GetProperty calls rely on it. Numbers fall back to 0 and the
// order to an empty list.
CraneOfferManagerProperties::CraneOfferManagerProperties(
    const PropertiesDictionary& propsDict, std::string baseKey,
    std::vector<std::shared_ptr<Korv::CraneOfferIAPProperties>> offerIAPProperties,
    std::vector<std::shared_ptr<Korv::CraneOfferCurrencyProperties>> offerCurrencyProperties)
    : BaseProperties(propsDict, std::move(baseKey)),
      _offerIAPProperties(std::move(offerIAPProperties)),
      _offerCurrencyProperties(std::move(offerCurrencyProperties)),
      _requiredCloseHireCraneCount(GetProperty<int>(RequiredCloseHireCraneCountKey, 0)),
      _maxShowCount(GetProperty<int>(MaxShowCountKey, 0)),
      _offerDurationSeconds(GetProperty<double>(OfferDurationSecondsKey, 0.0)),
      _offerDelaySeconds(GetProperty<double>(OfferDelaySecondsKey, 0.0)),
      _offerOrder(GetProperty<std::vector<std::string>>(OfferOrderKey, {})) {}

}  // namespace Korv
