#pragma once
// The backend stand-in's routes: every request signed with the service
// account's key and secret (stale or repeated ones refused), the standard
// requests (registration, user-name sign-in, platform connects) and the
// game's custom events of the account, a bearer session checked on every
// call after sign-in, and the long poll for pushed messages.
#include <httplib.h>

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <map>
#include <mutex>
#include <string>

#include "core/Json.h"
#include "server/BackendMessages.h"
#include "server/BackendStore.h"
#include "server/BackendTransfers.h"
#include "server/RequestVerifier.h"
#include "server/WebApiServer.h"

namespace Korv::Server {

class FriendsService;
class LeaderboardService;

struct BackendSettings {
    static constexpr const char* ApiKeyKey = "backend.api_key";
    static constexpr const char* ApiSecretKey = "backend.api_secret";
    static constexpr const char* DatabaseKey = "server.backend_database";

    std::string apiKey;
    std::string apiSecret;
    // How long a long poll is held open when nothing comes.
    double pollSeconds = 20.0;

    static BackendSettings FromTable(const std::map<std::string, std::string>& table);
};

class BackendService {
public:
    static constexpr std::size_t MaxRequestBytes = 64 * 1024;
    static constexpr int MetaDataLookupsPerMinute = 10;

    BackendService(BackendStore& store, BackendSettings settings, Clock clock);
    ~BackendService();
    void Register(httplib::Server& server);

    // The operator ends the account's sessions; a held poll answers at once.
    int EndSessions(const std::string& userName);
    // Wakes every held poll (before the server stops).
    void Stop();
    // The friends' events and the messages they push (none: no friends).
    void SetFriends(FriendsService* friends);
    void SetLeaderboards(LeaderboardService* leaderboards) { leaderboards_ = leaderboards; }

    // The files (upload addresses, downloadables) and the pushed messages
    // with the push tokens; without them those requests are refused.
    void Attach(BackendTransfers* transfers, BackendMessageStore* messages);
    // A script message for every player of the game user, on their next
    // poll (a held one answers at once); how many players get it.
    int QueueMessage(const std::string& userId, const JsonObject& message);

private:
    struct Call {
        JsonObject request;
        std::string token;
    };
    using Answer = std::pair<int, JsonObject>;

    // Verifies the signature; false (with the answer set) when refused.
    bool Verified(const httplib::Request& req, httplib::Response& res);
    void Request(const httplib::Request& req, httplib::Response& res);
    void Poll(const httplib::Request& req, httplib::Response& res);
    Answer Standard(const std::string& type, const JsonObject& request);
    Answer Event(const std::string& eventKey, const JsonObject& request, const BackendPlayer& player,
                 const std::string& token);
    Answer SignedIn(const BackendPlayer& player, const std::string& deviceId, bool newPlayer);
    bool AllowLookup(const std::string& token);
    void Note(const std::string& line);
    // "IslandVisitingPullMetadata": the asked user's latest islands file.
    Answer IslandsPull(const JsonObject& request, const std::string& base);
    Answer Transfer(const std::string& type, const JsonObject& request, const BackendPlayer& player,
                    const std::string& base);

    BackendStore& store_;
    BackendSettings settings_;
    Clock clock_;
    RequestVerifier verifier_;
    std::mutex mutex_;
    std::condition_variable wake_;
    bool stopping_ = false;
    std::uint64_t endings_ = 0;
    std::uint64_t queued_ = 0;
    BackendTransfers* transfers_ = nullptr;
    BackendMessageStore* messages_ = nullptr;
    // Link-code lookups per session in the last minute.
    std::map<std::string, std::deque<std::int64_t>> lookups_;
    FriendsService* friends_ = nullptr;
    LeaderboardService* leaderboards_ = nullptr;
};

}  // namespace Korv::Server
