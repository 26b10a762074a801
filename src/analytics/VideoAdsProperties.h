#pragma once
// Balancing data of one rewarded-video slot (base keys "videoAds1", "videoAds2", "videoAds3").
// Built by the balancing registry; the values its feature reads are added with that feature.

#include <string>

#include "content/properties/BaseProperties.h"

namespace Korv {

class VideoAdsProperties : public BaseProperties {
public:
    VideoAdsProperties(const PropertiesDictionary& propsDict, std::string baseKey);
};

}  // namespace Korv
