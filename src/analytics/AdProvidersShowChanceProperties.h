#pragma once
// Balancing data of the show chances of the ad providers (base key "adProvidersShowChance").
// Built by the balancing registry; the values its feature reads are added with that feature.

#include <string_view>
#include "content/properties/FixedSlot.h"
#include <string>

#include "content/properties/BaseProperties.h"

namespace Korv {

class AdProvidersShowChanceProperties : public BaseProperties {
public:
    AdProvidersShowChanceProperties(const PropertiesDictionary& propsDict, std::string baseKey);
};

// Where the balancing table holds these objects (base keys) and which "type" values name them.
namespace BalancingKeys {
inline constexpr std::string_view AdProvidersShowChancePropertiesKey = "adProvidersShowChance";
}  // namespace BalancingKeys

// The fixed objects every session builds (Properties::Fixed).
namespace Slots {
struct AdProvidersShowChanceProperties : FixedSlot<Korv::AdProvidersShowChanceProperties> {};
}  // namespace Slots

}  // namespace Korv
