/*
 * Trades a watched video for keys. WatchVideoForKeys shows the ad behind a confirmation, and
 * OnVideoWatched draws the prize and queues the reward popup in the same popup sequence.
 * Separately, changes in the ad manager's readiness are passed on through AvailableChangedEvent
 * for views to follow.
 */
#include "chests/FreeKeysRewarder.h"

#include "analytics/GameEventSequenceManager.h"
#include "analytics/VideoAds1Manager.h"
#include "chests/FreeKeysRewarderProperties.h"
#include "content/FeatureFlagProperties.h"
#include "content/localization/Localization.h"
#include "core/Random.h"
#include "economy/city/ReceiveRewardPopup.h"
#include "economy/city/Reward.h"
#include "ui/popups/PopupManager.h"

namespace Korv {

FreeKeysRewarder::FreeKeysRewarder(PopupManager& popupManager, VideoAds1Manager& videoAds1Manager,
                                   GameEventSequenceManager& gameEventSequenceManager,
                                   FreeKeysRewarderProperties& properties, FeatureFlagProperties& featureFlagProperties)
    : Givens(popupManager, videoAds1Manager, gameEventSequenceManager, properties, featureFlagProperties) {
    _availability = videoAds1Manager.VideoReadyChangedEvent.Subscribe([this](bool) { OnVideoAvailabilityChanged(); });
}

bool FreeKeysRewarder::IsEnabled() const { return Given<FeatureFlagProperties>()->FreeKeysButtonEnabled(); }

// Looks only at the ad, not at the feature flag, so callers that need both must also ask
// IsEnabled.
bool FreeKeysRewarder::IsAvailable() const { return Given<VideoAds1Manager>()->IsVideoReady(VideoSource::FreeKeys); }

void FreeKeysRewarder::OnVideoAvailabilityChanged() {
    if (IsEnabled()) AvailableChangedEvent.Fire();
}

void FreeKeysRewarder::WatchVideoForKeys(const std::shared_ptr<PopupSequence>& activeSequence) {
    // The video may have gone since the button was last refreshed, so readiness is checked again
    // here. The callback holds the sequence by shared pointer, which keeps it alive until the ad
    // has answered.
    if (!IsAvailable()) return;
    using Translation::Localization;
    // The silver key icon comes with the shop's key bar, which places the button.
    Given<VideoAds1Manager>()->ShowAdWithConfirmation(
        [this, activeSequence](bool success, bool) { OnVideoWatched(success, activeSequence); }, VideoSource::FreeKeys,
        activeSequence,
        Localization::Format(Localization::Key("watch_video_popup_text_simple"), {Localization::Key("free_keys")}),
        nullptr);
}

void FreeKeysRewarder::OnVideoWatched(bool success, const std::shared_ptr<PopupSequence>& popupSequence) {
    // An ad that did not succeed ends here: no draw, no log entry and no popup.
    if (!success) return;
    const FreeKeysRewarderProperties& p = *Given<FreeKeysRewarderProperties>();
    const float r = Random::Value();
    Currency prize;
    // One draw decides the key colour: with a chance of 0.1, a draw of 0.07 gives gold and 0.4
    // gives silver.
    if (r <= p.GoldKeysChance()) {
        // The upper bound is passed as maximum plus one: a configured 1 to 3 becomes Range(1, 4),
        // which includes 3 when the range leaves out its end.
        prize = Currency::GoldKeyCurrency(Random::Range(p.MinGoldKeys(), p.MaxGoldKeys() + 1));
    } else {
        prize = Currency::SilverKeyCurrency(Random::Range(p.MinSilverKeys(), p.MaxSilverKeys() + 1));
    }
    Given<GameEventSequenceManager>()->LogEvent("free_keys", {});
    Given<PopupManager>()->RequestInSequence(
        popupSequence, std::make_shared<ReceiveRewardPopupRequest>(std::make_shared<Reward>(prize),
                                                                   CurrenciesEarnedReason::FreeKeysVideo,
                                                                   WarehouseSource::FreeKeysVideo, true, nullptr));
}

}  // namespace Korv
