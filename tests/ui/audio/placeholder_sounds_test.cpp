// The stand-in sounds shipped in the data folder: one short audible tone per
// effect clip and a loop per music scene, exactly as the generator makes
// them. Run with HF_WRITE_PLACEHOLDER_SOUNDS=1 to write them anew.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "engine/audio/Audio.h"
#include "ui/audio/AudioPlaybackEngine.h"
#include "ui/audio/PlaceholderSounds.h"

namespace Korv {
namespace {

std::filesystem::path AudioFolder() { return std::filesystem::path(HF_DATA_DIR) / "Audio"; }

std::vector<std::uint8_t> ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Largest distance of an 8-bit sample from silence (128).
int Loudness(const std::vector<std::uint8_t>& wav) {
    int loudest = 0;
    for (std::size_t i = 44; i < wav.size(); ++i) loudest = std::max(loudest, std::abs(wav[i] - 128));
    return loudest;
}

class PlaceholderSoundsTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        Audio::Initialize();
        const char* write = std::getenv("HF_WRITE_PLACEHOLDER_SOUNDS");
        if (write && std::string(write) == "1") { ASSERT_TRUE(PlaceholderSounds::WriteAll(AudioFolder().string())); }
    }
    static void TearDownTestSuite() { Audio::Shutdown(); }
};

TEST_F(PlaceholderSoundsTest, EveryEffectHasAShortAudibleToneInTheDataFolder) {
    for (Clip clip : EnumNames<Clip>::Values()) {
        SCOPED_TRACE(EnumNames<Clip>::Name(clip));
        const auto path = AudioFolder() / AudioPlaybackEngine::ClipFileName(clip);
        ASSERT_TRUE(std::filesystem::is_regular_file(path));
        const auto bytes = ReadFile(path);
        EXPECT_EQ(bytes, PlaceholderSounds::Synthesize(clip)) << "regenerate with HF_WRITE_PLACEHOLDER_SOUNDS=1";
        EXPECT_GT(Loudness(bytes), 40);
        auto sound = AudioClip::Load(path.string());
        ASSERT_TRUE(sound);
        EXPECT_GT(sound->Length(), 0.05f);
        EXPECT_LT(sound->Length(), 0.5f);
    }
}

TEST_F(PlaceholderSoundsTest, EachMusicSceneHasALoopInTheDataFolder) {
    for (MusicScene scene : EnumNames<MusicScene>::Values()) {
        SCOPED_TRACE(EnumNames<MusicScene>::Name(scene));
        const auto path = AudioFolder() / AudioPlaybackEngine::MusicFileName(scene);
        const auto bytes = ReadFile(path);
        EXPECT_EQ(bytes, PlaceholderSounds::Synthesize(scene));
        EXPECT_GT(Loudness(bytes), 20);
        // The loop's seam is quiet: its last notes have died away.
        EXPECT_LT(std::abs(bytes.back() - 128), 4);
        auto sound = AudioClip::Load(path.string());
        ASSERT_TRUE(sound);
        EXPECT_NEAR(sound->Length(), 3.0f, 0.01f);
    }
    EXPECT_NE(PlaceholderSounds::Synthesize(MusicScene::Welcome), PlaceholderSounds::Synthesize(MusicScene::Game));
}

TEST_F(PlaceholderSoundsTest, TheClipsSoundApart) {
    // No two effects share a tone, so a player can tell them apart.
    const auto clips = EnumNames<Clip>::Values();
    for (std::size_t i = 0; i < clips.size(); ++i)
        for (std::size_t j = i + 1; j < clips.size(); ++j)
            EXPECT_NE(PlaceholderSounds::Synthesize(clips[i]), PlaceholderSounds::Synthesize(clips[j]))
                << EnumNames<Clip>::Name(clips[i]) << " and " << EnumNames<Clip>::Name(clips[j]);
}

}  // namespace
}  // namespace Korv
