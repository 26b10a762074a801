#pragma once
// Balancing data of the prices of expansion blocks (base key "expansionCost"):
// the cash costs handed out in the order blocks first need a price.
#include <string_view>
#include "content/properties/FixedSlot.h"
#include <cstdint>
#include <string>
#include <vector>

#include "content/properties/BaseProperties.h"

namespace Korv {

class ExpansionCostProperties : public BaseProperties {
public:
    static constexpr const char* CashCostKey = "cashCost";

    ExpansionCostProperties(const PropertiesDictionary& propsDict, std::string baseKey);

    const std::vector<std::int64_t>& Costs() const { return _costs; }

private:
    std::vector<std::int64_t> _costs;
};

// Where the balancing table holds these objects (base keys) and which "type" values name them.
namespace BalancingKeys {
inline constexpr std::string_view ExpansionCostPropertiesBaseKey = "expansionCost";
}  // namespace BalancingKeys

// The fixed objects every session builds (Properties::Fixed).
namespace Slots {
struct ExpansionCostProperties : FixedSlot<Korv::ExpansionCostProperties> {};
}  // namespace Slots

}  // namespace Korv
