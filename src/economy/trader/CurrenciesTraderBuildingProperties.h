#pragma once
// Balancing data of the currencies trader building (base key and type "currenciesTraderBuilding").
// Built by the balancing registry; the values its feature reads are added with that feature.

#include <string_view>
#include "content/properties/FixedSlot.h"
#include <string>

#include "island/GridTileProperties.h"

namespace Korv {

class CurrenciesTraderBuildingProperties : public GridTileProperties {
public:
    bool CanShowOnReadOnlyGrid() const override { return true; }
    CurrenciesTraderBuildingProperties(const PropertiesDictionary& propsDict, std::string baseKey);
};

// Where the balancing table holds these objects (base keys) and which "type" values name them.
namespace BalancingKeys {
inline constexpr std::string_view CurrenciesTraderBuildingPropertiesTypeKey = "currenciesTraderBuilding";
}  // namespace BalancingKeys

// The fixed objects every session builds (Properties::Fixed).
namespace Slots {
struct CurrenciesTraderBuildingProperties : FixedSlot<Korv::CurrenciesTraderBuildingProperties> {};
}  // namespace Slots

}  // namespace Korv
