#pragma once
// Balancing data of when interstitial ads show (base key "interstitialAds").
// Built by the balancing registry; the values its feature reads are added with that feature.

#include <string_view>
#include "content/properties/FixedSlot.h"
#include <string>

#include "content/properties/BaseProperties.h"

namespace Korv {

class InterstitialAdsProperties : public BaseProperties {
public:
    InterstitialAdsProperties(const PropertiesDictionary& propsDict, std::string baseKey);
};

// Where the balancing table holds these objects (base keys) and which "type" values name them.
namespace BalancingKeys {
inline constexpr std::string_view InterstitialAdsPropertiesBaseKey = "interstitialAds";
}  // namespace BalancingKeys

// The fixed objects every session builds (Properties::Fixed).
namespace Slots {
struct InterstitialAdsProperties : FixedSlot<Korv::InterstitialAdsProperties> {};
}  // namespace Slots

}  // namespace Korv
