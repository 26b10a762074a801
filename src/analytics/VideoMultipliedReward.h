#pragma once
// A reward that a rewarded video can multiply: it keeps the full
// (multiplied) currency and the divided one (the multiplied amount divided
// by the multiplier, rounded down); which one it gives follows IsMultiplied.
// Stored as "Multiplier", "IsMultiplied", "MultipliedCurrency" and
// "DividedCurrency".
#include <functional>
#include <memory>

#include "analytics/types/VideoSource.h"
#include "core/Decimal.h"
#include "core/Event.h"
#include "core/LifeToken.h"
#include "core/storage/StorageDictionary.h"
#include "economy/money/Currency.h"

namespace Korv {

class BaseVideoAdsManager;
class GameEventSequenceManager;
class PopupSequence;
template <typename Model>
class StoredFields;

class VideoMultipliedReward {
public:
    static constexpr const char* MultiplierKey = "Multiplier";
    static constexpr const char* IsMultipliedKey = "IsMultiplied";
    static constexpr const char* MultipliedCurrencyKey = "MultipliedCurrency";
    static constexpr const char* DividedCurrencyKey = "DividedCurrency";
    // The telemetry step of a reward doubled by the player.
    static constexpr const char* DoubleRewardStep = "double_reward";

    VideoMultipliedReward(BaseVideoAdsManager& videoAdsManager, GameEventSequenceManager* gameEventSequenceManager,
                          const Currency& multipliedCurrency, const Decimal& multiplier, VideoSource videoSource,
                          bool isMultiplied);
    VideoMultipliedReward(StorageDictionary storage, BaseVideoAdsManager& videoAdsManager,
                          GameEventSequenceManager* gameEventSequenceManager, VideoSource videoSource);
    StorageDictionary Serialize() const;

    const Currency& MultipliedCurrency() const { return _multipliedCurrency; }
    const Currency& DividedCurrency() const { return _dividedCurrency; }
    const Decimal& Multiplier() const { return _multiplier; }
    bool IsMultiplied() const { return _isMultiplied; }
    // What the reward gives now.
    const Currency& GetCurrency() const { return _isMultiplied ? _multipliedCurrency : _dividedCurrency; }
    // Not yet multiplied, and a video of its source is ready.
    bool CanMultiply() const;
    BaseVideoAdsManager* VideoAdsManager() const { return _videoAdsManager; }
    VideoSource GetVideoSource() const { return _videoSource; }

    // Once only; the telemetry step only when the player asked for it.
    void MultiplyWithoutVideo(bool byUserInput);
    // Shows a video in the sequence and multiplies when it was watched; the
    // callback hears whether it succeeded (false at once when already multiplied).
    void MultiplyWithVideo(const std::shared_ptr<PopupSequence>& popupSequence, std::function<void(bool)> callback);

    Event<> RewardMultipliedEvent;

private:
    static const StoredFields<VideoMultipliedReward>& Fields();

    StorageDictionary _storage;
    BaseVideoAdsManager* _videoAdsManager;
    GameEventSequenceManager* _gameEventSequenceManager;
    VideoSource _videoSource;
    Currency _multipliedCurrency;
    Currency _dividedCurrency;
    Decimal _multiplier{2};
    bool _isMultiplied = false;
    // Answers of a video that come after the reward is gone do nothing.
    LifeToken _life;
};

}  // namespace Korv
