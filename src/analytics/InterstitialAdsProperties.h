#pragma once
// Balancing data of when interstitial ads show (base key "interstitialAds").
// Built by the balancing registry; the values its feature reads are added with that feature.

#include <string>

#include "content/properties/BaseProperties.h"

namespace Korv {

class InterstitialAdsProperties : public BaseProperties {
public:
    InterstitialAdsProperties(const PropertiesDictionary& propsDict, std::string baseKey);
};

}  // namespace Korv
