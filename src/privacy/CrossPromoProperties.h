#pragma once
// Balancing data of the cross-promotion of other games (base key "crossPromo").
// Built by the balancing registry; the values its feature reads are added with that feature.

#include <string_view>
#include "content/properties/FixedSlot.h"
#include <string>

#include "content/properties/BaseProperties.h"

namespace Korv {

class CrossPromoProperties : public BaseProperties {
public:
    CrossPromoProperties(const PropertiesDictionary& propsDict, std::string baseKey);
};

// Where the balancing table holds these objects (base keys) and which "type" values name them.
namespace BalancingKeys {
inline constexpr std::string_view CrossPromoPropertiesBaseKey = "crossPromo";
}  // namespace BalancingKeys

// The fixed objects every session builds (Properties::Fixed).
namespace Slots {
struct CrossPromoProperties : FixedSlot<Korv::CrossPromoProperties> {};
}  // namespace Slots

}  // namespace Korv
