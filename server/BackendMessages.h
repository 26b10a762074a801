#pragma once
// What the backend stand-in keeps for pushing: the push tokens its players'
// devices reported (with the notification choice), and the script messages
// waiting for a player's next poll. On the backend's database, beside the
// accounts: a message for a game user goes to every player that plays as it.
#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

#include "core/Json.h"

struct sqlite3;

namespace Korv::Server {

struct PushTokenRecord {
    std::string pushId;
    bool enabled = true;
};

class BackendMessageStore {
public:
    // Messages nobody polled for are dropped after a week.
    static constexpr std::int64_t MessageSeconds = 7LL * 24 * 3600;

    explicit BackendMessageStore(const std::string& path);
    ~BackendMessageStore();
    BackendMessageStore(const BackendMessageStore&) = delete;
    BackendMessageStore& operator=(const BackendMessageStore&) = delete;

    // The device's token now belongs to the player, with the choice.
    void SetPushToken(const std::string& playerId, const std::string& pushId, bool enabled, std::int64_t now);
    // The player signed out on the device: no more pushes to that token.
    void RemovePushToken(const std::string& playerId, const std::string& pushId);
    std::vector<PushTokenRecord> PushTokens(const std::string& playerId);

    // Queues the message for every player of the game user; how many.
    int Queue(const std::string& userId, const JsonObject& message, std::int64_t now);
    // The player's waiting messages, oldest first, taken off the queue.
    std::vector<JsonObject> Take(const std::string& playerId, std::int64_t now);

private:
    sqlite3* db_ = nullptr;
    std::mutex mutex_;
};

}  // namespace Korv::Server
