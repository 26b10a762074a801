#pragma once
// Balancing data of the video ads of the ads provider (base key "admobVideos").
// Built by the balancing registry; the values its feature reads are added with that feature.

#include <string>

#include "content/properties/BaseProperties.h"

namespace Korv {

class AdMobVideoAdsProperties : public BaseProperties {
public:
    AdMobVideoAdsProperties(const PropertiesDictionary& propsDict, std::string baseKey);
};

}  // namespace Korv
