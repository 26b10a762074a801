/*
 * Passes the balancing dictionary and the base key on to BaseProperties, reading no values itself.
 */
#include "analytics/AdMobInterstitialAdsProperties.h"

#include <utility>

namespace Korv {

AdMobInterstitialAdsProperties::AdMobInterstitialAdsProperties(const PropertiesDictionary& propsDict,
                                                               std::string baseKey)
    : BaseProperties(propsDict, std::move(baseKey)) {}

}  // namespace Korv
