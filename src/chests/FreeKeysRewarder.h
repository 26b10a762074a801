#pragma once
// Free keys for watched videos. Until the ads exist none are given.
#include "core/Givens.h"

namespace Korv {

class FeatureFlagProperties;
class FreeKeysRewarderProperties;
class GameEventSequenceManager;
class PopupManager;
class VideoAds1Manager;

class FreeKeysRewarder : public Givens<PopupManager, VideoAds1Manager, GameEventSequenceManager,
                                       FreeKeysRewarderProperties, FeatureFlagProperties> {
public:
    FreeKeysRewarder(PopupManager& popupManager, VideoAds1Manager& videoAds1Manager,
                     GameEventSequenceManager& gameEventSequenceManager, FreeKeysRewarderProperties& properties,
                     FeatureFlagProperties& featureFlagProperties)
        : Givens(popupManager, videoAds1Manager, gameEventSequenceManager, properties, featureFlagProperties) {}
};

}  // namespace Korv
