#pragma once
// Balancing data of one rewarded-video slot (base keys "videoAds1", "videoAds2", "videoAds3").
// Built by the balancing registry; the values its feature reads are added with that feature.

#include <string_view>
#include "content/properties/FixedSlot.h"
#include <string>

#include "content/properties/BaseProperties.h"

namespace Korv {

class VideoAdsProperties : public BaseProperties {
public:
    VideoAdsProperties(const PropertiesDictionary& propsDict, std::string baseKey);
};

// Where the balancing table holds these objects (base keys) and which "type" values name them.
namespace BalancingKeys {
inline constexpr std::string_view VideoAds1PropertiesBaseKey = "videoAds1";
inline constexpr std::string_view VideoAds2PropertiesBaseKey = "videoAds2";
inline constexpr std::string_view VideoAds3PropertiesBaseKey = "videoAds3";
}  // namespace BalancingKeys

// The fixed objects every session builds (Properties::Fixed).
namespace Slots {
struct VideoAds1Properties : FixedSlot<Korv::VideoAdsProperties> {};
struct VideoAds2Properties : FixedSlot<Korv::VideoAdsProperties> {};
struct VideoAds3Properties : FixedSlot<Korv::VideoAdsProperties> {};
}  // namespace Slots

}  // namespace Korv
