#pragma once
// Balancing data of the currency products of the shop (base key "currencyIaps").
// Built by the balancing registry; the values its feature reads are added with that feature.

#include <string_view>
#include "content/properties/FixedSlot.h"
#include <string>

#include "content/properties/BaseProperties.h"

namespace Korv {

class CurrencyIapShopItemProperties : public BaseProperties {
public:
    CurrencyIapShopItemProperties(const PropertiesDictionary& propsDict, std::string baseKey);
};

// Where the balancing table holds these objects (base keys) and which "type" values name them.
namespace BalancingKeys {
inline constexpr std::string_view CurrencyIapShopItemPropertiesBaseKey = "currencyIaps";
}  // namespace BalancingKeys

// The fixed objects every session builds (Properties::Fixed).
namespace Slots {
struct CurrencyIapShopItemProperties : FixedSlot<Korv::CurrencyIapShopItemProperties> {};
}  // namespace Slots

}  // namespace Korv
