#pragma once
// The result of one chest opening: the chest kind, what it gave, whether
// the currencies were doubled for a video and whether it was a VIP opening.
// Kept in the chest manager's save until the player collects it.
#include <memory>

#include "chests/types/TreasureChestType.h"
#include "core/Event.h"
#include "core/storage/StorageDictionary.h"
#include "economy/city/Reward.h"

namespace Korv {

class GameEventSequenceManager;
class PopupSequence;
class Properties;
class VideoAds3Manager;

template <typename Model>
class StoredFields;

class TreasureChestRewards : public IStorable {
public:
    static constexpr const char* TreasureChestTypeKey = "TreasureChestType";
    static constexpr const char* RewardKey = "Reward";
    static constexpr const char* RewardIsDoubledKey = "IsDoubled";
    static constexpr const char* IsVIPKey = "IsVIP";
    // What a stored record without a kind reads as: no chest kind at all.
    static constexpr Korv::TreasureChestType NoChestType = static_cast<Korv::TreasureChestType>(-1);

    // gameEventSequenceManager may be null (no telemetry).
    TreasureChestRewards(Korv::TreasureChestType treasureChestType, bool isVIP,
                         GameEventSequenceManager* gameEventSequenceManager);
    // Building names resolve through the balancing data.
    TreasureChestRewards(const StorageDictionary& storage, Properties& properties,
                         GameEventSequenceManager* gameEventSequenceManager);

    // Raised after every doubling attempt with whether it doubled.
    Event<bool> VideoWatchedForDoubleRewardEvent;

    Korv::TreasureChestType TreasureChestType() const { return _treasureChestType; }
    Korv::Reward& Reward() { return *_reward; }
    const Korv::Reward& Reward() const { return *_reward; }
    bool IsDoubled() const { return _isDoubled; }
    void SetIsDoubled(bool isDoubled) { _isDoubled = isDoubled; }
    bool IsVIP() const { return _isVIP; }

    // Doubles every currency once (keys and level-ups too, not the buildings).
    void DoubleRewards();
    void MultiplyRewardsWithVideo(VideoAds3Manager& videoManager, const std::shared_ptr<PopupSequence>& popupSequence);
    void MultiplyRewardsWithoutVideo();
    void FireVideoWatchedForDoubleRewardEvent(bool success) { VideoWatchedForDoubleRewardEvent.Fire(success); }

    StorageDictionary Serialize() const override;

private:
    static const StoredFields<TreasureChestRewards>& Fields();

    GameEventSequenceManager* _gameEventSequenceManager;
    Korv::TreasureChestType _treasureChestType;
    std::shared_ptr<Korv::Reward> _reward;
    bool _isDoubled = false;
    bool _isVIP = false;
};

using TreasureChestRewardsPtr = std::shared_ptr<TreasureChestRewards>;

}  // namespace Korv
