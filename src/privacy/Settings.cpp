#include "privacy/Settings.h"

#include "analytics/Analytics.h"
#include "core/Log.h"

namespace Korv {

using Translation::Localization;

Settings::Settings(StorageDictionary storage) : _storage(std::move(storage)) {
    _musicEnabled = _storage.Get<bool>(MusicEnabledKey, true);
    _soundEffectsEnabled = _storage.Get<bool>(SoundEffectsEnabledKey, true);
    const std::string defaultLanguage = Localization::GetSystemDefaultCulture()->Identifier();
    _cultureIdentifier = _storage.Get<std::string>(CultureIdentifierKey, defaultLanguage);
    std::string identifier = _cultureIdentifier;
    if (!Localization::ContainsCulture(identifier)) {
        Log::Error("Deserialized invalid CultureIdentifier: " + identifier + ". The identifier '" + defaultLanguage +
                   "' will be used instead.");
        identifier = defaultLanguage;
    }
    _cultureIdentifier = identifier;
    SwitchLanguage(identifier, false);
}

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
    Localization::SetCurrentCulture(newCulture);
    _cultureIdentifier = newCulture->Identifier();
    _storage.Set(CultureIdentifierKey, _cultureIdentifier);
    FireSettingChangedEvent();
    if (logAnalytics) Analytics::SettingsLanguageChanged(_cultureIdentifier);
}

void Settings::SetMusicEnabled(bool enabled) {
    if (_musicEnabled == enabled) return;
    _musicEnabled = enabled;
    FireSettingChangedEvent();
}

void Settings::SetSoundEffectsEnabled(bool enabled) {
    if (_soundEffectsEnabled == enabled) return;
    _soundEffectsEnabled = enabled;
    FireSettingChangedEvent();
}

StorageDictionary Settings::Serialize() const {
    _storage.Set(MusicEnabledKey, _musicEnabled);
    _storage.Set(SoundEffectsEnabledKey, _soundEffectsEnabled);
    _storage.Set(CultureIdentifierKey, _cultureIdentifier);
    return _storage;
}

}  // namespace Korv
