#pragma once
// One day of a daily reward streak: its video-doubled reward and whether the
// day has come, is waiting, was paid, or was carried over when its streak was
// replaced. Stored as "Reward" (the reward's own map) and "State".
#include <cstdint>
#include <memory>
#include <string>

#include "analytics/VideoMultipliedReward.h"
#include "core/Decimal.h"
#include "core/EnumNames.h"
#include "core/storage/StorageDictionary.h"

namespace Korv {

class GameEventSequenceManager;
class VideoAds3Manager;

enum class DailyRewardState : std::int32_t { Locked = 0, Pending = 1, Collected = 2, Stored = 3 };

KORV_ENUM_NAMES(DailyRewardState, {DailyRewardState::Locked, "Locked"}, {DailyRewardState::Pending, "Pending"},
                {DailyRewardState::Collected, "Collected"}, {DailyRewardState::Stored, "Stored"})

class DailyReward {
public:
    static constexpr const char* RewardKey = "Reward";
    static constexpr const char* StateKey = "State";

    // A new day: the configured (doubled) amount is what a video pays.
    DailyReward(const Currency& reward, VideoAds3Manager& videoAds3Manager,
                GameEventSequenceManager* gameEventSequenceManager, const Decimal& multiplier);
    DailyReward(StorageDictionary storage, VideoAds3Manager& videoAds3Manager,
                GameEventSequenceManager* gameEventSequenceManager);

    VideoMultipliedReward& Reward() { return *_reward; }
    const VideoMultipliedReward& Reward() const { return *_reward; }
    std::shared_ptr<VideoMultipliedReward> SharedReward() const { return _reward; }
    DailyRewardState State() const { return _state; }
    void SetState(DailyRewardState state) { _state = state; }

    StorageDictionary Serialize() const;
    std::string ToString() const;

private:
    StorageDictionary _storage;
    std::shared_ptr<VideoMultipliedReward> _reward;
    DailyRewardState _state = DailyRewardState::Locked;
};

}  // namespace Korv
