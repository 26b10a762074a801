/*
 * Constructs the object through BaseProperties alone, adding no values or checks.
 */
#include "analytics/AdMobVideoAdsProperties.h"

#include <utility>

namespace Korv {

AdMobVideoAdsProperties::AdMobVideoAdsProperties(const PropertiesDictionary& propsDict, std::string baseKey)
    : BaseProperties(propsDict, std::move(baseKey)) {}

}  // namespace Korv
