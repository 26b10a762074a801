#pragma once
// The player's settings, stored in the device save (the device root's
// "Settings" entry): music, sound effects and the language. Building it sets
// the first current culture, before any text is shown.
#include <string>

#include "content/localization/Localization.h"
#include "core/Event.h"
#include "core/storage/StorageDictionary.h"
#include "ui/audio/IAudioSettings.h"

namespace Korv {

class Settings : public IAudioSettings, public IStorable {
public:
    static constexpr const char* MusicEnabledKey = "MusicEnabled";
    static constexpr const char* SoundEffectsEnabledKey = "SoundEffectsEnabled";
    static constexpr const char* CultureIdentifierKey = "CultureIdentifier";

    // Reads the keys with their defaults; an identifier no available culture
    // has logs an error and the device's default culture is used.
    explicit Settings(StorageDictionary storage);

    // The available culture with that identifier; an unknown one does nothing.
    void SwitchLanguage(const std::string& cultureIdentifier, bool logAnalytics);
    // Nothing when the culture is current already or not available.
    void SwitchLanguage(const Translation::Localization::CulturePtr& newCulture, bool logAnalytics);

    const std::string& CultureIdentifier() const { return _cultureIdentifier; }
    bool MusicEnabled() const override { return _musicEnabled; }
    bool SoundEffectsEnabled() const override { return _soundEffectsEnabled; }
    void SetMusicEnabled(bool enabled);
    void SetSoundEffectsEnabled(bool enabled);

    // Raised by every setting change.
    Event<>& SettingChangedEvent() override { return _settingChangedEvent; }
    void FireSettingChangedEvent() { _settingChangedEvent.Fire(); }

    StorageDictionary Serialize() const override;

private:
    StorageDictionary _storage;
    Event<> _settingChangedEvent;
    bool _musicEnabled = true;
    bool _soundEffectsEnabled = true;
    std::string _cultureIdentifier;
};

}  // namespace Korv
