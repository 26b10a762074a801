/*
 * Keeps users, gifts, codes, reports and push messages in SQLite through one connection shared by
 * the calling threads. Writers open a Transaction, which takes mutex_ and the database's write
 * lock, run their statements and commit; plain readers take mutex_ alone. The lookup and insert
 * helpers take no lock, because their callers already hold mutex_ and it is not recursive.
 * Operator calls fill tables that the web calls read later, so a gift or line reaches a user at a
 * following Sync and a push at a following poll.
 */
#include "server/SqliteServerStore.h"

#include <sqlite3.h>

#include <stdexcept>

#include "core/Json.h"
#include "server/Random.h"
#include "server/SqliteStatement.h"

namespace Korv::Server {

namespace {

// Each step brings the schema from its index to the next version; a new
// version appends a step and never edits an old one.
const char* const Steps[] = {
    R"sql(
CREATE TABLE users(
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    uid TEXT NOT NULL UNIQUE,
    user_key TEXT NOT NULL UNIQUE,
    abgroup TEXT NOT NULL,
    created INTEGER NOT NULL);
CREATE TABLE figures(
    user_id INTEGER NOT NULL REFERENCES users(id),
    name TEXT NOT NULL,
    value TEXT NOT NULL,
    PRIMARY KEY(user_id, name));
CREATE TABLE lines(
    key TEXT PRIMARY KEY,
    value TEXT NOT NULL,
    position INTEGER NOT NULL);
CREATE TABLE gifts(
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    user_id INTEGER,
    reward TEXT NOT NULL,
    start_time INTEGER NOT NULL,
    end_time INTEGER NOT NULL);
CREATE TABLE codes(
    code TEXT PRIMARY KEY,
    reward TEXT NOT NULL,
    start_time INTEGER NOT NULL,
    end_time INTEGER NOT NULL,
    use_limit INTEGER NOT NULL);
CREATE TABLE code_uses(
    code TEXT NOT NULL,
    user_id INTEGER NOT NULL,
    time INTEGER NOT NULL,
    PRIMARY KEY(code, user_id));
CREATE TABLE friend_uses(
    redeemer_id INTEGER PRIMARY KEY,
    owner_id INTEGER NOT NULL,
    time INTEGER NOT NULL);
CREATE TABLE error_reports(
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    time INTEGER NOT NULL,
    fields TEXT NOT NULL);
CREATE TABLE purchase_intents(
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    uid TEXT NOT NULL,
    item TEXT NOT NULL,
    time INTEGER NOT NULL);
CREATE TABLE newsletter(
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    uid TEXT NOT NULL,
    email TEXT NOT NULL,
    time INTEGER NOT NULL);
CREATE TABLE push_tokens(
    token TEXT PRIMARY KEY,
    uid TEXT NOT NULL UNIQUE,
    time INTEGER NOT NULL);
CREATE TABLE push_messages(
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    user_id INTEGER NOT NULL,
    data TEXT NOT NULL,
    delivered INTEGER NOT NULL DEFAULT 0);
)sql",
};
// Raising SchemaVersion without appending a step, or the reverse, stops the build here.
static_assert(std::size(Steps) == SqliteServerStore::SchemaVersion);

std::string LinesToJson(const Lines& lines) {
    JsonObject object;
    for (const auto& [key, value] : lines) object.Set(key, value);
    return Json::Serialize(object);
}

// Reads back what LinesToJson wrote. A value that is not an object gives no lines, and members
// that are not strings are skipped.
Lines LinesFromJson(const std::string& text) {
    Lines lines;
    const JsonValue value = Json::Deserialize(text);
    const JsonObject* object = value.Get<JsonObject>();
    if (!object) return lines;
    for (const auto& [key, member] : *object)
        if (const std::string* value = member.Get<std::string>()) lines.emplace_back(key, *value);
    return lines;
}

}  // namespace

// Nested so that it can reach the private mutex_ and db_. Declare it before the statements of a
// method: locals are destroyed in reverse, so those are finalised while the lock is still held.
class SqliteServerStore::Transaction : public SqliteTransaction {
public:
    explicit Transaction(SqliteServerStore& store) : SqliteTransaction(store.mutex_, store.db_) {}
};

SqliteServerStore::SqliteServerStore(const std::string& path) : db_(OpenStoreDatabase(path)) {
    try {
        Migrate();
    } catch (...) {
        // The destructor does not run for an object whose constructor threw, so the connection
        // must be closed here.
        sqlite3_close(db_);
        db_ = nullptr;
        throw;
    }
}

SqliteServerStore::~SqliteServerStore() {
    if (db_) sqlite3_close(db_);
}

// Steps[v] lifts version v to v + 1: a new file reports 0 and runs the one step, a file at 1 runs
// none, and one at 2 is refused. The steps and the version number commit together, so a failure
// midway leaves the file at its old version.
void SqliteServerStore::Migrate() {
    Transaction tx(*this);
    int version = 0;
    {
        Statement read(db_, "PRAGMA user_version");
        if (read.Step()) version = static_cast<int>(read.Int(0));
    }
    if (version > SchemaVersion)
        throw std::runtime_error("The database is of a newer schema (" + std::to_string(version) + ") than this server knows");
    // Exec rather than Statement, since a step holds several statements and a prepare compiles
    // just the first.
    for (int step = version; step < SchemaVersion; ++step) tx.Exec(Steps[step]);
    if (version != SchemaVersion) {
        std::string set = "PRAGMA user_version=" + std::to_string(SchemaVersion);
        tx.Exec(set.c_str());
    }
    tx.Commit();
    schemaVersion_ = SchemaVersion;
}

// Call with mutex_ held. The column is joined into the SQL because a name cannot be a bound
// parameter; uid and user_key are both UNIQUE, so one Step finds the single row or none.
std::optional<UserRecord> SqliteServerStore::UserWhere(const char* column, const std::string& value) {
    // `column` is one of two fixed names, never outside input.
    std::string sql = std::string("SELECT id, uid, user_key, abgroup FROM users WHERE ") + column + " = ?1";
    Statement s(db_, sql.c_str());
    s.Bind(1, value);
    if (!s.Step()) return std::nullopt;
    return UserRecord{s.Int(0), s.Text(1), s.Text(2), s.Text(3)};
}

std::optional<CodeRecord> SqliteServerStore::CodeNamed(const std::string& code) {
    Statement s(db_, "SELECT code, reward, start_time, end_time, use_limit FROM codes WHERE code = ?1");
    s.Bind(1, code);
    if (!s.Step()) return std::nullopt;
    return CodeRecord{s.Text(0), s.Text(1), s.Int(2), s.Int(3), s.Int(4)};
}

// One transaction covers the new user, the figures and the answer, so a throw at any point leaves
// no half-made user behind.
SyncResult SqliteServerStore::Sync(const std::string& uid, const Lines& figures, const std::vector<std::string>& groups,
                                   std::int64_t now) {
    Transaction tx(*this);
    SyncResult result;
    auto user = UserWhere("uid", uid);
    if (!user) {
        std::int64_t count = 0;
        {
            Statement c(db_, "SELECT COUNT(*) FROM users");
            if (c.Step()) count = c.Int(0);
        }
        // Groups rotate by the number of users: with groups x and y, the first user gets x, the
        // second y, the third x. The empty check also avoids a remainder by zero.
        std::string group = groups.empty() ? "a" : groups[static_cast<std::size_t>(count) % groups.size()];
        // A clash is retried with a new draw, and the 102nd in a row throws. No other writer can
        // take the key between check and insert, since the transaction holds the write lock.
        for (int attempt = 0;; ++attempt) {
            std::string key = RandomUserKey();
            Statement taken(db_, "SELECT 1 FROM users WHERE user_key = ?1");
            taken.Bind(1, key);
            if (taken.Step()) {
                if (attempt > 100) throw std::runtime_error("No free user key");
                continue;
            }
            Statement insert(db_, "INSERT INTO users(uid, user_key, abgroup, created) VALUES(?1, ?2, ?3, ?4)");
            insert.Bind(1, uid).Bind(2, key).Bind(3, group).Bind(4, now).Run();
            break;
        }
        user = UserWhere("uid", uid);
    }
    result.user = *user;
    for (const auto& [name, value] : figures) {
        // A figure sent again overwrites its value; figures left out of this sync keep theirs.
        Statement put(db_, "INSERT INTO figures(user_id, name, value) VALUES(?1, ?2, ?3) "
                           "ON CONFLICT(user_id, name) DO UPDATE SET value = excluded.value");
        put.Bind(1, user->id).Bind(2, name).Bind(3, value).Run();
    }
    {
        Statement lines(db_, "SELECT key, value FROM lines ORDER BY position");
        while (lines.Step()) result.lines.emplace_back(lines.Text(0), lines.Text(1));
    }
    {
        // Both ends of the window count, and a NULL user_id means every user. Sync does not mark
        // gifts as delivered, so the same id comes back at each sync while its window lasts.
        Statement gifts(db_, "SELECT id, reward FROM gifts WHERE (user_id IS NULL OR user_id = ?1) "
                             "AND start_time <= ?2 AND end_time >= ?2 ORDER BY id");
        gifts.Bind(1, user->id).Bind(2, now);
        while (gifts.Step()) result.gifts.push_back({gifts.Int(0), gifts.Text(1)});
    }
    tx.Commit();
    return result;
}

// A single SELECT needs just the lock. Inside a Transaction call UserWhere instead, as this would
// lock mutex_ twice.
std::optional<UserRecord> SqliteServerStore::FindUserByUid(const std::string& uid) {
    std::lock_guard lock(mutex_);
    return UserWhere("uid", uid);
}

// Records one use of a gift code by a user, once per user and within the
// code's window and use limit; the caller's transaction holds it.
RedeemResult SqliteServerStore::UseGiftCode(const CodeRecord& giftCode, const std::string& code, std::int64_t userId,
                                            std::int64_t now) {
    // Asked before the window and limit, so a user who has had the code gets this answer even
    // after it ended.
    Statement used(db_, "SELECT 1 FROM code_uses WHERE code = ?1 AND user_id = ?2");
    used.Bind(1, code).Bind(2, userId);
    if (used.Step()) return {false, "GIFTCODE_ALREADY_USED"};
    std::int64_t uses = 0;
    Statement count(db_, "SELECT COUNT(*) FROM code_uses WHERE code = ?1");
    count.Bind(1, code);
    if (count.Step()) uses = count.Int(0);
    // With a limit of 3, counts of 0 to 2 pass and 3 is refused; a limit of 0 switches the check
    // off. A used-up code and one not yet started give the same answer as an ended one.
    if (now < giftCode.start || now > giftCode.end || (giftCode.useLimit > 0 && uses >= giftCode.useLimit)) {
        return {false, "GIFTCODE_EXPIRED"};
    }
    Statement use(db_, "INSERT INTO code_uses(code, user_id, time) VALUES(?1, ?2, ?3)");
    use.Bind(1, code).Bind(2, userId).Bind(3, now).Run();
    return {true, giftCode.reward};
}

// The text is tried as an operator code first, so a code that equals some player's key wins over
// the key.
RedeemResult SqliteServerStore::Redeem(const std::string& uid, const std::string& code,
                                       const FriendCodeRules& friendRules, std::int64_t now) {
    Transaction tx(*this);
    auto redeemer = UserWhere("uid", uid);
    if (!redeemer) return {false, "DB_IP == empty"};
    RedeemResult result;
    if (auto giftCode = CodeNamed(code)) {
        result = UseGiftCode(*giftCode, code, redeemer->id, now);
    } else if (auto owner = UserWhere("user_key", code); owner && owner->id != redeemer->id) {
        // redeemer_id is the primary key of friend_uses, so a user can redeem one friend key in
        // all, not one per friend. A user's own key never gets here and ends as UNKNOWN_CODE.
        Statement used(db_, "SELECT 1 FROM friend_uses WHERE redeemer_id = ?1");
        used.Bind(1, redeemer->id);
        std::int64_t uses = 0;
        {
            Statement count(db_, "SELECT COUNT(*) FROM friend_uses WHERE owner_id = ?1");
            count.Bind(1, owner->id);
            if (count.Step()) uses = count.Int(0);
        }
        if (used.Step()) {
            result = {false, "FRIENDCODE_ALREADY_USED"};
        } else if (friendRules.limit > 0 && uses >= friendRules.limit) {
            result = {false, "FRIENDCODE_LIMIT_REACHED"};
        } else {
            Statement use(db_, "INSERT INTO friend_uses(redeemer_id, owner_id, time) VALUES(?1, ?2, ?3)");
            use.Bind(1, redeemer->id).Bind(2, owner->id).Bind(3, now).Run();
            result = {true, friendRules.reward};
        }
    } else {
        result = {false, "UNKNOWN_CODE"};
    }
    tx.Commit();
    return result;
}

// The code is judged before the player, so when both are unknown the answer is UNKNOWN_CODE.
RedeemResult SqliteServerStore::RedeemOnPage(const std::string& code, const std::string& userKey, std::int64_t now,
                                             std::int64_t giftSeconds) {
    Transaction tx(*this);
    auto giftCode = CodeNamed(code);
    auto user = userKey.empty() ? std::nullopt : UserWhere("user_key", userKey);
    RedeemResult result;
    if (!giftCode) {
        result = {false, "UNKNOWN_CODE"};
    } else if (!user) {
        result = {false, "UNKNOWN_PLAYER"};
    } else {
        result = UseGiftCode(*giftCode, code, user->id, now);
        // The gift gets its own window: at now 1000 with giftSeconds 600, Sync offers it through
        // 1600, whatever the code's end. InsertGift joins this transaction, so the code use and
        // the gift are kept together; AddGift would lock mutex_ again.
        if (result.granted) InsertGift({user->id, giftCode->reward, now, now + giftSeconds});
    }
    tx.Commit();
    return result;
}

void SqliteServerStore::AddErrorReport(const Lines& fields, std::int64_t now) {
    Transaction tx(*this);
    Statement s(db_, "INSERT INTO error_reports(time, fields) VALUES(?1, ?2)");
    s.Bind(1, now).Bind(2, LinesToJson(fields)).Run();
    tx.Commit();
}

// The uid is stored as given; no row in users is needed.
void SqliteServerStore::AddPurchaseIntent(const std::string& uid, const std::string& item, std::int64_t now) {
    Transaction tx(*this);
    Statement s(db_, "INSERT INTO purchase_intents(uid, item, time) VALUES(?1, ?2, ?3)");
    s.Bind(1, uid).Bind(2, item).Bind(3, now).Run();
    tx.Commit();
}

void SqliteServerStore::AddNewsletter(const std::string& uid, const std::string& email, std::int64_t now) {
    Transaction tx(*this);
    Statement s(db_, "INSERT INTO newsletter(uid, email, time) VALUES(?1, ?2, ?3)");
    s.Bind(1, uid).Bind(2, email).Bind(3, now).Run();
    tx.Commit();
}

// One token per uid: the upsert overwrites the old token, which then no longer matches in
// TakePushMessages. The caller supplies the token.
std::string SqliteServerStore::RegisterPushToken(const std::string& uid, const std::string& token, std::int64_t now) {
    Transaction tx(*this);
    Statement s(db_, "INSERT INTO push_tokens(token, uid, time) VALUES(?1, ?2, ?3) "
                     "ON CONFLICT(uid) DO UPDATE SET token = excluded.token, time = excluded.time");
    s.Bind(1, token).Bind(2, uid).Bind(3, now).Run();
    tx.Commit();
    return token;
}

std::vector<Lines> SqliteServerStore::TakePushMessages(const std::string& token, bool& known) {
    Transaction tx(*this);
    std::vector<Lines> messages;
    Statement owner(db_, "SELECT users.id FROM push_tokens JOIN users ON users.uid = push_tokens.uid "
                         "WHERE push_tokens.token = ?1");
    owner.Bind(1, token);
    known = false;
    {
        // Looked up apart from the join, since a token can be registered for a uid that has no
        // user yet. That gives known true with an empty list.
        Statement exists(db_, "SELECT 1 FROM push_tokens WHERE token = ?1");
        exists.Bind(1, token);
        known = exists.Step();
    }
    if (known && owner.Step()) {
        std::int64_t userId = owner.Int(0);
        Statement read(db_, "SELECT id, data FROM push_messages WHERE user_id = ?1 AND delivered = 0 ORDER BY id");
        read.Bind(1, userId);
        while (read.Step()) messages.push_back(LinesFromJson(read.Text(1)));
        // The same condition as the read marks exactly the rows just returned, as no other writer
        // can act in between.
        Statement mark(db_, "UPDATE push_messages SET delivered = 1 WHERE user_id = ?1 AND delivered = 0");
        mark.Bind(1, userId).Run();
    }
    tx.Commit();
    return messages;
}

std::int64_t SqliteServerStore::InsertGift(const GiftPlan& gift) {
    Statement s(db_, "INSERT INTO gifts(user_id, reward, start_time, end_time) VALUES(?1, ?2, ?3, ?4)");
    // NULL stands for every user, which Sync matches with user_id IS NULL.
    if (gift.userId) s.Bind(1, *gift.userId);
    else s.BindNull(1);
    s.Bind(2, gift.reward).Bind(3, gift.start).Bind(4, gift.end).Run();
    // The value belongs to the connection, so it must be read before the lock is released and
    // another insert replaces it.
    return sqlite3_last_insert_rowid(db_);
}

std::int64_t SqliteServerStore::AddGift(const GiftPlan& gift) {
    Transaction tx(*this);
    std::int64_t id = InsertGift(gift);
    tx.Commit();
    return id;
}

// Adding a known code rewrites its reward, window and limit but leaves code_uses alone. Earlier
// uses still count: raising a limit from 3 to 5 after 3 uses leaves 2.
void SqliteServerStore::AddCode(const CodeRecord& code) {
    Transaction tx(*this);
    Statement s(db_, "INSERT INTO codes(code, reward, start_time, end_time, use_limit) VALUES(?1, ?2, ?3, ?4, ?5) "
                     "ON CONFLICT(code) DO UPDATE SET reward = excluded.reward, start_time = excluded.start_time, "
                     "end_time = excluded.end_time, use_limit = excluded.use_limit");
    s.Bind(1, code.code).Bind(2, code.reward).Bind(3, code.start).Bind(4, code.end).Bind(5, code.useLimit).Run();
    tx.Commit();
}

// A new key goes after the highest position, or to 1 in an empty table; a known key keeps its
// place. With positions 1, 2 and 3 and the second removed, the next new key gets 4.
void SqliteServerStore::SetLine(const std::string& key, const std::string& value) {
    Transaction tx(*this);
    Statement s(db_, "INSERT INTO lines(key, value, position) "
                     "VALUES(?1, ?2, (SELECT COALESCE(MAX(position), 0) + 1 FROM lines)) "
                     "ON CONFLICT(key) DO UPDATE SET value = excluded.value");
    s.Bind(1, key).Bind(2, value).Run();
    tx.Commit();
}

void SqliteServerStore::RemoveLine(const std::string& key) {
    Transaction tx(*this);
    Statement s(db_, "DELETE FROM lines WHERE key = ?1");
    s.Bind(1, key).Run();
    tx.Commit();
}

// The delivered column defaults to 0, so the message waits until TakePushMessages is called with a
// token of this user.
std::int64_t SqliteServerStore::QueuePush(std::int64_t userId, const Lines& data) {
    Transaction tx(*this);
    Statement s(db_, "INSERT INTO push_messages(user_id, data) VALUES(?1, ?2)");
    s.Bind(1, userId).Bind(2, LinesToJson(data)).Run();
    std::int64_t id = sqlite3_last_insert_rowid(db_);
    tx.Commit();
    return id;
}

std::vector<UserRecord> SqliteServerStore::Users() {
    std::lock_guard lock(mutex_);
    std::vector<UserRecord> users;
    Statement s(db_, "SELECT id, uid, user_key, abgroup FROM users ORDER BY id");
    while (s.Step()) users.push_back({s.Int(0), s.Text(1), s.Text(2), s.Text(3)});
    return users;
}

// An unknown user id gives an empty list, the same as a user without figures.
Lines SqliteServerStore::FiguresOf(std::int64_t userId) {
    std::lock_guard lock(mutex_);
    Lines figures;
    Statement s(db_, "SELECT name, value FROM figures WHERE user_id = ?1 ORDER BY name");
    s.Bind(1, userId);
    while (s.Step()) figures.emplace_back(s.Text(0), s.Text(1));
    return figures;
}

std::vector<Lines> SqliteServerStore::ErrorReports() {
    std::lock_guard lock(mutex_);
    std::vector<Lines> reports;
    Statement s(db_, "SELECT fields FROM error_reports ORDER BY id");
    while (s.Step()) reports.push_back(LinesFromJson(s.Text(0)));
    return reports;
}

}  // namespace Korv::Server
