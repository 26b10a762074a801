#pragma once
// The backend stand-in's leaderboards: each signed-in player's latest score
// (with population, level and country), the world and country boards from
// the top (at most 100 rows) and around the player (at most 50 places on
// each side), ranks counted from 0, best score first and, on equal scores,
// the earlier post first. Its table sits in the backend's database file
// beside the accounts, which give names and avatars. All SQL has bound
// parameters only.
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <utility>

#include "core/Json.h"
#include "server/BackendStore.h"

struct sqlite3;

namespace Korv::Server {

class LeaderboardService {
public:
    using Answer = std::pair<int, JsonObject>;
    static constexpr std::int64_t MaxTopItems = 100;
    static constexpr std::int64_t MaxPadding = 50;
    static constexpr std::size_t MaxCountryLength = 8;

    explicit LeaderboardService(const std::string& databasePath);
    ~LeaderboardService();
    LeaderboardService(const LeaderboardService&) = delete;
    LeaderboardService& operator=(const LeaderboardService&) = delete;

    // The answer to one of the leaderboard events; none when the event is
    // not one of them.
    std::optional<Answer> Event(const std::string& eventKey, const JsonObject& request, const BackendPlayer& player,
                                std::int64_t now);
    // A row's like total and whether the player's islands can be visited
    // (the friends' likes and the island uploads own those facts).
    void SetLikes(std::function<std::int64_t(const std::string&)> likes) { likes_ = std::move(likes); }
    void SetCanVisit(std::function<bool(const std::string&)> canVisit) { canVisit_ = std::move(canVisit); }

private:
    Answer Post(const BackendPlayer& player, const JsonObject& request, std::int64_t now);
    Answer Top(const JsonObject& request, const std::string* country);
    Answer Around(const BackendPlayer& player, const JsonObject& request, const std::string* country);
    // Rows [offset, offset + count) of the board, ranked.
    JsonObject Rows(const std::string* country, std::int64_t offset, std::int64_t count);
    std::optional<std::int64_t> RankOf(const std::string& userId, const std::string* country);

    sqlite3* db_ = nullptr;
    std::mutex mutex_;
    std::function<std::int64_t(const std::string&)> likes_;
    std::function<bool(const std::string&)> canVisit_;
};

}  // namespace Korv::Server
