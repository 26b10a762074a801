/*
 * Reads the product name that ties an offer to the store, falling back to an empty string.
 */
#include "shop/CraneOfferIAPProperties.h"

#include <utility>

namespace Korv {

CraneOfferIAPProperties::CraneOfferIAPProperties(const PropertiesDictionary& propsDict, std::string baseKey)
    : BaseProperties(propsDict, std::move(baseKey)), _iap(GetProperty<std::string>(IapKey, std::string())) {}

}  // namespace Korv
