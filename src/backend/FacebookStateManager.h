#pragma once
// The social-network connection and its one-time link reward, on the forever
// root: it survives a new game, so the reward is granted at most once.
#include <cstdint>
#include <string>

#include "core/EnumNames.h"
#include "core/Event.h"
#include "core/storage/StorageDictionary.h"

namespace Korv {

template <typename T>
class StoredFields;

class FacebookStateManager {
public:
    enum class RewardState : std::int32_t { NotAwarded = 0, AvailableToCollect = 1, Received = 2 };

    static constexpr const char* CurrentRewardStateKey = "CurrentRewardState";
    static constexpr const char* AccountConnectedKey = "AccountConnected";
    static constexpr const char* UserIdKey = "UserId";

    FacebookStateManager() = default;
    explicit FacebookStateManager(StorageDictionary storage);

    RewardState CurrentRewardState() const { return _currentRewardState; }
    bool AccountConnected() const { return _accountConnected; }
    const std::string& UserId() const { return _userId; }

    // Connecting moves NotAwarded to AvailableToCollect and raises
    // RewardAvailableToCollectEvent; a later connection offers nothing more.
    void SetAccountConnected(bool connected);
    void SetUserId(std::string userId) { _userId = std::move(userId); }
    void ReceivedReward() { _currentRewardState = RewardState::Received; }

    Event<> RewardAvailableToCollectEvent;

    StorageDictionary Serialize() const;
    void Release() {}

private:
    friend class StoredFields<FacebookStateManager>;
    static const StoredFields<FacebookStateManager>& Fields();

    StorageDictionary _storage;
    RewardState _currentRewardState = RewardState::NotAwarded;
    bool _accountConnected = false;
    std::string _userId;
};

KORV_ENUM_NAMES(FacebookStateManager::RewardState,
                {FacebookStateManager::RewardState::NotAwarded, "NotAwarded"},
                {FacebookStateManager::RewardState::AvailableToCollect, "AvailableToCollect"},
                {FacebookStateManager::RewardState::Received, "Received"})

}  // namespace Korv
