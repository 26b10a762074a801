#include "shop/CraneOfferCurrencyProperties.h"

#include <utility>

namespace Korv {

CraneOfferCurrencyProperties::CraneOfferCurrencyProperties(const PropertiesDictionary& propsDict, std::string baseKey)
    : BaseProperties(propsDict, std::move(baseKey)) {}

}  // namespace Korv
