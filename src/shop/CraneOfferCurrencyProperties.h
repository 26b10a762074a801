#pragma once
// Balancing data of a crane offer for currency (objects of type
// "craneOfferCurrency"): the cranes it grants and their in-game price.

#include <string>
#include <string_view>

#include "content/properties/BaseProperties.h"
#include "economy/money/Currency.h"

namespace Korv {

class CraneOfferCurrencyProperties : public BaseProperties {
public:
    static constexpr std::string_view CranesKey = "cranes";
    static constexpr std::string_view PriceKey = "price";
    CraneOfferCurrencyProperties(const PropertiesDictionary& propsDict, std::string baseKey);
    int Cranes() const { return _cranes; }
    const CurrenciesPtr& Price() const { return _price; }

private:
    int _cranes;
    CurrenciesPtr _price;
};

}  // namespace Korv
