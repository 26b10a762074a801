// The HUD's sounds, played through the audio manager at their moments: the
// woosh of every icon that takes off, one pling sound per row of plings,
// the click of a counting number, the button and toggle clicks, and the
// reward pling three times a quarter second apart. Only the clip under
// test has a sound, so every one-shot that plays is that clip.
#include <gtest/gtest.h>

#include <functional>

#include "engine/audio/Audio.h"
#include "engine/render/ParticleSystem.h"
#include "game/hud/FlyingObject.h"
#include "game/hud/HUDFixture.h"
#include "game/hud/HUDRegionElements.h"
#include "game/hud/HUDView.h"
#include "game/hud/NumberTweenHelper.h"
#include "game/hud/PlingManager.h"
#include "support/localization/LocalizationFixture.h"
#include "support/tweening/AudioTestSupport.h"
#include "ui/KorvButton.h"
#include "ui/KorvText.h"
#include "ui/tweening/Tweener.h"

namespace Korv {
namespace {

class HUDSoundsTest : public Testing::HUDTest {
protected:
    static void SetUpTestSuite() {
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        Audio::Initialize();
    }
    static void TearDownTestSuite() { Audio::Shutdown(); }

    HUDSoundsTest() {
        Testing::UseShippedLocalization("English");
        BuildHUD();
    }
    // The clip sounds for 30 s, so every start is still counted at the end.
    void SoundsOnly(Clip clip) {
        playback = Testing::MakeSilentPlayback({{clip, 30.0f}});
        GameObject::Create("AudioManager")->AddComponent<AudioManager>()->Initialize(&audioSettings);
    }
    int Sounds() const { return playback->SfxAudioSource()->ActiveOneShots(); }

    ImagePlingManager* Plings() {
        GameObject* view = UI::Controls::CreateUIObject("BuildingImage", canvas, {100, 100});
        auto* manager = view->AddComponent<ImagePlingManager>();
        manager->SetImage(view->AddComponent<UI::Image>());
        manager->Initialize(&timing);
        return manager;
    }
    NumberTweenHelper* Counter(bool up, bool down) {
        GameObject* object = UI::Controls::CreateUIObject("Counter", canvas, {100, 40});
        auto* counter = object->AddComponent<NumberTweenHelper>();
        counter->Setup(object->AddComponent<KorvText>(), up, down);
        return counter;
    }

    // An effect of one second, so it outlives its three plings.
    SpawnedRewardParticles* RewardParticles() {
        GameObject* object = GameObject::Create("Reward", canvas);
        auto* system = object->AddComponent<ParticleSystem>();
        system->main.duration = 1;
        system->main.startLifetime = ParticleRange{0.5f};
        auto* particles = object->AddComponent<SpawnedRewardParticles>();
        particles->SetParticleSystems({system});
        return particles;
    }

    AudioPlaybackEngine* playback = nullptr;
    Testing::FakeAudioSettings audioSettings;
};

TEST_F(HUDSoundsTest, EachMomentPlaysItsClipTheTimesItShould) {
    struct Case {
        const char* moment;
        Clip clip;
        std::function<void()> act;
        int low, high;  // one-shots started, inclusive
    };
    const Case cases[] = {
        {"five icons take off", Clip::Woosh, [this] { Earn({{"Cash", 500}}, 5); }, 5, 5},
        {"a row of cash and XP plings", Clip::CollectCoinsCash,
         [this] {
             Plings()->ShowCurrencyPlings(canvas, *Testing::CurrenciesOf({{"Cash", 200}, {"XP", 10}}), Decimal(1),
                                            Decimal(1), Clip::CollectCoinsCash);
         },
         1, 1},
        {"a row of zeros", Clip::CollectCoinsCash,
         [this] {
             Plings()->ShowCurrencyPlings(canvas, *Testing::CurrenciesOf({{"Cash", 0}}), Decimal(1), Decimal(1),
                                            Clip::CollectCoinsCash);
         },
         0, 0},
        {"counting 0 to 5 with the increment sound", Clip::Click,
         [this] { Counter(true, false)->TweenTo(Decimal(0), Decimal(5)); }, 1, 5},
        // The first value shown counts as a rise from nothing; the fall after it is silent.
        {"counting 5 to 0 with only the increment sound", Clip::Click,
         [this] { Counter(true, false)->TweenTo(Decimal(5), Decimal(0)); }, 0, 1},
        {"counting with both sounds off", Clip::Click,
         [this] { Counter(false, false)->TweenTo(Decimal(0), Decimal(5)); }, 0, 0},
        {"counting 5 to 0 with the reduce sound", Clip::Click,
         [this] { Counter(false, true)->TweenTo(Decimal(5), Decimal(0)); }, 1, 5},
        {"the shop button", Clip::ButtonClick,
         [this] { scene.hud->ShopButton()->GetGameObject()->GetComponent<KorvButton>()->OnClick.Fire(); },
         1, 1},
        {"the magnifying glass", Clip::ToggleClick,
         [this] { scene.hud->MagnifyingGlassToggle()->GetGameObject()->GetComponent<KorvButton>()->OnClick.Fire(); },
         1, 1},
        {"the level icons toggle", Clip::ToggleClick,
         [this] { scene.hud->UpgradesToggle()->GetGameObject()->GetComponent<KorvButton>()->OnClick.Fire(); }, 1, 1},
        {"reward particles", Clip::RewardPling, [this] { RewardParticles()->PlayWithSound(); }, 3, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.moment);
        SoundsOnly(c.clip);
        c.act();
        Seconds(1.5);
        EXPECT_GE(Sounds(), c.low);
        EXPECT_LE(Sounds(), c.high);
        GameObject::Destroy(playback->GetGameObject());
        GameObject::Destroy(AudioManager::Instance()->GetGameObject());
        Seconds(0.1);
    }
}

TEST_F(HUDSoundsTest, TheRewardPlingsComeAQuarterSecondApartOnScaledTime) {
    SoundsOnly(Clip::RewardPling);
    RewardParticles()->PlayWithSound();
    EXPECT_EQ(Sounds(), 1);
    Seconds(0.2);
    EXPECT_EQ(Sounds(), 1);
    Seconds(0.1);
    EXPECT_EQ(Sounds(), 2);
    Seconds(0.25);
    EXPECT_EQ(Sounds(), 3);
    Seconds(1.0);
    EXPECT_EQ(Sounds(), 3) << "three times only";
}

TEST_F(HUDSoundsTest, NoSoundPlaysWhileTheSoundEffectsSettingIsOff) {
    SoundsOnly(Clip::Woosh);
    audioSettings.Change(true, false);
    Earn({{"Cash", 500}}, 5);
    Seconds(1.0);
    EXPECT_EQ(Sounds(), 0);
}

}  // namespace
}  // namespace Korv
