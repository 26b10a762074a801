#pragma once
// The play session's entry to friends: cached copies of the backend's
// friend list and suggestions (with time-outs that decide when a request
// goes to the backend again), friend requests, removal, the daily gifts
// (a per-day cap and a per-friend cooldown) with their reset at local
// midnight, and the friend messages the backend pushes.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "backend/FriendList.h"
#include "core/DateTime.h"
#include "core/Event.h"
#include "core/Givens.h"
#include "core/LifeToken.h"
#include "core/storage/StorageDictionary.h"
#include "core/storage/StoredFields.h"
#include "economy/money/Currency.h"
#include "engine/Routine.h"
#include "social/types/FriendError.h"
#include "social/types/FriendRequestType.h"

namespace Korv {

class FriendData;
class FriendsManagerProperties;
class GameEventSequenceManager;
class GameSparksAuthenticator;
class GameSparksFriends;
class GameState;
class GameStats;
class LegacyFeatureFlags;
class RoutineRunner;

class FriendsManager
    : public Givens<GameState, GameSparksFriends, GameSparksAuthenticator, FriendsManagerProperties,
                    GameEventSequenceManager, GameStats, RoutineRunner, LegacyFeatureFlags> {
public:
    static constexpr const char* FriendsListKey = "FriendsList";
    static constexpr const char* FriendsListExpirationDateKey = "FriendsListExpirationDate";
    static constexpr const char* FriendSuggestionsKey = "FriendSuggestions";
    static constexpr const char* FriendSuggestionsExpirationDateKey = "FriendSuggestionsExpirationDate";
    static constexpr const char* GiftRefreshTimeKey = "GiftRefreshTime";
    static constexpr const char* GiftsSentKey = "GiftsSent";

    static inline const TimeSpan FriendsListCacheExpirationTime = TimeSpan::FromMinutes(5);
    static inline const TimeSpan FriendsListUnpauseCacheExpirationTime = TimeSpan::FromSeconds(30);
    static inline const TimeSpan FriendSuggestionsCacheExpirationTime = TimeSpan::FromHours(2);
    static inline const TimeSpan FailureExpirationTime = TimeSpan::FromMinutes(1);
    static constexpr int SuggestionsAmount = 3;

    FriendsManager(StorageDictionary storage, GameState& gameState, GameSparksFriends& gameSparksFriends,
                   GameSparksAuthenticator& authenticator, FriendsManagerProperties& properties,
                   GameEventSequenceManager& gameEventSequenceManager, GameStats& gameStats,
                   RoutineRunner& routineRunner, LegacyFeatureFlags& legacyFeatureFlags);
    ~FriendsManager();
    FriendsManager(const FriendsManager&) = delete;
    FriendsManager& operator=(const FriendsManager&) = delete;

    int FriendsCount() const { return static_cast<int>(_friendList->Friends().size()); }
    int MaxFriendCount() const { return _friendList->MaximumSize(); }
    bool HasPendingGift() const;
    bool HasFriendRequest() const;
    // 0 for a player who started before the cap existed.
    int MaxGifts() const;
    // Confirmed today plus those in flight.
    int GiftsSent() const { return _giftsSent + _localGiftsSent; }
    bool HasFriend(const std::string& userId) const { return _friendList->HasFriend(userId); }
    const FriendListPtr& FriendList() const { return _friendList; }
    const FriendListPtr& FriendSuggestions() const { return _friendSuggestions; }

    // Each delivers its list through its event, cached or fetched.
    void GetFriendsList();
    void GetFriendSuggestions();
    void SendFriendRequest(const std::string& friendCode, FriendRequestType friendRequestType,
                           std::function<void(const FriendData&)> onSuccess, std::function<void(FriendError)> onError);
    // Callback on either outcome.
    void DeclineFriendRequest(const std::string& friendCode, std::function<void()> callback);
    void RemoveFriend(const std::string& friendCode, std::function<void(bool)> callback);
    // ignoreLocal leaves the sends in flight out of the cap.
    bool CanSendGift(const Friend& friendEntry, bool ignoreLocal) const;
    // Callback once the attempt has ended, whatever the outcome; success
    // tells whether the backend confirmed the gift.
    void SendGift(const FriendPtr& friendEntry, std::function<void(bool success)> callback);
    // Callback with what was collected, empty on failure.
    void ReceiveGift(const FriendPtr& friendEntry, const void* earnSource,
                     std::function<void(const CurrenciesPtr&)> callback);

    void ApplicationPaused(bool paused);
    StorageDictionary Serialize() const;
    void Release();

    Event<const FriendListPtr&> FriendListChangedEvent;
    Event<const FriendListPtr&> FriendSuggestionsChangedEvent;
    Event<> GiftsChangedEvent;
    Event<int> SentGiftsChangedEvent;

private:
    static const StoredFields<FriendsManager>& Fields();
    void OnAuthenticationChanged();
    void UpdateFriend(const FriendData& data);
    void RemoveLocally(const std::string& friendCode);
    void FriendListChanged();
    void StartRefreshRoutine();
    // Static: a manager that went with its session (its routine may outlive
    // it on the runner) leaves the routine nothing to touch.
    static Routine RefreshRoutine(LifeWatch alive, FriendsManager* self, DateTime until);

    StorageDictionary _storage;
    FriendListPtr _friendList;
    DateTime _friendListExpirationDate;
    bool _updatingFriendList = false;
    FriendListPtr _friendSuggestions;
    DateTime _friendSuggestionsExpirationDate;
    bool _updatingFriendSuggestions = false;
    std::int32_t _giftsSent = 0;
    int _localGiftsSent = 0;
    DateTime _giftRefreshTime;
    std::optional<Routine> _refreshRoutine;
    std::vector<Subscription> _subscriptions;
    // Answers arriving after the session ended find it ended.
    LifeToken _life;
};

}  // namespace Korv
