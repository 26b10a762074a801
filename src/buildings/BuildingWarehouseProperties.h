#pragma once
// Balancing data of the building warehouse (base key "buildingWarehouse"):
// the cash price of every slot after the first, which is free.
#include "content/properties/FixedSlot.h"
#include <string>
#include <string_view>
#include <vector>

#include "content/properties/BaseProperties.h"

namespace Korv {

class BuildingWarehouseProperties : public BaseProperties {
public:
    static constexpr std::string_view PricesKey = "slotPrices";

    BuildingWarehouseProperties(const PropertiesDictionary& propsDict, std::string baseKey);

    // Entry i is the price of slot i + 2.
    const std::vector<int>& Prices() const { return _prices; }

private:
    std::vector<int> _prices;
};

// Where the balancing table holds these objects (base keys) and which "type" values name them.
namespace BalancingKeys {
inline constexpr std::string_view BuildingWarehousePropertiesBaseKey = "buildingWarehouse";
}  // namespace BalancingKeys

// The fixed objects every session builds (Properties::Fixed).
namespace Slots {
struct BuildingWarehouseProperties : FixedSlot<Korv::BuildingWarehouseProperties> {};
}  // namespace Slots

}  // namespace Korv
