#pragma once
// Balancing data of the flying start deal (base key "flyingStartDeal").
// Built by the balancing registry; the values its feature reads are added with that feature.

#include <string_view>
#include "content/properties/FixedSlot.h"
#include <string>

#include "content/properties/BaseProperties.h"

namespace Korv {

class FlyingStartDealProperties : public BaseProperties {
public:
    FlyingStartDealProperties(const PropertiesDictionary& propsDict, std::string baseKey);
};

// Where the balancing table holds these objects (base keys) and which "type" values name them.
namespace BalancingKeys {
inline constexpr std::string_view FlyingStartDealPropertiesBaseKey = "flyingStartDeal";
}  // namespace BalancingKeys

// The fixed objects every session builds (Properties::Fixed).
namespace Slots {
struct FlyingStartDealProperties : FixedSlot<Korv::FlyingStartDealProperties> {};
}  // namespace Slots

}  // namespace Korv
