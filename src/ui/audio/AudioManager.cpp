/*
 * Passes requests from features on to the shared playback engine, after checking the settings and
 * the mute state. The engine is held weakly and looked up on each call, so once it is gone
 * requests quietly do nothing. Music volume lives in the engine, while the effects volume is kept
 * here and multiplied into each clip as it starts. Playing needs a prior Initialize with settings;
 * volumes and muting work without them.
 */
#include "ui/audio/AudioManager.h"

namespace Korv {

void AudioManager::Initialize(IAudioSettings* settings) {
    // Drops an earlier subscription first, so a repeated call does not leave the old settings
    // driving the music.
    Deinitialize();
    _audioPlaybackEngine = AudioPlaybackEngine::Instance();
    _settings = settings;
    if (_settings) _settingsSubscription = _settings->SettingChangedEvent().Subscribe([this] { OnSettingsChanged(); });
    ToggleMusic();
}

void AudioManager::Deinitialize() {
    _settingsSubscription.Reset();
    _settings = nullptr;
    _audioPlaybackEngine.Reset();
}

void AudioManager::OnDestroy() {
    Deinitialize();
    SingletonComponent<AudioManager>::OnDestroy();
}

// The event does not say which setting changed, so the music setting is read again each time.
void AudioManager::OnSettingsChanged() { ToggleMusic(); }

void AudioManager::ToggleMusic() {
    AudioPlaybackEngine* engine = _audioPlaybackEngine.Get();
    if (!_settings || !engine) return;
    if (_settings->MusicEnabled())
        engine->PlayMusic();
    else
        engine->StopMusic();
}

void AudioManager::PlayClip(Korv::Clip clip, bool playOneAtATime, float volumeScale, float delay) {
    AudioPlaybackEngine* engine = _audioPlaybackEngine.Get();
    if (!_settings || !engine || !_settings->SoundEffectsEnabled()) return;
    // An effects volume of 0.5 and a scale of 0.8 give 0.4. While muted the product is 0, so the
    // clip still starts, but silently.
    engine->PlayClip(clip, playOneAtATime, _soundEffectsVolume * volumeScale, delay);
}

void AudioManager::SetMusicVolume(float volume) {
    if (_muted) {
        _unmutedMusicVolume = volume;
        return;
    }
    if (AudioPlaybackEngine* engine = _audioPlaybackEngine.Get()) engine->SetMusicVolume(volume);
}

void AudioManager::SetMusicVolume(float volume, float duration) {
    if (_muted) return;
    if (AudioPlaybackEngine* engine = _audioPlaybackEngine.Get()) engine->SetMusicVolume(volume, duration);
}

void AudioManager::SetSoundEffectsVolume(float volume) {
    if (_muted) {
        _unmutedSoundEffectsVolume = volume;
        return;
    }
    _soundEffectsVolume = volume;
}

void AudioManager::Mute(bool enabled) {
    // A second mute in a row would otherwise save the muted volume of 0 as the one to restore.
    if (enabled == _muted) return;
    AudioPlaybackEngine* engine = _audioPlaybackEngine.Get();
    if (enabled) {
        // A dip in progress would have returned: keep where it settles.
        _unmutedMusicVolume = engine ? engine->SettledMusicVolume() : 1.0f;
        _unmutedSoundEffectsVolume = _soundEffectsVolume;
        _muted = true;
        // This one-argument form also cancels pending volume returns, which would otherwise raise
        // the music during the mute.
        if (engine) engine->SetMusicVolume(0.0f);
        _soundEffectsVolume = 0.0f;
        return;
    }
    _muted = false;
    if (engine) engine->SetMusicVolume(_unmutedMusicVolume);
    _soundEffectsVolume = _unmutedSoundEffectsVolume;
}

float AudioManager::GetClipLength(Korv::Clip clip) const {
    AudioPlaybackEngine* engine = _audioPlaybackEngine.Get();
    // An absent engine gives 0 as well, the same answer as for a clip without sound.
    return engine ? engine->GetClipLength(clip) : 0.0f;
}

}  // namespace Korv
