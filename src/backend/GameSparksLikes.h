#pragma once
// The backend's likes: a like for another player's islands, or taking one
// back. The answers carry nothing to read.
#include <functional>
#include <string>

#include "backend/GameSparksFriends.h"

namespace Korv {

class GameSparksException;
class KorvGameSparksInstance;

class IslandVisitingAddLike : public GameSparksFriendsRequest {
public:
    IslandVisitingAddLike(KorvGameSparksInstance& instance, const std::string& userId);
};
class IslandVisitingRemoveLike : public GameSparksFriendsRequest {
public:
    IslandVisitingRemoveLike(KorvGameSparksInstance& instance, const std::string& userId);
};

class GameSparksLikes {
public:
    using Failure = std::function<void(const GameSparksException&)>;

    explicit GameSparksLikes(KorvGameSparksInstance& instance) : _instance(instance) {}

    void AddLike(const std::string& userId, std::function<void()> onSuccess, Failure onError);
    void RemoveLike(const std::string& userId, std::function<void()> onSuccess, Failure onError);

private:
    KorvGameSparksInstance& _instance;
};

}  // namespace Korv
