/*
 * Adds a separate type to its base and nothing more; the base's constructors are inherited
 * unchanged.
 */
#pragma once
// Rewarded-video placement 2.
#include "analytics/BaseVideoAdsManager.h"

namespace Korv {

class VideoAds2Manager : public BaseVideoAdsManager {
public:
    using BaseVideoAdsManager::BaseVideoAdsManager;
};

}  // namespace Korv
