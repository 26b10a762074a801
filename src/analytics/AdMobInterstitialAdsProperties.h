#pragma once
// Balancing data of the interstitial ads of the ads provider (base key "admobInterstitials").
// Built by the balancing registry; the values its feature reads are added with that feature.

#include <string>

#include "content/properties/BaseProperties.h"

namespace Korv {

class AdMobInterstitialAdsProperties : public BaseProperties {
public:
    AdMobInterstitialAdsProperties(const PropertiesDictionary& propsDict, std::string baseKey);
};

}  // namespace Korv
