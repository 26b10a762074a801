/*
 * Answers the friends, gift and island like requests of a signed-in player from tables in the
 * accounts' database. Event is the entry point: it opens a transaction, stores the level and score
 * the request carries, loads the player and passes the request to one handler. The handlers and
 * their helpers take no lock themselves and rely on that transaction. What the other player should
 * hear is queued as a message row, and the queued_ callback fires only once the transaction's
 * scope has ended. TakeMessages later hands those rows over and deletes them.
 */
#include "server/FriendsService.h"

#include <sqlite3.h>

#include <algorithm>
#include <fstream>
#include <limits>
#include <stdexcept>

#include "server/SqliteStatement.h"
#include "server/BackendReplies.h"

namespace Korv::Server {

namespace {

// A relation is two rows, one owned by each side: "Sent" facing "Received", or "Accepted" on both.
// Collected gifts keep their rows, because the cooldown and the daily cap are worked out from
// them. Level and score have a table of their own, filled from what the games send.
const char* const Schema = R"sql(
CREATE TABLE IF NOT EXISTS friend_links(
    owner TEXT NOT NULL,
    other TEXT NOT NULL,
    status TEXT NOT NULL,
    created INTEGER NOT NULL,
    PRIMARY KEY(owner, other));
CREATE TABLE IF NOT EXISTS friend_gifts(
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    sender TEXT NOT NULL,
    receiver TEXT NOT NULL,
    sent INTEGER NOT NULL,
    currencies TEXT NOT NULL,
    collected INTEGER NOT NULL DEFAULT 0);
CREATE INDEX IF NOT EXISTS friend_gifts_pair ON friend_gifts(sender, receiver);
CREATE TABLE IF NOT EXISTS friend_messages(
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    user_id TEXT NOT NULL,
    body TEXT NOT NULL);
CREATE TABLE IF NOT EXISTS island_likes(
    liker TEXT NOT NULL,
    owner TEXT NOT NULL,
    liked INTEGER NOT NULL,
    PRIMARY KEY(liker, owner));
CREATE TABLE IF NOT EXISTS friend_players(
    user_id TEXT PRIMARY KEY,
    level INTEGER NOT NULL DEFAULT 0,
    score INTEGER NOT NULL DEFAULT 0);
)sql";

// The column order is the field order of User, so every query built on this must read it the same
// way. The left join keeps accounts that have no friend_players row, with level and score 0. This
// schema does not create game_users, which must be in the same database.
const char* const UserColumns =
    "SELECT u.id, u.display_name, u.friend_code, u.avatar, IFNULL(f.level, 0), IFNULL(f.score, 0) "
    "FROM game_users u LEFT JOIN friend_players f ON f.user_id = u.id ";

// A number held as a double is cut towards zero, so 3.9 gives 3. A missing key or another type
// gives nullopt, which callers treat as "not sent" rather than as 0.
std::optional<std::int64_t> Whole(const JsonObject& object, const char* key) {
    const JsonValue* value = object.Find(key);
    if (!value) return std::nullopt;
    if (const auto* whole = value->Get<std::int64_t>()) return *whole;
    if (const auto* number = value->Get<double>()) return static_cast<std::int64_t>(*number);
    return std::nullopt;
}

// The start of the UTC day holding `now`, in seconds: 172805 gives 172800. The extra addition
// keeps the remainder positive for times before 1970, so -1 gives -86400.
std::int64_t DayStart(std::int64_t now) { return now - ((now % 86400) + 86400) % 86400; }

// Includes the carriage return, so files with Windows line ends read the same. Text of blanks
// alone gives an empty string, and past that check the last non-blank is sure to exist.
std::string Trim(const std::string& text) {
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

}  // namespace

// Reads key=value lines and picks out two keys, the later line winning if one is repeated. A file
// that cannot be opened yields no lines, so the defaults stand.
FriendsSettings FriendsSettings::FromBalancingFile(const std::string& path) {
    FriendsSettings settings;
    std::ifstream in(path);
    std::string line;
    while (std::getline(in, line)) {
        const auto eq = line.find('=');
        // Only a '#' in the first column marks a comment; a line without '=' is skipped too.
        if (eq == std::string::npos || line.rfind('#', 0) == 0) continue;
        const std::string key = Trim(line.substr(0, eq));
        const std::string value = Trim(line.substr(eq + 1));
        if (key == MaxGiftsKey) {
            try {
                // std::stoi throws on text that is no number or is out of range; the empty handler
                // then leaves the value already set.
                settings.maxGifts = std::stoi(value);
            } catch (const std::exception&) {
            }
        } else if (key == GiftKey) {
            // "Cash,500" or "Cash,500,Gold,5", brackets allowed.
            std::string list = value;
            // With the brackets gone, "[[Cash,500],[Gold,5]]" becomes "Cash,500,Gold,5", so nested
            // and flat lists parse alike.
            list.erase(std::remove_if(list.begin(), list.end(), [](char c) { return c == '[' || c == ']'; }), list.end());
            std::map<std::string, std::int64_t> gift;
            std::size_t start = 0;
            std::vector<std::string> parts;
            // `<=` lets a trailing comma produce one last empty part. "Cash,500," therefore has
            // three parts and fails the test for pairs below, instead of passing as "Cash,500".
            while (start <= list.size()) {
                const auto comma = list.find(',', start);
                parts.push_back(Trim(list.substr(start, comma == std::string::npos ? std::string::npos : comma - start)));
                if (comma == std::string::npos) break;
                start = comma + 1;
            }
            bool valid = parts.size() % 2 == 0 && !parts.empty();
            for (std::size_t i = 0; valid && i + 1 < parts.size(); i += 2) {
                try {
                    gift[parts[i]] = std::stoll(parts[i + 1]);
                } catch (const std::exception&) {
                    valid = false;
                }
            }
            // The gift is replaced only if every pair parsed; one bad amount discards the whole
            // line, so a half-read gift is never used.
            if (valid) settings.gift = gift;
        }
    }
    return settings;
}

// The service holds its own connection, opened here with the schema above and closed in the
// destructor.
FriendsService::FriendsService(const std::string& databasePath, FriendsSettings settings)
    : settings_(std::move(settings)), db_(OpenStoreDatabase(databasePath, Schema)) {}

FriendsService::~FriendsService() {
    if (db_) sqlite3_close(db_);
}

// Needs the caller to hold the lock, as do the other helpers down to Queue.
std::optional<FriendsService::User> FriendsService::UserByCode(const std::string& code) {
    SqliteStatement s(db_, (std::string(UserColumns) + "WHERE u.friend_code = ?1").c_str());
    s.Bind(1, code);
    if (!s.Step()) return std::nullopt;
    return User{s.Text(0), s.Text(1), s.Text(2), s.Text(3), s.Int(4), s.Int(5)};
}

std::optional<FriendsService::User> FriendsService::UserById(const std::string& id) {
    SqliteStatement s(db_, (std::string(UserColumns) + "WHERE u.id = ?1").c_str());
    s.Bind(1, id);
    if (!s.Step()) return std::nullopt;
    return User{s.Text(0), s.Text(1), s.Text(2), s.Text(3), s.Int(4), s.Int(5)};
}

// The relation as the viewer's own row states it, so the order of arguments matters: for a pending
// request one side reads "Sent" and the other "Received". Empty means there is no link.
std::string FriendsService::Relation(const std::string& viewer, const std::string& other) {
    SqliteStatement s(db_, "SELECT status FROM friend_links WHERE owner = ?1 AND other = ?2");
    s.Bind(1, viewer).Bind(2, other);
    return s.Step() ? s.Text(0) : std::string();
}

// Only accepted links count, so pending requests take no place in the list. Each friend counts
// once, as only the rows this user owns are read.
int FriendsService::FriendCount(const std::string& userId) {
    SqliteStatement s(db_, "SELECT COUNT(*) FROM friend_links WHERE owner = ?1 AND status = 'Accepted'");
    s.Bind(1, userId);
    return s.Step() ? static_cast<int>(s.Int(0)) : 0;
}

// Describes `other` as `viewer` sees them; swapping the two changes the gift fields as well as the
// name. The status is the caller's word and is not read from the link, which lets Suggestions use
// "Suggested" and Decline "Declined" with no such row stored.
JsonObject FriendsService::Record(const User& viewer, const User& other, const std::string& status, std::int64_t now) {
    bool pending = false;
    {
        // Looks at gifts from the other player to the viewer that still wait to be collected; the
        // cooldown query below looks the opposite way.
        SqliteStatement s(db_, "SELECT 1 FROM friend_gifts WHERE sender = ?1 AND receiver = ?2 AND collected = 0");
        s.Bind(1, other.id).Bind(2, viewer.id);
        pending = s.Step();
    }
    std::int64_t remaining = 0;
    {
        // MAX over no rows still returns one row holding NULL, hence the IsNull test: a pair with
        // no gift yet has no cooldown. With a last gift at 1000 and a cooldown of 600, at 1599 one
        // second is left, reported as 1000 ms, and at 1600 none.
        SqliteStatement s(db_, "SELECT MAX(sent) FROM friend_gifts WHERE sender = ?1 AND receiver = ?2");
        s.Bind(1, viewer.id).Bind(2, other.id);
        if (s.Step() && !s.IsNull(0))
            remaining = std::max<std::int64_t>(0, s.Int(0) + settings_.giftCooldownSeconds - now) * 1000;
    }
    JsonObject record;
    record.Set("UserId", other.id);
    record.Set("DisplayName", other.displayName);
    record.Set("FriendCode", other.friendCode);
    record.Set("PlayerLevel", other.level);
    record.Set("LeaderboardScore", other.score);
    record.Set("Status", status);
    // Without a callback nobody can be visited. The callback runs while Event's transaction is
    // still open, unlike queued_, which is called after it.
    const bool canVisit = canVisit_ && canVisit_(other.id);
    record.Set("CanVisit", canVisit);
    record.Set("CanVisitWithUploadables", canVisit);
    record.Set("CanReceiveGift", pending);
    // Reflects this pair's cooldown alone; GiveGift also checks the friendship and the sender's
    // daily cap, so it can refuse where this says true.
    record.Set("CanSendGift", remaining == 0);
    record.Set("RemainingCooldown", static_cast<double>(remaining));
    record.Set("AvatarIdentifier", other.avatar);
    return record;
}

// Stores the message instead of sending it, so a player who is away finds it at the next
// TakeMessages. It is written in the handler's transaction, together with the change it reports.
void FriendsService::Queue(const std::string& userId, const std::string& code, const JsonObject& record) {
    JsonObject message;
    message.Set("@class", code);
    message.Set("data", record);
    SqliteStatement s(db_, "INSERT INTO friend_messages(user_id, body) VALUES(?1, ?2)");
    s.Bind(1, userId).Bind(2, Json::Serialize(JsonValue(std::move(message))));
    s.Run();
    queuedInCall_ = true;
}

// Reading and deleting share one transaction, so a message queued in between cannot be deleted
// unread. Ids rise with each insert, which gives the messages back in the order they were queued.
JsonArray FriendsService::TakeMessages(const std::string& userId) {
    JsonArray messages;
    SqliteTransaction tx(mutex_, db_);
    {
        SqliteStatement s(db_, "SELECT body FROM friend_messages WHERE user_id = ?1 ORDER BY id");
        s.Bind(1, userId);
        while (s.Step()) messages.push_back(Json::Deserialize(s.Text(0)));
    }
    SqliteStatement remove(db_, "DELETE FROM friend_messages WHERE user_id = ?1");
    remove.Bind(1, userId);
    remove.Run();
    tx.Commit();
    return messages;
}

// Each value has its own upsert, so a request that names only Level leaves a stored score alone. A
// first insert gives the other column its default of 0.
void FriendsService::Remember(const BackendPlayer& player, const JsonObject& request) {
    if (const auto level = Whole(request, "Level")) {
        SqliteStatement s(db_,
                          "INSERT INTO friend_players(user_id, level) VALUES(?1, ?2) "
                          "ON CONFLICT(user_id) DO UPDATE SET level = excluded.level");
        // Values outside the range are pulled to its edge rather than refused: a level of -5 is
        // stored as 0 and 200000 as 100000.
        s.Bind(1, player.userId).Bind(2, std::clamp<std::int64_t>(*level, 0, 100000));
        s.Run();
    }
    if (const auto score = Whole(request, "Score")) {
        SqliteStatement s(db_,
                          "INSERT INTO friend_players(user_id, score) VALUES(?1, ?2) "
                          "ON CONFLICT(user_id) DO UPDATE SET score = excluded.score");
        s.Bind(1, player.userId).Bind(2, std::clamp<std::int64_t>(*score, 0, std::numeric_limits<std::int32_t>::max()));
        s.Run();
    }
}

// nullopt means the event still needs an answer from elsewhere. That covers keys this service does
// not know and also the posted score, which is noted here but not answered.
std::optional<FriendsService::Answer> FriendsService::Event(const std::string& eventKey, const JsonObject& request,
                                                            const BackendPlayer& player, std::int64_t now) {
    // A player's level and leaderboard score, as a friend's record shows
    // them, are the ones the player's game last sent: with a suggestions
    // request, and with every score it posts (the leaderboards answer that).
    if (eventKey == "PostLeaderboardScore") {
        SqliteTransaction tx(mutex_, db_);
        Remember(player, request);
        tx.Commit();
        return std::nullopt;
    }
    // Each key here needs a branch in the chain below. The final else there stands for
    // "IslandVisitingRemoveLike", so a key added to this list alone would end up in RemoveLike.
    static const char* const keys[] = {"FriendsGetFriendsList", "FriendsGetFriendSuggestions",
                                       "FriendsSendFriendRequest", "FriendsDeclineFriendRequest", "FriendsGiveGift",
                                       "FriendsReceiveGift", "IslandVisitingAddLike", "IslandVisitingRemoveLike"};
    if (std::find_if(std::begin(keys), std::end(keys), [&](const char* k) { return eventKey == k; }) == std::end(keys))
        return std::nullopt;
    Answer answer;
    bool queued = false;
    {
        SqliteTransaction tx(mutex_, db_);
        // The flag is shared by all calls, so it is reset at the start and copied to `queued`
        // before the scope ends; read later, it could already belong to another request.
        queuedInCall_ = false;
        // Runs before the player is loaded, so `me` carries the level just sent and Suggestions
        // sorts by it.
        Remember(player, request);
        std::optional<User> me = UserById(player.userId);
        if (!me) return Answer{400, Error("UserId", "UNKNOWN")};
        if (eventKey == "FriendsGetFriendsList") answer = List(*me, now);
        else if (eventKey == "FriendsGetFriendSuggestions") answer = Suggestions(*me, request, now);
        else if (eventKey == "FriendsSendFriendRequest") answer = SendRequest(*me, request, now);
        else if (eventKey == "FriendsDeclineFriendRequest") answer = Decline(*me, request, now);
        else if (eventKey == "FriendsGiveGift") answer = GiveGift(*me, request, now);
        else if (eventKey == "FriendsReceiveGift") answer = ReceiveGift(*me, request);
        else if (eventKey == "IslandVisitingAddLike") answer = AddLike(*me, request, now);
        else answer = RemoveLike(*me, request);
        // Reached for refusals from the handlers too, so the level and score are kept even when
        // the answer is a 400.
        tx.Commit();
        queued = queuedInCall_;
    }
    // Called outside the transaction's scope, when the new messages are committed and a listener
    // can fetch them at once with TakeMessages.
    if (queued && queued_) queued_();
    return answer;
}

// Lists pending requests as well as friends, each with its status, oldest link first.
FriendsService::Answer FriendsService::List(const User& me, std::int64_t now) {
    std::vector<std::pair<std::string, std::string>> links;
    {
        SqliteStatement s(db_, "SELECT other, status FROM friend_links WHERE owner = ?1 ORDER BY created");
        s.Bind(1, me.id);
        while (s.Step()) links.emplace_back(s.Text(0), s.Text(1));
    }
    JsonArray list;
    // A link whose account no longer exists is passed over, so the list can be shorter than the
    // number of links.
    for (const auto& [otherId, status] : links)
        if (auto other = UserById(otherId)) list.push_back(Record(me, *other, status, now));
    JsonObject data;
    data.Set("FriendsList", std::move(list));
    data.Set("FriendsListSize", settings_.maxFriends);
    return {200, Script(std::move(data))};
}

// Proposes accounts with no link of the player's own, nearest in level first and, at equal
// distance, the oldest account. For a player at level 20, levels 18 and 22 tie and both come
// before 25.
FriendsService::Answer FriendsService::Suggestions(const User& me, const JsonObject& request, std::int64_t now) {
    // A missing amount means SuggestionCount; one sent is held to 0 to 10, so 25 gives 10 and -3
    // gives none.
    const std::int64_t amount = std::clamp<std::int64_t>(Whole(request, "Amount").value_or(SuggestionCount), 0, 10);
    SqliteStatement s(db_,
                      (std::string(UserColumns) +
                       "WHERE u.id <> ?1 AND NOT EXISTS (SELECT 1 FROM friend_links l WHERE l.owner = ?1 AND "
                       "l.other = u.id) ORDER BY ABS(IFNULL(f.level, 0) - ?2), u.created LIMIT ?3")
                          .c_str());
    s.Bind(1, me.id).Bind(2, me.level).Bind(3, amount);
    std::vector<User> found;
    while (s.Step()) found.push_back(User{s.Text(0), s.Text(1), s.Text(2), s.Text(3), s.Int(4), s.Int(5)});
    JsonArray list;
    for (const User& other : found) list.push_back(Record(me, other, "Suggested", now));
    JsonObject data;
    data.Set("FriendSuggestions", std::move(list));
    data.Set("FriendsListSize", settings_.maxFriends);
    return {200, Script(std::move(data))};
}

// Handles both a new request and the acceptance of one: which it is depends on the link the player
// already has. The checks all come before the first write, so a refusal changes no link.
FriendsService::Answer FriendsService::SendRequest(const User& me, const JsonObject& request, std::int64_t now) {
    const std::string code = Text(request, "FriendCode");
    if (code.empty() || code.size() > MaxFriendCodeLength) return {400, Error("FriendData", "INVALID_FRIENDCODE")};
    std::optional<User> other = UserByCode(code);
    if (!other) return {400, Error("FriendData", "INVALID_FRIENDCODE")};
    if (other->id == me.id) return {400, Error("FriendData", "INVALID_PLAYERID")};
    const std::string relation = Relation(me.id, other->id);
    if (relation == "Accepted") return {400, Error("FriendData", "ALREADY_FRIENDS")};
    if (relation == "Sent") return {400, Error("FriendData", "ALREADY_PENDING")};
    // Both lists are checked when accepting as well, since either may have filled up after the
    // request was made.
    if (FriendCount(me.id) >= settings_.maxFriends) return {400, Error("FriendData", "MY_FRIENDLIST_FULL")};
    if (FriendCount(other->id) >= settings_.maxFriends) return {400, Error("FriendData", "THEIR_FRIENDLIST_FULL")};
    // On conflict only the status changes. `created` keeps the time of the first request, so
    // accepting does not move the entry in List's order.
    auto link = [&](const std::string& owner, const std::string& to, const char* status) {
        SqliteStatement s(db_,
                          "INSERT INTO friend_links(owner, other, status, created) VALUES(?1, ?2, ?3, ?4) "
                          "ON CONFLICT(owner, other) DO UPDATE SET status = excluded.status");
        s.Bind(1, owner).Bind(2, to).Bind(3, std::string(status)).Bind(4, now);
        s.Run();
    };
    JsonObject data;
    if (relation == "Received") {
        // Their request to me: answering it with mine makes us friends.
        link(me.id, other->id, "Accepted");
        link(other->id, me.id, "Accepted");
        Queue(other->id, ".ScriptMessage_FriendRequestAccepted", Record(*other, me, "Accepted", now));
        data.Set("FriendData", Record(me, *other, "Accepted", now));
    } else {
        // The two rows are written as a pair; with only one of them, the other side would not see
        // the request and could not accept it.
        link(me.id, other->id, "Sent");
        link(other->id, me.id, "Received");
        // The record is built from the receiver's view, with the arguments the other way round
        // from the reply two lines down. It comes after the links and carries the receiver's
        // status, "Received".
        Queue(other->id, ".ScriptMessage_FriendRequestReceived", Record(*other, me, "Received", now));
        data.Set("FriendData", Record(me, *other, "Sent", now));
    }
    return {200, Script(std::move(data))};
}

// Refuses a request, takes back one's own or ends a friendship, all by deleting both rows whatever
// their status. With no link to delete the answer is still 200, but no message is queued.
FriendsService::Answer FriendsService::Decline(const User& me, const JsonObject& request, std::int64_t now) {
    const std::string code = Text(request, "FriendCode");
    std::optional<User> other = code.size() <= MaxFriendCodeLength ? UserByCode(code) : std::nullopt;
    if (!other) return {400, Error("FriendCode", "INVALID_FRIENDCODE")};
    SqliteStatement s(db_,
                      "DELETE FROM friend_links WHERE (owner = ?1 AND other = ?2) OR (owner = ?2 AND other = ?1)");
    s.Bind(1, me.id).Bind(2, other->id);
    // Declined, withdrawn or ended: the other side's lists drop the entry.
    if (s.Run()) Queue(other->id, ".ScriptMessage_FriendRequestDeclined", Record(*other, me, "Declined", now));
    return {200, Script({})};
}

// Passes three checks before storing the gift: the two are friends, the pair's cooldown is over
// and the sender's daily cap is not reached.
FriendsService::Answer FriendsService::GiveGift(const User& me, const JsonObject& request, std::int64_t now) {
    // The amount a client names is not read: a gift is what the service gives.
    std::optional<User> other = UserById(Text(request, "UserId"));
    if (!other || Relation(me.id, other->id) != "Accepted") return {400, Error("UserId", "NOT_FRIENDS")};
    {
        SqliteStatement s(db_, "SELECT MAX(sent) FROM friend_gifts WHERE sender = ?1 AND receiver = ?2");
        s.Bind(1, me.id).Bind(2, other->id);
        // Uses the same sum as RemainingCooldown in Record, so a gift is accepted from the very
        // second the record shows 0.
        if (s.Step() && !s.IsNull(0) && s.Int(0) + settings_.giftCooldownSeconds > now)
            return {400, Error("Gift", "COOLDOWN")};
    }
    // A cap of 0 or less switches the limit off. The count covers gifts to all receivers since UTC
    // midnight, not just to this friend.
    if (settings_.maxGifts > 0) {
        SqliteStatement s(db_, "SELECT COUNT(*) FROM friend_gifts WHERE sender = ?1 AND sent >= ?2");
        s.Bind(1, me.id).Bind(2, DayStart(now));
        if (s.Step() && s.Int(0) >= settings_.maxGifts) return {400, Error("Gift", "DAILY_CAP")};
    }
    // The currencies are written into the gift's row, so a gift waiting to be collected keeps its
    // content when the settings change.
    JsonObject currencies;
    for (const auto& [name, amount] : settings_.gift) currencies.Set(name, amount);
    SqliteStatement insert(db_, "INSERT INTO friend_gifts(sender, receiver, sent, currencies) VALUES(?1, ?2, ?3, ?4)");
    insert.Bind(1, me.id).Bind(2, other->id).Bind(3, now).Bind(4, Json::Serialize(JsonValue(currencies)));
    insert.Run();
    // Queued after the insert, so the record built for the receiver already finds the gift and
    // says CanReceiveGift.
    Queue(other->id, ".ScriptMessage_FriendGiftReceived", Record(*other, me, "Accepted", now));
    JsonObject data;
    // The setting is in seconds while the reply is in milliseconds, the unit RemainingCooldown
    // uses as well.
    data.Set("Cooldown", static_cast<double>(settings_.giftCooldownSeconds * 1000));
    return {200, Script(std::move(data))};
}

// Hands over one gift per call, the oldest first, so several waiting gifts from one sender take
// several calls. Friendship is not asked for here: a gift sent before a friendship ended can still
// be collected.
FriendsService::Answer FriendsService::ReceiveGift(const User& me, const JsonObject& request) {
    const std::string from = Text(request, "UserId");
    SqliteStatement s(db_,
                      "SELECT id, currencies FROM friend_gifts WHERE sender = ?1 AND receiver = ?2 AND collected = 0 "
                      "ORDER BY id LIMIT 1");
    s.Bind(1, from).Bind(2, me.id);
    if (!s.Step()) return {400, Error("Gift", "NONE")};
    const std::int64_t id = s.Int(0);
    JsonValue currencies = Json::Deserialize(s.Text(1));
    // Marks the row instead of deleting it, because GiveGift still needs its time. Running in the
    // same transaction as the select, it keeps one gift from being paid out twice.
    SqliteStatement collect(db_, "UPDATE friend_gifts SET collected = 1 WHERE id = ?1");
    collect.Bind(1, id);
    collect.Run();
    JsonObject data;
    data.Set("Currencies", std::move(currencies));
    return {200, Script(std::move(data))};
}

// Liking needs no friendship, only an existing account that is not the player's own.
FriendsService::Answer FriendsService::AddLike(const User& me, const JsonObject& request, std::int64_t now) {
    std::optional<User> owner = UserById(Text(request, "UserId"));
    if (!owner || owner->id == me.id) return {400, Error("UserId", "INVALID_PLAYERID")};
    {
        // The table's key allows one like per pair; asking first turns a repeat into a proper
        // answer instead of a failed insert.
        SqliteStatement s(db_, "SELECT 1 FROM island_likes WHERE liker = ?1 AND owner = ?2");
        s.Bind(1, me.id).Bind(2, owner->id);
        if (s.Step()) return {400, Error("Like", "ALREADY_LIKED")};
    }
    {
        // Counts the player's likes for all islands since UTC midnight. With likesPerDay at 5, the
        // fifth passes, as four are stored, and the sixth is refused.
        SqliteStatement s(db_, "SELECT COUNT(*) FROM island_likes WHERE liker = ?1 AND liked >= ?2");
        s.Bind(1, me.id).Bind(2, DayStart(now));
        if (s.Step() && s.Int(0) >= settings_.likesPerDay) return {400, Error("Like", "DAILY_CAP")};
    }
    SqliteStatement insert(db_, "INSERT INTO island_likes(liker, owner, liked) VALUES(?1, ?2, ?3)");
    insert.Bind(1, me.id).Bind(2, owner->id).Bind(3, now);
    insert.Run();
    return {200, Script({})};
}

// Removing a like that does not exist also answers 200, so the client can repeat the request
// without harm.
FriendsService::Answer FriendsService::RemoveLike(const User& me, const JsonObject& request) {
    SqliteStatement remove(db_, "DELETE FROM island_likes WHERE liker = ?1 AND owner = ?2");
    remove.Bind(1, me.id).Bind(2, Text(request, "UserId"));
    remove.Run();
    return {200, Script({})};
}

// Takes the lock itself, unlike the handlers, as it is called from outside Event. It must not be
// called with mutex_ already held.
std::int64_t FriendsService::Likes(const std::string& userId) {
    std::lock_guard lock(mutex_);
    SqliteStatement s(db_, "SELECT COUNT(*) FROM island_likes WHERE owner = ?1");
    s.Bind(1, userId);
    return s.Step() ? s.Int(0) : 0;
}

// Gives what a visitor is shown about an island's owner, or nullopt for an unknown account.
std::optional<JsonObject> FriendsService::IslandOwner(const std::string& userId) {
    std::optional<User> user;
    {
        // The lock is released before Likes is called, because Likes takes the same mutex and
        // std::mutex cannot be locked twice by one thread.
        std::lock_guard lock(mutex_);
        user = UserById(userId);
    }
    if (!user) return std::nullopt;
    JsonObject owner;
    owner.Set("DisplayName", user->displayName);
    owner.Set("Likes", Likes(userId));
    owner.Set("AvatarIdentifier", user->avatar);
    return owner;
}

}  // namespace Korv::Server
