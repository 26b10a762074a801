// Audio sources on the manual clock, with SDL's silent dummy driver (no
// sound device in CI): clip length and name, no samples kept for a driver
// that plays nothing, play/stop/loop, overlapping one-shots with a volume
// scale, and two music sources fading independently.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/audio/Audio.h"

namespace Korv {
namespace {

// Writes a 16-bit mono WAV of silence.
std::string WriteWav(const std::string& name, float seconds, int rate = 22050) {
    auto path = (std::filesystem::temp_directory_path() / name).string();
    // For 0.5 seconds at 22050 this gives 11025 samples, and at two bytes each 22050 bytes of
    // data.
    std::uint32_t samples = static_cast<std::uint32_t>(seconds * static_cast<float>(rate));
    std::uint32_t dataBytes = samples * 2;
    std::ofstream out(path, std::ios::binary);
    // Both helpers copy the number's bytes as they lie in memory, while WAV fields are
    // little-endian, so the header comes out right only on a little-endian host.
    auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out.write("RIFF", 4);
    // The RIFF size leaves out its own first 8 bytes: 44 bytes of header less 8 is 36, plus the
    // data.
    u32(36 + dataBytes);
    out.write("WAVEfmt ", 8);
    u32(16);
    u16(1);
    u16(1);
    u32(static_cast<std::uint32_t>(rate));
    u32(static_cast<std::uint32_t>(rate) * 2);
    u16(2);
    u16(16);
    out.write("data", 4);
    u32(dataBytes);
    for (std::uint32_t i = 0; i < samples; ++i) u16(0);
    // The stream closes as the function returns, which flushes the file before the caller loads
    // it.
    return path;
}

// The audio system is started once for the suite, while each test gets a new engine, whose clock
// moves only through Advance.
class AudioTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // Must come before Initialize, as SDL reads the variable when it opens audio. The final 0
        // leaves a driver already chosen in the environment in place.
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        Audio::Initialize();
    }
    static void TearDownTestSuite() { Audio::Shutdown(); }

    AudioTest() : engine(std::make_unique<Engine>()) {}
    AudioSource* AddSource(const std::string& name) {
        return GameObject::Create(name)->AddComponent<AudioSource>();
    }
    void Seconds(double s, double dt = 0.1) {
        // The small margin absorbs rounding: ten steps of 0.1 add up to slightly less than 1, and
        // without it an eleventh step would run.
        for (double t = 0; t < s - 1e-9; t += dt) engine->Advance(dt);
    }
    std::unique_ptr<Engine> engine;
};

TEST_F(AudioTest, ClipsKnowTheirLengthAndName) {
    auto clip = AudioClip::Load(WriteWav("harborfell_pling.wav", 0.5f));
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->Name(), "harborfell_pling");
    EXPECT_NEAR(clip->Length(), 0.5f, 0.01f);
    EXPECT_EQ(AudioClip::Load("/no/such/sound.wav"), nullptr);
    EXPECT_FLOAT_EQ(AudioClip::CreateSilent("gap", 2)->Length(), 2);
}

// The dummy driver plays nothing, so a clip keeps only its length: the one
// its decoded samples have, whatever the file's rate.
TEST_F(AudioTest, OnTheSilentDriverAClipKeepsItsLengthAndNoSamples) {
    ASSERT_TRUE(Audio::Available());
    // The checks below hold only for a driver that plays nothing, so the test stops here if a real
    // device is in use.
    ASSERT_FALSE(Audio::HasDevice());
    struct Case {
        int rate;
        float seconds;
    };
    for (const Case c : {Case{8000, 0.3f}, Case{22050, 1.5f}, Case{44100, 0.25f}}) {
        SCOPED_TRACE(c.rate);
        auto clip = AudioClip::Load(WriteWav("harborfell_silent_" + std::to_string(c.rate) + ".wav", c.seconds, c.rate));
        ASSERT_TRUE(clip);
        EXPECT_EQ(clip->Chunk(), nullptr);
        EXPECT_NEAR(clip->Length(), c.seconds, 0.01f);
        auto* source = AddSource("sfx");
        source->SetClip(clip);
        source->Play();
        // Stops 0.1 seconds before the clip's end, and the next wait goes 0.1 past it. The 0.3
        // second clip is therefore still playing at 0.2 and over at 0.4.
        Seconds(c.seconds - 0.1, 0.05);
        EXPECT_TRUE(source->IsPlaying());
        Seconds(0.2, 0.05);
        EXPECT_FALSE(source->IsPlaying());
    }
}

TEST_F(AudioTest, PlayStopAndLoop) {
    auto clip = AudioClip::Load(WriteWav("harborfell_jingle.wav", 1.0f));
    ASSERT_TRUE(clip);
    auto* source = AddSource("sfx");
    source->SetClip(clip);
    EXPECT_FALSE(source->IsPlaying());
    source->Play();
    EXPECT_TRUE(source->IsPlaying());
    Seconds(0.5);
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_NEAR(source->Time(), 0.5f, 0.02f);
    // Now 1.1 seconds in, past the end of the one second clip.
    Seconds(0.6);
    EXPECT_FALSE(source->IsPlaying());

    source->SetLoop(true);
    source->Play();
    Seconds(3.2);
    EXPECT_TRUE(source->IsPlaying());
    // 3.2 seconds of a one second loop is three full rounds and 0.2 into the fourth.
    EXPECT_NEAR(source->Time(), 0.2f, 0.02f);
    source->Stop();
    EXPECT_FALSE(source->IsPlaying());
    // A disabled source falls silent.
    source->Play();
    source->SetEnabled(false);
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioTest, OneShotsOverlapOnOneSource) {
    auto clip = AudioClip::Load(WriteWav("harborfell_coin.wav", 1.0f));
    auto* source = AddSource("sfx");
    source->SetVolume(0.5f);
    // The first shot runs from 0 to 1 and the second from 0.5 to 1.5. The counts are read at 0.5,
    // 1.1 and 1.6 seconds, which gives 2, 1 and 0.
    source->PlayOneShot(clip, 0.5f);
    Seconds(0.5);
    source->PlayOneShot(clip);
    EXPECT_EQ(source->ActiveOneShots(), 2);
    EXPECT_FALSE(source->IsPlaying());  // one-shots are not the source's clip
    Seconds(0.6);
    EXPECT_EQ(source->ActiveOneShots(), 1);
    Seconds(0.5);
    EXPECT_EQ(source->ActiveOneShots(), 0);
    // A null clip is accepted and adds no shot.
    source->PlayOneShot(nullptr);
    EXPECT_EQ(source->ActiveOneShots(), 0);
}

TEST_F(AudioTest, TwoMusicSourcesCrossFadeWithTheirOwnVolumes) {
    auto welcome = AudioClip::Load(WriteWav("harborfell_welcome.wav", 2.0f));
    auto game = AudioClip::Load(WriteWav("harborfell_game.wav", 2.0f));
    auto* a = AddSource("welcome music");
    auto* b = AddSource("game music");
    for (auto [source, clip] : {std::pair{a, welcome}, std::pair{b, game}}) {
        source->SetClip(clip);
        source->SetLoop(true);
    }
    a->Play();
    b->SetVolume(0);
    b->Play();
    // Eleven steps take p from 0 to 1 inclusive, so the last one leaves the first source at 0 and
    // the second at full volume. The sum staying at 1 shows that setting one volume does not touch
    // the other.
    for (int step = 0; step <= 10; ++step) {
        float p = static_cast<float>(step) / 10;
        a->SetVolume(1 - p);
        b->SetVolume(p);
        engine->Advance(0.15);
        EXPECT_FLOAT_EQ(a->Volume() + b->Volume(), 1.0f);
    }
    a->Stop();
    EXPECT_FALSE(a->IsPlaying());
    EXPECT_TRUE(b->IsPlaying());
    EXPECT_FLOAT_EQ(b->Volume(), 1.0f);
    b->SetVolume(3);
    EXPECT_FLOAT_EQ(b->Volume(), 1.0f);  // volumes are 0..1
}

}  // namespace
}  // namespace Korv
