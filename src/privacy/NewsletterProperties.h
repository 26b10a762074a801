#pragma once
// Balancing data of the newsletter sign-up (base key "newsletter").
// Built by the balancing registry; the values its feature reads are added with that feature.

#include <string_view>
#include "content/properties/FixedSlot.h"
#include <string>

#include "content/properties/BaseProperties.h"

namespace Korv {

class NewsletterProperties : public BaseProperties {
public:
    NewsletterProperties(const PropertiesDictionary& propsDict, std::string baseKey);
};

// Where the balancing table holds these objects (base keys) and which "type" values name them.
namespace BalancingKeys {
inline constexpr std::string_view NewsletterPropertiesBaseKey = "newsletter";
}  // namespace BalancingKeys

// The fixed objects every session builds (Properties::Fixed).
namespace Slots {
struct NewsletterProperties : FixedSlot<Korv::NewsletterProperties> {};
}  // namespace Slots

}  // namespace Korv
