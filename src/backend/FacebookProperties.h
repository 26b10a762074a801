#pragma once
// Balancing data of the social-network link (base key "facebook").
// Built by the balancing registry; the values its feature reads are added with that feature.

#include <string_view>
#include "content/properties/FixedSlot.h"
#include <string>

#include "content/properties/BaseProperties.h"

namespace Korv {

class FacebookProperties : public BaseProperties {
public:
    FacebookProperties(const PropertiesDictionary& propsDict, std::string baseKey);
};

// Where the balancing table holds these objects (base keys) and which "type" values name them.
namespace BalancingKeys {
inline constexpr std::string_view FacebookPropertiesBaseKey = "facebook";
}  // namespace BalancingKeys

// The fixed objects every session builds (Properties::Fixed).
namespace Slots {
struct FacebookProperties : FixedSlot<Korv::FacebookProperties> {};
}  // namespace Slots

}  // namespace Korv
