#pragma once
// The player's device-level preferences: music, sound effects, local
// notifications, whether social sign-in is allowed, and the language. Kept
// in the device save (the device root's "Settings" entry), so they survive
// session restarts; a change lives in memory until the next device save.
// Building it sets the first current culture, before any text is shown.
#include <string>

#include "content/localization/Localization.h"
#include "core/Event.h"
#include "core/storage/StorageDictionary.h"
#include "core/storage/StoredFields.h"
#include "ui/audio/IAudioSettings.h"

namespace Korv {

class Settings : public IAudioSettings, public IStorable {
public:
    using SettingChangedEventHandler = Event<>;

    static constexpr const char* MusicEnabledKey = "MusicEnabled";
    static constexpr const char* SoundEffectsEnabledKey = "SoundEffectsEnabled";
    static constexpr const char* NotificationsEnabledKey = "NotificationsEnabled";
    static constexpr const char* CultureIdentifierKey = "CultureIdentifier";
    static constexpr const char* SocialAuthenticationAllowedKey = "SocialAuthenticationAllowed";

    // Reads the keys with their defaults and applies the language. A stored
    // identifier no available culture has logs an error and the device's
    // default culture is shown; the stored identifier itself is kept.
    explicit Settings(StorageDictionary storage);

    // The available culture that best matches the device's languages.
    static std::string DefaultLanguage();

    // The available culture with that identifier; an unknown one does nothing.
    void SwitchLanguage(const std::string& cultureIdentifier, bool logAnalytics);
    // Nothing when the culture is current already or not available.
    void SwitchLanguage(const Translation::Localization::CulturePtr& newCulture, bool logAnalytics);

    // Each sets the value (they do not invert); setting the current value
    // does nothing.
    void ToggleMusic(bool on);
    void ToggleSoundEffects(bool on);
    void ToggleNotifications(bool on);
    void ToggleSocialAuthenticationAllowed(bool on);

    bool MusicEnabled() const override { return _musicEnabled; }
    bool SoundEffectsEnabled() const override { return _soundEffectsEnabled; }
    bool NotificationsEnabled() const { return _notificationsEnabled; }
    bool SocialAuthenticationAllowed() const { return _socialAuthenticationAllowed; }
    const std::string& CultureIdentifier() const { return _cultureIdentifier; }

    // Raised by every change; subscribers re-read what they follow.
    SettingChangedEventHandler& SettingChangedEvent() override { return _settingChangedEvent; }

    // Writes "MusicEnabled", "SoundEffectsEnabled", "NotificationsEnabled",
    // "CultureIdentifier", "SocialAuthenticationAllowed", in this order.
    StorageDictionary Serialize() const override;

private:
    static const StoredFields<Settings>& Fields();
    void FireSettingChangedEvent() { _settingChangedEvent.Fire(); }

    StorageDictionary _storage;
    SettingChangedEventHandler _settingChangedEvent;
    bool _musicEnabled = true;
    bool _soundEffectsEnabled = true;
    bool _notificationsEnabled = true;
    bool _socialAuthenticationAllowed = false;
    std::string _cultureIdentifier;
};

}  // namespace Korv
