/*
 * Keeps push tokens and queued messages in two SQLite tables on one connection, which mutex_
 * guards for the methods below. Writes run in a transaction and take effect at Commit. Queue
 * addresses a game user and fans out to one row per player, while Take works per player and
 * empties that player's queue.
 */
#include "server/BackendMessages.h"

#include "server/SqliteStatement.h"

namespace Korv::Server {

namespace {

const char* const Schema = R"sql(
CREATE TABLE IF NOT EXISTS push_tokens(
    push_id TEXT PRIMARY KEY,
    player_id TEXT NOT NULL,
    enabled INTEGER NOT NULL,
    updated INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS player_messages(
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    player_id TEXT NOT NULL,
    body TEXT NOT NULL,
    queued INTEGER NOT NULL);
CREATE INDEX IF NOT EXISTS player_messages_by_player ON player_messages(player_id);
)sql";

}  // namespace

BackendMessageStore::BackendMessageStore(const std::string& path) : db_(OpenStoreDatabase(path, Schema)) {}

BackendMessageStore::~BackendMessageStore() {
    if (db_) sqlite3_close(db_);
}

void BackendMessageStore::SetPushToken(const std::string& playerId, const std::string& pushId, bool enabled,
                                       std::int64_t now) {
    // An empty id would otherwise become a real row, shared by every device that reports none.
    if (pushId.empty()) return;
    SqliteTransaction tx(mutex_, db_);
    // push_id is the primary key, so a token reported by a second player replaces the first
    // player's row.
    SqliteStatement s(db_,
                      "INSERT OR REPLACE INTO push_tokens(push_id, player_id, enabled, updated) VALUES(?1, ?2, ?3, ?4)");
    s.Bind(1, pushId).Bind(2, playerId).Bind(3, std::int64_t{enabled ? 1 : 0}).Bind(4, now).Run();
    tx.Commit();
}

void BackendMessageStore::RemovePushToken(const std::string& playerId, const std::string& pushId) {
    SqliteTransaction tx(mutex_, db_);
    // Matching the player too leaves the row alone once the token has passed to another player.
    SqliteStatement s(db_, "DELETE FROM push_tokens WHERE push_id = ?1 AND player_id = ?2");
    s.Bind(1, pushId).Bind(2, playerId).Run();
    tx.Commit();
}

std::vector<PushTokenRecord> BackendMessageStore::PushTokens(const std::string& playerId) {
    std::lock_guard lock(mutex_);
    SqliteStatement s(db_, "SELECT push_id, enabled FROM push_tokens WHERE player_id = ?1 ORDER BY push_id");
    s.Bind(1, playerId);
    std::vector<PushTokenRecord> tokens;
    while (s.Step()) tokens.push_back({s.Text(0), s.Int(1) != 0});
    return tokens;
}

int BackendMessageStore::Queue(const std::string& userId, const JsonObject& message, std::int64_t now) {
    SqliteTransaction tx(mutex_, db_);
    // The players table is not in the schema above and must already exist in this database. No
    // matching player means no row and a result of 0.
    SqliteStatement s(db_,
                      "INSERT INTO player_messages(player_id, body, queued) "
                      "SELECT id, ?2, ?3 FROM players WHERE user_id = ?1");
    s.Bind(1, userId).Bind(2, Json::Serialize(JsonValue(message))).Bind(3, now).Step();
    const int queued = sqlite3_changes(db_);
    tx.Commit();
    return queued;
}

std::vector<JsonObject> BackendMessageStore::Take(const std::string& playerId, std::int64_t now) {
    SqliteTransaction tx(mutex_, db_);
    {
        // With now at 1,000,000 the limit is 395,200, and a message queued exactly then goes too.
        SqliteStatement old(db_, "DELETE FROM player_messages WHERE queued <= ?1");
        old.Bind(1, now - MessageSeconds).Run();
    }
    std::vector<JsonObject> messages;
    {
        SqliteStatement s(db_, "SELECT body FROM player_messages WHERE player_id = ?1 ORDER BY id");
        s.Bind(1, playerId);
        while (s.Step()) {
            JsonValue parsed = Json::Deserialize(s.Text(0));
            // A body that is not a JSON object is skipped here but still deleted below.
            if (const auto* object = parsed.Get<JsonObject>()) messages.push_back(*object);
        }
    }
    SqliteStatement drop(db_, "DELETE FROM player_messages WHERE player_id = ?1");
    drop.Bind(1, playerId).Run();
    tx.Commit();
    return messages;
}

}  // namespace Korv::Server
