#pragma once
// The per-scene front end of the playback engine that features call: plays
// named sound effects only while the player's settings allow them, scales
// their volume, follows the music setting, and sets or briefly changes the
// music volume. Muting silences both until it is undone, and unmuting brings
// back the volumes from before the mute (with the changes asked for while
// muted).
#include "core/Event.h"
#include "core/services/SingletonComponent.h"
#include "engine/WeakRef.h"
#include "ui/audio/AudioPlaybackEngine.h"
#include "ui/audio/Clip.h"
#include "ui/audio/IAudioSettings.h"

namespace Korv {

class AudioManager : public SingletonComponent<AudioManager> {
public:
    // Takes the playback engine's instance and the settings, follows setting
    // changes and applies the music setting.
    void Initialize(IAudioSettings* settings);
    void Deinitialize();

    void OnSettingsChanged();
    void ToggleMusic();
    void PlayClip(Korv::Clip clip, bool playOneAtATime = false, float volumeScale = 1.0f, float delay = 0.0f);
    void SetMusicVolume(float volume);
    // A brief change (a jingle's dip); ignored while muted, where its return
    // would bring the music back.
    void SetMusicVolume(float volume, float duration);
    void SetSoundEffectsVolume(float volume);
    void Mute(bool enabled);
    float GetClipLength(Korv::Clip clip) const;

    bool IsMuted() const { return _muted; }
    float SoundEffectsVolume() const { return _soundEffectsVolume; }

protected:
    void OnDestroy() override;

private:
    WeakRef<AudioPlaybackEngine> _audioPlaybackEngine;
    IAudioSettings* _settings = nullptr;
    Subscription _settingsSubscription;
    float _soundEffectsVolume = 1.0f;
    bool _muted = false;
    // What unmuting restores.
    float _unmutedMusicVolume = 1.0f;
    float _unmutedSoundEffectsVolume = 1.0f;
};

}  // namespace Korv
