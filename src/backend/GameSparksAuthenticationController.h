#pragma once
// Which sign-in the game should have, from the player's social sign-in
// setting and the stored games-service flag, and the automatic sign-in that
// brings the authenticator there. On this desktop build the flag defaults to
// false: there is no games service, so social sign-in is the user-name
// account (a stored true is still honoured).
#include <functional>

#include "backend/GameSparksAuthenticator.h"
#include "backend/types/AuthenticationType.h"
#include "core/Event.h"
#include "core/storage/StorageDictionary.h"

namespace Korv {

class GameCenterService;
class GooglePlayGamesService;
class Settings;

class GameSparksAuthenticationController {
public:
    static constexpr const char* GooglePlayGamesEnabledKey = "GooglePlayGamesEnabled";
    static constexpr bool GooglePlayGamesEnabledDefault = false;
    using SuccessHandler = GameSparksAuthenticator::SuccessHandler;

    GameSparksAuthenticationController(StorageDictionary storage, Settings* settings,
                                       GameSparksAuthenticator& authenticator,
                                       GooglePlayGamesService* googlePlayGamesService,
                                       GameCenterService* gameCenterService);
    ~GameSparksAuthenticationController();

    bool AuthenticationAllowed() const;
    bool HasConnectionFailure() const;
    AuthenticationType SocialAuthenticationType() const;
    AuthenticationType CurrentType() const { return _type; }

    // Either callback may be none.
    void AutoAuthenticate(SuccessHandler onSuccess, std::function<void()> onError);
    void ToggleSocialAuthenticationAllowed(bool on, std::function<void()> onSuccess, std::function<void()> onError);

    Event<AuthenticationType> SocialAuthenticationToggledEvent;
    StorageDictionary Serialize();

private:
    void Derive();
    bool AutoAuthenticated() const;
    void OnAutoError(GSError error);
    void Subscribe();
    void Unsubscribe();

    StorageDictionary _storage;
    Settings* _settings;
    GameSparksAuthenticator& _authenticator;
    GooglePlayGamesService* _googlePlayGamesService;
    GameCenterService* _gameCenterService;
    AuthenticationType _type = AuthenticationType::None;
    bool _googlePlayGamesEnabled = GooglePlayGamesEnabledDefault;
    EventToken _settingsToken = 0;
};

}  // namespace Korv
