#pragma once
// Tells the backend when the player switches notifications on or off, while
// signed in; a change made signed out is compared later with the last value
// told, and a toggle that fails is not repeated.
#include "core/Event.h"

namespace Korv {

class GameSparksAuthenticator;
class KorvGameSparksInstance;
class Settings;

class GameSparksPushNotifications {
public:
    GameSparksPushNotifications(KorvGameSparksInstance& instance, GameSparksAuthenticator& authenticator,
                                Settings* settings);
    ~GameSparksPushNotifications();
    void OnSettingsChanged();

private:
    KorvGameSparksInstance& _instance;
    GameSparksAuthenticator& _authenticator;
    Settings* _settings;
    bool _notificationsEnabled = false;
    EventToken _token = 0;
};

}  // namespace Korv
