/*
 * Keeps the player's friends, suggestions and daily gift count, and passes the actions of the
 * social screens to the backend. Results are cached with an expiry date, and changes are announced
 * through events, so views listen instead of asking again. An action updates the local lists or
 * counters on success before its callback runs. A life watch goes with the requests, so an answer
 * that comes after the manager's end does not touch it. A routine resets the gift count at local
 * midnight, and the stored fields carry lists, dates and count across sessions.
 */
#include "social/FriendsManager.h"

#include <algorithm>

#include "analytics/Analytics.h"
#include "analytics/GameEventSequenceManager.h"
#include "backend/FriendData.h"
#include "backend/GameSparksAuthenticator.h"
#include "backend/GameSparksFriends.h"
#include "content/LegacyFeatureFlags.h"
#include "core/services/AntiCheatDateTime.h"
#include "core/services/RoutineRunner.h"
#include "core/services/WaitUntilLocalDateTime.h"
#include "economy/FlyingCurrenciesData.h"
#include "economy/GameState.h"
#include "economy/GameStats.h"
#include "social/FriendsManagerProperties.h"

namespace Korv {

namespace {
DateTime UtcNow() { return AntiCheatDateTime::UtcNow(); }
}  // namespace

// The one table that both loading and Serialize use, so a field added here is read and written
// alike. Gifts still on their way are not in it, since their requests do not survive a restart.
const StoredFields<FriendsManager>& FriendsManager::Fields() {
    static const StoredFields<FriendsManager> fields{
        Stored(FriendsListKey, &FriendsManager::_friendList, [] { return std::make_shared<Korv::FriendList>(); }),
        Stored(FriendsListExpirationDateKey, &FriendsManager::_friendListExpirationDate, [] { return UtcNow(); }),
        Stored(FriendSuggestionsKey, &FriendsManager::_friendSuggestions,
               [] { return std::make_shared<Korv::FriendList>(); }),
        Stored(FriendSuggestionsExpirationDateKey, &FriendsManager::_friendSuggestionsExpirationDate,
               [] { return UtcNow(); }),
        Stored(GiftRefreshTimeKey, &FriendsManager::_giftRefreshTime, [] { return AntiCheatDateTime::Now(); }),
        Stored(GiftsSentKey, &FriendsManager::_giftsSent, std::int32_t(0)),
    };
    return fields;
}

FriendsManager::FriendsManager(StorageDictionary storage, GameState& gameState, GameSparksFriends& gameSparksFriends,
                               GameSparksAuthenticator& authenticator, FriendsManagerProperties& properties,
                               GameEventSequenceManager& gameEventSequenceManager, GameStats& gameStats,
                               RoutineRunner& routineRunner, LegacyFeatureFlags& legacyFeatureFlags)
    : Givens(gameState, gameSparksFriends, authenticator, properties, gameEventSequenceManager, gameStats,
             routineRunner, legacyFeatureFlags),
      _storage(std::move(storage)) {
    // Must come before the subscriptions and the routine below: the handlers use both lists, and
    // the routine starts from the stored refresh time.
    Fields().Read(*this, _storage);
    _subscriptions.push_back(gameSparksFriends.FriendRequestReceivedEvent.Subscribe(
        [this](const FriendData& data) { UpdateFriend(data); }));
    _subscriptions.push_back(gameSparksFriends.FriendRequestAcceptedEvent.Subscribe(
        [this](const FriendData& data) { UpdateFriend(data); }));
    _subscriptions.push_back(gameSparksFriends.FriendRequestDeclinedEvent.Subscribe(
        [this](const std::string& code) { RemoveLocally(code); }));
    // A gift changes entries but not who is a friend, so this fires the gift event alone and
    // leaves the friend count as it is.
    _subscriptions.push_back(gameSparksFriends.FriendGiftReceivedEvent.Subscribe([this](const FriendData& data) {
        _friendList->UpdateFriendEntry(data, false);
        _friendSuggestions->UpdateFriendEntry(data, false);
        GiftsChangedEvent.Fire();
    }));
    _subscriptions.push_back(
        authenticator.AuthenticationChangedEvent.Subscribe([this](const auto&, const auto&) { OnAuthenticationChanged(); }));
    if (authenticator.CurrentAuthentication().IsAuthenticated()) GetFriendsList();
    StartRefreshRoutine();
}

// Ends the life that the watches refer to, so answers and the refresh routine that come later stop
// before they use the manager.
FriendsManager::~FriendsManager() { _life.End(); }

bool FriendsManager::HasPendingGift() const {
    const auto& entries = _friendList->Friends();
    return std::any_of(entries.begin(), entries.end(), [](const FriendPtr& f) { return f->CanReceiveGift; });
}

bool FriendsManager::HasFriendRequest() const {
    const auto& entries = _friendList->Friends();
    return std::any_of(entries.begin(), entries.end(),
                       [](const FriendPtr& f) { return f->FriendStatus == FriendStatusType::Received; });
}

// 0 stands for no cap, here and in CanSendGift, which treats any value below 1 that way. A caller
// must not read it as no gifts allowed.
int FriendsManager::MaxGifts() const {
    if (Given<LegacyFeatureFlags>()->HasPlayedWithoutFriendGiftsCap()) return 0;
    return Given<FriendsManagerProperties>()->MaxGifts();
}

// Answers through FriendListChangedEvent, at once from a fresh cache or later from the backend. A
// call during a running fetch returns silently, as that fetch will fire the event for all
// listeners.
void FriendsManager::GetFriendsList() {
    if (_updatingFriendList) return;
    if (UtcNow() < _friendListExpirationDate) {
        FriendListChangedEvent.Fire(_friendList);
        return;
    }
    _updatingFriendList = true;
    LifeWatch alive = _life.Watch();
    Given<GameSparksFriends>()->GetFriendsList(
        [this, alive](const FriendListPtr& list) {
            if (!alive.Alive()) return;
            // The entries move into the list the views already hold.
            _friendList = list;
            // The flag and the date are set before the events, so a listener that calls
            // GetFriendsList again gets the cached list and does not start another fetch.
            _updatingFriendList = false;
            _friendListExpirationDate = UtcNow() + FriendsListCacheExpirationTime;
            FriendListChanged();
            GiftsChangedEvent.Fire();
        },
        [this, alive] {
            if (!alive.Alive()) return;
            _updatingFriendList = false;
            // A failure also sets an expiry, so repeated calls do not hit the backend straight
            // away. Null tells listeners of the failure, while the cached list is kept and is what
            // a call before that date gets.
            _friendListExpirationDate = UtcNow() + FailureExpirationTime;
            FriendListChangedEvent.Fire(nullptr);
            GiftsChangedEvent.Fire();
        });
}

// Follows the same steps as GetFriendsList with its own flag and date, so the two fetches can run
// side by side. The player's level goes along with the request.
void FriendsManager::GetFriendSuggestions() {
    if (_updatingFriendSuggestions) return;
    if (UtcNow() < _friendSuggestionsExpirationDate) {
        FriendSuggestionsChangedEvent.Fire(_friendSuggestions);
        return;
    }
    _updatingFriendSuggestions = true;
    LifeWatch alive = _life.Watch();
    Given<GameSparksFriends>()->GetFriendSuggestions(
        SuggestionsAmount, Given<GameState>()->Level(),
        [this, alive](const FriendListPtr& list) {
            if (!alive.Alive()) return;
            _friendSuggestions = list;
            _updatingFriendSuggestions = false;
            _friendSuggestionsExpirationDate = UtcNow() + FriendSuggestionsCacheExpirationTime;
            FriendSuggestionsChangedEvent.Fire(_friendSuggestions);
        },
        [this, alive] {
            if (!alive.Alive()) return;
            _updatingFriendSuggestions = false;
            _friendSuggestionsExpirationDate = UtcNow() + FailureExpirationTime;
            FriendSuggestionsChangedEvent.Fire(nullptr);
        });
}

// The cached data belongs to the former account. Both dates go to the minimum, so the next
// requests find the caches expired.
void FriendsManager::OnAuthenticationChanged() {
    _friendList->Clear();
    _friendSuggestions->Clear();
    _friendListExpirationDate = DateTime::MinValue;
    _friendSuggestionsExpirationDate = DateTime::MinValue;
    GiftsChangedEvent.Fire();
}

// Acts on resuming only. A friend list that is still valid but older than the shorter resume limit
// is marked as expired; nothing is fetched until the next GetFriendsList call.
void FriendsManager::ApplicationPaused(bool paused) {
    if (paused) return;
    const DateTime now = UtcNow();
    if (_friendListExpirationDate > now) {
        // Works the age back from the expiry date, as the time of the fetch is not stored. If
        // lists were kept for 60 minutes and 45 were left, the age would be 60 - 45 = 15 minutes.
        const TimeSpan age = FriendsListCacheExpirationTime - (_friendListExpirationDate - now);
        if (age > FriendsListUnpauseCacheExpirationTime) _friendListExpirationDate = now;
    }
}

// Used for asking as well as accepting; the status in the backend's answer tells which of the two
// came about and picks the logged event.
void FriendsManager::SendFriendRequest(const std::string& friendCode, FriendRequestType friendRequestType,
                                       std::function<void(const FriendData&)> onSuccess,
                                       std::function<void(FriendError)> onError) {
    LifeWatch alive = _life.Watch();
    Given<GameSparksFriends>()->SendFriendRequest(
        friendCode,
        [this, alive, friendRequestType, onSuccess](const FriendData& data) {
            if (!alive.Alive()) return;
            // The lists are updated before onSuccess, so a caller that looks at them from its
            // callback finds the new status.
            UpdateFriend(data);
            GameEventSequenceManager& steps = *Given<GameEventSequenceManager>();
            switch (data.FriendStatus()) {
                case FriendStatusType::Accepted: steps.LogEvent("friend_request_accept", {}); break;
                case FriendStatusType::Sent: steps.LogEvent("friend_request_sent", {{"suggested", "False"}}); break;
                case FriendStatusType::Suggested:
                    steps.LogEvent("friend_request_sent", {{"suggested", "True"}});
                    break;
                default: break;
            }
            Analytics::FriendRequestSent(friendRequestType);
            if (onSuccess) onSuccess(data);
        },
        [onError](FriendError error) {
            // No life check is needed, as this path uses the callback alone and not the manager.
            if (onError) onError(error);
        });
}

// The callback runs after success and failure alike and does not say which. After a failure the
// entry stays in the list, so the request can be declined again.
void FriendsManager::DeclineFriendRequest(const std::string& friendCode, std::function<void()> callback) {
    LifeWatch alive = _life.Watch();
    Given<GameSparksFriends>()->DeclineFriendRequest(
        friendCode,
        [this, alive, friendCode, callback] {
            // The friend code is captured by value, because the caller's string may be gone when
            // the answer arrives.
            if (!alive.Alive()) return;
            RemoveLocally(friendCode);
            Analytics::FriendRequestDeclined();
            Given<GameEventSequenceManager>()->LogEvent("friend_request_declined", {});
            if (callback) callback();
        },
        [callback] {
            if (callback) callback();
        });
}

// Takes the friend out of the local lists only once the backend has agreed, so a failure leaves
// them unchanged and reports false.
void FriendsManager::RemoveFriend(const std::string& friendCode, std::function<void(bool)> callback) {
    LifeWatch alive = _life.Watch();
    Given<GameSparksFriends>()->RemoveFriend(
        friendCode,
        [this, alive, friendCode, callback] {
            if (!alive.Alive()) return;
            RemoveLocally(friendCode);
            if (callback) callback(true);
        },
        [callback] {
            if (callback) callback(false);
        });
}

// The friend's own cooldown rules first, then the player's exemption from the cap, then the cap
// itself.
bool FriendsManager::CanSendGift(const Friend& friendEntry, bool ignoreLocal) const {
    if (!friendEntry.CanSendGift()) return false;
    if (Given<LegacyFeatureFlags>()->HasPlayedWithoutFriendGiftsCap()) return true;
    const int maxGifts = Given<FriendsManagerProperties>()->MaxGifts();
    if (maxGifts < 1) return true;
    // With a cap of 5, 4 gifts confirmed and 1 on its way, ignoring local ones gives 4 < 5 and
    // allows another, while counting them gives 5 < 5 and refuses.
    return _giftsSent + (ignoreLocal ? 0 : _localGiftsSent) < maxGifts;
}

void FriendsManager::SendGift(const FriendPtr& friendEntry, std::function<void(bool)> callback) {
    if (!friendEntry || !CanSendGift(*friendEntry, false)) {
        // A refusal calls back before SendGift returns, so the caller must have its waiting state
        // set before the call.
        if (callback) callback(false);
        return;
    }
    // Counted before the request goes out, so quick clicks on several friends cannot pass the cap
    // while answers are pending.
    ++_localGiftsSent;
    SentGiftsChangedEvent.Fire(GiftsSent());
    LifeWatch alive = _life.Watch();
    // The service decides what a gift carries; the balancing amount is only
    // what the game asks for.
    const CurrenciesPtr gift = Given<FriendsManagerProperties>()->GiftCurrencies();
    Given<GameSparksFriends>()->SendGift(
        friendEntry->UserId, gift ? *gift : Currencies(),
        [this, alive, friendEntry, gift, callback](double cooldown) {
            if (!alive.Alive()) return;
            friendEntry->SetGiftCooldown(cooldown);
            // Moves the gift from pending to confirmed. The sum stays the same, for example 3 + 1
            // becomes 4 + 0, so the cap neither opens nor tightens.
            ++_giftsSent;
            --_localGiftsSent;
            Given<GameStats>()->FriendGiftSent();
            Analytics::FriendGiftSent(gift);
            Given<GameEventSequenceManager>()->LogEvent("friend_gift_sent", {});
            // Called before the event on purpose: the row starts its animation in the callback,
            // and the redraw the event causes must find it running to keep the send button.
            if (callback) callback(true);
            SentGiftsChangedEvent.Fire(GiftsSent());
        },
        [this, alive, callback] {
            if (!alive.Alive()) return;
            // Gives the reserved place back, so a failed send does not use up part of the day's
            // cap.
            --_localGiftsSent;
            if (callback) callback(false);
            SentGiftsChangedEvent.Fire(GiftsSent());
        });
}

// A null entry returns without a callback, so callers that wait for one must check first, as the
// row does.
void FriendsManager::ReceiveGift(const FriendPtr& friendEntry, const void* earnSource,
                                 std::function<void(const CurrenciesPtr&)> callback) {
    if (!friendEntry) return;
    LifeWatch alive = _life.Watch();
    Given<GameSparksFriends>()->ReceiveGift(
        friendEntry->UserId,
        [this, alive, friendEntry, earnSource, callback](const CurrenciesPtr& gift) {
            if (!alive.Alive()) return;
            // Cleared before the events and the callback, so HasPendingGift and the row's redraw
            // no longer count this gift.
            friendEntry->CanReceiveGift = false;
            // The currencies are credited here and not by the caller; earnSource is passed on with
            // them, and the row gives its own address.
            Given<GameState>()->EarnCurrencies(gift, CurrenciesEarnedReason::FriendGift,
                                               FlyingCurrenciesData(earnSource, 1, 1.0f));
            Analytics::FriendGiftReceived(gift);
            Given<GameEventSequenceManager>()->LogEvent("friend_gift_opened", {});
            GiftsChangedEvent.Fire();
            if (callback) callback(gift);
        },
        [callback] {
            // Failure gives an empty set, not null, and leaves CanReceiveGift set so the gift can
            // be collected later.
            if (callback) callback(std::make_shared<Currencies>());
        });
}

void FriendsManager::UpdateFriend(const FriendData& data) {
    _friendList->UpdateFriendEntry(data, true);
    _friendSuggestions->UpdateFriendEntry(data, false);
    FriendListChanged();
}

// Clears both lists, since the code may be in either, and then announces the change.
void FriendsManager::RemoveLocally(const std::string& friendCode) {
    _friendList->RemoveFriendEntry(friendCode);
    _friendSuggestions->RemoveFriendEntry(friendCode);
    FriendListChanged();
}

// The friend count in the statistics is set before the event, so listeners find the two in
// agreement.
void FriendsManager::FriendListChanged() {
    Given<GameStats>()->SetFriendCount(FriendsCount());
    FriendListChangedEvent.Fire(_friendList);
}

// Stops a routine still waiting before it starts another, so there is one daily reset and not two.
void FriendsManager::StartRefreshRoutine() {
    RoutineRunner& runner = *Given<RoutineRunner>();
    if (_refreshRoutine) runner.StopRoutine(*_refreshRoutine);
    Routine routine = RefreshRoutine(_life.Watch(), this, _giftRefreshTime);
    // Stored before the routine is moved into the runner, because the local is not to be used
    // after the move.
    _refreshRoutine = routine;
    runner.StartRoutine(std::move(routine));
}

// Takes the manager as an argument together with a life watch, and checks the watch after the
// wait, which may outlast the manager.
Routine FriendsManager::RefreshRoutine(LifeWatch alive, FriendsManager* self, DateTime until) {
    co_yield WaitUntilLocalDateTime(until);
    if (!alive.Alive()) co_return;
    self->_giftsSent = 0;
    self->_localGiftsSent = 0;
    // Counts from today and not from the old refresh time. After three days away one reset is
    // enough: opened on Thursday at 15:00, the next is due on Friday at 00:00.
    self->_giftRefreshTime = AntiCheatDateTime::Today().AddDays(1);
    // This routine ends here; the next one waits for the new midnight.
    self->_refreshRoutine.reset();
    self->StartRefreshRoutine();
}

// Const for callers, yet it brings the kept dictionary up to date before returning it.
StorageDictionary FriendsManager::Serialize() const {
    Fields().Write(*this, _storage);
    return _storage;
}

// Ends the reactions to backend and account events. Requests under way still get their answers, as
// those depend on the life that the destructor ends.
void FriendsManager::Release() { _subscriptions.clear(); }

}  // namespace Korv
