/*
 * Runs each store operation as SQL on one SQLite connection, with mutex_ guarding it so calls from
 * several threads take turns. Writes go through a SqliteTransaction and count only once Commit is
 * reached, while plain reads take the lock alone. A player row points at a game user row, so
 * linking and unlinking just repoint that reference. Sessions and poll batches are both keyed by
 * the SHA-256 of the token, which OpenSession hands out. Callers pass the time in as Unix seconds,
 * and every expiry is worked out from that value.
 */
#include "server/BackendStore.h"

#include "core/RequestSignature.h"
#include "server/Random.h"
#include "server/SqliteStatement.h"

namespace Korv::Server {

namespace {

const char* const Schema = R"sql(
CREATE TABLE IF NOT EXISTS game_users(
    id TEXT PRIMARY KEY,
    display_name TEXT NOT NULL,
    friend_code TEXT NOT NULL UNIQUE,
    avatar TEXT NOT NULL DEFAULT '',
    created INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS players(
    id TEXT PRIMARY KEY,
    user_name TEXT UNIQUE,
    credential TEXT,
    user_id TEXT NOT NULL REFERENCES game_users(id),
    created INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS sign_in_failures(
    user_name TEXT PRIMARY KEY,
    count INTEGER NOT NULL,
    window_start INTEGER NOT NULL,
    locked_until INTEGER NOT NULL DEFAULT 0);
CREATE TABLE IF NOT EXISTS sessions(
    token_hash TEXT PRIMARY KEY,
    player_id TEXT NOT NULL REFERENCES players(id),
    device_id TEXT NOT NULL,
    last_used INTEGER NOT NULL,
    ended INTEGER NOT NULL DEFAULT 0);
CREATE TABLE IF NOT EXISTS link_codes(
    code TEXT PRIMARY KEY,
    user_id TEXT NOT NULL UNIQUE REFERENCES game_users(id),
    expires INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS poll_batches(
    number INTEGER PRIMARY KEY AUTOINCREMENT,
    token_hash TEXT NOT NULL,
    messages TEXT NOT NULL,
    handed INTEGER NOT NULL);
CREATE INDEX IF NOT EXISTS poll_batches_by_session ON poll_batches(token_hash, number);
PRAGMA user_version=2;
)sql";

// The column order is what ReadPlayer relies on, and FindAccount and LinkCodeOwner repeat it in
// their own queries. A player without an account has a NULL user_name, which reads as an empty
// string.
const char* const PlayerColumns =
    "SELECT p.id, IFNULL(p.user_name, ''), u.id, u.display_name, u.friend_code, u.avatar "
    "FROM players p JOIN game_users u ON u.id = p.user_id ";

BackendPlayer ReadPlayer(const SqliteStatement& s) {
    return BackendPlayer{s.Text(0), s.Text(1), s.Text(2), s.Text(3), s.Text(4), s.Text(5)};
}

}  // namespace

// A new file reports user_version 0 and gets the whole schema. The version is read and the schema
// applied in one transaction, so a failure halfway does not leave a database marked as current.
BackendStore::BackendStore(const std::string& path) : db_(OpenStoreDatabase(path)) {
    try {
        SqliteTransaction tx(mutex_, db_);
        int version = 0;
        {
            SqliteStatement read(db_, "PRAGMA user_version");
            if (read.Step()) version = static_cast<int>(read.Int(0));
        }
        if (version > SchemaVersion) throw std::runtime_error("The backend database is of a newer schema");
        if (version < SchemaVersion) tx.Exec(Schema);
        tx.Commit();
    } catch (...) {
        // The destructor does not run for an object whose constructor threw, so the connection is
        // closed here. The transaction was already destroyed on leaving the try block, before its
        // connection goes.
        sqlite3_close(db_);
        db_ = nullptr;
        throw;
    }
}

BackendStore::~BackendStore() {
    if (db_) sqlite3_close(db_);
}

// Takes no lock and opens no transaction; Register and Unlink call it inside theirs, so the new
// user is kept only together with the player row that points at it.
std::string BackendStore::NewUser(const std::string& displayName, std::int64_t now) {
    const std::string id = RandomHex(12);
    std::uint64_t users = 0;
    if (friendCodeSeed_) {
        SqliteStatement count(db_, "SELECT COUNT(*) FROM game_users");
        if (count.Step()) users = static_cast<std::uint64_t>(count.Int(0));
    }
    // A friend code taken already is drawn again.
    for (int attempt = 0;; ++attempt) {
        SqliteStatement insert(db_,
                               "INSERT OR IGNORE INTO game_users(id, display_name, friend_code, created) "
                               "VALUES(?1, ?2, ?3, ?4)");
        // With a seed, the code follows from the number of users plus the attempt: with 3 users in
        // the table it tries number 3, then 4 if that code is taken. Nothing here deletes game
        // users, so the count only grows.
        const std::string code = friendCodeSeed_
                                     ? SeededUserKey(*friendCodeSeed_, users + static_cast<std::uint64_t>(attempt))
                                     : RandomUserKey();
        insert.Bind(1, id).Bind(2, displayName).Bind(3, code).Bind(4, now);
        // OR IGNORE turns a clash on the unique friend code into no inserted row, and the loop
        // goes round again. It gives up after 22 failed tries.
        if (insert.Run()) return id;
        if (attempt > 20) throw std::runtime_error("No free friend code");
    }
}

std::optional<BackendPlayer> BackendStore::Register(const std::string& userName, const std::string& credentialHash,
                                                    const std::string& displayName, std::int64_t now) {
    std::string playerId;
    {
        SqliteTransaction tx(mutex_, db_);
        SqliteStatement taken(db_, "SELECT 1 FROM players WHERE user_name = ?1");
        taken.Bind(1, userName);
        // Checked before NewUser, so a taken name leaves no game user behind. The lookup and the
        // insert share one transaction, so two calls for the same name cannot both find it free.
        if (taken.Step()) return std::nullopt;
        const std::string userId = NewUser(displayName, now);
        playerId = RandomHex(12);
        SqliteStatement insert(
            db_, "INSERT INTO players(id, user_name, credential, user_id, created) VALUES(?1, ?2, ?3, ?4, ?5)");
        insert.Bind(1, playerId).Bind(2, userName).Bind(3, credentialHash).Bind(4, userId).Bind(5, now).Run();
        tx.Commit();
    }
    // Player locks mutex_ itself and a std::mutex cannot be locked twice by one thread, so the
    // transaction's block has to end first.
    return Player(playerId);
}

std::optional<std::pair<BackendPlayer, std::string>> BackendStore::FindAccount(const std::string& userName) {
    std::lock_guard lock(mutex_);
    SqliteStatement s(db_,
                      "SELECT p.id, IFNULL(p.user_name, ''), u.id, u.display_name, u.friend_code, u.avatar, "
                      "IFNULL(p.credential, '') FROM players p JOIN game_users u ON u.id = p.user_id "
                      "WHERE p.user_name = ?1");
    s.Bind(1, userName);
    if (!s.Step()) return std::nullopt;
    return std::make_pair(ReadPlayer(s), s.Text(6));
}

bool BackendStore::IsLocked(const std::string& userName, std::int64_t now) {
    std::lock_guard lock(mutex_);
    SqliteStatement s(db_, "SELECT locked_until FROM sign_in_failures WHERE user_name = ?1");
    s.Bind(1, userName);
    // A name with no row is not locked, and a lock ends at the very second in locked_until.
    return s.Step() && s.Int(0) > now;
}

// The window is counted from its first failure and does not slide. Failures at 0, 100, 200, 300
// and 400 seconds make five, so the last one locks the name until 400 + 900 = 1300. A failure at
// 900 or later would instead have opened a new window with a count of 1.
bool BackendStore::AddFailure(const std::string& userName, std::int64_t now) {
    SqliteTransaction tx(mutex_, db_);
    std::int64_t count = 0, windowStart = now;
    {
        SqliteStatement s(db_, "SELECT count, window_start FROM sign_in_failures WHERE user_name = ?1");
        s.Bind(1, userName);
        if (s.Step() && s.Int(1) > now - FailureWindowSeconds) {
            count = s.Int(0);
            windowStart = s.Int(1);
        }
    }
    ++count;
    const bool locks = count >= FailuresToLock;
    SqliteStatement write(db_,
                          "INSERT OR REPLACE INTO sign_in_failures(user_name, count, window_start, locked_until) "
                          "VALUES(?1, ?2, ?3, ?4)");
    // A lock starts the count again once it has run out.
    write.Bind(1, userName).Bind(2, locks ? 0 : count).Bind(3, windowStart).Bind(4, locks ? now + LockSeconds : 0);
    write.Run();
    tx.Commit();
    return locks;
}

void BackendStore::ClearFailures(const std::string& userName) {
    SqliteTransaction tx(mutex_, db_);
    SqliteStatement s(db_, "DELETE FROM sign_in_failures WHERE user_name = ?1");
    s.Bind(1, userName).Run();
    tx.Commit();
}

std::string BackendStore::OpenSession(const std::string& playerId, const std::string& deviceId, std::int64_t now) {
    const std::string token = RandomHex(32);
    SqliteTransaction tx(mutex_, db_);
    // The new token has another hash, so the insert alone would leave the device's earlier session
    // usable beside it.
    SqliteStatement drop(db_, "DELETE FROM sessions WHERE player_id = ?1 AND device_id = ?2");
    drop.Bind(1, playerId).Bind(2, deviceId).Run();
    SqliteStatement insert(db_, "INSERT INTO sessions(token_hash, player_id, device_id, last_used) VALUES(?1, ?2, ?3, ?4)");
    insert.Bind(1, RequestSignature::Sha256Hex(token)).Bind(2, playerId).Bind(3, deviceId).Bind(4, now).Run();
    tx.Commit();
    return token;
}

std::optional<BackendPlayer> BackendStore::Session(const std::string& token, std::int64_t now) {
    if (token.empty()) return std::nullopt;
    const std::string hash = RequestSignature::Sha256Hex(token);
    std::string playerId;
    {
        SqliteTransaction tx(mutex_, db_);
        SqliteStatement s(db_, "SELECT player_id, last_used, ended FROM sessions WHERE token_hash = ?1");
        s.Bind(1, hash);
        // Being used exactly 30 days ago still passes; one second more does not. Each accepted
        // call moves last_used forward, so a session in regular use does not run out.
        if (!s.Step() || s.Int(2) != 0 || s.Int(1) < now - SessionIdleSeconds) return std::nullopt;
        playerId = s.Text(0);
        SqliteStatement touch(db_, "UPDATE sessions SET last_used = ?2 WHERE token_hash = ?1");
        touch.Bind(1, hash).Bind(2, now).Run();
        tx.Commit();
    }
    return Player(playerId);
}

// Rows are marked rather than deleted, and Session refuses a marked one. The ended = 0 condition
// keeps sessions ended earlier out of the count, though ones that merely idled out are still
// included.
int BackendStore::EndSessions(const std::string& userName) {
    SqliteTransaction tx(mutex_, db_);
    SqliteStatement s(db_,
                      "UPDATE sessions SET ended = 1 WHERE ended = 0 AND player_id IN "
                      "(SELECT id FROM players WHERE user_name = ?1)");
    s.Bind(1, userName).Step();
    // Reports on the connection's latest write, so it is read before another statement can change
    // rows and while the lock is held.
    const int ended = sqlite3_changes(db_);
    tx.Commit();
    return ended;
}

std::int64_t BackendStore::KeepPollBatch(const std::string& token, const std::string& messages, std::int64_t now) {
    const std::string hash = RequestSignature::Sha256Hex(token);
    SqliteTransaction tx(mutex_, db_);
    {
        // Batches of sessions idle too long are nobody's any more.
        SqliteStatement old(db_, "DELETE FROM poll_batches WHERE handed < ?1");
        old.Bind(1, now - SessionIdleSeconds).Run();
    }
    SqliteStatement insert(db_, "INSERT INTO poll_batches(token_hash, messages, handed) VALUES(?1, ?2, ?3)");
    insert.Bind(1, hash).Bind(2, messages).Bind(3, now).Run();
    // AUTOINCREMENT never hands out a number again, even after its row is deleted, so an old read
    // mark cannot cover a newer batch. Numbers are shared by all sessions, so one session may see
    // gaps, such as 7, 9, 12.
    const std::int64_t number = sqlite3_last_insert_rowid(db_);
    // Counts the batch just inserted: the 51st pushes out the session's oldest.
    SqliteStatement trim(db_,
                         "DELETE FROM poll_batches WHERE token_hash = ?1 AND number NOT IN "
                         "(SELECT number FROM poll_batches WHERE token_hash = ?1 ORDER BY number DESC LIMIT ?2)");
    trim.Bind(1, hash).Bind(2, std::int64_t{MaxPollBatches}).Run();
    tx.Commit();
    return number;
}

// The read number confirms everything up to and including it: with batches 4, 5 and 6 waiting, a
// read of 5 deletes 4 and 5 and answers 6. Batch 6 stays stored and is answered again until a
// later call confirms it. Numbers start at 1, so a read of 0 drops nothing.
std::vector<PollBatch> BackendStore::UnreadPollBatches(const std::string& token, std::int64_t read) {
    const std::string hash = RequestSignature::Sha256Hex(token);
    SqliteTransaction tx(mutex_, db_);
    {
        SqliteStatement done(db_, "DELETE FROM poll_batches WHERE token_hash = ?1 AND number <= ?2");
        done.Bind(1, hash).Bind(2, read).Run();
    }
    std::vector<PollBatch> batches;
    {
        SqliteStatement s(db_, "SELECT number, messages FROM poll_batches WHERE token_hash = ?1 ORDER BY number");
        s.Bind(1, hash);
        while (s.Step()) batches.push_back({s.Int(0), s.Text(1)});
    }
    tx.Commit();
    return batches;
}

void BackendStore::DropPollBatches(const std::string& token) {
    SqliteTransaction tx(mutex_, db_);
    SqliteStatement s(db_, "DELETE FROM poll_batches WHERE token_hash = ?1");
    s.Bind(1, RequestSignature::Sha256Hex(token)).Run();
    tx.Commit();
}

std::optional<BackendPlayer> BackendStore::Player(const std::string& playerId) {
    std::lock_guard lock(mutex_);
    SqliteStatement s(db_, (std::string(PlayerColumns) + "WHERE p.id = ?1").c_str());
    s.Bind(1, playerId);
    if (!s.Step()) return std::nullopt;
    return ReadPlayer(s);
}

// The name belongs to the game user, so it changes for every player linked to that user. An
// unknown id changes nothing.
void BackendStore::SetDisplayName(const std::string& userId, const std::string& displayName) {
    SqliteTransaction tx(mutex_, db_);
    SqliteStatement s(db_, "UPDATE game_users SET display_name = ?2 WHERE id = ?1");
    s.Bind(1, userId).Bind(2, displayName).Run();
    tx.Commit();
}

void BackendStore::SetAvatar(const std::string& userId, const std::string& avatar) {
    SqliteTransaction tx(mutex_, db_);
    SqliteStatement s(db_, "UPDATE game_users SET avatar = ?2 WHERE id = ?1");
    s.Bind(1, userId).Bind(2, avatar).Run();
    tx.Commit();
}

LinkCodeRecord BackendStore::NewLinkCode(const std::string& userId, std::int64_t now) {
    SqliteTransaction tx(mutex_, db_);
    // The user's earlier code has to go first: user_id is unique in the table, so with it in place
    // OR IGNORE would skip every insert and the loop would end in the exception. Expired codes of
    // all users are cleared along the way, which frees them for reuse.
    SqliteStatement drop(db_, "DELETE FROM link_codes WHERE user_id = ?1 OR expires <= ?2");
    drop.Bind(1, userId).Bind(2, now).Run();
    for (int attempt = 0;; ++attempt) {
        LinkCodeRecord record{RandomUserKey(), now + LinkCodeSeconds};
        SqliteStatement insert(db_, "INSERT OR IGNORE INTO link_codes(code, user_id, expires) VALUES(?1, ?2, ?3)");
        if (insert.Bind(1, record.code).Bind(2, userId).Bind(3, record.expires).Run()) {
            tx.Commit();
            return record;
        }
        if (attempt > 20) throw std::runtime_error("No free link code");
    }
}

// Only looks the code up and does not use it up. A code belongs to a game user and not to one
// player, so playerId and userName come back empty. A code made at 1000 expires at 1900: it is
// found at 1899 and no longer at 1900.
std::optional<BackendPlayer> BackendStore::LinkCodeOwner(const std::string& code, std::int64_t now) {
    std::lock_guard lock(mutex_);
    SqliteStatement s(db_,
                      "SELECT '', '', u.id, u.display_name, u.friend_code, u.avatar FROM link_codes c "
                      "JOIN game_users u ON u.id = c.user_id WHERE c.code = ?1 AND c.expires > ?2");
    s.Bind(1, code).Bind(2, now);
    if (!s.Step()) return std::nullopt;
    return ReadPlayer(s);
}

// Lookup, repointing and deletion form one transaction, so a code links one player at most. The
// game user the player had before keeps its row.
bool BackendStore::LinkWithCode(const std::string& playerId, const std::string& code, std::int64_t now) {
    SqliteTransaction tx(mutex_, db_);
    std::string userId;
    {
        SqliteStatement s(db_, "SELECT user_id FROM link_codes WHERE code = ?1 AND expires > ?2");
        s.Bind(1, code).Bind(2, now);
        if (!s.Step()) return false;
        userId = s.Text(0);
    }
    SqliteStatement link(db_, "UPDATE players SET user_id = ?2 WHERE id = ?1");
    link.Bind(1, playerId).Bind(2, userId).Run();
    SqliteStatement used(db_, "DELETE FROM link_codes WHERE code = ?1");
    used.Bind(1, code).Run();
    tx.Commit();
    return true;
}

// The new game user takes over the display name but gets its own id and friend code and an empty
// avatar. An unknown player id changes nothing.
void BackendStore::Unlink(const std::string& playerId, std::int64_t now) {
    SqliteTransaction tx(mutex_, db_);
    std::string displayName;
    {
        SqliteStatement s(db_,
                          "SELECT u.display_name FROM players p JOIN game_users u ON u.id = p.user_id WHERE p.id = ?1");
        s.Bind(1, playerId);
        if (!s.Step()) return;
        displayName = s.Text(0);
    }
    const std::string userId = NewUser(displayName, now);
    SqliteStatement link(db_, "UPDATE players SET user_id = ?2 WHERE id = ?1");
    link.Bind(1, playerId).Bind(2, userId).Run();
    tx.Commit();
}

}  // namespace Korv::Server
