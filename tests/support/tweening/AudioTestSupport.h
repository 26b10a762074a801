#pragma once
// Helpers for sound tests: the silent dummy mixer, a playback engine built
// from silent clips of chosen lengths, and player settings the test flips.
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <memory>
#include <vector>

#include "engine/GameObject.h"
#include "engine/audio/Audio.h"
#include "support/engine/EngineTestSupport.h"
#include "ui/audio/AudioManager.h"
#include "ui/audio/AudioPlaybackEngine.h"
#include "ui/audio/IAudioSettings.h"

namespace Korv::Testing {

class FakeAudioSettings : public IAudioSettings {
public:
    bool music = true;
    bool effects = true;
    bool MusicEnabled() const override { return music; }
    bool SoundEffectsEnabled() const override { return effects; }
    Event<>& SettingChangedEvent() override { return changed; }
    void Change(bool musicOn, bool effectsOn) {
        music = musicOn;
        effects = effectsOn;
        changed.Fire();
    }
    Event<> changed;
};

// A playback engine whose table holds the given clips as silent sounds of
// the given lengths (a length below 0: a row without sound); both music
// tracks loop 10 s of silence. Needs Audio::Initialize with the dummy driver.
inline AudioPlaybackEngine* MakeSilentPlayback(const std::map<Clip, float>& clips) {
    GameObject* root = GameObject::Create("Audio");
    root->SetActive(false);
    AudioPlaybackEngine::Setup setup;
    auto music = [&](const char* name) {
        auto* source = GameObject::Create(name, root)->AddComponent<AudioSource>();
        source->SetClip(AudioClip::CreateSilent(name, 10));
        source->SetLoop(true);
        return source;
    };
    setup.welcomeAudioSource = music("welcome");
    setup.gameAudioSource = music("game");
    setup.sfxAudioSource = GameObject::Create("sfx", root)->AddComponent<AudioSource>();
    for (const auto& [clip, length] : clips)
        setup.audioClips.emplace_back(
            clip, length < 0 ? nullptr : AudioClip::CreateSilent(EnumNames<Clip>::Name(clip), length));
    auto* playback = root->AddComponent<AudioPlaybackEngine>(std::move(setup));
    root->SetActive(true);
    return playback;
}

class AudioTest : public EngineTest {
protected:
    // The scene goes first: the managers in it still hold the settings.
    ~AudioTest() override { engine.reset(); }

    static void SetUpTestSuite() {
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        Audio::Initialize();
    }
    static void TearDownTestSuite() { Audio::Shutdown(); }

    AudioPlaybackEngine* MakeEngine(const std::map<Clip, float>& clips) { return MakeSilentPlayback(clips); }

    AudioManager* MakeManager(IAudioSettings* settings) {
        auto* manager = GameObject::Create("AudioManager")->AddComponent<AudioManager>();
        manager->Initialize(settings);
        return manager;
    }

    // Runs frames of dt until `seconds` have passed.
    void Seconds(double seconds, double dt = 0.1) {
        const int frames = static_cast<int>(seconds / dt + 0.5);
        Frames(frames, dt);
    }

    FakeAudioSettings settings;
};

}  // namespace Korv::Testing
