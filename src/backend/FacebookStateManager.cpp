/*
 * Keeps the connection flag, the user id and the reward state, reading and writing them through
 * one shared field table. SetAccountConnected advances the reward state only from NotAwarded, so
 * disconnecting and connecting again raises no second event.
 */
#include "backend/FacebookStateManager.h"

#include <utility>

#include "core/storage/StoredFields.h"

namespace Korv {

const StoredFields<FacebookStateManager>& FacebookStateManager::Fields() {
    static const StoredFields<FacebookStateManager> fields{
        Stored(CurrentRewardStateKey, &FacebookStateManager::_currentRewardState, RewardState::NotAwarded),
        Stored(AccountConnectedKey, &FacebookStateManager::_accountConnected, false),
        Stored(UserIdKey, &FacebookStateManager::_userId, std::string()),
    };
    return fields;
}

FacebookStateManager::FacebookStateManager(StorageDictionary storage) : _storage(std::move(storage)) {
    Fields().Read(*this, _storage);
}

void FacebookStateManager::SetAccountConnected(bool connected) {
    _accountConnected = connected;
    if (connected && _currentRewardState == RewardState::NotAwarded) {
        // Changed before the event is raised, because FacebookLinkRewarder reads the state in its
        // handler and would otherwise return without a popup.
        _currentRewardState = RewardState::AvailableToCollect;
        RewardAvailableToCollectEvent.Fire();
    }
}

StorageDictionary FacebookStateManager::Serialize() const {
    Fields().Write(*this, _storage);
    return _storage;
}

}  // namespace Korv
