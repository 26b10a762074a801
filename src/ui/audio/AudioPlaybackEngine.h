#pragma once
// Plays every sound of the game. Holds the two music sources (one per music
// scene) and the effects source, and the table of effect clips; lives across
// scene loads, plays the music of the current music scene and switches music
// with a 1.5 s cross-fade. Features reach it through AudioManager.
//
// The sources and the clip table are design data, given at construction
// (CreateDefault builds them from the packaged data folder).
#include <map>
#include <string>
#include <vector>

#include "core/services/SingletonComponent.h"
#include "engine/Routine.h"
#include "engine/WeakRef.h"
#include "engine/audio/Audio.h"
#include "ui/audio/Clip.h"
#include "ui/audio/MusicScene.h"

namespace Korv {

class AudioPlaybackEngine : public SingletonComponent<AudioPlaybackEngine> {
public:
    static constexpr float FadeTime = 1.5f;

    // One row of the clip table; the sound may be missing.
    class AudioClipSettings {
    public:
        AudioClipSettings() = default;
        AudioClipSettings(Korv::Clip clip, AudioClipPtr audioClip) : _clip(clip), _audioClip(std::move(audioClip)) {}
        Korv::Clip Clip() const { return _clip; }
        const AudioClipPtr& AudioClip() const { return _audioClip; }

    private:
        Korv::Clip _clip = Korv::Clip::LevelUp;
        AudioClipPtr _audioClip;
    };

    struct Setup {
        AudioSource* gameAudioSource = nullptr;
        AudioSource* welcomeAudioSource = nullptr;
        AudioSource* sfxAudioSource = nullptr;
        std::vector<AudioClipSettings> audioClips;
    };

    explicit AudioPlaybackEngine(Setup setup);

    // Sound files of the packaged data folder: "Audio/<clip name>.wav" for the
    // effects, "Audio/Music/Welcome.wav" and "Audio/Music/Game.wav" for the
    // music.
    static std::string DefaultAudioFolder();
    static std::string ClipFileName(Korv::Clip clip);
    static std::string MusicFileName(MusicScene scene);
    // One row per clip, in clip order; a clip whose file is absent gets a row
    // without sound (and is then silent, with a warning when played).
    static std::vector<AudioClipSettings> LoadClipTable(const std::string& folder);
    // The engine's object with its three sources (looping music) and the clip
    // table of the folder, kept across scene loads.
    static AudioPlaybackEngine* CreateDefault(const std::string& folder = DefaultAudioFolder());

    void SetMusicScene(MusicScene scene);
    void PlayMusic();
    void StopMusic();
    // Sets the music volume and cancels every pending volume return.
    void SetMusicVolume(float volume);
    // Lowers (or raises) the music for `duration` seconds of real time, then
    // returns it to the volume it had before; nothing for a duration of 0 or less.
    void SetMusicVolume(float volume, float duration);
    // The volume the music plays at now, and the one it settles at once the
    // pending returns have run.
    float MusicVolume() const { return _musicVolume; }
    float SettledMusicVolume() const { return HasPendingVolumeReset() ? _volumeToRestore : _musicVolume; }

    void PlayClip(Korv::Clip clip, bool playOneAtATime = false, float volumeScale = 1.0f, float delay = 0.0f);
    // Seconds; 0 (with a warning) when the clip has no sound.
    float GetClipLength(Korv::Clip clip);

    AudioSource* ActiveAudioSource() const { return _activeAudioSource.Get(); }
    AudioSource* GameAudioSource() const { return _gameAudioSource.Get(); }
    AudioSource* WelcomeAudioSource() const { return _welcomeAudioSource.Get(); }
    AudioSource* SfxAudioSource() const { return _sfxAudioSource.Get(); }

protected:
    void Awake() override;

private:
    AudioSource* GetAudioSource(MusicScene scene) const;
    const AudioClipSettings* GetSettings(Korv::Clip clip) const;
    // The sound of a clip, or null after the warning for a missing row or sound.
    AudioClipPtr GetAudioClip(Korv::Clip clip) const;
    void ApplyMusicVolume(float volume);
    void StopVolumeResets();
    bool HasPendingVolumeReset() const;

    void StartFade(WeakRef<AudioSource> from, float fromWeight, WeakRef<AudioSource> to, float toWeight);
    Routine CrossFadeRoutine(WeakRef<AudioSource> oldSource, float oldWeight, WeakRef<AudioSource> newSource,
                             float newWeight);
    Routine ResetMusicVolumeRoutine(float duration, std::uint64_t id);
    Routine PlayClipRoutine(AudioClipPtr clip, bool playOneAtATime, float volumeScale, float delay);

    WeakRef<AudioSource> _gameAudioSource;
    WeakRef<AudioSource> _welcomeAudioSource;
    WeakRef<AudioSource> _sfxAudioSource;
    std::vector<AudioClipSettings> _audioClips;
    std::map<std::string, double> _clipLastPlayTime;
    // Pending volume returns by id; all of them end with the one-argument
    // form, so none can bring the music back after it was set on purpose.
    std::map<std::uint64_t, RoutineHandle> _volumeResetRoutines;
    std::uint64_t _lastVolumeResetId = 0;
    float _volumeToRestore = 1.0f;
    float _musicVolume = 1.0f;
    WeakRef<AudioSource> _activeAudioSource;
    // The running cross-fade: from the origin to the target, with each
    // one's current share of the music volume.
    bool _fading = false;
    RoutineHandle _fadeRoutine;
    WeakRef<AudioSource> _fadeOrigin;
    WeakRef<AudioSource> _fadeTarget;
    float _fadeOriginWeight = 0.0f;
    float _fadeTargetWeight = 0.0f;
};

}  // namespace Korv
