// The playback engine and its front end on the manual clock with the silent
// mixer: the music cross-fade sampled frame by frame, music volume dips and
// their return, mute and the settings, sound effects one at a time, delays
// and the warnings for clips without sound.
#include <gtest/gtest.h>

#include <filesystem>
#include <utility>
#include <vector>

#include "core/Log.h"
#include "engine/Time.h"
#include "support/tweening/AudioTestSupport.h"
#include "support/storage/TempFolder.h"
#include "ui/audio/PlaceholderSounds.h"

namespace Korv {
namespace {

// Drives a playback engine, and in some tests the manager in front of it, by stepping simulated
// time and then reading volumes, playing flags and one-shot counts. MakeEngine takes a clip table
// whose numbers are lengths in seconds, and MakeManager puts the manager over the fixture's
// settings object. Fades, dip returns and delays move forward only as the clock is stepped, so a
// test makes its request, advances time, then checks. Where a message matters, the log capture is
// opened before the call that logs it. The last test builds the default engine from a folder of
// files instead.
class AudioPlaybackTest : public Testing::AudioTest {};

TEST_F(AudioPlaybackTest, CreatedWithTheWelcomeMusicActiveAndKeptAcrossScenes) {
    AudioPlaybackEngine* playback = MakeEngine({});
    EXPECT_EQ(AudioPlaybackEngine::Instance(), playback);
    EXPECT_EQ(playback->ActiveAudioSource(), playback->WelcomeAudioSource());
    // The inactive source rests at volume 0, so the first switch to it fades up from silence.
    EXPECT_FLOAT_EQ(playback->GameAudioSource()->Volume(), 0);
    EXPECT_FLOAT_EQ(playback->MusicVolume(), 1);
    EXPECT_TRUE(playback->GetGameObject()->IsPersistent());
}

TEST_F(AudioPlaybackTest, SwitchingMusicScenesCrossFadesOverOneAndAHalfSeconds) {
    AudioPlaybackEngine* playback = MakeEngine({});
    AudioSource* welcome = playback->WelcomeAudioSource();
    AudioSource* game = playback->GameAudioSource();
    playback->PlayMusic();
    // Without this early return a fade would begin here, and the game source would already be
    // playing before the real request below.
    playback->SetMusicScene(MusicScene::Welcome);  // already active: nothing
    EXPECT_FALSE(game->IsPlaying());

    playback->SetMusicScene(MusicScene::Game);
    EXPECT_TRUE(game->IsPlaying()) << "started because the welcome music plays";
    std::vector<std::pair<float, float>> volumes;
    // Six frames of 0.25 s make up the 1.5 s fade, so each frame moves the volumes by 0.25 / 1.5 =
    // 1/6. The volumes are collected first and compared after the loop.
    for (int frame = 0; frame < 6; ++frame) {
        engine->Advance(0.25);
        volumes.emplace_back(welcome->Volume(), game->Volume());
        // The sixth frame is left out because the active source changes on it, when the fade
        // completes.
        if (frame < 5) { EXPECT_EQ(playback->ActiveAudioSource(), welcome) << "the old source stays active while fading"; }
    }
    // Pairs are welcome, then game. The fade is linear and each pair adds up to 1: after frame 2
    // it is 4/6 and 2/6, after frame 3 both stand at one half.
    const std::vector<std::pair<float, float>> expected = {
        {5 / 6.0f, 1 / 6.0f}, {4 / 6.0f, 2 / 6.0f}, {0.5f, 0.5f}, {2 / 6.0f, 4 / 6.0f}, {1 / 6.0f, 5 / 6.0f}, {0, 1}};
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_NEAR(volumes[i].first, expected[i].first, 1e-5f) << "frame " << i + 1;
        EXPECT_NEAR(volumes[i].second, expected[i].second, 1e-5f) << "frame " << i + 1;
    }
    EXPECT_EQ(playback->ActiveAudioSource(), game);
    // The source that faded out is stopped, not left running at volume 0.
    EXPECT_FALSE(welcome->IsPlaying());
    EXPECT_TRUE(game->IsPlaying());
}

// Asked for the other scene during a fade, the music turns round from where
// the fade stands and ends on the newest request.
TEST_F(AudioPlaybackTest, TheNewestMusicSceneWinsDuringAFade) {
    AudioPlaybackEngine* playback = MakeEngine({});
    AudioSource* welcome = playback->WelcomeAudioSource();
    AudioSource* game = playback->GameAudioSource();
    playback->PlayMusic();

    playback->SetMusicScene(MusicScene::Game);
    // A third of the 1.5 s fade has passed, which leaves welcome at 2/3 and game at 1/3. These are
    // the bounds checked after the turn.
    Seconds(0.5);
    playback->SetMusicScene(MusicScene::Welcome);
    engine->Advance(0.25);
    // A fade begun afresh would have welcome climbing from 0, far below 2/3 after a quarter of a
    // second. The small tolerance allows for float rounding.
    EXPECT_GT(welcome->Volume(), 2 / 3.0f - 1e-4f) << "turned round, not restarted from silence";
    EXPECT_LT(game->Volume(), 1 / 3.0f + 1e-4f);
    // Longer than a whole fade, so the turned fade has ended wherever it stood.
    Seconds(2);
    EXPECT_EQ(playback->ActiveAudioSource(), welcome);
    EXPECT_TRUE(welcome->IsPlaying());
    EXPECT_FALSE(game->IsPlaying());
    EXPECT_FLOAT_EQ(welcome->Volume(), 1);

    // Back and forth within one fade time: the last request holds.
    playback->SetMusicScene(MusicScene::Game);
    // The three quarter-second waits add up to 0.75 s, half a fade, so every request up to the
    // repeated one arrives while a fade is still under way.
    Seconds(0.25);
    playback->SetMusicScene(MusicScene::Welcome);
    Seconds(0.25);
    playback->SetMusicScene(MusicScene::Game);
    Seconds(0.25);
    playback->SetMusicScene(MusicScene::Game);  // already the target: nothing
    Seconds(2);
    EXPECT_EQ(playback->ActiveAudioSource(), game);
    EXPECT_TRUE(game->IsPlaying());
    EXPECT_FALSE(welcome->IsPlaying());
    EXPECT_FLOAT_EQ(game->Volume(), 1);
    EXPECT_FLOAT_EQ(welcome->Volume(), 0);
}

TEST_F(AudioPlaybackTest, SilentMusicStaysSilentThroughASceneSwitch) {
    AudioPlaybackEngine* playback = MakeEngine({});
    // PlayMusic has not been called, so neither source plays. The switch still runs its course and
    // changes the active source, but the incoming source is started only if the outgoing one was
    // playing.
    playback->SetMusicScene(MusicScene::Game);
    Seconds(2);
    EXPECT_EQ(playback->ActiveAudioSource(), playback->GameAudioSource());
    EXPECT_FALSE(playback->GameAudioSource()->IsPlaying()) << "the welcome music was not playing";

    // Music started during a fade starts on the old source.
    playback->SetMusicScene(MusicScene::Welcome);
    // The game source is still the active one until the fade ends, and PlayMusic acts on the
    // active source. That is why the music starts on the source that is about to fade out.
    playback->PlayMusic();
    EXPECT_TRUE(playback->GameAudioSource()->IsPlaying());
    EXPECT_FALSE(playback->WelcomeAudioSource()->IsPlaying());
    Seconds(2);
    EXPECT_FALSE(playback->GameAudioSource()->IsPlaying()) << "faded out and stopped";
}

TEST_F(AudioPlaybackTest, AnUnknownMusicSceneIsAnErrorAndMeansTheGameMusic) {
    AudioPlaybackEngine* playback = MakeEngine({});
    LogCapture log;
    // The value 5 names no scene. The engine logs the number and goes on with the game music, and
    // the wait below lets that fade finish so that the active source shows the choice.
    playback->SetMusicScene(static_cast<MusicScene>(5));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Cannot determine music clip for MusicScene: 5"));
    Seconds(2);
    EXPECT_EQ(playback->ActiveAudioSource(), playback->GameAudioSource());
}

TEST_F(AudioPlaybackTest, AMusicDipReturnsAfterItsRealTime) {
    AudioPlaybackEngine* playback = MakeEngine({});
    // With scaled time standing still, a return counted in game time would never come.
    engine->SetTimeScale(0);  // real time, not game time
    playback->SetMusicVolume(0.2f, 3);
    // The dip reaches the source at once, with no fade: the welcome source has its full share, so
    // it sounds at 0.2.
    EXPECT_FLOAT_EQ(playback->WelcomeAudioSource()->Volume(), 0.2f);
    // The return is due at 3 s: at 2.9 s the dip still holds, at 3.1 s the volume is back at 1.
    Seconds(2.9);
    EXPECT_FLOAT_EQ(playback->MusicVolume(), 0.2f);
    Seconds(0.2);
    EXPECT_FLOAT_EQ(playback->MusicVolume(), 1);
    EXPECT_FLOAT_EQ(playback->WelcomeAudioSource()->Volume(), 1);

    // Time away from the game counts too.
    playback->SetMusicVolume(0.3f, 3);
    // Five real seconds pass in one go, then a single short frame is enough for the engine to find
    // that the 3 s are over.
    engine->AdvanceRealTime(5);
    engine->Advance(0.01);
    EXPECT_FLOAT_EQ(playback->MusicVolume(), 1);

    // A set volume within the dip cancels the return.
    playback->SetMusicVolume(0.2f, 3);
    Seconds(1);
    // Set 1 s into the dip. If the return were still pending, it would put the volume back to 1
    // two seconds later, well inside the 5 s wait.
    playback->SetMusicVolume(0.5f);
    Seconds(5);
    EXPECT_FLOAT_EQ(playback->MusicVolume(), 0.5f);

    // A dip of no duration changes nothing.
    playback->SetMusicVolume(0.2f, 0);
    // Zero and negative durations are dropped whole. Taking the volume without a return would
    // leave the music at 0.2 for good.
    playback->SetMusicVolume(0.2f, -1);
    EXPECT_FLOAT_EQ(playback->MusicVolume(), 0.5f);
}

TEST_F(AudioPlaybackTest, OverlappingDipsReturnToTheVolumeBeforeTheFirst) {
    AudioPlaybackEngine* playback = MakeEngine({});
    playback->SetMusicVolume(0.8f);
    playback->SetMusicVolume(0.2f, 3);
    Seconds(1);
    // This dip starts while the volume is 0.2. Taking that as the level to return to would leave
    // the music quiet, so the settled volume of 0.8 from before the first dip is kept for both.
    playback->SetMusicVolume(0.3f, 3);
    EXPECT_FLOAT_EQ(playback->SettledMusicVolume(), 0.8f);
    // Now at 3.5 s: the first return was due at 3 s and the second is due at 4 s. The first one
    // already lifts the volume to 0.8, although the second dip's time is not over.
    Seconds(2.5);  // the first dip's time is up
    EXPECT_FLOAT_EQ(playback->MusicVolume(), 0.8f) << "back where it was, not at full volume";
    // Passes the second return at 4 s, which must find nothing left to change.
    Seconds(1);
    EXPECT_FLOAT_EQ(playback->MusicVolume(), 0.8f);

    // A set volume cancels every pending return, not just the last one.
    playback->SetMusicVolume(0.2f, 3);
    Seconds(1);
    playback->SetMusicVolume(0.3f, 3);
    playback->SetMusicVolume(0.0f);
    // Long enough for both returns, due 2 s and 3 s from here, to show themselves if either had
    // survived.
    Seconds(5);
    EXPECT_FLOAT_EQ(playback->MusicVolume(), 0.0f);
}

TEST_F(AudioPlaybackTest, AJingleDuringAMuteDoesNotBringTheMusicBack) {
    AudioPlaybackEngine* playback = MakeEngine({{Clip::LevelUp, 1}});
    AudioManager* manager = MakeManager(&settings);
    manager->SetSoundEffectsVolume(0.6f);
    manager->SetMusicVolume(0.8f);

    manager->Mute(true);
    EXPECT_TRUE(manager->IsMuted());
    EXPECT_FLOAT_EQ(playback->MusicVolume(), 0);
    EXPECT_FLOAT_EQ(manager->SoundEffectsVolume(), 0);
    manager->SetMusicVolume(0.2f, 3);  // a level-up jingle's dip
    EXPECT_FLOAT_EQ(playback->MusicVolume(), 0);
    // Runs past the dip's 3 s while still muted.
    Seconds(4);
    EXPECT_FLOAT_EQ(playback->MusicVolume(), 0) << "the dip's return must not unmute";
    manager->SetSoundEffectsVolume(0.4f);  // asked for while muted: kept for later
    EXPECT_FLOAT_EQ(manager->SoundEffectsVolume(), 0);

    manager->Mute(false);
    EXPECT_FLOAT_EQ(playback->MusicVolume(), 0.8f) << "the volume from before the mute";
    EXPECT_FLOAT_EQ(manager->SoundEffectsVolume(), 0.4f);
    manager->Mute(false);  // not muted: nothing to restore
    EXPECT_FLOAT_EQ(playback->MusicVolume(), 0.8f);

    // Muted in the middle of a dip: unmuting gives the volume the dip would
    // have returned to, and the dip's return does not fire while muted.
    manager->SetMusicVolume(0.2f, 3);
    // Muted 1 s into the dip, with the return due 2 s later. The 3 s wait below passes that moment
    // under the mute, and the music must then come back at 0.8, not at the dip's 0.2.
    Seconds(1);
    manager->Mute(true);
    Seconds(3);
    EXPECT_FLOAT_EQ(playback->MusicVolume(), 0);
    manager->Mute(false);
    EXPECT_FLOAT_EQ(playback->MusicVolume(), 0.8f);
}

TEST_F(AudioPlaybackTest, MuteDuringAFadeIsKept) {
    AudioPlaybackEngine* playback = MakeEngine({});
    AudioManager* manager = MakeManager(&settings);
    playback->SetMusicScene(MusicScene::Game);
    // A third of the way through the fade both sources have a share, so the mute has to silence
    // both.
    Seconds(0.5);
    manager->Mute(true);
    // The fade goes on setting source volumes while muted. Each one has to include the music
    // volume of 0, or the next frame would make the music audible again.
    Seconds(0.2);
    EXPECT_FLOAT_EQ(playback->WelcomeAudioSource()->Volume(), 0);
    EXPECT_FLOAT_EQ(playback->GameAudioSource()->Volume(), 0);
    // In all 2.2 s have passed since the switch, so the fade ended under the mute and unmuting
    // finds the game source with its full share.
    Seconds(1.5);
    EXPECT_FLOAT_EQ(playback->GameAudioSource()->Volume(), 0);
    manager->Mute(false);
    EXPECT_FLOAT_EQ(playback->GameAudioSource()->Volume(), 1);
}

TEST_F(AudioPlaybackTest, TheSettingsGateMusicAndEffects) {
    AudioPlaybackEngine* playback = MakeEngine({{Clip::ButtonClick, 0.5f}});
    AudioManager* manager = MakeManager(&settings);
    EXPECT_TRUE(playback->WelcomeAudioSource()->IsPlaying()) << "music on at initialisation";
    settings.Change(false, false);
    EXPECT_FALSE(playback->WelcomeAudioSource()->IsPlaying());

    LogCapture log;
    manager->PlayClip(Clip::ButtonClick);
    // FogHorn is not in this engine's table, so a lookup would log a warning. The empty log shows
    // that the settings are checked first.
    manager->PlayClip(Clip::FogHorn);  // not even looked up
    EXPECT_EQ(playback->SfxAudioSource()->ActiveOneShots(), 0);
    EXPECT_TRUE(log.Entries().empty());

    settings.Change(true, true);
    EXPECT_TRUE(playback->WelcomeAudioSource()->IsPlaying());
    manager->PlayClip(Clip::ButtonClick);
    EXPECT_EQ(playback->SfxAudioSource()->ActiveOneShots(), 1);

    // Deinitialised, it ignores every call and stops following the settings.
    manager->Deinitialize();
    settings.Change(false, true);
    EXPECT_TRUE(playback->WelcomeAudioSource()->IsPlaying());
    manager->PlayClip(Clip::ButtonClick);
    EXPECT_EQ(playback->SfxAudioSource()->ActiveOneShots(), 1);
    // The clip lasts 0.5 s, so 0 is the answer of a manager that no longer asks the engine.
    EXPECT_FLOAT_EQ(manager->GetClipLength(Clip::ButtonClick), 0);
    EXPECT_EQ(settings.changed.Count(), 0u);
}

TEST_F(AudioPlaybackTest, AOneAtATimeClipIsSkippedWhileItStillSounds) {
    AudioPlaybackEngine* playback = MakeEngine({{Clip::CollectCoinsCash, 2}});
    AudioSource* sfx = playback->SfxAudioSource();
    // Puts the clock at 10 s so that the times in the messages below can be read as they stand.
    Seconds(10);
    ASSERT_NEAR(Time::RealtimeSinceStartup(), 10.0, 1e-6);
    playback->PlayClip(Clip::CollectCoinsCash, true);
    EXPECT_EQ(sfx->ActiveOneShots(), 1);
    Seconds(1.5);
    playback->PlayClip(Clip::CollectCoinsCash, true);
    EXPECT_EQ(sfx->ActiveOneShots(), 1) << "at 11.5 s the 2 s sound still plays: skipped";
    // Sounds from 11.5 to 13.5 s. It does not count for the one-at-a-time check, which is why the
    // next such request, at 12.1 s, is not held back by it.
    playback->PlayClip(Clip::CollectCoinsCash);  // not one at a time: overlaps
    EXPECT_EQ(sfx->ActiveOneShots(), 2);
    Seconds(0.6);
    playback->PlayClip(Clip::CollectCoinsCash, true);
    // The first sound ended at 12 s, so one remains and this request makes two. Had it been
    // skipped, the count would be 1.
    EXPECT_EQ(sfx->ActiveOneShots(), 2) << "at 12.1 s it has ended: played (beside the overlapping one)";
    Seconds(1.0);
    playback->PlayClip(Clip::CollectCoinsCash, true);
    // The sounds begun at 11.5 and 12.1 s both still run, so a third would show here if the
    // request were not skipped.
    EXPECT_EQ(sfx->ActiveOneShots(), 2) << "skipped again at 13.1 s: measured from 12.1 s";
}

TEST_F(AudioPlaybackTest, ADelayWaitsScaledTime) {
    AudioPlaybackEngine* playback = MakeEngine({{Clip::RewardPling, 0.5f}});
    engine->SetTimeScale(0.5f);
    playback->PlayClip(Clip::RewardPling, false, 1, 1);
    // At half speed a delay of 1 s takes 2 s: 1.9 s gives 0.95 s of game time, and 2.1 s gives
    // 1.05 s.
    Seconds(1.9);
    EXPECT_EQ(playback->SfxAudioSource()->ActiveOneShots(), 0);
    Seconds(0.2);
    EXPECT_EQ(playback->SfxAudioSource()->ActiveOneShots(), 1);
}

TEST_F(AudioPlaybackTest, ClipsWithoutSoundWarnAndMeasureZero) {
    // Woosh with -1 has an entry but no sound, while FogHorn has no entry at all. The two cases
    // give different warnings.
    AudioPlaybackEngine* playback = MakeEngine({{Clip::Woosh, -1}, {Clip::Click, 0.25f}});
    LogCapture log;
    playback->PlayClip(Clip::Woosh);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "This audio clip for Woosh has not been set yet"));
    playback->PlayClip(Clip::FogHorn);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Missing AudioClipSettings for FogHorn"));
    EXPECT_EQ(log.Count(LogLevel::Warning), 2u);
    EXPECT_EQ(playback->SfxAudioSource()->ActiveOneShots(), 0);

    EXPECT_FLOAT_EQ(playback->GetClipLength(Clip::Click), 0.25f);
    EXPECT_FLOAT_EQ(playback->GetClipLength(Clip::Woosh), 0);
    EXPECT_FLOAT_EQ(playback->GetClipLength(Clip::FogHorn), 0);
    // Asking for the length of Woosh and of FogHorn warns once more each, on top of the two from
    // playing them. Click adds none.
    EXPECT_EQ(log.Count(LogLevel::Warning), 4u);

    // The front end passes its effects volume on as the scale.
    AudioManager* manager = MakeManager(&settings);
    EXPECT_FLOAT_EQ(manager->GetClipLength(Clip::Click), 0.25f);
}

TEST_F(AudioPlaybackTest, TheDefaultEngineLoadsClipsByNameAndMissingOnesStaySilent) {
    Testing::TempFolder folder;
    ASSERT_TRUE(PlaceholderSounds::WriteAll(folder.Path()));
    // Removed after the whole set was written, so that exactly one clip lacks its file.
    std::filesystem::remove(std::filesystem::path(folder.Path()) / "FogHorn.wav");
    LogCapture log;
    AudioPlaybackEngine* playback = AudioPlaybackEngine::CreateDefault(folder.Path());
    EXPECT_TRUE(log.Entries().empty()) << "a missing file is reported where it is played";
    EXPECT_GT(playback->GetClipLength(Clip::LevelUp), 0.0f);
    // Longer than a second, which sets the music loop apart from the short effect tones.
    EXPECT_GT(playback->WelcomeAudioSource()->Clip()->Length(), 1.0f);
    EXPECT_TRUE(playback->GameAudioSource()->Loop());
    playback->PlayClip(Clip::FogHorn);
    EXPECT_EQ(log.Count(LogLevel::Warning), 1u);
    EXPECT_TRUE(log.Contains("FogHorn"));
}

}  // namespace
}  // namespace Korv
