#pragma once
// The player's own likes of other players' islands (whom, how many are left
// today, when the budget refills) and a bounded cache of other players'
// like totals, oldest first.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "backend/Leaderboard.h"
#include "core/DateTime.h"
#include "core/Givens.h"
#include "core/LifeToken.h"
#include "core/storage/StorageDictionary.h"
#include "core/storage/StoredFields.h"

namespace Korv {

class FriendsManager;
class GameEventSequenceManager;
class GameSparksLikes;
class GameStats;

class LikeRegistrar : public LikeTotals, public Givens<GameSparksLikes, FriendsManager, GameStats, GameEventSequenceManager> {
public:
    static constexpr int VotesAvailableEveryRefresh = 10;
    static constexpr int CacheAboveFriends = 400;
    static constexpr const char* LikedUserIdsKey = "LikedUserIds";
    static constexpr const char* AvailableLikesKey = "AvailableLikes";
    static constexpr const char* RefreshTimeKey = "RefreshTime";
    static constexpr const char* UserLikeKey = "UserLike";

    struct UserLikes {
        static constexpr const char* UserIdKey = "UserId";
        static constexpr const char* LikesKey = "Likes";
        UserLikes(std::string userId, int likes) : UserId(std::move(userId)), Likes(likes) {}
        explicit UserLikes(StorageDictionary storage);
        StorageDictionary Serialize() const;
        std::string UserId;
        int Likes = 0;
    };

    LikeRegistrar(StorageDictionary storage, GameSparksLikes& gameSparksLikes, FriendsManager& friendsManager,
                  GameStats& gameStats, GameEventSequenceManager& gameEventSequenceManager);

    int AvailableLikes() const { return _availableLikes; }
    void SetAvailableLikes(int likes) { _availableLikes = likes; }
    bool HasLikedUser(const std::string& userId) const;
    int GetLikesForUser(const std::string& userId) const;
    void SetLikesForUser(const std::string& userId, int likes) override;
    int MaxUserLikeCache() const;
    const std::vector<UserLikes>& Cache() const { return _userLikes; }

    // Exactly one callback runs. Without a like left (counting those still
    // in flight) nothing is sent and onError runs at once.
    void UserAddedLike(const std::string& userId, std::function<void()> onSuccess, std::function<void()> onError);
    void UserRemovedLike(const std::string& userId, std::function<void()> onSuccess, std::function<void()> onError);

    StorageDictionary Serialize() const;
    void Release() {}

private:
    static const StoredFields<LikeRegistrar>& Fields();
    void ChangeLikes(const std::string& userId, int delta);
    void Trim();

    StorageDictionary _storage;
    // Each id once, in the order liked.
    std::vector<std::string> _likedUserIds;
    int _availableLikes = VotesAvailableEveryRefresh;
    DateTime _refreshTime;
    std::vector<UserLikes> _userLikes;
    int _likesInFlight = 0;
    LifeToken _life;
};

}  // namespace Korv
