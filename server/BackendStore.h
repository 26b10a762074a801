#pragma once
// What the backend stand-in keeps, on its own SQLite file: backend players
// (a user-name account or a device's player) each pointing at a game user
// (display name, friend code, avatar), failed sign-ins for the lock,
// sessions (only the hash of each token is kept), link codes, and the
// message batches handed to a session's polls until it says it read them.
// Every operation is one transaction.
#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

struct sqlite3;

namespace Korv::Server {

struct BackendPlayer {
    std::string playerId;  // the backend's player id
    std::string userName;
    std::string userId;  // the game user it plays as
    std::string displayName;
    std::string friendCode;
    std::string avatar;
};

// Messages handed to one poll answer, under the number the answer carried.
struct PollBatch {
    std::int64_t number = 0;
    std::string messages;  // the answer's messages as a JSON array
};

struct LinkCodeRecord {
    std::string code;
    std::int64_t expires = 0;  // Unix seconds
};

class BackendStore {
public:
    static constexpr int SchemaVersion = 2;
    static constexpr std::int64_t FailureWindowSeconds = 15 * 60;
    static constexpr int FailuresToLock = 5;
    static constexpr std::int64_t LockSeconds = 15 * 60;
    static constexpr std::int64_t SessionIdleSeconds = 30LL * 24 * 3600;
    static constexpr std::int64_t LinkCodeSeconds = 15 * 60;
    // A session that never reads again keeps only its latest batches.
    static constexpr int MaxPollBatches = 50;

    explicit BackendStore(const std::string& path);
    ~BackendStore();

    // New users' friend codes follow from the seed and their number in the
    // database, so a fresh database seeded alike has known codes (scripts
    // type them); without a seed they are random.
    void SeedFriendCodes(std::uint64_t seed) { friendCodeSeed_ = seed; }
    BackendStore(const BackendStore&) = delete;
    BackendStore& operator=(const BackendStore&) = delete;

    // A new account with its own game user; none when the name is taken.
    std::optional<BackendPlayer> Register(const std::string& userName, const std::string& credentialHash,
                                          const std::string& displayName, std::int64_t now);
    // The account and its stored credential hash.
    std::optional<std::pair<BackendPlayer, std::string>> FindAccount(const std::string& userName);
    bool IsLocked(const std::string& userName, std::int64_t now);
    // Counts a failed sign-in; true when this one locks the name.
    bool AddFailure(const std::string& userName, std::int64_t now);
    void ClearFailures(const std::string& userName);

    // A fresh session for the player on the device (replacing that
    // device's earlier one); the token is answered once and kept hashed.
    std::string OpenSession(const std::string& playerId, const std::string& deviceId, std::int64_t now);
    // The session's player, touching its last use; none when the token is
    // unknown, ended or idle too long.
    std::optional<BackendPlayer> Session(const std::string& token, std::int64_t now);
    // The operator ends every session of the account; the count ended.
    int EndSessions(const std::string& userName);

    // Keeps the messages handed to a poll of the session until a later poll
    // says it read them (they outlast a restart); the batch's number, above
    // every earlier one's.
    std::int64_t KeepPollBatch(const std::string& token, const std::string& messages, std::int64_t now);
    // Drops the session's batches up to `read` and answers the later ones,
    // oldest first.
    std::vector<PollBatch> UnreadPollBatches(const std::string& token, std::int64_t read);
    void DropPollBatches(const std::string& token);

    std::optional<BackendPlayer> Player(const std::string& playerId);
    void SetDisplayName(const std::string& userId, const std::string& displayName);
    void SetAvatar(const std::string& userId, const std::string& avatar);

    // The user's one live code (a new one replaces an earlier one).
    LinkCodeRecord NewLinkCode(const std::string& userId, std::int64_t now);
    // The live code's game user.
    std::optional<BackendPlayer> LinkCodeOwner(const std::string& code, std::int64_t now);
    // The player now plays as the code's user; the code is used up.
    bool LinkWithCode(const std::string& playerId, const std::string& code, std::int64_t now);
    // The player gets a game user of its own again.
    void Unlink(const std::string& playerId, std::int64_t now);

private:
    std::string NewUser(const std::string& displayName, std::int64_t now);

    sqlite3* db_ = nullptr;
    std::mutex mutex_;
    std::optional<std::uint64_t> friendCodeSeed_;
};

}  // namespace Korv::Server
