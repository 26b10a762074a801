/*
 * Turns requests for music, volume and effects into changes on three audio sources, using routines
 * for whatever takes time. _musicVolume is the level the music code shares: a cross-fade gives
 * each of its two sources a share of it, and a dip changes it and later puts it back. Choosing a
 * music scene does not by itself start music; the new source plays only if the old one was
 * playing. Effects are looked up in the clip table and played as one-shots on a single source,
 * after an optional delay.
 */
#include "ui/audio/AudioPlaybackEngine.h"

#include <filesystem>

#include "core/Log.h"
#include "core/Paths.h"
#include "core/StringFormat.h"
#include "engine/GameObject.h"
#include "engine/Time.h"

namespace Korv {

AudioPlaybackEngine::AudioPlaybackEngine(Setup setup)
    : _gameAudioSource(setup.gameAudioSource),
      _welcomeAudioSource(setup.welcomeAudioSource),
      _sfxAudioSource(setup.sfxAudioSource),
      _audioClips(std::move(setup.audioClips)) {}

// ---- creation -------------------------------------------------------------------

std::string AudioPlaybackEngine::DefaultAudioFolder() {
    return (std::filesystem::path(Paths::PackagedDataDir()) / "Audio").string();
}

// Enumerator names double as file names, so renaming an enumerator without renaming its file
// leaves that clip silent.
std::string AudioPlaybackEngine::ClipFileName(Korv::Clip clip) { return EnumNames<Korv::Clip>::Name(clip) + ".wav"; }

std::string AudioPlaybackEngine::MusicFileName(MusicScene scene) {
    return "Music/" + EnumNames<MusicScene>::Name(scene) + ".wav";
}

namespace {

// The sound of a file, or none (quietly) when the file is absent: a missing
// sound is reported once, where it is played.
AudioClipPtr LoadIfPresent(const std::filesystem::path& path) {
    // With an error code, a failed file query returns false instead of throwing, so an unreadable
    // path counts as absent.
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) return nullptr;
    return AudioClip::Load(path.string());
}

AudioSource* AddMusicSource(GameObject* parent, const std::string& name, AudioClipPtr clip) {
    GameObject* object = GameObject::Create(name, parent);
    auto* source = object->AddComponent<AudioSource>();
    source->SetClip(std::move(clip));
    source->SetLoop(true);
    return source;
}

}  // namespace

std::vector<AudioPlaybackEngine::AudioClipSettings> AudioPlaybackEngine::LoadClipTable(const std::string& folder) {
    std::vector<AudioClipSettings> table;
    // A clip without a file still gets its row, so playing it later reports an unset sound and not
    // a missing row.
    for (Korv::Clip clip : EnumNames<Korv::Clip>::Values())
        table.emplace_back(clip, LoadIfPresent(std::filesystem::path(folder) / ClipFileName(clip)));
    return table;
}

AudioPlaybackEngine* AudioPlaybackEngine::CreateDefault(const std::string& folder) {
    Audio::Initialize();
    GameObject* root = GameObject::Create("AudioPlaybackEngine");
    // Inactive while it is put together, so that the engine is created with
    // its sources in place.
    root->SetActive(false);
    const std::filesystem::path base(folder);
    Setup setup;
    setup.welcomeAudioSource =
        AddMusicSource(root, "WelcomeMusic", LoadIfPresent(base / MusicFileName(MusicScene::Welcome)));
    setup.gameAudioSource = AddMusicSource(root, "GameMusic", LoadIfPresent(base / MusicFileName(MusicScene::Game)));
    setup.sfxAudioSource = GameObject::Create("SoundEffects", root)->AddComponent<AudioSource>();
    setup.audioClips = LoadClipTable(folder);
    auto* engine = root->AddComponent<AudioPlaybackEngine>(std::move(setup));
    root->SetActive(true);
    return engine;
}

void AudioPlaybackEngine::Awake() {
    SingletonComponent<AudioPlaybackEngine>::Awake();
    if (GetGameObject()->IsDestroyRequested()) return;  // a second engine
    // The game music starts silent, and the first fade to it raises it from there.
    if (AudioSource* game = _gameAudioSource.Get()) game->SetVolume(0.0f);
    _activeAudioSource = _welcomeAudioSource;
    // The starting level is taken from the welcome source; without that source the default of 1
    // stays.
    if (AudioSource* active = _activeAudioSource.Get()) _musicVolume = active->Volume();
    GetGameObject()->DontDestroyOnLoad();
}

// ---- music ----------------------------------------------------------------------

AudioSource* AudioPlaybackEngine::GetAudioSource(MusicScene scene) const {
    switch (scene) {
        case MusicScene::Game:
            return _gameAudioSource.Get();
        case MusicScene::Welcome:
            return _welcomeAudioSource.Get();
    }
    // Reached only for a value that is neither enumerator; the game music then stands in.
    Log::Error(Fmt("Cannot determine music clip for {0}: {1}", "MusicScene", EnumNames<MusicScene>::Name(scene)));
    return _gameAudioSource.Get();
}

void AudioPlaybackEngine::SetMusicScene(MusicScene scene) {
    AudioSource* source = GetAudioSource(scene);
    // The newest request wins: during a fade the music is heading for the
    // fade's target, and asking for the other scene turns the fade round
    // from where it stands.
    AudioSource* wanted = _fading ? _fadeTarget.Get() : _activeAudioSource.Get();
    // Asking again for the scene already playing or being faded to leaves the music alone, so a
    // fade is not restarted.
    if (source == wanted) return;
    if (!_fading) {
        // Outside a fade the active source holds the whole music volume and the new one none of
        // it.
        StartFade(_activeAudioSource, 1.0f, source, 0.0f);
        return;
    }
    // The old routine has to end before the next begins: two of them would both write volumes, and
    // the old one would finish by making its own target active.
    StopRoutine(_fadeRoutine);
    // Turning back keeps the share the origin still has. If a fade from Welcome to Game is turned
    // at 0.6 s, p is 0.4, so Welcome stands at 0.6 and Game at 0.4. The new fade then takes Game
    // from 0.4 to 0 and Welcome from 0.6 to 1, without a jump in volume.
    const float sourceWeight = source == _fadeOrigin.Get() ? _fadeOriginWeight : 0.0f;
    // When the request is for neither end of the running fade, no routine is left to lower the old
    // origin, so it is silenced and stopped here.
    if (source != _fadeOrigin.Get())
        if (AudioSource* abandoned = _fadeOrigin.Get()) {
            abandoned->SetVolume(0.0f);
            abandoned->Stop();
        }
    StartFade(_fadeTarget, _fadeTargetWeight, source, sourceWeight);
}

void AudioPlaybackEngine::StartFade(WeakRef<AudioSource> from, float fromWeight, WeakRef<AudioSource> to,
                                    float toWeight) {
    _fading = true;
    _fadeOrigin = from;
    _fadeTarget = to;
    _fadeOriginWeight = fromWeight;
    _fadeTargetWeight = toWeight;
    _fadeRoutine = StartRoutine(CrossFadeRoutine(from, fromWeight, to, toWeight));
    // If the routine could not start, nothing would ever clear the flag, and later requests would
    // be compared with the target of a fade that is not running.
    if (!_fadeRoutine) _fading = false;
}

// Weights are shares of the music volume: a first fade takes the old source
// from 1 to 0 and the new one from 0 to 1; a fade turned round starts each
// source where the previous fade left it.
Routine AudioPlaybackEngine::CrossFadeRoutine(WeakRef<AudioSource> oldSource, float oldWeight,
                                              WeakRef<AudioSource> newSource, float newWeight) {
    float t = 0.0f;
    if (AudioSource* fresh = newSource.Get()) {
        // The volume is set before Play, so the new music does not begin at whatever level the
        // source had before.
        fresh->SetVolume(_musicVolume * newWeight);
        AudioSource* old = oldSource.Get();
        // With the music turned off the old source is not playing, so changing scene stays silent.
        // A source that is already playing, as after a turned fade, is not started again.
        if (old && old->IsPlaying() && !fresh->IsPlaying()) fresh->Play();
    }
    while (t < FadeTime) {
        // The target is the music volume of this moment, so a volume change
        // (a mute) during the fade is kept.
        const float p = t / FadeTime;
        // The shares go into members so that SetMusicScene can pick them up if the fade is turned
        // round. Starting from 0.4 and 0.6, halfway through they are 0.4 * 0.5 = 0.2 and 0.6 + 0.4
        // * 0.5 = 0.8. Starting shares that add up to 1 keep doing so throughout.
        _fadeOriginWeight = oldWeight * (1.0f - p);
        _fadeTargetWeight = newWeight + (1.0f - newWeight) * p;
        if (AudioSource* old = oldSource.Get()) old->SetVolume(_musicVolume * _fadeOriginWeight);
        if (AudioSource* fresh = newSource.Get()) fresh->SetVolume(_musicVolume * _fadeTargetWeight);
        co_yield WaitForEndOfFrame{};
        t += Time::DeltaTime();
    }
    // The last pass of the loop ran with p below 1, so the end volumes are set outright here.
    if (AudioSource* old = oldSource.Get()) {
        old->SetVolume(0.0f);
        old->Stop();
    }
    // Until this point the active source is still the old one, which is why SetMusicScene looks at
    // the fade's target while a fade runs.
    _activeAudioSource = newSource;
    _fading = false;
    if (AudioSource* fresh = newSource.Get()) fresh->SetVolume(_musicVolume);
}

void AudioPlaybackEngine::PlayMusic() {
    AudioSource* active = _activeAudioSource.Get();
    if (active && !active->IsPlaying()) active->Play();
}

void AudioPlaybackEngine::StopMusic() {
    AudioSource* active = _activeAudioSource.Get();
    if (active && active->IsPlaying()) active->Stop();
}

// Shared by lasting changes and dips, so it leaves pending returns alone. During a fade the next
// step works out both sources again from the new _musicVolume.
void AudioPlaybackEngine::ApplyMusicVolume(float volume) {
    _musicVolume = volume;
    if (AudioSource* active = _activeAudioSource.Get()) active->SetVolume(volume);
}

void AudioPlaybackEngine::StopVolumeResets() {
    // The handles are moved to a local map so that the loop does not depend on the member. A
    // moved-from map has unspecified contents, hence the explicit clear.
    auto pending = std::move(_volumeResetRoutines);
    _volumeResetRoutines.clear();
    for (const auto& [id, handle] : pending) StopRoutine(handle);
}

bool AudioPlaybackEngine::HasPendingVolumeReset() const {
    // A return whose routine was stopped with the object never runs.
    for (const auto& [id, handle] : _volumeResetRoutines)
        if (handle.IsRunning()) return true;
    return false;
}

void AudioPlaybackEngine::SetMusicVolume(float volume) {
    StopVolumeResets();
    ApplyMusicVolume(volume);
}

void AudioPlaybackEngine::SetMusicVolume(float volume, float duration) {
    // Written as a negation so that a NaN duration is turned away too.
    if (!(duration > 0.0f)) return;
    // The first of overlapping dips remembers where the music was.
    if (!HasPendingVolumeReset()) {
        // Entries still here belong to routines that no longer run and so will not erase
        // themselves.
        _volumeResetRoutines.clear();
        // With music at 0.8, a dip to 0.2 stores 0.8. A second dip to 0.1 before the return skips
        // this step, so the music goes back to 0.8 and not to 0.2.
        _volumeToRestore = _musicVolume;
    }
    ApplyMusicVolume(volume);
    const std::uint64_t id = ++_lastVolumeResetId;
    RoutineHandle handle = StartRoutine(ResetMusicVolumeRoutine(duration, id));
    // Only a running routine is recorded, since each one removes its own entry when it finishes.
    if (handle && handle.IsRunning()) _volumeResetRoutines[id] = handle;
}

Routine AudioPlaybackEngine::ResetMusicVolumeRoutine(float duration, std::uint64_t id) {
    co_yield WaitForSecondsRealtime{duration};
    // Erasing by id removes this return alone and leaves those of overlapping dips pending.
    _volumeResetRoutines.erase(id);
    ApplyMusicVolume(_volumeToRestore);
}

// ---- effects --------------------------------------------------------------------

const AudioPlaybackEngine::AudioClipSettings* AudioPlaybackEngine::GetSettings(Korv::Clip clip) const {
    // If a clip has several rows, the first one wins.
    for (const auto& entry : _audioClips)
        if (entry.Clip() == clip) return &entry;
    return nullptr;
}

AudioClipPtr AudioPlaybackEngine::GetAudioClip(Korv::Clip clip) const {
    const AudioClipSettings* entry = GetSettings(clip);
    if (!entry) {
        Log::Warning(Fmt("Missing AudioClipSettings for {0}", EnumNames<Korv::Clip>::Name(clip)));
        return nullptr;
    }
    // A separate warning from the one above tells a row without sound, as LoadClipTable makes for
    // an absent file, from a table that lacks the row.
    if (!entry->AudioClip()) {
        Log::Warning(Fmt("This audio clip for {0} has not been set yet", EnumNames<Korv::Clip>::Name(clip)));
        return nullptr;
    }
    return entry->AudioClip();
}

void AudioPlaybackEngine::PlayClip(Korv::Clip clip, bool playOneAtATime, float volumeScale, float delay) {
    // The sound is looked up before any delay, so a missing one is reported at the time of the
    // request.
    AudioClipPtr sound = GetAudioClip(clip);
    if (!sound) return;
    StartRoutine(PlayClipRoutine(std::move(sound), playOneAtATime, volumeScale, delay));
}

Routine AudioPlaybackEngine::PlayClipRoutine(AudioClipPtr clip, bool playOneAtATime, float volumeScale,
                                             float delay) {
    if (delay > 0.0f) co_yield WaitForSeconds{delay};
    // Taken after the delay, so the one-at-a-time check below judges the moment the clip would
    // sound and not the moment it was asked for.
    const double now = Time::RealtimeSinceStartup();
    if (playOneAtATime) {
        // The key is the sound's name, so clips whose sounds share a name also share this limit. A
        // 2 s sound started at 10.0 is skipped at 11.5 and at exactly 12.0, and plays again at
        // 12.1.
        auto last = _clipLastPlayTime.find(clip->Name());
        // Still sounding since its last start: skip.
        if (last != _clipLastPlayTime.end() && !(static_cast<double>(clip->Length()) < now - last->second)) co_return;
    }
    if (AudioSource* sfx = _sfxAudioSource.Get()) sfx->PlayOneShot(clip, volumeScale);
    // Only one-at-a-time starts are recorded, so an ordinary play of the same sound does not hold
    // back a later one-at-a-time request.
    if (playOneAtATime) _clipLastPlayTime[clip->Name()] = now;
}

float AudioPlaybackEngine::GetClipLength(Korv::Clip clip) {
    AudioClipPtr sound = GetAudioClip(clip);
    return sound ? sound->Length() : 0.0f;
}

}  // namespace Korv
