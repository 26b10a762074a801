#pragma once
// Balancing data of the age and gender questions (base key "aboutYou").
// Built by the balancing registry; the values its feature reads are added with that feature.

#include <string_view>
#include "content/properties/FixedSlot.h"
#include <string>

#include "content/properties/BaseProperties.h"

namespace Korv {

class AboutYouProperties : public BaseProperties {
public:
    AboutYouProperties(const PropertiesDictionary& propsDict, std::string baseKey);
};

// Where the balancing table holds these objects (base keys) and which "type" values name them.
namespace BalancingKeys {
inline constexpr std::string_view AboutYouPropertiesBaseKey = "aboutYou";
}  // namespace BalancingKeys

// The fixed objects every session builds (Properties::Fixed).
namespace Slots {
struct AboutYouProperties : FixedSlot<Korv::AboutYouProperties> {};
}  // namespace Slots

}  // namespace Korv
