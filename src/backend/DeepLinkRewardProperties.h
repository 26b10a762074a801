#pragma once
// Balancing data of one deep-link reward (objects of type "deepLinkReward").
// Built by the balancing registry; the values its feature reads are added with that feature.

#include <string_view>
#include "content/properties/FixedSlot.h"
#include <string>

#include "content/properties/BaseProperties.h"

namespace Korv {

class DeepLinkRewardProperties : public BaseProperties {
public:
    DeepLinkRewardProperties(const PropertiesDictionary& propsDict, std::string baseKey);
};

// Where the balancing table holds these objects (base keys) and which "type" values name them.
namespace BalancingKeys {
inline constexpr std::string_view DeepLinkRewardPropertiesTypeKey = "deepLinkReward";
}  // namespace BalancingKeys

// The fixed objects every session builds (Properties::Fixed).
namespace Slots {
struct DeepLinkRewardProperties : FixedListSlot<Korv::DeepLinkRewardProperties> {};
}  // namespace Slots

}  // namespace Korv
