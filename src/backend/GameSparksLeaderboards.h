/*
 * Callers go through GameSparksLeaderboards, whose public calls build the matching request class
 * and send it on the client instance. The board calls meet in the private Get, which reads the
 * answer; PostScore sends directly. Results come back through callbacks, and an empty callback is
 * skipped.
 */
#pragma once
// The backend's leaderboard events: the four boards, each one custom event
// whose "items" become a Leaderboard, and the score post. It keeps no data.
#include <functional>
#include <string>

#include "backend/GameSparksFriends.h"
#include "backend/Leaderboard.h"

namespace Korv {

class GameSparksException;
class KorvGameSparksInstance;

// The request constructors only fill in attributes; nothing is sent until Send is called on the
// object.
class GetGlobalLeaderboardTop : public GameSparksFriendsRequest {
public:
    GetGlobalLeaderboardTop(KorvGameSparksInstance& instance, int maxEntries);
};
class GetGlobalLeaderboardAroundUser : public GameSparksFriendsRequest {
public:
    GetGlobalLeaderboardAroundUser(KorvGameSparksInstance& instance, int padding);
};
class GetCountryLeaderboardTop : public GameSparksFriendsRequest {
public:
    GetCountryLeaderboardTop(KorvGameSparksInstance& instance, int maxEntries, const std::string& country);
};
class GetCountryLeaderboardAroundUser : public GameSparksFriendsRequest {
public:
    GetCountryLeaderboardAroundUser(KorvGameSparksInstance& instance, int padding, const std::string& country);
};
class PostLeaderboardScore : public GameSparksFriendsRequest {
public:
    PostLeaderboardScore(KorvGameSparksInstance& instance, int score, int population, int level,
                         const std::string& country);
};

// Holds the instance by reference, so the instance must outlive this object.
class GameSparksLeaderboards {
public:
    using Success = std::function<void(const Leaderboard&)>;
    using Failure = std::function<void(const GameSparksException&)>;

    explicit GameSparksLeaderboards(KorvGameSparksInstance& instance) : _instance(instance) {}

    // The top boards send maxEntries as "MaxItems", while the boards around the user send padding
    // as "Padding". Neither is range-checked here.
    void GetGlobalTop(LikeTotals* likes, int maxEntries, Success onSuccess, Failure onError);
    void GetGlobalAroundUser(LikeTotals* likes, int padding, Success onSuccess, Failure onError);
    void GetCountryTop(LikeTotals* likes, int maxEntries, const std::string& country, Success onSuccess,
                       Failure onError);
    void GetCountryAroundUser(LikeTotals* likes, int padding, const std::string& country, Success onSuccess,
                              Failure onError);
    void PostScore(int score, int population, int level, const std::string& country,
                   std::function<void(int, int)> onSuccess, Failure onError);

private:
    // A failed reply is reported under the action name; the public calls pass the event's own key.
    void Get(GameSparksFriendsRequest request, const char* action, LikeTotals* likes, Success onSuccess,
             Failure onError);
    KorvGameSparksInstance& _instance;
};

}  // namespace Korv
