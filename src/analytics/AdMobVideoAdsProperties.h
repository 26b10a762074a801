#pragma once
// Balancing data of the video ads of the ads provider (base key "admobVideos").
// Built by the balancing registry; the values its feature reads are added with that feature.

#include <string_view>
#include "content/properties/FixedSlot.h"
#include <string>

#include "content/properties/BaseProperties.h"

namespace Korv {

class AdMobVideoAdsProperties : public BaseProperties {
public:
    AdMobVideoAdsProperties(const PropertiesDictionary& propsDict, std::string baseKey);
};

// Where the balancing table holds these objects (base keys) and which "type" values name them.
namespace BalancingKeys {
inline constexpr std::string_view AdMobVideoAdsPropertiesBaseKey = "admobVideos";
}  // namespace BalancingKeys

// The fixed objects every session builds (Properties::Fixed).
namespace Slots {
struct AdMobVideoAdsProperties : FixedSlot<Korv::AdMobVideoAdsProperties> {};
}  // namespace Slots

}  // namespace Korv
