/*
 * Tracks whom the player has liked, how many likes are left to give, and a bounded list of like
 * totals per user. Adding or removing a like goes to the backend first, and the local records
 * change only when it confirms, so a failed request leaves them as they were. Additions also pass
 * a budget check that counts requests still waiting for an answer. The budget is refilled in the
 * constructor alone, and the list of totals is cut back whenever it gains a user.
 */
#include "social/LikeRegistrar.h"

#include <algorithm>

#include "analytics/GameEventSequenceManager.h"
#include "backend/GameSparksException.h"
#include "backend/GameSparksLikes.h"
#include "backend/GameSparksUtils.h"
#include "core/services/AntiCheatDateTime.h"
#include "economy/GameStats.h"
#include "social/FriendsManager.h"

namespace Korv {

// Missing keys give an empty id and 0 likes. The keys and the 32-bit type have to match those in
// Serialize.
LikeRegistrar::UserLikes::UserLikes(StorageDictionary storage)
    : UserId(storage.Get<std::string>(UserIdKey, std::string())), Likes(storage.Get<std::int32_t>(LikesKey, 0)) {}

StorageDictionary LikeRegistrar::UserLikes::Serialize() const {
    StorageDictionary storage;
    storage.Set(UserIdKey, UserId);
    storage.Set(LikesKey, static_cast<std::int32_t>(Likes));
    return storage;
}

const StoredFields<LikeRegistrar>& LikeRegistrar::Fields() {
    static const StoredFields<LikeRegistrar> fields{
        Stored(LikedUserIdsKey, &LikeRegistrar::_likedUserIds, std::vector<std::string>()),
        Stored(AvailableLikesKey, &LikeRegistrar::_availableLikes, VotesAvailableEveryRefresh),
        Stored(RefreshTimeKey, &LikeRegistrar::_refreshTime, DateTime::MinValue),
        Stored(UserLikeKey, &LikeRegistrar::_userLikes, std::vector<UserLikes>()),
    };
    return fields;
}

// The givens are set in the base before the body runs, which Trim relies on: its limit asks the
// FriendsManager.
LikeRegistrar::LikeRegistrar(StorageDictionary storage, GameSparksLikes& gameSparksLikes,
                             FriendsManager& friendsManager, GameStats& gameStats,
                             GameEventSequenceManager& gameEventSequenceManager)
    : Givens(gameSparksLikes, friendsManager, gameStats, gameEventSequenceManager), _storage(std::move(storage)) {
    Fields().Read(*this, _storage);
    // The budget refills only when a session starts after the refresh time.
    if (_refreshTime < AntiCheatDateTime::Now()) {
        _availableLikes = VotesAvailableEveryRefresh;
        // The next refill is due the following day. A new save starts at the minimum date, so its
        // first session gets the full budget; a second session on the same day keeps what is left.
        _refreshTime = AntiCheatDateTime::Today().AddDays(1);
    }
    // The saved list can be over the limit when the player has fewer friends than before.
    Trim();
}

bool LikeRegistrar::HasLikedUser(const std::string& userId) const {
    return std::find(_likedUserIds.begin(), _likedUserIds.end(), userId) != _likedUserIds.end();
}

int LikeRegistrar::MaxUserLikeCache() const { return Given<FriendsManager>()->FriendsCount() + CacheAboveFriends; }

// A result of 0 can mean no likes or a user who is not in the list.
int LikeRegistrar::GetLikesForUser(const std::string& userId) const {
    for (const UserLikes& entry : _userLikes)
        if (entry.UserId == userId) return entry.Likes;
    return 0;
}

// A known user is updated in place and keeps its position, so an update does not protect it from
// being trimmed sooner than later additions.
void LikeRegistrar::SetLikesForUser(const std::string& userId, int likes) {
    for (UserLikes& entry : _userLikes) {
        if (entry.UserId == userId) {
            entry.Likes = likes;
            return;
        }
    }
    _userLikes.emplace_back(userId, likes);
    Trim();
}

void LikeRegistrar::ChangeLikes(const std::string& userId, int delta) {
    for (UserLikes& entry : _userLikes) {
        if (entry.UserId == userId) {
            entry.Likes += delta;
            return;
        }
    }
    // A user not in the list starts from the change itself, never below zero: +1 stores 1 and -1
    // stores 0.
    _userLikes.emplace_back(userId, std::max(delta, 0));
    Trim();
}

// Drops from the front, where the earliest additions are: with a limit of 3 and 5 entries, the
// first 2 go. The limit is held at 0 or more because a negative number cast to size_t would become
// huge and nothing would be trimmed.
void LikeRegistrar::Trim() {
    const auto max = static_cast<std::size_t>(std::max(MaxUserLikeCache(), 0));
    if (_userLikes.size() > max) _userLikes.erase(_userLikes.begin(), _userLikes.end() - static_cast<std::ptrdiff_t>(max));
}

void LikeRegistrar::UserAddedLike(const std::string& userId, std::function<void()> onSuccess,
                                  std::function<void()> onError) {
    // A like the service would count but this budget could not record is
    // never sent.
    if (_availableLikes - _likesInFlight <= 0) {
        if (onError) onError();
        return;
    }
    // Raised before the request and lowered in both callbacks, so the count balances even if the
    // answer comes within the call.
    ++_likesInFlight;
    LifeWatch alive = _life.Watch();
    Given<GameSparksLikes>()->AddLike(
        userId,
        [this, alive, userId, onSuccess] {
            // When the registrar is gone, the caller's callback is not run either, so callers
            // cannot count on always hearing back.
            if (!alive.Alive()) return;
            --_likesInFlight;
            if (_availableLikes > 0) {
                Given<GameStats>()->IslandLiked();
                // Keeps each id in the list once, so that a single removal is enough to forget the
                // user.
                if (!HasLikedUser(userId)) _likedUserIds.push_back(userId);
                --_availableLikes;
                ChangeLikes(userId, 1);
                Given<GameEventSequenceManager>()->LogEvent("player_liked", {});
            }
            if (onSuccess) onSuccess();
        },
        [this, alive, onError](const GameSparksException& e) {
            if (!alive.Alive()) return;
            --_likesInFlight;
            GameSparksUtils::LogGameSparksError(&e);
            if (onError) onError();
        });
}

void LikeRegistrar::UserRemovedLike(const std::string& userId, std::function<void()> onSuccess,
                                    std::function<void()> onError) {
    LifeWatch alive = _life.Watch();
    Given<GameSparksLikes>()->RemoveLike(
        userId,
        [this, alive, userId, onSuccess] {
            if (!alive.Alive()) return;
            // Looked up when the answer arrives, because the list may have changed since the
            // request. If two removals of one user are confirmed, the second finds nothing and
            // changes no count, yet still reports success.
            auto liked = std::find(_likedUserIds.begin(), _likedUserIds.end(), userId);
            if (liked != _likedUserIds.end()) {
                _likedUserIds.erase(liked);
                Given<GameStats>()->IslandUnliked();
                ++_availableLikes;
                ChangeLikes(userId, -1);
            }
            if (onSuccess) onSuccess();
        },
        [alive, onError](const GameSparksException& e) {
            if (!alive.Alive()) return;
            GameSparksUtils::LogGameSparksError(&e);
            if (onError) onError();
        });
}

StorageDictionary LikeRegistrar::Serialize() const {
    Fields().Write(*this, _storage);
    return _storage;
}

}  // namespace Korv
