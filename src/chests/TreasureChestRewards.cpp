/*
 * Holds what one chest opening gives, doubles it at most once and converts it to and from storage.
 * The chest kind and the flags pass through one field table for both directions, while the reward
 * is read and written separately. Doubling with or without a video ends in DoubleRewards and is
 * followed by an event carrying the outcome. The doubled flag is stored too, so the limit still
 * holds after loading.
 */
#include "chests/TreasureChestRewards.h"

#include "analytics/GameEventSequenceManager.h"
#include "analytics/VideoAds3Manager.h"
#include "core/storage/KeptAside.h"
#include "core/storage/StoredFields.h"

namespace Korv {

// The reward's row is written by hand beside the table: its buildings
// resolve through the balancing data, which a table row cannot hand it.
const StoredFields<TreasureChestRewards>& TreasureChestRewards::Fields() {
    // Built on the first call and shared by all instances after that. A field added here is both
    // saved and loaded.
    static const StoredFields<TreasureChestRewards> fields{
        Stored(TreasureChestTypeKey, &TreasureChestRewards::_treasureChestType, NoChestType),
        Stored(RewardIsDoubledKey, &TreasureChestRewards::_isDoubled, false),
        Stored(IsVIPKey, &TreasureChestRewards::_isVIP, false),
    };
    return fields;
}

TreasureChestRewards::TreasureChestRewards(Korv::TreasureChestType treasureChestType, bool isVIP,
                                           GameEventSequenceManager* gameEventSequenceManager)
    : _gameEventSequenceManager(gameEventSequenceManager),
      _treasureChestType(treasureChestType),
      _reward(std::make_shared<Korv::Reward>()),
      _isVIP(isVIP) {}

TreasureChestRewards::TreasureChestRewards(const StorageDictionary& storage, Properties& properties,
                                           GameEventSequenceManager* gameEventSequenceManager)
    : _gameEventSequenceManager(gameEventSequenceManager), _treasureChestType(NoChestType) {
    Fields().Read(*this, storage);
    _reward = KeptAside::ReadOrKeepAside(storage, RewardKey, [&] {
        // A missing entry gives an empty reward instead of null, since DoubleRewards and Serialize
        // dereference it unchecked.
        if (!storage.Contains(RewardKey)) return std::make_shared<Korv::Reward>();
        return std::make_shared<Korv::Reward>(storage.GetStorageDict(RewardKey), properties);
    });
}

// Multiplies only the currencies: 50 coins become 100, and a second call leaves them at 100 and
// logs nothing.
void TreasureChestRewards::DoubleRewards() {
    if (_isDoubled) return;
    _reward->Currencies = _reward->Currencies * Decimal(2);
    _isDoubled = true;
    if (_gameEventSequenceManager) _gameEventSequenceManager->LogDoubleReward(VideoSource::DoubleWoodenChestReward);
}

void TreasureChestRewards::MultiplyRewardsWithVideo(VideoAds3Manager& videoManager,
                                                    const std::shared_ptr<PopupSequence>& popupSequence) {
    // Already doubled or no video ready: the event still fires, with false, so a waiting listener
    // gets its answer.
    if (_isDoubled || !videoManager.IsVideoReady(VideoSource::DoubleWoodenChestReward)) {
        FireVideoWatchedForDoubleRewardEvent(false);
        return;
    }
    // The callback uses this object when the ad ends, so it has to stay alive until then.
    videoManager.ShowAd(
        [this](bool success, bool) {
            // Doubling comes before the event so that listeners already read the final amounts.
            if (success) DoubleRewards();
            FireVideoWatchedForDoubleRewardEvent(success);
        },
        VideoSource::DoubleWoodenChestReward, popupSequence);
}

void TreasureChestRewards::MultiplyRewardsWithoutVideo() {
    DoubleRewards();
    FireVideoWatchedForDoubleRewardEvent(true);
}

StorageDictionary TreasureChestRewards::Serialize() const {
    StorageDictionary storage;
    Fields().Write(*this, storage);
    // Nested under the same key that the loading constructor looks for.
    storage.Set(RewardKey, _reward->Serialize());
    return storage;
}

}  // namespace Korv
