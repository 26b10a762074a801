#pragma once
// Balancing data of the currency products of the shop (base key "currencyIaps").
// Built by the balancing registry; the values its feature reads are added with that feature.

#include <string>

#include "content/properties/BaseProperties.h"

namespace Korv {

class CurrencyIapShopItemProperties : public BaseProperties {
public:
    CurrencyIapShopItemProperties(const PropertiesDictionary& propsDict, std::string baseKey);
};

}  // namespace Korv
