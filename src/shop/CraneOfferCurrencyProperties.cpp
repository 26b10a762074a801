/*
 * Reads an offer's crane count and price, falling back to 0 cranes and an empty Currencies object
 * instead of a null price.
 */
#include "shop/CraneOfferCurrencyProperties.h"

#include <utility>

namespace Korv {

CraneOfferCurrencyProperties::CraneOfferCurrencyProperties(const PropertiesDictionary& propsDict, std::string baseKey)
    : BaseProperties(propsDict, std::move(baseKey)),
      _cranes(GetProperty<int>(CranesKey, 0)),
      _price(GetProperty<CurrenciesPtr>(PriceKey, std::make_shared<Currencies>())) {}

}  // namespace Korv
