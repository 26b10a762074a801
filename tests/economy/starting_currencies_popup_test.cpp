// The starting gift's popup on the headless popup host, as a player in a
// listed country meets it: both halves shown undoubled, one doubled by a
// video, collected once; and a picture of it.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "analytics/BaseVideoAdsManager.h"
#include "analytics/LocalAbTestManager.h"
#include "content/LegacyFeatureFlags.h"
#include "content/assets/ArtLibrary.h"
#include "content/assets/CurrencySpriteAssetCollection.h"
#include "economy/GameState.h"
#include "economy/StartingCurrenciesManager.h"
#include "economy/StartingCurrenciesPopup.h"
#include "engine/audio/Audio.h"
#include "support/tweening/AudioTestSupport.h"
#include "ui/audio/AudioManager.h"
#include "economy/StartingCurrenciesProperties.h"
#include "economy/StartingGoldAbTestProperties.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIRenderer.h"
#include "game/Game.h"
#include "support/balancing/BalancingTestSupport.h"
#include "support/popups/PopupViewFixture.h"
#include "support/platform/FixedBindings.h"
#include "support/render/RenderTestSupport.h"
#include "ui/KorvButton.h"
#include "ui/KorvText.h"
#include "ui/UIStyleLibrary.h"

namespace Korv {
namespace {

// The digits of a shown amount ("2,500" -> 2500).
std::int64_t Digits(const KorvText* text) {
    // Thousands separators are skipped whatever character they are, so "1,250" reads as 1250. A
    // label without any digit gives -1, which no expected amount equals, so a blank figure fails
    // the check and cannot pass for zero.
    std::string digits;
    for (char c : text->GetText())
        if (c >= '0' && c <= '9') digits += c;
    return digits.empty() ? -1 : std::stoll(digits);
}

// Sets up a player in Sweden with a configured gift of 2500 cash and 25 gold, so the popup has
// halves of 1250 and 12 to offer. Tests reach the popup through Open() and press its buttons by
// calling the handlers directly, then let time pass with Seconds() before looking at the result.
class StartingCurrenciesPopupTest : public Testing::PopupViewTest {
protected:
    StartingCurrenciesPopupTest() {
        UIStyleLibrary::AddCollections(*GameObject::Create("Styles"));
        GameObject::Create("Currencies")->AddComponent<CurrencySpriteAssetCollection>(art.CurrencySprites());
        // The country has to be in place before the manager is built, because a gift outside the
        // listed countries is granted inside the manager's constructor. "SE" is in the list below,
        // so the gift stays uncollected and there is something to show.
        NativeBindings::SetInstance(std::make_shared<Testing::FixedBindings>("SE"));
        balancing = Testing::CombinedFromText(Testing::PropertiesText({
            "startingCurrencies.cashValue = 2500",
            "startingCurrencies.doubleWithVideoActiveInCountries = [SE,NO]",
            "startingGoldAbTest.testId = -1",
            "startingGoldAbTest.abValues = [25]",
        }));
        properties = std::make_unique<StartingCurrenciesProperties>(
            *balancing, "startingCurrencies",
            std::make_shared<StartingGoldAbTestProperties>(*balancing, "startingGoldAbTest"));
        // With these two settings a press on a double button succeeds. A test that wants no video
        // switches readiness off before it calls Open().
        ads.SetVideoReady(true);
        ads.SetOutcome(BaseVideoAdsManager::Outcome::Watched);
        // The null stands where StartingCurrenciesTest passes its telemetry recorder; these tests
        // look at the view and the balance, not at the reported steps.
        manager = std::make_unique<StartingCurrenciesManager>(StorageDictionary(), State(), ads, nullptr, *properties,
                                                              abTests, legacy);
        // Taken once the manager exists, so the tests can compare differences and need not assume
        // that the game begins with an empty balance.
        cashBefore = Held("Cash");
        goldBefore = Held("Gold");
    }
    // The order matters: the popup request was handed a raw pointer to the manager, so the popups
    // go first and the manager after them. The bindings are a global instance and are cleared
    // last, or the next test would still find this country.
    ~StartingCurrenciesPopupTest() override {
        DestroyPopups();
        manager.reset();
        NativeBindings::SetInstance(nullptr);
    }

    GameState& State() { return model->Game()->GameState(); }
    std::int64_t Held(const char* c) { return State().Balance()->GetValue(c); }
    // Half a second is enough for the popup to open and for its opening count to finish, so
    // callers can read final figures at once. The result is null when no popup came up or it is
    // not open, hence the ASSERT_NE after each call.
    StartingCurrenciesPopup* Open() {
        Manager().RequestSinglePopup(std::make_shared<StartingCurrenciesPopupRequest>(manager.get()));
        Seconds(0.5f);
        auto* popup = view->GetPopup<StartingCurrenciesPopup>();
        return popup && popup->IsOpen() ? popup : nullptr;
    }

    // Returns void because the fatal ASSERT macros inside it need a function without a result.
    // Such a failure leaves this helper, not the test that called it.
    void TakePicture(StartingCurrenciesPopup* popup, const char* file);

    ArtLibrary art{std::string(HF_DATA_DIR) + "/Art"};
    std::unique_ptr<CombinedPropertiesDictionary> balancing;
    std::unique_ptr<StartingCurrenciesProperties> properties;
    BaseVideoAdsManager ads;
    // Declared before abTests, whose initializer reads from it; members are built in the order of
    // declaration.
    StorageDictionary device;
    LocalAbTestManager abTests{device.GetStorageDict("LocalAbTestManager")};
    LegacyFeatureFlags legacy{KorvGameVersion(3, 6, 0)};
    std::unique_ptr<StartingCurrenciesManager> manager;
    std::int64_t cashBefore = 0, goldBefore = 0;
};

TEST_F(StartingCurrenciesPopupTest, OneHalfDoubledByAVideoThenCollectedOnce) {
    ASSERT_FALSE(manager->HasCollectedAllCurrencies());
    StartingCurrenciesPopup* popup = Open();
    ASSERT_NE(popup, nullptr);
    // Half of the configured amounts, rounded down: 2500 gives 1250 and 25 gives 12.
    EXPECT_EQ(Digits(popup->CashText()), 1250);
    EXPECT_EQ(Digits(popup->GoldText()), 12);
    EXPECT_FALSE(popup->Rays()->ActiveSelf());

    popup->CashView()->OnDoublePressed();
    Seconds(2.0f);
    EXPECT_EQ(Digits(popup->CashText()), 2500);
    EXPECT_EQ(Digits(popup->GoldText()), 12);
    // Only one half doubled: no rays yet.
    EXPECT_FALSE(popup->Rays()->ActiveSelf());

    popup->OnCollectPressed();
    Seconds(0.5f);
    EXPECT_FALSE(popup->IsOpen());
    EXPECT_EQ(Held("Cash") - cashBefore, 2500);
    EXPECT_EQ(Held("Gold") - goldBefore, 12);
    EXPECT_TRUE(manager->HasCollectedAllCurrencies());
    // Goes to the manager directly, past the closed popup, to show that the guard against a second
    // grant does not depend on the popup.
    manager->CollectAllCurrencies();
    EXPECT_EQ(Held("Cash") - cashBefore, 2500);
}

// What the player sees on the way: the figures count up, a doubled half's
// coin flies before its figure doubles and its check mark pops, its reward
// particles burst under its icon; both doubled, the rays come in and turn
// and the collect button pulses. The advisor stands beside the gift.
TEST_F(StartingCurrenciesPopupTest, DoublingFliesTheCoinBurstsTheParticlesAndBothDoubledBringTheRays) {
    StartingCurrenciesPopup* popup = Open();
    ASSERT_NE(popup, nullptr);
    ASSERT_NE(popup->TutorialCharacterImage(), nullptr);
    EXPECT_NE(popup->TutorialCharacterImage()->GetSprite(), nullptr) << "no advisor";
    EXPECT_TRUE(popup->TutorialCharacterImage()->GetGameObject()->ActiveInHierarchy());
    EXPECT_FALSE(popup->CashNumber()->Running()) << "the opening count is done";

    popup->CashView()->OnDoublePressed();
    // The checks follow one doubling along its timeline. At 0.2 s the coin is still in the air and
    // nothing has changed; at 0.6 s it has landed, the check mark is on and the figure is running;
    // at 1.6 s the figure rests at 2500.
    Seconds(0.2f);
    EXPECT_EQ(Digits(popup->CashText()), 1250) << "the figure waits for the coin";
    EXPECT_FALSE(popup->CashView()->CheckMark()->ActiveSelf());
    EXPECT_EQ(popup->LastParticles(), nullptr);
    Seconds(0.4f);
    EXPECT_TRUE(popup->CashView()->CheckMark()->ActiveSelf());
    EXPECT_TRUE(popup->CashNumber()->Running()) << "the figure counts up";
    ASSERT_NE(popup->LastParticles(), nullptr);
    EXPECT_EQ(popup->LastParticles()->Name(), "UICashReward");
    EXPECT_EQ(popup->LastParticles()->Parent()->Name(), "Icon") << "under the cash icon";
    Seconds(1.0f);
    EXPECT_EQ(Digits(popup->CashText()), 2500);
    EXPECT_FALSE(popup->Rays()->ActiveSelf());
    EXPECT_FALSE(popup->CollectButtonTweener()->IsPlaying());

    popup->GoldView()->OnDoublePressed();
    Seconds(1.5f);
    // The doubled half is the configured 25, not twice the shown 12, so the rounding loss is given
    // back.
    EXPECT_EQ(Digits(popup->GoldText()), 25);
    // The null check turns missing particles into a failed comparison where a plain call would
    // crash.
    EXPECT_EQ(popup->LastParticles() ? popup->LastParticles()->Name() : "", "UIGoldReward");
    EXPECT_TRUE(popup->Rays()->ActiveSelf());
    EXPECT_TRUE(popup->RaysTweener()->IsPlaying());
    EXPECT_TRUE(popup->CollectButtonTweener()->IsPlaying());
}

// No video ready: both halves are doubled at once, so the rays show and turn
// from the start and no double button is offered.
TEST_F(StartingCurrenciesPopupTest, WithoutAVideoTheGiftOpensDoubledWithItsRays) {
    // Has to come before Open(), since the choice between offering the video and giving the
    // doubled amounts is made as the popup opens.
    ads.SetVideoReady(false);
    StartingCurrenciesPopup* popup = Open();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(Digits(popup->CashText()), 2500);
    EXPECT_EQ(Digits(popup->GoldText()), 25);
    EXPECT_TRUE(popup->Rays()->ActiveSelf());
    EXPECT_TRUE(popup->RaysTweener()->IsPlaying());
    EXPECT_TRUE(popup->CollectButtonTweener()->IsPlaying());
    EXPECT_FALSE(popup->CashView()->DoubleButton()->GetGameObject()->ActiveInHierarchy());
}

// Adds audio to the popup fixture and counts the sounds that the popup sets off. Audio is started
// once for the whole suite, while the playback engine and the audio manager are made per test by
// Sounding().
class StartingCurrenciesSoundsTest : public StartingCurrenciesPopupTest {
protected:
    static void SetUpTestSuite() {
        // Set before Audio::Initialize so that SDL finds it when it opens its audio; the dummy
        // driver needs no sound card. The final 0 leaves a driver already chosen in the
        // environment alone.
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        Audio::Initialize();
    }
    static void TearDownTestSuite() { Audio::Shutdown(); }
    // Only these clips have a sound, lasting 30 s, so every start is still counted.
    void Sounding() {
        playback = Testing::MakeSilentPlayback({{Clip::QuestComplete, 30.0f}, {Clip::ChestCollect, 30.0f}});
        GameObject::Create("AudioManager")->AddComponent<AudioManager>()->Initialize(&audioSettings);
    }
    // Counts the one-shots still playing, not those started. The two agree here because a test
    // runs for under 3 s and the clips last 30 s.
    int Sounds() const { return playback->SfxAudioSource()->ActiveOneShots(); }

    // Null until Sounding() has run, so Sounds() must not be called before it.
    AudioPlaybackEngine* playback = nullptr;
    Testing::FakeAudioSettings audioSettings;
};

TEST_F(StartingCurrenciesSoundsTest, ADoubledHalfSoundsTheQuestCompleteAndCollectingTheChest) {
    Sounding();
    StartingCurrenciesPopup* popup = Open();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(Sounds(), 0) << "opening is silent";
    popup->CashView()->OnDoublePressed();
    Seconds(2.0f);
    EXPECT_EQ(Sounds(), 1);

    popup->OnCollectPressed();
    Seconds(0.2f);
    // The first clip is still playing, so the total of 2 means that collecting added exactly one.
    EXPECT_EQ(Sounds(), 2) << "and the chest's on collecting";
}

// Saves "starting_gift_popup.png" (offered) and "starting_gift_doubled.png"
// (both halves doubled: the rays, the check marks and a burst).
TEST_F(StartingCurrenciesPopupTest, ThePictureOfTheGift) {
    StartingCurrenciesPopup* popup = Open();
    ASSERT_NE(popup, nullptr);
    TakePicture(popup, "starting_gift_popup.png");
    popup->CashView()->OnDoublePressed();
    // Long enough for the cash half to finish, so the second picture shows it settled.
    Seconds(1.5f);
    popup->GoldView()->OnDoublePressed();
    // Just past the landing of the gold coin, which the timeline test places between 0.2 s and 0.6
    // s, so the particles are caught while they are still in view.
    Seconds(0.62f);
    TakePicture(popup, "starting_gift_doubled.png");
}

// Draws the current screen into an offscreen device, saves it in the working directory and then
// probes one pixel, so an empty picture fails the test.
void StartingCurrenciesPopupTest::TakePicture(StartingCurrenciesPopup* popup, const char* file) {
    UpdateCanvases();
    auto device = SdlGraphicsDevice::CreateOffscreen(ScreenWidth, ScreenHeight);
    ASSERT_NE(device, nullptr);
    const Color background(0.25f, 0.45f, 0.6f, 1);
    device->Clear(background);
    UI::UIRenderer::RenderOverlays(*device);
    device->Present();
    const std::string path = (std::filesystem::current_path() / file).string();
    ASSERT_TRUE(device->SaveScreenshot(path));
    std::printf("Starting gift popup saved to %s\n", path.c_str());
    // The collect button is drawn over the background.
    std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> shot(device->ReadPixels(), SDL_FreeSurface);
    const Vector2 at = Center(popup->CollectButton()->GetRectTransform());
    const Color32 c = Testing::PixelAt(shot.get(), static_cast<int>(at.x), static_cast<int>(at.y));
    // These are the background's channels as bytes: 0.25, 0.45 and 0.6 times 255 round to 64, 115
    // and 153. The check fails only if all three match, which would mean that nothing was drawn at
    // the button's centre.
    EXPECT_FALSE(c.r == 64 && c.g == 115 && c.b == 153) << int(c.r) << "," << int(c.g) << "," << int(c.b);
}

}  // namespace
}  // namespace Korv
