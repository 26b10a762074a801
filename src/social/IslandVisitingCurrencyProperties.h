#pragma once
// Balancing data of the currency earned by visiting islands (base key "islandVisitingCurrency").
// Built by the balancing registry; the values its feature reads are added with that feature.

#include <string_view>
#include "content/properties/FixedSlot.h"
#include <string>

#include "content/properties/BaseProperties.h"

namespace Korv {

class IslandVisitingCurrencyProperties : public BaseProperties {
public:
    IslandVisitingCurrencyProperties(const PropertiesDictionary& propsDict, std::string baseKey);
};

// Where the balancing table holds these objects (base keys) and which "type" values name them.
namespace BalancingKeys {
inline constexpr std::string_view IslandVisitingCurrencyBaseKey = "islandVisitingCurrency";
}  // namespace BalancingKeys

// The fixed objects every session builds (Properties::Fixed).
namespace Slots {
struct IslandVisitingCurrencyProperties : FixedSlot<Korv::IslandVisitingCurrencyProperties> {};
}  // namespace Slots

}  // namespace Korv
