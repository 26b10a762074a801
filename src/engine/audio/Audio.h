#pragma once
// Sound on SDL_mixer. Clips are decoded whole into memory (only their length
// is kept when no device plays: headless, CI), so every source
// (sound effects and each music source) plays on its own mixer channel with
// its own volume: two music sources can cross-fade.
//
// Playback state is kept on the engine's real-time clock, not read back from
// the mixer, so a source behaves the same with or without a sound device: on
// a machine with none (headless, CI) the mixer falls back to SDL's silent
// dummy driver, and if even that fails every call is a quiet no-op.
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"

struct Mix_Chunk;

namespace Korv {

class AudioClip {
public:
    struct Private {};
    AudioClip(Private, std::string name, Mix_Chunk* chunk, float length);
    ~AudioClip();
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    // WAV, OGG or MP3; logs an error and gives none when unreadable. Without
    // a sound device the clip keeps its length and no samples (no Chunk).
    static std::shared_ptr<AudioClip> Load(const std::string& path);
    // A clip of silence, for tests and placeholders.
    static std::shared_ptr<AudioClip> CreateSilent(std::string name, float seconds);

    const std::string& Name() const { return name_; }
    // Seconds.
    float Length() const { return length_; }
    Mix_Chunk* Chunk() const { return chunk_; }

private:
    std::string name_;
    Mix_Chunk* chunk_;
    float length_;
};

using AudioClipPtr = std::shared_ptr<AudioClip>;

class Audio {
public:
    // Opens the mixer (the default device, else the silent dummy driver).
    // Safe to call often; answers whether sound can be mixed at all.
    static bool Initialize();
    static void Shutdown();
    static bool Available();
    // Whether a real device plays (false on the dummy driver or none).
    static bool HasDevice();
};

class AudioSource : public Component {
public:
    AudioSource();
    ~AudioSource() override;

    const AudioClipPtr& Clip() const { return clip_; }
    void SetClip(AudioClipPtr clip) { clip_ = std::move(clip); }
    float Volume() const { return volume_; }
    // 0..1; applies at once to what this source is playing.
    void SetVolume(float volume);
    bool Loop() const { return loop_; }
    void SetLoop(bool loop) { loop_ = loop; }
    bool PlayOnAwake() const { return playOnAwake_; }
    void SetPlayOnAwake(bool play) { playOnAwake_ = play; }
    bool Mute() const { return mute_; }
    void SetMute(bool mute);

    // Plays the clip from the start (restarting it if it plays).
    void Play();
    void Stop();
    // Playing the clip (looping, or within its length since Play).
    bool IsPlaying() const;
    // Seconds into the clip.
    float Time() const;

    // Plays a clip once over whatever plays here, at volume x volumeScale.
    void PlayOneShot(const AudioClipPtr& clip, float volumeScale = 1.0f);
    // One-shots still sounding.
    int ActiveOneShots() const;

protected:
    void Awake() override;
    void OnDisable() override;
    void Update() override;

private:
    struct Voice {
        int channel = -1;
        AudioClipPtr clip;
        double startedAt = 0;
        float volumeScale = 1;
        bool loop = false;
    };
    bool VoiceAlive(const Voice& v) const;
    void ApplyVolume(const Voice& v) const;
    static void Halt(Voice& v);

    AudioClipPtr clip_;
    float volume_ = 1;
    bool loop_ = false;
    bool playOnAwake_ = false;
    bool mute_ = false;
    bool playing_ = false;
    Voice main_;
    std::vector<Voice> oneShots_;
};

}  // namespace Korv
