#pragma once
// The backend stand-in's friends: friend codes found, requests sent,
// accepted, declined and withdrawn, friendships ended, three suggestions
// near a level, a cap of 50 friends, one gift a day per friend (its content
// and the daily cap are the service's own, whatever a client asks), the
// pushed friend messages (kept until the player's next poll takes them),
// each player's last level and score (as its suggestions requests and
// posted leaderboard scores carry them), and likes of islands (ten a day,
// one per owner) with their totals. Its tables sit in the backend's
// own database file beside the accounts, which it reads for names, codes
// and avatars. All SQL has bound parameters only.
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <utility>

#include "core/Json.h"
#include "server/BackendStore.h"

struct sqlite3;

namespace Korv::Server {

struct FriendsSettings {
    static constexpr const char* GiftKey = "friends.giftCurrencies";
    static constexpr const char* MaxGiftsKey = "friends.maxGifts";

    // What one gift carries, by currency name.
    std::map<std::string, std::int64_t> gift{{"Cash", 500}};
    // Gifts a player may send per UTC day; 0 or less: no cap.
    int maxGifts = 5;
    int maxFriends = 50;
    std::int64_t giftCooldownSeconds = 24 * 3600;
    // Likes a player may give per UTC day (one per island owner).
    int likesPerDay = 10;

    // Reads the two balancing lines ("Cash,500", "5") from the game's
    // balancing file; missing ones keep the defaults above.
    static FriendsSettings FromBalancingFile(const std::string& path);
};

class FriendsService {
public:
    using Answer = std::pair<int, JsonObject>;
    static constexpr std::size_t MaxFriendCodeLength = 32;
    static constexpr int SuggestionCount = 3;

    FriendsService(const std::string& databasePath, FriendsSettings settings);
    ~FriendsService();
    FriendsService(const FriendsService&) = delete;
    FriendsService& operator=(const FriendsService&) = delete;

    // The answer to one of the friends' custom events; none when the event
    // is not one of them (a posted leaderboard score is only read).
    std::optional<Answer> Event(const std::string& eventKey, const JsonObject& request, const BackendPlayer& player,
                                std::int64_t now);
    // The messages waiting for the user, oldest first; taken, so each goes once.
    JsonArray TakeMessages(const std::string& userId);
    // The likes the user's islands hold.
    std::int64_t Likes(const std::string& userId);
    // What a visitor of the user's islands is told: "DisplayName", "Likes"
    // and "AvatarIdentifier"; none for an unknown user.
    std::optional<JsonObject> IslandOwner(const std::string& userId);
    // Whether the user has islands to visit (an upload kept for them).
    void SetCanVisit(std::function<bool(const std::string&)> canVisit) { canVisit_ = std::move(canVisit); }
    // Called after a message was queued (the service wakes held polls).
    void SetMessageQueued(std::function<void()> queued) { queued_ = std::move(queued); }

private:
    struct User {
        std::string id, displayName, friendCode, avatar;
        std::int64_t level = 0, score = 0;
    };
    std::function<bool(const std::string&)> canVisit_;
    std::optional<User> UserByCode(const std::string& code);
    std::optional<User> UserById(const std::string& id);
    // The record of `other` as `viewer` sees it.
    JsonObject Record(const User& viewer, const User& other, const std::string& status, std::int64_t now);
    std::string Relation(const std::string& viewer, const std::string& other);
    int FriendCount(const std::string& userId);
    void Queue(const std::string& userId, const std::string& code, const JsonObject& record);
    void Remember(const BackendPlayer& player, const JsonObject& request);

    Answer List(const User& me, std::int64_t now);
    Answer Suggestions(const User& me, const JsonObject& request, std::int64_t now);
    Answer SendRequest(const User& me, const JsonObject& request, std::int64_t now);
    Answer Decline(const User& me, const JsonObject& request, std::int64_t now);
    Answer GiveGift(const User& me, const JsonObject& request, std::int64_t now);
    Answer ReceiveGift(const User& me, const JsonObject& request);
    Answer AddLike(const User& me, const JsonObject& request, std::int64_t now);
    Answer RemoveLike(const User& me, const JsonObject& request);

    FriendsSettings settings_;
    sqlite3* db_ = nullptr;
    std::mutex mutex_;
    std::function<void()> queued_;
    bool queuedInCall_ = false;  // under mutex_
};

}  // namespace Korv::Server
