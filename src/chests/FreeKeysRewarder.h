#pragma once
// Free keys for a watched video: a random number of silver keys or, at the
// configured chance, gold keys, granted through the reward popup. Usable
// whenever the first video placement has a video ready and the feature
// flag is on; it keeps no cooldown of its own.
#include <memory>

#include "core/Event.h"
#include "core/Givens.h"

namespace Korv {

class FeatureFlagProperties;
class FreeKeysRewarderProperties;
class GameEventSequenceManager;
class PopupManager;
class PopupSequence;
class VideoAds1Manager;

class FreeKeysRewarder : public Givens<PopupManager, VideoAds1Manager, GameEventSequenceManager,
                                       FreeKeysRewarderProperties, FeatureFlagProperties> {
public:
    FreeKeysRewarder(PopupManager& popupManager, VideoAds1Manager& videoAds1Manager,
                     GameEventSequenceManager& gameEventSequenceManager, FreeKeysRewarderProperties& properties,
                     FeatureFlagProperties& featureFlagProperties);

    // Raised when video availability changes while the feature is on.
    Event<> AvailableChangedEvent;

    bool IsEnabled() const;
    bool IsAvailable() const;
    void WatchVideoForKeys(const std::shared_ptr<PopupSequence>& activeSequence);

private:
    void OnVideoAvailabilityChanged();
    void OnVideoWatched(bool success, const std::shared_ptr<PopupSequence>& popupSequence);

    Subscription _availability;
};

}  // namespace Korv
