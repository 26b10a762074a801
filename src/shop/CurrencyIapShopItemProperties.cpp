#include "shop/CurrencyIapShopItemProperties.h"

#include <utility>

namespace Korv {

CurrencyIapShopItemProperties::CurrencyIapShopItemProperties(const PropertiesDictionary& propsDict, std::string baseKey)
    : BaseProperties(propsDict, std::move(baseKey)) {}

}  // namespace Korv
