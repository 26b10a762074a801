/*
 * Watches the settings and sends a "PushNotificationsToggle" event when the notification choice
 * differs from the one on record. The constructor records the starting value and subscribes,
 * OnSettingsChanged compares and sends, and the destructor unsubscribes.
 */
#include "backend/GameSparksPushNotifications.h"

#include "backend/FirebaseManager.h"
#include "backend/GameSparksAuthenticator.h"
#include "backend/GameSparksRequests.h"
#include "privacy/Settings.h"

namespace Korv {


GameSparksPushNotifications::GameSparksPushNotifications(KorvGameSparksInstance& instance,
                                                         GameSparksAuthenticator& authenticator, Settings* settings)
    : _instance(instance), _authenticator(authenticator), _settings(settings) {
    // Without settings nothing is subscribed, the token stays 0 and the other methods do nothing.
    if (!_settings) return;
    _notificationsEnabled = _settings->NotificationsEnabled();
    _token = _settings->SettingChangedEvent().Add([this] { OnSettingsChanged(); });
}

GameSparksPushNotifications::~GameSparksPushNotifications() {
    // The settings outlive the backend connection in play; the subscription
    // goes with this object so no late change reaches it.
    if (_settings && _token) _settings->SettingChangedEvent().Remove(_token);
}

void GameSparksPushNotifications::OnSettingsChanged() {
    // Returning before the record is touched matters: with notifications on at the start and
    // switched off while signed out, the record stays on, so the next settings change after
    // sign-in sends "false".
    if (!_settings || !_authenticator.CurrentAuthentication().IsAuthenticated()) return;
    const bool enabled = _settings->NotificationsEnabled();
    if (enabled == _notificationsEnabled) return;
    _notificationsEnabled = enabled;
    GameSparksLogEventRequest toggle(_instance, "PushNotificationsToggle");
    toggle.SetEventAttribute("PushId", FirebaseManager::MessageToken());
    toggle.SetEventAttribute("Enabled", enabled ? "true" : "false");
    toggle.Send(nullptr, nullptr);
}

}  // namespace Korv
