/*
 * Builds a reward from a currency or from stored data, writes it back, and switches it once from
 * the divided amount to the multiplied one. MultiplyWithVideo asks the ads manager for a video and
 * on success goes through MultiplyWithoutVideo, so both ways share one flag check, one telemetry
 * step and one event. Nothing here pays the currency out: the change is only announced by
 * RewardMultipliedEvent.
 */
#include "analytics/VideoMultipliedReward.h"

#include <utility>

#include "analytics/BaseVideoAdsManager.h"
#include "analytics/GameEventSequenceManager.h"
#include "core/EnumNames.h"
#include "core/storage/StoredFields.h"

namespace Korv {

const StoredFields<VideoMultipliedReward>& VideoMultipliedReward::Fields() {
    // Built once, on first use. Reading and writing share this table, so a key cannot differ
    // between the two.
    static const StoredFields<VideoMultipliedReward> fields{
        Stored(MultiplierKey, &VideoMultipliedReward::_multiplier, Decimal(2)),
        Stored(IsMultipliedKey, &VideoMultipliedReward::_isMultiplied, false),
        Stored(MultipliedCurrencyKey, &VideoMultipliedReward::_multipliedCurrency, [] { return Currency::Invalid; }),
        Stored(DividedCurrencyKey, &VideoMultipliedReward::_dividedCurrency, [] { return Currency::Invalid; }),
    };
    return fields;
}

// The divided amount is worked out once, here: 101 with a multiplier of 2 gives 50. It uses the
// parameter and not _multiplier, because members are initialized in declaration order and
// _multiplier comes after _dividedCurrency.
VideoMultipliedReward::VideoMultipliedReward(BaseVideoAdsManager& videoAdsManager,
                                             GameEventSequenceManager* gameEventSequenceManager,
                                             const Currency& multipliedCurrency, const Decimal& multiplier,
                                             VideoSource videoSource, bool isMultiplied)
    : _videoAdsManager(&videoAdsManager),
      _gameEventSequenceManager(gameEventSequenceManager),
      _videoSource(videoSource),
      _multipliedCurrency(multipliedCurrency),
      _dividedCurrency(multipliedCurrency.Name.value_or(Currency::InvalidCurrency),
                       Currency::Divide(multipliedCurrency.Value, multiplier)),
      _multiplier(multiplier),
      _isMultiplied(isMultiplied) {}

VideoMultipliedReward::VideoMultipliedReward(StorageDictionary storage, BaseVideoAdsManager& videoAdsManager,
                                             GameEventSequenceManager* gameEventSequenceManager,
                                             VideoSource videoSource)
    : _storage(std::move(storage)),
      _videoAdsManager(&videoAdsManager),
      _gameEventSequenceManager(gameEventSequenceManager),
      _videoSource(videoSource) {
    // Both currencies come from storage; the divided one is not worked out again from the
    // multiplier.
    Fields().Read(*this, _storage);
}

StorageDictionary VideoMultipliedReward::Serialize() const {
    Fields().Write(*this, _storage);
    return _storage;
}

bool VideoMultipliedReward::CanMultiply() const {
    return !_isMultiplied && _videoAdsManager->IsVideoReady(_videoSource);
}

void VideoMultipliedReward::MultiplyWithoutVideo(bool byUserInput) {
    if (_isMultiplied) return;
    // Set before the event fires, so a handler that calls GetCurrency gets the full amount and one
    // that multiplies again returns at once.
    _isMultiplied = true;
    if (byUserInput && _gameEventSequenceManager)
        _gameEventSequenceManager->LogEvent(DoubleRewardStep,
                                            {{"video_source", EnumNames<VideoSource>::Name(_videoSource)}});
    RewardMultipliedEvent.Fire();
}

void VideoMultipliedReward::MultiplyWithVideo(const std::shared_ptr<PopupSequence>& popupSequence,
                                              std::function<void(bool)> callback) {
    if (_isMultiplied) {
        if (callback) callback(false);
        return;
    }
    // The video may answer after this reward is destroyed. The watch is captured by value and
    // checked before anything touches this; a late answer also drops the callback.
    LifeWatch alive = _life.Watch();
    _videoAdsManager->ShowAd(
        [this, alive, callback = std::move(callback)](bool success, bool) {
            if (!alive.Alive()) return;
            // Runs before the callback, which therefore sees the reward already multiplied.
            if (success) MultiplyWithoutVideo(true);
            if (callback) callback(success);
        },
        _videoSource, popupSequence);
}

}  // namespace Korv
