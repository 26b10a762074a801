/*
 * Decides which kind of sign-in applies and drives the authenticator to it. Derive turns the
 * settings and the stored flag into _type, and AutoAuthenticate reads _type to pick the sign-in
 * call. ToggleSocialAuthenticationAllowed sets _type ahead of the setting, tries the sign-in, and
 * writes the setting only when the outcome is known. Failures pass through OnAutoError, which may
 * switch social sign-in off, before the caller hears of them.
 */
#include "backend/GameSparksAuthenticationController.h"

#include "analytics/Analytics.h"
#include "backend/GameCenterService.h"
#include "backend/GameSparksUtils.h"
#include "backend/GooglePlayGamesService.h"
#include "core/Log.h"
#include "privacy/Settings.h"

namespace Korv {

GameSparksAuthenticationController::GameSparksAuthenticationController(StorageDictionary storage, Settings* settings,
                                                                       GameSparksAuthenticator& authenticator,
                                                                       GooglePlayGamesService* googlePlayGamesService,
                                                                       GameCenterService* gameCenterService)
    : _storage(std::move(storage)),
      _settings(settings),
      _authenticator(authenticator),
      _googlePlayGamesService(googlePlayGamesService),
      _gameCenterService(gameCenterService) {
    // Read before Derive runs, since the flag decides between the games service and the user-name
    // account.
    _googlePlayGamesEnabled = _storage.Get(GooglePlayGamesEnabledKey, GooglePlayGamesEnabledDefault);
    Subscribe();
    Derive();
}

// The settings event holds a lambda with this object's pointer, so it has to be removed before the
// object goes.
GameSparksAuthenticationController::~GameSparksAuthenticationController() { Unsubscribe(); }

void GameSparksAuthenticationController::Subscribe() {
    if (_settings) _settingsToken = _settings->SettingChangedEvent().Add([this] { Derive(); });
}

// Zero stands for no subscription, which makes a second call harmless and lets OnAutoError pair
// this with Subscribe.
void GameSparksAuthenticationController::Unsubscribe() {
    if (_settings && _settingsToken) _settings->SettingChangedEvent().Remove(_settingsToken);
    _settingsToken = 0;
}

// Without settings the answer is no, so _type then derives to None.
bool GameSparksAuthenticationController::AuthenticationAllowed() const {
    return _settings && _settings->SocialAuthenticationAllowed();
}

bool GameSparksAuthenticationController::HasConnectionFailure() const {
    return AuthenticationAllowed() && !_authenticator.CurrentAuthentication().IsAuthenticated();
}

AuthenticationType GameSparksAuthenticationController::SocialAuthenticationType() const {
    return _googlePlayGamesEnabled ? AuthenticationType::GooglePlayGames : AuthenticationType::Username;
}

// The setting outranks the flag: not allowed gives None even with the flag true. Allowed gives
// GooglePlayGames with the flag true and Username with it false.
void GameSparksAuthenticationController::Derive() {
    _type = AuthenticationAllowed() ? SocialAuthenticationType() : AuthenticationType::None;
}

bool GameSparksAuthenticationController::AutoAuthenticated() const {
    switch (_type) {
        case AuthenticationType::None:
            // The signed-out object always answers false to IsAuthenticated, so being in the
            // wanted state is judged here by the object's class.
            return dynamic_cast<const GameSparksNoAuthentication*>(&_authenticator.CurrentAuthentication()) != nullptr;
        case AuthenticationType::Username:
            return _authenticator.IsAuthenticatedWith<GameSparksUsernameAuthentication>();
        case AuthenticationType::GooglePlayGames:
            return _authenticator.IsAuthenticatedWith<GameSparksGooglePlayAuthentication>();
        case AuthenticationType::GameCenter:
            return _authenticator.IsAuthenticatedWith<GameSparksGameCenterAuthentication>();
    }
    return false;
}

// Only InvalidUserDetails changes anything. A connection problem or a failing games service leaves
// the setting and _type alone, so a later attempt tries the same kind again.
void GameSparksAuthenticationController::OnAutoError(GSError error) {
    if (error != GSError::InvalidUserDetails) return;
    // The stored account no longer signs in: social sign-in goes off,
    // without this controller hearing its own change.
    Unsubscribe();
    if (_settings) _settings->ToggleSocialAuthenticationAllowed(false);
    Subscribe();
    // Set by hand because Derive was unsubscribed while the setting changed.
    _type = AuthenticationType::None;
}

// Does nothing on the network if the wanted state is already reached, and then calls onSuccess
// before returning. Otherwise the result comes through one of the two callbacks.
void GameSparksAuthenticationController::AutoAuthenticate(SuccessHandler onSuccess, std::function<void()> onError) {
    if (AutoAuthenticated()) {
        if (onSuccess) onSuccess(_authenticator.Current());
        return;
    }
    // OnAutoError goes first, so the caller's onError sees the setting and _type already settled.
    auto fail = [this, onError](GSError error) {
        OnAutoError(error);
        if (onError) onError();
    };
    // For errors that come from the authenticator: logs the exception, then reduces it to its
    // code. Failures of the games services carry only a text and go to fail directly as Other.
    auto failWith = [fail](const GameSparksException& exception) {
        GameSparksUtils::LogGameSparksError(&exception);
        fail(exception.Error());
    };
    switch (_type) {
        case AuthenticationType::None:
            _authenticator.Logout(onSuccess, failWith);
            return;
        case AuthenticationType::Username: {
            std::string userName, password;
            // Loaded anew on each attempt, so the sign-in uses the account stored at that moment.
            GameSparksUtils::LoadAccountFromStorage(userName, password);
            _authenticator.AuthenticateUserName(userName, password, onSuccess, failWith);
            return;
        }
        case AuthenticationType::GooglePlayGames: {
            if (!_googlePlayGamesService) return fail(GSError::Other);
            auto& games = _googlePlayGamesService->Instance();
            // Two steps in a row: the display name is asked for only once the auth code has
            // arrived, and the sign-in starts when both are there. A failure of either step ends
            // the attempt with Other.
            games.GetServerAuthCode(
                [this, &games, onSuccess, failWith, fail](const std::string& authCode) {
                    games.GetDisplayName(
                        [this, authCode, onSuccess, failWith](const std::string& displayName) {
                            _authenticator.AuthenticateGooglePlayGames(displayName, authCode, onSuccess, failWith);
                        },
                        [fail](const std::string&) { fail(GSError::Other); });
                },
                [fail](const std::string&) { fail(GSError::Other); });
            return;
        }
        case AuthenticationType::GameCenter: {
            if (!_gameCenterService) return fail(GSError::Other);
            _gameCenterService->GetSignatureVerification(
                [this, onSuccess, failWith](const std::string& publicKeyUrl, const std::string& signature,
                                            const std::string& salt, std::uint64_t timestamp) {
                    _authenticator.AuthenticateGameCenter(_gameCenterService->GetDisplayName(),
                                                          _gameCenterService->GetPlayerId(), publicKeyUrl, signature,
                                                          salt, static_cast<std::int64_t>(timestamp), onSuccess,
                                                          failWith);
                },
                [fail](const std::string&) { fail(GSError::Other); });
            return;
        }
    }
    // Each case above returns, so this is reached only with a value outside the enum.
    Log::Error("Invalid AuthenticationType: " + std::to_string(static_cast<int>(_type)));
    if (onError) onError();
}

// Turning on with the flag false makes _type Username, signs in with the stored account and then
// saves the setting as true. Turning off makes _type None, which logs out and then saves false.
void GameSparksAuthenticationController::ToggleSocialAuthenticationAllowed(bool on, std::function<void()> onSuccess,
                                                                           std::function<void()> onError) {
    // AutoAuthenticate chooses by _type, so the wanted type must be in place before the call
    // although the setting still holds its old value.
    _type = on ? SocialAuthenticationType() : AuthenticationType::None;
    AutoAuthenticate(
        [this, on, onSuccess](const GameSparksAuthenticator::Authentication& authentication) {
            if (_settings) _settings->ToggleSocialAuthenticationAllowed(on);
            // Brings _type back in line with the saved setting, whether or not saving it triggered
            // the subscription. The analytics call and the event below use this result.
            Derive();
            if (authentication)
                Analytics::GameSparksLogin(_type, authentication->PlayerId(), authentication->UserId());
            if (onSuccess) onSuccess();
            SocialAuthenticationToggledEvent.Fire(_type);
        },
        [this, onError] {
            // A failed attempt in either direction ends with social sign-in off, whatever the
            // error was.
            if (_settings) _settings->ToggleSocialAuthenticationAllowed(false);
            Derive();
            if (onError) onError();
        });
}

// Writes the flag back into the stored dictionary and returns that, so other keys it was loaded
// with are kept.
StorageDictionary GameSparksAuthenticationController::Serialize() {
    _storage.Set(GooglePlayGamesEnabledKey, _googlePlayGamesEnabled);
    return _storage;
}

}  // namespace Korv
