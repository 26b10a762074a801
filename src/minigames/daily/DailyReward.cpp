/*
 * Wraps one day's reward and its state so that both can be saved and restored together. A day
 * starts either from a configured amount, as Locked, or from its stored map.
 */
#include "minigames/daily/DailyReward.h"

#include "analytics/VideoAds3Manager.h"
#include "core/StringFormat.h"

namespace Korv {

DailyReward::DailyReward(const Currency& reward, VideoAds3Manager& videoAds3Manager,
                         GameEventSequenceManager* gameEventSequenceManager, const Decimal& multiplier)
    : _reward(std::make_shared<VideoMultipliedReward>(videoAds3Manager, gameEventSequenceManager, reward, multiplier,
                                                      VideoSource::DoubleDailyReward, false)) {}

// _storage is declared before _reward and _state, so it is filled by the time they read from it. A
// map without a state reads as 0, which is Locked.
DailyReward::DailyReward(StorageDictionary storage, VideoAds3Manager& videoAds3Manager,
                         GameEventSequenceManager* gameEventSequenceManager)
    : _storage(std::move(storage)),
      _reward(std::make_shared<VideoMultipliedReward>(_storage.GetStorageDict(RewardKey), videoAds3Manager,
                                                      gameEventSequenceManager, VideoSource::DoubleDailyReward)),
      _state(static_cast<DailyRewardState>(_storage.Get<std::int32_t>(StateKey, 0))) {}

StorageDictionary DailyReward::Serialize() const {
    // The reward changes on its own, so its current map is written again at each save.
    _storage.Set(RewardKey, _reward->Serialize());
    _storage.Set(StateKey, _state);
    return _storage;
}

std::string DailyReward::ToString() const {
    return Fmt("{0}, state: {1}", _reward->GetCurrency().ToString(), EnumNames<DailyRewardState>::Name(_state));
}

}  // namespace Korv
