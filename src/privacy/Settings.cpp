/*
 * Loads the player's settings from storage, changes them at run time and writes them back through
 * one shared field table. Each toggle ignores a value already set; a real change updates the
 * field, raises the changed event and reports to analytics. The language follows the same path but
 * also has to exist in Localization, whose current culture is switched along with the field.
 */
#include "privacy/Settings.h"

#include "analytics/Analytics.h"
#include "core/Log.h"
#include "core/storage/StoredFields.h"

namespace Korv {

using Translation::Localization;

// In the order the keys are written.
const StoredFields<Settings>& Settings::Fields() {
    // Built once, on the first call, and used by both Read and Write, so a setting's key and
    // default are stated in one place.
    static const StoredFields<Settings> fields{
        Stored(MusicEnabledKey, &Settings::_musicEnabled, true),
        Stored(SoundEffectsEnabledKey, &Settings::_soundEffectsEnabled, true),
        Stored(NotificationsEnabledKey, &Settings::_notificationsEnabled, true),
        Stored(CultureIdentifierKey, &Settings::_cultureIdentifier, &Settings::DefaultLanguage),
        Stored(SocialAuthenticationAllowedKey, &Settings::_socialAuthenticationAllowed, false),
    };
    return fields;
}

Settings::Settings(StorageDictionary storage) : _storage(std::move(storage)) {
    Fields().Read(*this, _storage);
    // Works on a copy, so falling back to the default does not by itself touch the stored field.
    std::string identifier = _cultureIdentifier;
    if (!Localization::ContainsCulture(identifier)) {
        const std::string defaultLanguage = DefaultLanguage();
        Log::Error("Deserialized invalid CultureIdentifier: " + identifier + ". The identifier '" + defaultLanguage +
                   "' will be used instead.");
        identifier = defaultLanguage;
    }
    // The field changes only when the culture really does, so an invalid
    // stored identifier stays (and is written back) while the default is
    // already current: a language that returns in an update is chosen again.
    SwitchLanguage(identifier, false);
}

// Empty when the system has no default culture.
std::string Settings::DefaultLanguage() {
    const auto culture = Localization::GetSystemDefaultCulture();
    return culture ? culture->Identifier() : std::string();
}

// An identifier that matches no available culture changes nothing and raises no event.
void Settings::SwitchLanguage(const std::string& cultureIdentifier, bool logAnalytics) {
    for (const auto& culture : Localization::AvailableCultures()) {
        if (culture->Identifier() == cultureIdentifier) {
            SwitchLanguage(culture, logAnalytics);
            return;
        }
    }
}

void Settings::SwitchLanguage(const Localization::CulturePtr& newCulture, bool logAnalytics) {
    if (!newCulture || newCulture == Localization::CurrentCulture() || !Localization::ContainsCulture(newCulture))
        return;
    // The culture and the field are both set before the event, so subscribers already see the new
    // language.
    Localization::SetCurrentCulture(newCulture);
    _cultureIdentifier = newCulture->Identifier();
    FireSettingChangedEvent();
    if (logAnalytics) Analytics::SettingsLanguageChanged(_cultureIdentifier);
}

void Settings::ToggleMusic(bool on) {
    if (_musicEnabled == on) return;
    _musicEnabled = on;
    FireSettingChangedEvent();
    Analytics::SettingsMusicChanged(on);
}

void Settings::ToggleSoundEffects(bool on) {
    if (_soundEffectsEnabled == on) return;
    _soundEffectsEnabled = on;
    FireSettingChangedEvent();
    Analytics::SettingsSFXChanged(on);
}

// If a subscriber answers a switch to true by calling this with false, the inner call reports
// false, and the outer one then reports false too.
void Settings::ToggleNotifications(bool on) {
    if (_notificationsEnabled == on) return;
    _notificationsEnabled = on;
    FireSettingChangedEvent();
    // What the subscribers left, which is what the device now does.
    Analytics::SettingsNotificationsChanged(_notificationsEnabled);
}

void Settings::ToggleSocialAuthenticationAllowed(bool on) {
    if (_socialAuthenticationAllowed == on) return;
    _socialAuthenticationAllowed = on;
    Analytics::SocialAuthenticationChanged(on);
    FireSettingChangedEvent();
}

// Writes the current fields into the dictionary kept since loading, then returns it.
StorageDictionary Settings::Serialize() const {
    Fields().Write(*this, _storage);
    return _storage;
}

}  // namespace Korv
