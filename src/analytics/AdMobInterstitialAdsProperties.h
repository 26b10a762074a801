#pragma once
// Balancing data of the interstitial ads of the ads provider (base key "admobInterstitials").
// Built by the balancing registry; the values its feature reads are added with that feature.

#include <string_view>
#include "content/properties/FixedSlot.h"
#include <string>

#include "content/properties/BaseProperties.h"

namespace Korv {

class AdMobInterstitialAdsProperties : public BaseProperties {
public:
    AdMobInterstitialAdsProperties(const PropertiesDictionary& propsDict, std::string baseKey);
};

// Where the balancing table holds these objects (base keys) and which "type" values name them.
namespace BalancingKeys {
inline constexpr std::string_view AdMobInterstitialAdsPropertiesBaseKey = "admobInterstitials";
}  // namespace BalancingKeys

// The fixed objects every session builds (Properties::Fixed).
namespace Slots {
struct AdMobInterstitialAdsProperties : FixedSlot<Korv::AdMobInterstitialAdsProperties> {};
}  // namespace Slots

}  // namespace Korv
