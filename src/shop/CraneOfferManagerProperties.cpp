#include "shop/CraneOfferManagerProperties.h"

#include <utility>

namespace Korv {

CraneOfferManagerProperties::CraneOfferManagerProperties(
    const PropertiesDictionary& propsDict, std::string baseKey,
    std::vector<std::shared_ptr<Korv::CraneOfferIAPProperties>> offerIAPProperties,
    std::vector<std::shared_ptr<Korv::CraneOfferCurrencyProperties>> offerCurrencyProperties)
    : BaseProperties(propsDict, std::move(baseKey)),
      _offerIAPProperties(std::move(offerIAPProperties)),
      _offerCurrencyProperties(std::move(offerCurrencyProperties)) {}

}  // namespace Korv
