/*
 * Answers the game client's signed HTTP calls: ping, request and a long poll for messages. A
 * request is verified first, then dispatched by its requestType or, for a signed-in player, by its
 * eventKey to the stores and the optional friends, leaderboard, transfer and message services.
 * Polls sleep on wake_ until a counter guarded by mutex_ changes, so whoever queues a message or
 * ends sessions must update its store first, then raise the counter and notify.
 */
#include "server/BackendService.h"

#include <chrono>
#include <iostream>

#include "platform/BackendClient.h"
#include "server/FriendsService.h"
#include "server/LeaderboardService.h"
#include "server/PasswordHash.h"
#include "server/BackendReplies.h"

namespace Korv::Server {

namespace {

JsonObject UserData(const BackendPlayer& player) {
    JsonObject data;
    data.Set("UserId", player.userId);
    data.Set("DisplayName", player.displayName);
    data.Set("FriendCode", player.friendCode);
    data.Set("AvatarIdentifier", player.avatar);
    return data;
}

void Reply(httplib::Response& res, int status, const JsonObject& body) {
    res.status = status;
    res.set_content(Json::Serialize(JsonValue(body)), "application/json");
}

// Gives "" when the header is missing, uses another scheme or has nothing after the prefix;
// "Bearer abc" gives "abc". The prefix match is case-sensitive.
std::string BearerToken(const httplib::Request& req) {
    const std::string header = req.get_header_value("Authorization");
    constexpr std::string_view prefix = "Bearer ";
    if (header.size() <= prefix.size() || header.compare(0, prefix.size(), prefix) != 0) return {};
    return header.substr(prefix.size());
}

// Built once on first use and then shared by all threads, which is fine because it is never
// changed.
const JsonObject& NotAuthorized() {
    static const JsonObject reply = Error("authentication", "NOTAUTHORIZED");
    return reply;
}

}  // namespace

// Takes mutex_, so it must not be called with that lock held. The lock also keeps lines from
// different request threads whole.
void BackendService::Note(const std::string& line) {
    // The operator's log: names and ids, never a credential or a token.
    std::lock_guard lock(mutex_);
    std::cout << line << std::endl;
}

BackendSettings BackendSettings::FromTable(const std::map<std::string, std::string>& table) {
    BackendSettings settings;
    // A key missing from the table leaves the setting's default in place.
    if (auto it = table.find(ApiKeyKey); it != table.end()) settings.apiKey = it->second;
    if (auto it = table.find(ApiSecretKey); it != table.end()) settings.apiSecret = it->second;
    return settings;
}

// The verifier reads settings_, not the parameter, which has been moved from by then. This needs
// settings_ to be declared before verifier_, since members are initialised in declaration order.
BackendService::BackendService(BackendStore& store, BackendSettings settings, Clock clock)
    : store_(store),
      settings_(std::move(settings)),
      clock_(clock),
      verifier_(settings_.apiKey, settings_.apiSecret, clock) {}

// Wakes sleeping polls but does not wait for their handlers to return, so the HTTP server must
// have finished with them before this object goes.
BackendService::~BackendService() { Stop(); }

// The handlers capture this, so the service must outlive the server's use of them. Ping checks
// only the signature and needs no session.
void BackendService::Register(httplib::Server& server) {
    server.Post(Backend::PingPath, [this](const httplib::Request& req, httplib::Response& res) {
        if (Verified(req, res)) Reply(res, 200, JsonObject());
    });
    server.Post(Backend::RequestPath,
                [this](const httplib::Request& req, httplib::Response& res) { Request(req, res); });
    server.Post(Backend::PollPath, [this](const httplib::Request& req, httplib::Response& res) { Poll(req, res); });
}

// On false the refusal is already written to res, and the caller must simply return. The size is
// tested first so that an oversized body is never run through the verifier; a body of exactly
// MaxRequestBytes passes.
bool BackendService::Verified(const httplib::Request& req, httplib::Response& res) {
    if (req.body.size() > MaxRequestBytes) {
        Reply(res, 413, Error("request", "TOO_LARGE"));
        return false;
    }
    const auto outcome = verifier_.Verify("POST", req.path, [&](const std::string& name) {
        return req.get_header_value(name.c_str());
    }, req.body);
    if (outcome == RequestVerifier::Outcome::Accepted) return true;
    // Every outcome but Accepted gets this same answer, so the client is not told which check
    // failed.
    Reply(res, 403, Error("request", "REFUSED"));
    return false;
}

void BackendService::Request(const httplib::Request& req, httplib::Response& res) {
    if (!Verified(req, res)) return;
    JsonValue parsed = Json::Deserialize(req.body);
    const JsonObject* request = parsed.Get<JsonObject>();
    if (!request) return Reply(res, 400, Error("request", "MALFORMED"));
    const std::string type = Text(*request, "requestType");
    // These two carry a requestType but act for a player, so they are picked out before the branch
    // below, which runs without a session.
    if (type == "GetUploadUrlRequest" || type == "GetDownloadableRequest") {
        std::optional<BackendPlayer> player = store_.Session(BearerToken(req), clock_());
        if (!player) return Reply(res, 401, NotAuthorized());
        auto [status, body] = Transfer(type, *request, *player, BackendTransfers::BaseOf(req));
        return Reply(res, status, body);
    }
    // No session is asked for here, because registering and signing in are what open one.
    if (!type.empty()) {
        auto [status, body] = Standard(type, *request);
        return Reply(res, status, body);
    }
    const std::string eventKey = Text(*request, "eventKey");
    if (eventKey.empty()) return Reply(res, 400, Error("request", "MALFORMED"));
    const std::string token = BearerToken(req);
    std::optional<BackendPlayer> player = store_.Session(token, clock_());
    if (!player) return Reply(res, 401, NotAuthorized());
    // This event and the next are handled here rather than in Event because their answers hold
    // links built on the address the request came to, which Event is not given. With no transfers
    // attached, the pull still succeeds but has no CloudStorage entry.
    if (eventKey == "CloudStoragePullMetadata") {
        JsonObject data;
        if (transfers_) data.Set("CloudStorage", transfers_->CloudPull(*player, *request, BackendTransfers::BaseOf(req)));
        return Reply(res, 200, Script(std::move(data)));
    }
    if (eventKey == "IslandVisitingPullMetadata") {
        auto [status, body] = IslandsPull(*request, BackendTransfers::BaseOf(req));
        return Reply(res, status, body);
    }
    auto [status, body] = Event(eventKey, *request, *player, token);
    Reply(res, status, body);
}

// The UserId is that of the player being visited, not the caller. An unknown owner, an owner
// without an upload and a missing service all end in the same NO_ISLANDS answer.
BackendService::Answer BackendService::IslandsPull(const JsonObject& request, const std::string& base) {
    const std::string userId = Text(request, "UserId");
    std::optional<JsonObject> owner = friends_ ? friends_->IslandOwner(userId) : std::nullopt;
    auto latest = transfers_ && owner ? transfers_->Store().Latest(userId, IslandsKind) : std::nullopt;
    if (!latest) return {400, Error("UserId", "NO_ISLANDS")};
    // The metadata is text stored with the upload, so each step may fail: if it is no object, or
    // the flag is missing or not a boolean, the islands are reported as uncompressed.
    JsonValue meta = Json::Deserialize(latest->metaData);
    const JsonObject* metaObject = meta.Get<JsonObject>();
    const JsonValue* compressed = metaObject ? metaObject->Find("IsCompressed") : nullptr;
    const bool* isCompressed = compressed ? compressed->Get<bool>() : nullptr;
    JsonObject islands;
    islands.Set("DownloadUrl", base + DownloadPath + latest->downloadId);
    for (const auto& [key, value] : *owner) islands.Set(key, value);
    islands.Set("IsCompressed", isCompressed && *isCompressed);
    JsonObject data;
    data.Set("IslandsData", std::move(islands));
    return {200, Script(std::move(data))};
}

// Opens a new session for the device and returns its token. The top-level user id is the playerId,
// while UserId inside scriptData is the game user's id; the two differ in meaning, and several
// players can share one game user.
BackendService::Answer BackendService::SignedIn(const BackendPlayer& player, const std::string& deviceId,
                                                bool newPlayer) {
    JsonObject reply;
    reply.Set(Backend::AuthTokenKey, store_.OpenSession(player.playerId, deviceId, clock_()));
    reply.Set(Backend::UserIdKey, player.playerId);
    reply.Set("displayName", player.displayName);
    reply.Set("newPlayer", newPlayer);
    reply.Set("scriptData", UserData(player));
    return {200, reply};
}

BackendService::Answer BackendService::Standard(const std::string& type, const JsonObject& request) {
    const std::int64_t now = clock_();
    const std::string userName = Text(request, "userName");
    const std::string credential = Text(request, "password");
    const std::string deviceId = Text(request, "deviceId");
    if (type == "RegistrationRequest") {
        // The length is counted in bytes, not characters: names of 3 and 25 bytes pass, 2 and 26
        // do not.
        if (userName.size() < 3 || userName.size() > 25 || credential.empty())
            return {400, Error("USERNAME", "INVALID")};
        // Only the hash of the credential reaches the store. Register itself reports a taken name
        // by returning nothing, so no separate look-up is made beforehand.
        auto player = store_.Register(userName, HashCredential(credential), Text(request, "displayName"), now);
        if (!player) return {400, Error("USERNAME", "TAKEN")};
        Note("backend: " + userName + " registered (player " + player->playerId + ")");
        return SignedIn(*player, deviceId, true);
    }
    if (type == "AuthenticationRequest") {
        // Tested before the password, so even the right one is refused while the lock lasts.
        if (store_.IsLocked(userName, now)) return {400, Error("DETAILS", "LOCKED")};
        auto account = store_.FindAccount(userName);
        if (!account || !VerifyCredential(credential, account->second)) {
            // An unknown name counts like a wrong password, so the answer
            // never tells which names exist.
            const bool locked = store_.AddFailure(userName, now);
            return {400, Error("DETAILS", locked ? "LOCKED" : "UNRECOGNISED")};
        }
        // Failures before a successful sign-in no longer count towards a lock.
        store_.ClearFailures(userName);
        Note("backend: " + userName + " signed in (player " + account->first.playerId + ")");
        return SignedIn(account->first, deviceId, false);
    }
    // No games service or Game Center answers for this stand-in.
    if (type == "GooglePlayConnectRequest") return {400, Error("code", "NOTAUTHENTICATED")};
    if (type == "GameCenterConnectRequest") return {400, Error("signature", "NOTAUTHENTICATED")};
    return {400, Error("requestType", "UNKNOWN")};
}

// Request lets only two types through to here, so whatever is not an upload is a download.
BackendService::Answer BackendService::Transfer(const std::string& type, const JsonObject& request,
                                               const BackendPlayer& player, const std::string& base) {
    if (!transfers_) return {400, Error("requestType", "UNKNOWN")};
    if (type == "GetUploadUrlRequest") return transfers_->UploadUrl(player, request, base);
    return transfers_->Downloadable(request, base);
}

// Keeps a sliding window of 60 seconds per session token, oldest time first. A lookup at 100 still
// counts at 159 (100 > 99) and is dropped at 160 (100 <= 100). A refused lookup is not recorded,
// so retrying does not lengthen the wait.
bool BackendService::AllowLookup(const std::string& token) {
    std::lock_guard lock(mutex_);
    const std::int64_t now = clock_();
    auto& times = lookups_[token];
    while (!times.empty() && times.front() <= now - 60) times.pop_front();
    if (static_cast<int>(times.size()) >= MetaDataLookupsPerMinute) return false;
    times.push_back(now);
    return true;
}

// Expects a player whose session has been checked. Branches return as soon as one matches; keys
// not known here are offered to the attached services at the end.
BackendService::Answer BackendService::Event(const std::string& eventKey, const JsonObject& request,
                                             const BackendPlayer& player, const std::string& token) {
    const std::int64_t now = clock_();
    if (eventKey == "PlayerLinkingRequestLinkCode") {
        const LinkCodeRecord code = store_.NewLinkCode(player.userId, now);
        JsonObject linkCode;
        linkCode.Set("Code", code.code);
        // The store counts in seconds and the client expects milliseconds: 1,700,000,000 becomes
        // 1,700,000,000,000.
        linkCode.Set("ExpirationDateMillis", code.expires * 1000);
        JsonObject data;
        data.Set("LinkCode", std::move(linkCode));
        return {200, Script(std::move(data))};
    }
    if (eventKey == "UserGetMetaData") {
        // Codes are short-lived and lookups few, so guessing one is hopeless.
        if (!AllowLookup(token)) return {429, Error("LinkCode", "TOO_MANY_LOOKUPS")};
        auto owner = store_.LinkCodeOwner(Text(request, "LinkCode"), now);
        if (!owner) return {400, Error("INVALID_LINKCODE", "No user found")};
        JsonObject meta;
        meta.Set("DisplayName", owner->displayName);
        // The level the account's cloud save last reported; 0 before one.
        std::int64_t level = 0;
        if (transfers_) level = transfers_->Store().LatestLevel(owner->userId).value_or(0);
        meta.Set("PlayerLevel", level);
        JsonObject data;
        data.Set("MetaData", std::move(meta));
        return {200, Script(std::move(data))};
    }
    if (eventKey == "PlayerLinkingLinkAccounts") {
        const std::string code = Text(request, "LinkCode");
        auto owner = store_.LinkCodeOwner(code, now);
        if (!owner) return {400, Error("Result", "InvalidCode")};
        if (owner->userId == player.userId) return {400, Error("Result", "AlreadyLinkedToSameUser")};
        // The code is checked again as it is used, since it may have expired or been taken after
        // the look-up above.
        if (!store_.LinkWithCode(player.playerId, code, now)) return {400, Error("Result", "InvalidCode")};
        JsonObject data;
        // The player is read afresh because the one passed in was loaded before the link and still
        // names the old game user. Unlinking below does the same.
        data.Set("UserData", UserData(*store_.Player(player.playerId)));
        return {200, Script(std::move(data))};
    }
    if (eventKey == "PlayerLinkingLinkAccountsToUserId") {
        // Taking over an account by its bare id would need no proof of
        // owning it: only the player's own id is accepted.
        if (Text(request, "UserId") == player.userId) return {400, Error("Result", "AlreadyLinkedToSameUser")};
        return {400, Error("Result", "Failed")};
    }
    if (eventKey == "PlayerLinkingUnlinkAccount") {
        store_.Unlink(player.playerId, now);
        JsonObject data;
        data.Set("UserData", UserData(*store_.Player(player.playerId)));
        return {200, Script(std::move(data))};
    }
    if (eventKey == "UserChangeDisplayName") {
        // Name and avatar are stored under the game user's id, so they are not set for this one
        // player alone.
        store_.SetDisplayName(player.userId, Text(request, "DisplayName"));
        return {200, Script({})};
    }
    if (eventKey == "UserChangeAvatarIdentifier") {
        store_.SetAvatar(player.userId, Text(request, "AvatarIdentifier"));
        return {200, Script({})};
    }
    if (eventKey == "FriendsGetFriendCode") {
        JsonObject data;
        data.Set("FriendCode", player.friendCode);
        return {200, Script(std::move(data))};
    }
    // The device's push token, with the player's choice; a sign-out stops
    // pushes to it.
    if (eventKey == "PushNotificationsToggle") {
        // The choice arrives as text: only "true" enables pushes, and a missing field or a JSON
        // boolean counts as off, because Text returns "" for both.
        if (messages_) messages_->SetPushToken(player.playerId, Text(request, "PushId"), Text(request, "Enabled") == "true", now);
        return {200, Script({})};
    }
    if (eventKey == "Logout") {
        if (messages_) messages_->RemovePushToken(player.playerId, Text(request, "PushId"));
        return {200, Script({})};
    }
    // An empty result means the event is not one of that service's, and the next is tried. Friends
    // come first, so they would win a key both knew.
    if (friends_)
        if (auto answer = friends_->Event(eventKey, request, player, now)) return *answer;
    if (leaderboards_)
        if (auto answer = leaderboards_->Event(eventKey, request, player, now)) return *answer;
    return {400, Error("eventKey", "UNKNOWN")};
}

// Looks for messages at once, sleeps up to pollSeconds if there are none, then looks a second
// time. What it sends is kept as a numbered batch until a later poll names that number as read.
void BackendService::Poll(const httplib::Request& req, httplib::Response& res) {
    if (!Verified(req, res)) return;
    const std::string token = BearerToken(req);
    const std::optional<BackendPlayer> player = store_.Session(token, clock_());
    if (!player) {
        // The session is gone, so no further poll with this token can collect its batches.
        store_.DropPollBatches(token);
        return Reply(res, 401, NotAuthorized());
    }
    // The poll names the last batch the client read: those up to it are
    // done with, any later one went into a poll the client never read (it
    // had given up on it) and goes out again. The batches are kept in the
    // database: a restart between an answer and the next poll loses none.
    std::int64_t read = 0;
    {
        // A body that is missing, malformed or without a whole-number mark leaves read at 0, so
        // nothing is taken as read.
        JsonValue body = Json::Deserialize(req.body);
        if (const auto* object = body.Get<JsonObject>())
            if (const JsonValue* ack = object->Find(Backend::PollReadKey))
                if (const auto* number = ack->Get<std::int64_t>()) read = *number;
    }
    // Looked up again after the wait, because another poll with the same token may have kept a
    // batch meanwhile.
    const auto unread = [&] { return store_.UnreadPollBatches(token, read); };
    // The script messages queued for the player, then the friend messages.
    const auto take = [&] {
        JsonArray list;
        if (messages_)
            for (JsonObject& message : messages_->Take(player->playerId, clock_()))
                list.push_back(JsonValue(std::move(message)));
        if (friends_)
            for (JsonValue& message : friends_->TakeMessages(player->userId)) list.push_back(std::move(message));
        return list;
    };
    // Counted before the first look, so a message queued in between wakes
    // the wait at once.
    std::uint64_t endings, queued;
    {
        // Suppose queued_ is 7 here and a message arrives just after the first look found nothing:
        // it becomes 8, differs from the copy, and the wait below ends without sleeping.
        std::lock_guard lock(mutex_);
        endings = endings_;
        queued = queued_;
    }
    std::vector<PollBatch> again = unread();
    JsonArray waiting = take();
    if (again.empty() && waiting.empty()) {
        std::unique_lock lock(mutex_);
        // The counters are shared by all players, so a message for someone else also ends this
        // wait. That poll then answers with an empty list, as it does on a timeout, and the client
        // polls again.
        wake_.wait_for(lock, std::chrono::duration<double>(settings_.pollSeconds),
                       [&] { return stopping_ || endings_ != endings || queued_ != queued; });
    }
    // The sessions may have been ended during the wait. Checking before the second look keeps a
    // signed-out client from draining the player's queue.
    if (!store_.Session(token, clock_())) return Reply(res, 401, NotAuthorized());
    if (again.empty() && waiting.empty()) {
        again = unread();
        waiting = take();
    }
    JsonArray list;
    std::int64_t last = 0;
    for (const PollBatch& batch : again) {
        JsonValue messages = Json::Deserialize(batch.messages);
        if (auto* kept = messages.Get<JsonArray>())
            for (JsonValue& message : *kept) list.push_back(std::move(message));
        // The number moves on even if the batch's text is not an array, so an unreadable batch is
        // acknowledged instead of being sent again on each poll.
        last = batch.number;
    }
    if (!waiting.empty()) {
        // Stored before the answer goes out, and serialised before the loop below moves the
        // messages away. If batch 4 is being repeated and the new one gets number 5, the answer
        // holds both and names 5, so one acknowledgement covers them.
        last = store_.KeepPollBatch(token, Json::Serialize(JsonValue(waiting)), clock_());
        for (JsonValue& message : waiting) list.push_back(std::move(message));
    }
    JsonObject reply;
    reply.Set("messages", std::move(list));
    // An answer without a batch carries no number, leaving the client nothing new to acknowledge.
    if (last > 0) reply.Set(Backend::PollReadKey, last);
    Reply(res, 200, reply);
}

int BackendService::EndSessions(const std::string& userName) {
    // The store comes first: a poll woken before the sessions were gone would find its own still
    // valid and carry on.
    const int ended = store_.EndSessions(userName);
    {
        std::lock_guard lock(mutex_);
        ++endings_;
    }
    wake_.notify_all();
    return ended;
}

// The callback captures this, so the friends service must not call it after this object is gone,
// nor while mutex_ is held. Passing null only clears the pointer and leaves a callback set earlier
// in place.
void BackendService::SetFriends(FriendsService* friends) {
    friends_ = friends;
    if (!friends_) return;
    friends_->SetMessageQueued([this] {
        {
            std::lock_guard lock(mutex_);
            ++queued_;
        }
        wake_.notify_all();
    });
}

// Handlers read these pointers without a lock, so attach before the server starts to serve. Either
// may be null, and the features that need it then answer without it.
void BackendService::Attach(BackendTransfers* transfers, BackendMessageStore* messages) {
    transfers_ = transfers;
    messages_ = messages;
}

// The message is stored before the counter rises, so a woken poll finds it. Returns the number of
// players it was queued for, 0 without a message store.
int BackendService::QueueMessage(const std::string& userId, const JsonObject& message) {
    const int queued = messages_ ? messages_->Queue(userId, message, clock_()) : 0;
    {
        std::lock_guard lock(mutex_);
        ++queued_;
    }
    wake_.notify_all();
    return queued;
}

void BackendService::Stop() {
    {
        std::lock_guard lock(mutex_);
        // Set under the lock so that a poll between testing its condition and falling asleep
        // cannot miss the wake-up. Polls arriving later do not sleep either.
        stopping_ = true;
    }
    wake_.notify_all();
}

}  // namespace Korv::Server
