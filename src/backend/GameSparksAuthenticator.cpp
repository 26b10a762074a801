/*
 * Replaces the held authentication object only after the new one reports success. Every sign-in
 * goes through AuthenticateWith, which first logs a signed-in account out on the backend and then
 * hands over to Login. Login installs the object and fires AuthenticationChangedEvent before the
 * caller's handler runs. Logging out takes the same path with a GameSparksNoAuthentication object,
 * so _current always has something to ask. The reply handlers hold a raw this, so the
 * authenticator has to outlive the requests it has started.
 */
#include "backend/GameSparksAuthenticator.h"

#include "backend/FirebaseManager.h"
#include "backend/GameSparksRequests.h"
#include "core/Log.h"

namespace Korv {

GameSparksAuthenticator::GameSparksAuthenticator(KorvGameSparksInstance* instance, Settings* settings)
    : _instance(instance), _settings(settings), _current(std::make_shared<GameSparksNoAuthentication>(settings)) {}

// The handler captures the shared pointer, which keeps the authentication alive until its reply
// arrives even if the caller has dropped it.
void GameSparksAuthenticator::Login(Authentication authentication, SuccessHandler onSuccess, Failure onError) {
    authentication->Authenticate(
        [this, authentication, onSuccess](bool) {
            // Kept before the overwrite, because listeners need the old object beside the new one.
            Authentication previous = _current;
            _current = authentication;
            // The player's id and name only: the session token never leaves the client.
            if (_current->IsAuthenticated())
                Log::Info("[GameSparksAuthenticator] Signed in as " + _current->DisplayName() + " (player " +
                          _current->PlayerId() + ")");
            // Listeners run before onSuccess, so the caller's handler finds them already told
            // about the new account.
            AuthenticationChangedEvent.Fire(_current, previous);
            if (onSuccess) onSuccess(_current);
        },
        [this, onError](const GameSparksException& error) {
            // A failed sign-in leaves _current as it was and passes it twice. Equal arguments
            // therefore tell a listener that no switch took place.
            AuthenticationChangedEvent.Fire(_current, _current);
            if (onError) onError(error);
        });
}

void GameSparksAuthenticator::AuthenticateWith(Authentication authentication, SuccessHandler onSuccess,
                                               Failure onError) {
    // With nobody signed in there is no session to end, so the log-out request is skipped.
    if (!_current->IsAuthenticated()) {
        Login(std::move(authentication), std::move(onSuccess), std::move(onError));
        return;
    }
    // The handlers are copied here, not moved, because onError serves both the log-out and the
    // sign-in after it. If the log-out fails, Login never runs and _current stays.
    LogoutInternal([this, authentication, onSuccess, onError] { Login(authentication, onSuccess, onError); }, onError);
}

// Ends the session on the backend only; _current is left for Login to replace.
void GameSparksAuthenticator::LogoutInternal(std::function<void()> onSuccess, Failure onError) {
    const std::string token = FirebaseManager::MessageToken();
    // Without a message token or an instance no request is sent, and onSuccess runs at once,
    // before this call returns.
    if (token.empty() || !_instance) {
        if (onSuccess) onSuccess();
        return;
    }
    RequestLogout(*_instance, token)
        .Send([onSuccess](const GSResponse&) { if (onSuccess) onSuccess(); },
              [onError](const GSResponse& reply) {
                  if (onError) onError(GameSparksException("LogoutInternal", reply));
              });
}

void GameSparksAuthenticator::Logout(SuccessHandler onSuccess, Failure onError) {
    LogoutInternal(
        [this, onSuccess, onError] {
            AuthenticateWith(
                std::make_shared<GameSparksNoAuthentication>(_settings),
                [this, onSuccess](const Authentication&) {
                    // Reset waits until Login has installed the signed-out object and told the
                    // listeners.
                    if (_instance) _instance->Reset();
                    if (onSuccess) onSuccess(nullptr);
                },
                onError);
        },
        onError);
}

// The username, Google Play and Game Center variants differ only in the object they build. Each
// dereferences _instance, so these calls need one, while LogoutInternal also works without.
void GameSparksAuthenticator::AuthenticateUserName(const std::string& userName, const std::string& password,
                                                   SuccessHandler onSuccess, Failure onError) {
    AuthenticateWith(std::make_shared<GameSparksUsernameAuthentication>(*_instance, _settings, userName, password),
                     std::move(onSuccess), std::move(onError));
}

void GameSparksAuthenticator::AuthenticateGooglePlayGames(const std::string& displayName, const std::string& authCode,
                                                          SuccessHandler onSuccess, Failure onError) {
    AuthenticateWith(std::make_shared<GameSparksGooglePlayAuthentication>(*_instance, _settings, displayName, authCode),
                     std::move(onSuccess), std::move(onError));
}

void GameSparksAuthenticator::AuthenticateGameCenter(const std::string& displayName, const std::string& gameCenterId,
                                                     const std::string& publicKeyUrl, const std::string& signature,
                                                     const std::string& salt, std::int64_t timestamp,
                                                     SuccessHandler onSuccess, Failure onError) {
    AuthenticateWith(std::make_shared<GameSparksGameCenterAuthentication>(*_instance, _settings, displayName,
                                                                          gameCenterId, publicKeyUrl, signature, salt,
                                                                          timestamp),
                     std::move(onSuccess), std::move(onError));
}

void GameSparksAuthenticator::RegisterUserName(const std::string& displayName, const std::string& userName,
                                               const std::string& password, SuccessHandler onSuccess, Failure onError) {
    // One object both registers and signs in, so the sign-in uses the credentials just registered.
    // An account already signed in stays current until the registration has succeeded; if that
    // fails, onError runs and nothing is switched.
    auto authentication = std::make_shared<GameSparksUsernameAuthentication>(*_instance, _settings, userName, password);
    authentication->Register(
        displayName,
        [this, authentication, onSuccess, onError](bool) { AuthenticateWith(authentication, onSuccess, onError); },
        onError);
}

void GameSparksAuthenticator::SetDisplayName(const std::string& displayName, std::function<void()> success,
                                             Failure error) {
    // Signed out, the error handler runs before this call returns and no change is attempted. A
    // successful change does not fire AuthenticationChangedEvent from here, as _current remains
    // the same object.
    if (!_current->IsAuthenticated()) {
        if (error) error(GameSparksException("Setting display name", GSError::NotAuthenticated));
        return;
    }
    _current->ChangeDisplayName(displayName, std::move(success), std::move(error));
}

void GameSparksAuthenticator::SetAvatarIdentifier(const std::string& avatarIdentifier, std::function<void()> onSuccess,
                                                  Failure onError) {
    if (!_current->IsAuthenticated()) {
        if (onError) onError(GameSparksException("SetAvatarIdentifier", GSError::NotAuthenticated));
        return;
    }
    _current->ChangeAvatarIdentifier(avatarIdentifier, std::move(onSuccess), std::move(onError));
}

}  // namespace Korv
