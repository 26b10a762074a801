/*
 * Passes the balancing dictionary and the base key on to BaseProperties.
 */
#include "analytics/InterstitialAdsProperties.h"

#include <utility>

namespace Korv {

InterstitialAdsProperties::InterstitialAdsProperties(const PropertiesDictionary& propsDict, std::string baseKey)
    : BaseProperties(propsDict, std::move(baseKey)) {}

}  // namespace Korv
