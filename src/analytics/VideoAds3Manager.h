/*
 * Gives this placement a type of its own; construction and behaviour come entirely from the base.
 */
#pragma once
// Rewarded-video placement 3.
#include "analytics/BaseVideoAdsManager.h"

namespace Korv {

class VideoAds3Manager : public BaseVideoAdsManager {
public:
    using BaseVideoAdsManager::BaseVideoAdsManager;
};

}  // namespace Korv
