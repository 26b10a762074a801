/*
 * Passes the dictionary and the key, moved rather than copied, to the base class.
 */
#include "analytics/VideoAdsProperties.h"

#include <utility>

namespace Korv {

VideoAdsProperties::VideoAdsProperties(const PropertiesDictionary& propsDict, std::string baseKey)
    : BaseProperties(propsDict, std::move(baseKey)) {}

}  // namespace Korv
