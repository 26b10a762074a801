/*
 * Gives placement 1 its own type, with behaviour and constructors from BaseVideoAdsManager.
 */
#pragma once
// Rewarded-video placement 1.
#include "analytics/BaseVideoAdsManager.h"

namespace Korv {

class VideoAds1Manager : public BaseVideoAdsManager {
public:
    using BaseVideoAdsManager::BaseVideoAdsManager;
};

}  // namespace Korv
