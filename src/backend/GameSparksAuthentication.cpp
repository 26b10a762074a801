/*
 * Signs one account in to the backend and keeps what the reply says about it. Each kind builds its
 * own request and hands it to SendSignIn, which adds the push data and routes the reply to
 * HandleAuthenticationResponse; registration sends its request itself but ends in the same
 * handler. That handler fills the ids and names that the other methods read, and IsAuthenticated
 * compares the stored player id with the one the client holds. Replies that touch the object first
 * ask a watch on _life whether it still exists.
 */
#include "backend/GameSparksAuthentication.h"

#include "backend/FirebaseManager.h"
#include "backend/GameSparksJsonSchema.h"
#include "backend/GameSparksRequests.h"
#include "backend/GameSparksUtils.h"
#include "privacy/Settings.h"

namespace Korv {

namespace {

// Built on the first call and shared by later ones. Only these two fields are asked for, so a
// sign-in reply without a friend code or avatar still passes and leaves those members empty.
const GameSparksJsonSchema& AuthenticationSchema() {
    static const GameSparksJsonSchema schema =
        GameSparksJsonSchema().Field<std::string>("UserId").Field<std::string>("DisplayName");
    return schema;
}

const GameSparksJsonSchema& UserDataSchema() {
    static const GameSparksJsonSchema schema = GameSparksJsonSchema()
                                                   .Field<std::string>("UserId")
                                                   .Field<std::string>("DisplayName")
                                                   .Field<std::string>("FriendCode")
                                                   .Field<std::string>("AvatarIdentifier");
    return schema;
}

// Get returns null when the value has another type, so a missing key and, say, a number under the
// key both give an empty string. Callers can't tell either from a stored empty text.
std::string TextOf(const GSData& data, const char* key) {
    const JsonValue* value = data.Find(key);
    const auto* text = value ? value->Get<std::string>() : nullptr;
    return text ? *text : std::string();
}

}  // namespace

GameSparksAuthentication::GameSparksAuthentication(KorvGameSparksInstance* instance, Settings* settings,
                                                   std::string displayName)
    : _instance(instance), _settings(settings), _displayName(std::move(displayName)) {}

bool GameSparksAuthentication::IsAuthenticated() const {
    if (!_instance || !_instance->HasSession()) return false;
    const std::optional<std::string> player = _instance->PlayerId();
    // The client is shared, so a session alone proves nothing about this object. If this object
    // holds "p1" and the client has since signed in as "p2", the answer is false. The empty test
    // keeps an object that never signed in from matching an empty client id.
    return player && !_playerId.empty() && *player == _playerId;
}

std::string GameSparksAuthentication::Describe(const char* kind) const {
    return std::string(kind) + ": " + (IsAuthenticated() ? "True" : "False") + ". ID: " + _playerId;
}

GSData GameSparksAuthentication::ExtraAuthenticationData() const {
    GSData data;
    data.Set("PushId", FirebaseManager::MessageToken());
    data.Set("PushNotificationsEnabled", _settings ? _settings->NotificationsEnabled() : false);
    return data;
}

// Checks first and writes after: a reply that fails the schema goes to onError and leaves the
// members as they were. The exception is passed to the callback, not thrown.
void GameSparksAuthentication::HandleAuthenticationResponse(const GSResponse& reply, const Success& onSuccess,
                                                            const Failure& onError) {
    const GSData* script = reply.ScriptData();
    const std::string failure = AuthenticationSchema().Validate(script);
    if (!failure.empty()) {
        if (onError) onError(GameSparksException("HandleAuthenticationResponse", failure, GSError::SchemaValidationError));
        return;
    }
    // Two different ids: the lower-case "userId" of the reply itself is the backend's player id,
    // the "UserId" in the script data is the game's own. Swapping them would break the comparison
    // in IsAuthenticated.
    _playerId = TextOf(reply.json, "userId");
    _userId = TextOf(*script, "UserId");
    _displayName = TextOf(*script, "DisplayName");
    // An absent code overwrites the old one with an empty string, which makes the next FriendCode
    // call fetch it.
    _friendCode = TextOf(*script, "FriendCode");
    _avatarIdentifier = TextOf(*script, "AvatarIdentifier");
    // Must come after _playerId is set, because IsAuthenticated reads it. The callback can still
    // get false if the client holds no session or another player's.
    if (onSuccess) onSuccess(IsAuthenticated());
}

// Validates before the first assignment, so a throw leaves the object unchanged. The player id is
// not touched, and so the sign-in state stays as it was.
void GameSparksAuthentication::UpdateUserData(const GSData& data) {
    const std::string failure = UserDataSchema().Validate(&data);
    if (!failure.empty()) throw GameSparksException("UpdateUserData", failure, GSError::SchemaValidationError);
    _userId = TextOf(data, "UserId");
    _displayName = TextOf(data, "DisplayName");
    _friendCode = TextOf(data, "FriendCode");
}

// Never waits: the call that starts the fetch returns "unknown", and a later call returns the code
// once the reply has stored it. Callers therefore have to ask again.
std::string GameSparksAuthentication::FriendCode() {
    if (!_friendCode.empty()) return _friendCode;
    // The signed-out object has nothing to fetch on: it stays unknown.
    if (_fetchingFriendCode || !_instance) return "unknown";
    // Set before sending, so repeated reads, for instance from a screen that redraws, share one
    // request. Both reply handlers clear it; if one did not, the code could never be fetched
    // again.
    _fetchingFriendCode = true;
    LifeWatch alive = _life.Watch();
    RequestGetFriendCode(*_instance).Send(
        [this, alive](const GSResponse& reply) {
            if (!alive.Alive()) return;
            _fetchingFriendCode = false;
            const GSData* script = reply.ScriptData();
            const JsonValue* code = script ? script->Find("FriendCode") : nullptr;
            // A reply without a text code leaves the member empty, and the next read sends a new
            // request.
            if (const auto* text = code ? code->Get<std::string>() : nullptr) _friendCode = *text;
        },
        [this, alive](const GSResponse& reply) {
            if (!alive.Alive()) return;
            _fetchingFriendCode = false;
            const GameSparksException error("GetFriendCode", reply);
            GameSparksUtils::LogGameSparksError(&error);
        });
    return "unknown";
}

// Needs a non-null _instance, which the signed-out kind lacks; that kind overrides this method.
// The error handler uses nothing of the object, so it needs no watch and reports even after the
// object is gone.
void GameSparksAuthentication::ChangeDisplayName(const std::string& displayName, std::function<void()> onSuccess,
                                                 Failure onError) {
    LifeWatch alive = _life.Watch();
    RequestUserChangeDisplayName(*_instance, displayName)
        .Send(
            [this, alive, displayName, onSuccess](const GSResponse&) {
                if (!alive.Alive()) return;
                // The local name changes only once the backend has accepted it, and before
                // onSuccess, so the callback already reads the new name.
                _displayName = displayName;
                if (onSuccess) onSuccess();
            },
            [onError](const GSResponse& reply) {
                if (onError) onError(GameSparksException("ChangeDisplayName", reply));
            });
}

void GameSparksAuthentication::ChangeAvatarIdentifier(const std::string& avatarIdentifier,
                                                      std::function<void()> onSuccess, Failure onError) {
    // Unlike ChangeDisplayName this method is not virtual, so the signed-out object with its null
    // instance arrives here and is answered with NoConnection.
    if (!_instance) {
        if (onError) onError(GameSparksException("ChangeAvatarIdentifier", GSError::NoConnection));
        return;
    }
    LifeWatch alive = _life.Watch();
    RequestUserChangeAvatarIdentifier(*_instance, avatarIdentifier)
        .Send(
            [this, alive, avatarIdentifier, onSuccess](const GSResponse&) {
                if (!alive.Alive()) return;
                _avatarIdentifier = avatarIdentifier;
                if (onSuccess) onSuccess();
                // Fired last: listeners and the caller's onSuccess both find the new identifier in
                // place. A refused change fires nothing.
                AvatarIdentifierChangedEvent.Fire();
            },
            [onError](const GSResponse& reply) {
                if (onError) onError(GameSparksException("ChangeAvatarIdentifier", reply));
            });
}

void GameSparksAuthentication::SendSignIn(GSData request, const std::string& action, Success onSuccess,
                                          Failure onError) {
    // Already signed in as this object's player: success is reported at once, within this call,
    // and the prepared request is dropped. Callers must be ready for onSuccess to run before
    // Authenticate returns.
    if (IsAuthenticated()) {
        if (onSuccess) onSuccess(true);
        return;
    }
    request.Set("scriptData", ExtraAuthenticationData());
    LifeWatch alive = _life.Watch();
    _instance->Send(
        std::move(request),
        [this, alive, onSuccess, onError](const GSResponse& reply) {
            // If the object was dropped in the meantime, neither callback runs for a good reply.
            // An error reply below is still reported, since it needs only the captured action and
            // onError.
            if (alive.Alive()) HandleAuthenticationResponse(reply, onSuccess, onError);
        },
        [action, onError](const GSResponse& reply) {
            if (onError) onError(GameSparksException(action, reply));
        });
}

GameSparksUsernameAuthentication::GameSparksUsernameAuthentication(KorvGameSparksInstance& instance,
                                                                   Settings* settings, std::string userName,
                                                                   std::string password)
    : GameSparksAuthentication(&instance, settings, ""), _userName(std::move(userName)), _password(std::move(password)) {}

void GameSparksUsernameAuthentication::Authenticate(Success onSuccess, Failure onError) {
    GSData request = _instance->StandardRequest("AuthenticationRequest");
    request.Set("userName", _userName);
    request.Set("password", _password);
    SendSignIn(std::move(request), "AuthenticateUserName", std::move(onSuccess), std::move(onError));
}

// Sends directly instead of through SendSignIn, so the already-signed-in shortcut does not apply
// and each call reaches the backend. A good reply signs this object in just as Authenticate does.
void GameSparksUsernameAuthentication::Register(const std::string& displayName, Success onSuccess, Failure onError) {
    GSData request = _instance->StandardRequest("RegistrationRequest");
    request.Set("displayName", displayName);
    request.Set("userName", _userName);
    request.Set("password", _password);
    LifeWatch alive = _life.Watch();
    _instance->Send(
        std::move(request),
        [this, alive, onSuccess, onError](const GSResponse& reply) {
            if (alive.Alive()) HandleRegistrationResponse(reply, onSuccess, onError);
        },
        [onError](const GSResponse& reply) {
            if (onError) onError(GameSparksException("RegisterUserName", reply));
        });
}

// Both limits are included: 3 and 25 pass, 2 and 26 do not. size() counts bytes, so a letter that
// takes two bytes in UTF-8 counts as two.
bool GameSparksUsernameAuthentication::IsValidUsername(const std::string& text) {
    const auto length = static_cast<int>(text.size());
    return length >= MinUserNameLength && length <= MaxUserNameLength;
}

// Only a lower limit, again in bytes: 5 passes, 4 fails. It suits the typed text, as the stored
// credential is a hashed form.
bool GameSparksUsernameAuthentication::IsValidPassword(const std::string& text) {
    return static_cast<int>(text.size()) >= MinPasswordLength;
}

GameSparksGooglePlayAuthentication::GameSparksGooglePlayAuthentication(KorvGameSparksInstance& instance,
                                                                       Settings* settings, std::string displayName,
                                                                       std::string serverAuthCode)
    : GameSparksAuthentication(&instance, settings, std::move(displayName)), _serverAuthCode(std::move(serverAuthCode)) {}

void GameSparksGooglePlayAuthentication::Authenticate(Success onSuccess, Failure onError) {
    GSData request = _instance->StandardRequest("GooglePlayConnectRequest");
    request.Set("code", _serverAuthCode);
    request.Set("redirectUri", "");
    request.Set("displayName", _displayName);
    // Asks the backend to treat this as an account of its own, not to attach it to the player
    // signed in at the moment. The Game Center request does the same.
    request.Set("doNotLinkToCurrentPlayer", true);
    SendSignIn(std::move(request), "AuthenticateGooglePlay", std::move(onSuccess), std::move(onError));
}

GameSparksGameCenterAuthentication::GameSparksGameCenterAuthentication(
    KorvGameSparksInstance& instance, Settings* settings, std::string displayName, std::string gameCenterId,
    std::string publicKeyUrl, std::string signature, std::string salt, std::int64_t timestamp)
    : GameSparksAuthentication(&instance, settings, std::move(displayName)),
      _gameCenterId(std::move(gameCenterId)),
      _publicKeyUrl(std::move(publicKeyUrl)),
      _signature(std::move(signature)),
      _salt(std::move(salt)),
      _timestamp(timestamp) {}

// The key URL, signature, salt and timestamp come from one verification and only make sense
// together, so they are passed on exactly as the constructor received them.
void GameSparksGameCenterAuthentication::Authenticate(Success onSuccess, Failure onError) {
    GSData request = _instance->StandardRequest("GameCenterConnectRequest");
    request.Set("externalPlayerId", _gameCenterId);
    request.Set("displayName", _displayName);
    request.Set("publicKeyUrl", _publicKeyUrl);
    request.Set("signature", _signature);
    request.Set("salt", _salt);
    request.Set("timestamp", _timestamp);
    request.Set("doNotLinkToCurrentPlayer", true);
    request.Set("syncDisplayName", true);
    SendSignIn(std::move(request), "AuthenticateGameCenter", std::move(onSuccess), std::move(onError));
}

}  // namespace Korv
