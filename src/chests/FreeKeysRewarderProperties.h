#pragma once
// Balancing data of the free keys reward (base key "freeKeysRewarder").
// Built by the balancing registry; the values its feature reads are added with that feature.

#include <string_view>
#include "content/properties/FixedSlot.h"
#include <string>

#include "content/properties/BaseProperties.h"

namespace Korv {

class FreeKeysRewarderProperties : public BaseProperties {
public:
    FreeKeysRewarderProperties(const PropertiesDictionary& propsDict, std::string baseKey);
};

// Where the balancing table holds these objects (base keys) and which "type" values name them.
namespace BalancingKeys {
inline constexpr std::string_view FreeKeysRewarderPropertiesBaseKey = "freeKeysRewarder";
}  // namespace BalancingKeys

// The fixed objects every session builds (Properties::Fixed).
namespace Slots {
struct FreeKeysRewarderProperties : FixedSlot<Korv::FreeKeysRewarderProperties> {};
}  // namespace Slots

}  // namespace Korv
