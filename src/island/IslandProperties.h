#pragma once
// Balancing data of one island (objects of type "island"): which island it
// describes and the prices of the trip that unlocks it.

#include "content/properties/FixedSlot.h"
#include <string>
#include <string_view>

#include "content/properties/BaseProperties.h"
#include "economy/money/Currency.h"
#include "island/types/IslandId.h"

namespace Korv {

// An island named in the balancing as its name ("Island02") or its number;
// anything else logs an error naming baseKey.key and reads as None.
Korv::IslandId ParseIslandIdProperty(const std::string& text, std::string_view baseKey, std::string_view key);

class IslandProperties : public BaseProperties {
public:
    static constexpr std::string_view IslandKey = "islandId";
    static constexpr std::string_view CashCostKey = "unlockCostCash";
    static constexpr std::string_view GoldCostKey = "unlockCostGold";

    IslandProperties(const PropertiesDictionary& propsDict, std::string baseKey);

    Korv::IslandId IslandId() const { return _islandId; }
    const Currency& CashCost() const { return _cashCost; }
    const Currency& GoldCost() const { return _goldCost; }

private:
    Korv::IslandId _islandId = Korv::IslandId::None;
    Currency _cashCost;
    Currency _goldCost;
};

// Where the balancing table holds these objects (base keys) and which "type" values name them.
namespace BalancingKeys {
inline constexpr std::string_view IslandPropertiesTypeKey = "island";
}  // namespace BalancingKeys

// The fixed objects every session builds (Properties::Fixed).
namespace Slots {
struct AllIslandProperties : FixedListSlot<Korv::IslandProperties> {};
}  // namespace Slots

}  // namespace Korv
