/*
 * Plays clips through SDL_mixer while keeping its own clock for how long each sound lasts. Audio
 * opens the mixer once and falls back to a silent driver, AudioClip holds the decoded samples and
 * their length, and AudioSource keeps one main voice and a list of one-shots. Whether a voice is
 * alive is decided from its start time and clip length and not by asking the mixer, so game logic
 * that waits for a sound works the same without a device. The mixer state is shared by all clips
 * and sources, and loading a clip opens it when needed.
 */
#include "engine/audio/Audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "core/Log.h"
#include "core/StringFormat.h"
#include "engine/Time.h"

namespace Korv {

namespace {

constexpr int Frequency = 44100;
constexpr int Channels = 2;
constexpr int MixChannels = 64;

// tried also remembers a failed attempt, so it is not repeated for each clip. open means the mixer
// runs, perhaps silently; device means a driver other than dummy or disk is behind it. audioInit
// is kept apart because the subsystem can start and the mixer still fail to open.
struct AudioState {
    bool tried = false;
    bool open = false;
    bool device = false;
    bool audioInit = false;
};

AudioState& State() {
    static AudioState state;
    return state;
}

float LengthOf(const Mix_Chunk* chunk) {
    int frequency = 0, channels = 0;
    Uint16 format = 0;
    if (chunk == nullptr || Mix_QuerySpec(&frequency, &format, &channels) == 0) return 0;
    // Loaded chunks are in the mixer's output format. For 16-bit stereo this is 4 bytes, so 176400
    // bytes at 44100 Hz last 176400 / 4 / 44100 = 1 second.
    int bytesPerSample = (SDL_AUDIO_BITSIZE(format) / 8) * channels;
    if (frequency <= 0 || bytesPerSample <= 0) return 0;
    return static_cast<float>(chunk->alen) / static_cast<float>(bytesPerSample) / static_cast<float>(frequency);
}

// Without a mixer, WAV lengths still come from the file's header.
float WavLength(const std::string& path) {
    SDL_AudioSpec spec;
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    // -1 marks a file that cannot be read, which Load reports as an error; 0 is still a valid
    // length.
    if (SDL_LoadWAV(path.c_str(), &spec, &buffer, &length) == nullptr) return -1;
    SDL_FreeWAV(buffer);
    int bytes = (SDL_AUDIO_BITSIZE(spec.format) / 8) * spec.channels;
    if (spec.freq <= 0 || bytes <= 0) return 0;
    return static_cast<float>(length) / static_cast<float>(bytes) / static_cast<float>(spec.freq);
}

std::string BaseName(const std::string& path) {
    std::string name = path;
    // The folder goes first so that a dot in its name is not taken for the extension: "a.b/click"
    // gives "click", and "sfx/door.open.wav" gives "door.open".
    if (auto slash = name.find_last_of("/\\"); slash != std::string::npos) name = name.substr(slash + 1);
    if (auto dot = name.find_last_of('.'); dot != std::string::npos) name = name.substr(0, dot);
    return name;
}

double Now() { return Time::RealtimeSinceStartup(); }

}  // namespace

// ---- mixer ------------------------------------------------------------------

bool Audio::Initialize() {
    AudioState& s = State();
    if (s.tried) return s.open;
    s.tried = true;
    auto open = [&]() {
        if (Mix_OpenAudio(Frequency, AUDIO_S16SYS, Channels, 1024) != 0) return false;
        Mix_AllocateChannels(MixChannels);
        return true;
    };
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
        s.audioInit = true;
        s.open = open();
        const char* driver = SDL_GetCurrentAudioDriver();
        s.device = s.open && driver != nullptr && std::string(driver) != "dummy" && std::string(driver) != "disk";
    }
    if (!s.open) {
        // No sound device: mix silently so clips still decode and time.
        if (s.audioInit) SDL_QuitSubSystem(SDL_INIT_AUDIO);
        // SDL picks its driver when the audio subsystem starts, so the subsystem is shut down
        // before the hint is set and then started again.
        s.audioInit = false;
        SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
            s.audioInit = true;
            s.open = open();
        }
        s.device = false;
        if (!s.open) Log::Warning(Fmt("No sound: {0}", Mix_GetError()));
    }
    if (s.open) Mix_Init(MIX_INIT_OGG | MIX_INIT_MP3);
    return s.open;
}

// Closes in reverse order of opening, the mixer before the SDL subsystem. Resetting the state lets
// a later Initialize try afresh.
void Audio::Shutdown() {
    AudioState& s = State();
    if (s.open) {
        Mix_HaltChannel(-1);
        Mix_CloseAudio();
        Mix_Quit();
    }
    if (s.audioInit) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    s = AudioState{};
}

bool Audio::Available() { return State().open; }
bool Audio::HasDevice() { return State().device; }

// ---- clips ------------------------------------------------------------------

AudioClip::AudioClip(Private, std::string name, Mix_Chunk* chunk, float length)
    : name_(std::move(name)), chunk_(chunk), length_(length) {}

AudioClip::~AudioClip() {
    if (chunk_ != nullptr) {
        // A chunk must not be freed while a channel plays it.
        if (Audio::Available())
            for (int c = 0; c < MixChannels; ++c)
                if (Mix_GetChunk(c) == chunk_ && Mix_Playing(c)) Mix_HaltChannel(c);
        Mix_FreeChunk(chunk_);
    }
}

std::shared_ptr<AudioClip> AudioClip::Load(const std::string& path) {
    std::string name = BaseName(path);
    if (Audio::Initialize()) {
        Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
        if (chunk == nullptr) {
            Log::Error(Fmt("Cannot load sound {0}: {1}", path, Mix_GetError()));
            return nullptr;
        }
        const float length = LengthOf(chunk);
        if (!Audio::HasDevice()) {
            // Nothing is heard on the silent driver: keep the length (timed on
            // the decoded samples, as with a device) and not the samples.
            Mix_FreeChunk(chunk);
            chunk = nullptr;
        }
        return std::make_shared<AudioClip>(Private{}, name, chunk, length);
    }
    // Reached only when even the silent driver failed to open. Just WAV files can be measured this
    // way; other formats fail to load.
    float length = WavLength(path);
    if (length < 0) {
        Log::Error(Fmt("Cannot load sound {0}: {1}", path, SDL_GetError()));
        return nullptr;
    }
    return std::make_shared<AudioClip>(Private{}, name, nullptr, length);
}

std::shared_ptr<AudioClip> AudioClip::CreateSilent(std::string name, float seconds) {
    // A clip without samples is still timed by its sources; a negative length becomes 0.
    return std::make_shared<AudioClip>(Private{}, std::move(name), nullptr, std::max(0.0f, seconds));
}

// ---- sources ----------------------------------------------------------------

AudioSource::AudioSource() = default;

AudioSource::~AudioSource() {
    Halt(main_);
    for (auto& v : oneShots_) Halt(v);
}

void AudioSource::Awake() {
    if (playOnAwake_ && clip_) Play();
}

// Stops the main voice only; one-shots already started play out.
void AudioSource::OnDisable() { Stop(); }

void AudioSource::Halt(Voice& v) {
    // The mixer hands a finished channel to the next sound, so the channel is halted only if it
    // still holds this voice's chunk. The clip is released last, as that may free the chunk.
    if (v.channel >= 0 && Audio::Available() && v.clip && Mix_GetChunk(v.channel) == v.clip->Chunk())
        Mix_HaltChannel(v.channel);
    v.channel = -1;
    v.clip.reset();
}

bool AudioSource::VoiceAlive(const Voice& v) const {
    if (!v.clip) return false;
    // A looping voice has no end of its own and lives until it is halted.
    if (v.loop) return true;
    return Now() - v.startedAt < static_cast<double>(v.clip->Length());
}

void AudioSource::ApplyVolume(const Voice& v) const {
    if (v.channel < 0 || !Audio::Available()) return;
    // The product is clamped, so a scale above 1 can raise a quiet source but not pass full
    // volume. Volume 0.5 with scale 0.5 gives 0.25, which is 32 of the mixer's 128 steps.
    float volume = mute_ ? 0.0f : std::clamp(volume_ * v.volumeScale, 0.0f, 1.0f);
    Mix_Volume(v.channel, static_cast<int>(std::lround(volume * MIX_MAX_VOLUME)));
}

void AudioSource::SetVolume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    ApplyVolume(main_);
    for (const auto& v : oneShots_) ApplyVolume(v);
}

void AudioSource::SetMute(bool mute) {
    mute_ = mute;
    ApplyVolume(main_);
    for (const auto& v : oneShots_) ApplyVolume(v);
}

void AudioSource::Play() {
    // Playing again restarts the sound: the old main voice is cut off first, even when there is no
    // clip to follow it.
    Halt(main_);
    playing_ = false;
    if (!clip_) return;
    main_.clip = clip_;
    main_.loop = loop_;
    main_.startedAt = Now();
    main_.volumeScale = 1;
    playing_ = true;
    if (Audio::Available() && clip_->Chunk() != nullptr) {
        // -1 takes any free channel and the last argument counts repeats, -1 being endless. If
        // none is free the result is -1, and the voice is still timed but not heard.
        main_.channel = Mix_PlayChannel(-1, clip_->Chunk(), loop_ ? -1 : 0);
        // Must follow the start, since the channel is not known before and may carry the volume of
        // an earlier sound.
        ApplyVolume(main_);
    }
}

void AudioSource::Stop() {
    Halt(main_);
    playing_ = false;
}

bool AudioSource::IsPlaying() const { return playing_ && VoiceAlive(main_); }

float AudioSource::Time() const {
    if (!IsPlaying()) return 0;
    double t = Now() - main_.startedAt;
    double length = main_.clip->Length();
    // A 2 second loop started 5 seconds ago is at 1 second. The length test avoids fmod by 0,
    // which gives NaN.
    if (main_.loop && length > 0) t = std::fmod(t, length);
    return static_cast<float>(t);
}

void AudioSource::PlayOneShot(const AudioClipPtr& clip, float volumeScale) {
    if (!clip) return;
    // Clears finished voices here too, so many calls between two updates do not pile them up.
    std::erase_if(oneShots_, [this](const Voice& v) { return !VoiceAlive(v); });
    Voice v;
    v.clip = clip;
    v.startedAt = Now();
    v.volumeScale = std::max(0.0f, volumeScale);
    if (Audio::Available() && clip->Chunk() != nullptr) {
        v.channel = Mix_PlayChannel(-1, clip->Chunk(), 0);
        ApplyVolume(v);
    }
    oneShots_.push_back(std::move(v));
}

int AudioSource::ActiveOneShots() const {
    // Tests each voice by the clock, so those that ended since the last cleanup are not counted.
    return static_cast<int>(std::count_if(oneShots_.begin(), oneShots_.end(),
                                          [this](const Voice& v) { return VoiceAlive(v); }));
}

void AudioSource::Update() {
    if (playing_ && !VoiceAlive(main_)) {
        // Forgets the channel without halting it, so the mixer can finish any tail still in its
        // buffer.
        main_.channel = -1;
        main_.clip.reset();
        playing_ = false;
    }
    std::erase_if(oneShots_, [this](const Voice& v) { return !VoiceAlive(v); });
}

}  // namespace Korv
