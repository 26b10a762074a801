#pragma once
// Balancing data of friends and friend gifts (base key "friends").
// Built by the balancing registry; the values its feature reads are added with that feature.

#include <string_view>
#include "content/properties/FixedSlot.h"
#include <string>

#include "content/properties/BaseProperties.h"

namespace Korv {

class FriendsManagerProperties : public BaseProperties {
public:
    FriendsManagerProperties(const PropertiesDictionary& propsDict, std::string baseKey);
};

// Where the balancing table holds these objects (base keys) and which "type" values name them.
namespace BalancingKeys {
inline constexpr std::string_view FriendsManagerPropertiesBaseKey = "friends";
}  // namespace BalancingKeys

// The fixed objects every session builds (Properties::Fixed).
namespace Slots {
struct FriendsManagerProperties : FixedSlot<Korv::FriendsManagerProperties> {};
}  // namespace Slots

}  // namespace Korv
