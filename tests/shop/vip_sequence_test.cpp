// The VIP chests' celebration as the game's start-up sets it up: a VIP
// chest drawn into it plays it once, with ads held back while it shows; a
// later VIP chest skips it until the VIP popup resets it; a chest closed
// while it plays takes its layer out and lets the ads and the music back.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

#include "analytics/InterstitialAdsManager.h"
#include "chests/TreasureChestRenderer.h"
#include "chests/TreasureChestRewards.h"
#include "engine/GameObject.h"
#include "engine/audio/Audio.h"
#include "game/Game.h"
#include "game/Model.h"
#include "shop/VIPSequenceManager.h"
#include "shop/VIPSequenceView.h"
#include "support/popups/PopupViewFixture.h"
#include "support/shop/OfferPictureScope.h"
#include "support/tweening/AudioTestSupport.h"
#include "ui/audio/AudioManager.h"

namespace Korv {
namespace {

class VIPSequenceTest : public Testing::PopupViewTest {
protected:
    VIPSequenceTest() {
        object = GameObject::Create("GameScene");
        manager = object->AddComponent<VIPSequenceManager>();
        renderer = TreasureChestRenderer::AttachTo(*manager);
        manager->Initialize(&Ads());
        finished = manager->VIPSequenceFinishedEvent.Subscribe([this] { ++finishes; });
        Frames(1);
    }
    ~VIPSequenceTest() override {
        GameObject::Destroy(object);
        Frames(1);
    }
    static void SetUpTestSuite() {
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        Audio::Initialize();
    }
    static void TearDownTestSuite() { Audio::Shutdown(); }
    // The scene's music, which the celebration silences while it plays.
    AudioPlaybackEngine& Music() {
        if (!playback) {
            playback = Testing::MakeSilentPlayback({});
            GameObject::Create("AudioManager")->AddComponent<AudioManager>()->Initialize(&audioSettings);
        }
        return *playback;
    }
    InterstitialAdsManager& Ads() { return model->Game()->InterstitialAdsManager(); }
    VIPSequenceView& View() { return *manager->GetVIPSequenceView(); }
    // What a VIP chest popup does as it opens its chest.
    void OpenVIPChest(const void* popup) {
        manager->ShowSequence(popup);
        renderer->Show(std::make_shared<TreasureChestRewards>(TreasureChestType::Gold, true, nullptr), nullptr, nullptr);
    }
    // And as it closes.
    void CloseChest(const void* popup) {
        renderer->Remove();
        manager->HideSequence(popup);
    }
    std::set<std::string> Layers() { return View().CullingMaskLayers(); }

    GameObject* object = nullptr;
    VIPSequenceManager* manager = nullptr;
    TreasureChestRenderer* renderer = nullptr;
    int finishes = 0;
    Subscription finished;
    AudioPlaybackEngine* playback = nullptr;
    Testing::FakeAudioSettings audioSettings;
};

const std::set<std::string> SceneOnly{VIPSequenceView::SequenceLayer};
const std::set<std::string> WithTheChest{VIPSequenceView::SequenceLayer, TreasureChestRenderer::TreasureChestLayerName};

TEST_F(VIPSequenceTest, AVIPChestPlaysTheSequenceOnceAndALaterOneSkipsItUntilAReset) {
    EXPECT_FALSE(manager->HasPlayedAnimation()) << "reset at the start-up";
    EXPECT_FALSE(View().GetGameObject()->ActiveSelf()) << "hidden until shown";
    EXPECT_EQ(Layers(), SceneOnly);

    int first = 0;
    OpenVIPChest(&first);
    EXPECT_TRUE(View().GetGameObject()->ActiveSelf());
    EXPECT_TRUE(View().IsPlaying());
    EXPECT_TRUE(Ads().InterstitialsDisabled()) << "no interstitial over the celebration";
    EXPECT_EQ(Layers(), WithTheChest) << "the chest is drawn into the scene";
    Seconds(VIPSequenceView::LengthSeconds - 0.25f);
    EXPECT_EQ(finishes, 0);
    Seconds(0.5f);
    EXPECT_EQ(finishes, 1) << "the camera's end marker ends it";
    EXPECT_TRUE(manager->HasPlayedAnimation());
    EXPECT_FALSE(View().IsPlaying());
    EXPECT_EQ(Layers(), SceneOnly);
    for (const auto& animator : View().Animators()) EXPECT_FALSE(animator.Get()->Enabled());
    CloseChest(&first);
    EXPECT_FALSE(Ads().InterstitialsDisabled());
    EXPECT_FALSE(View().GetGameObject()->ActiveSelf());

    // The next VIP chest without the VIP popup between: straight to its opening.
    int second = 0;
    OpenVIPChest(&second);
    EXPECT_FALSE(View().IsPlaying());
    EXPECT_EQ(Layers(), SceneOnly);
    Seconds(VIPSequenceView::LengthSeconds + 0.5f);
    EXPECT_EQ(finishes, 1);
    CloseChest(&second);

    // The VIP popup for a player who is not subscribed resets it, standing still.
    int vipPopup = 0;
    manager->ShowSequence(&vipPopup);
    manager->ResetAnimation();
    Seconds(VIPSequenceView::LengthSeconds + 0.5f);
    EXPECT_FALSE(View().IsPlaying());
    EXPECT_EQ(finishes, 1) << "a reset scene stands still";
    manager->HideSequence(&vipPopup);
    int third = 0;
    OpenVIPChest(&third);
    EXPECT_TRUE(View().IsPlaying());
    Seconds(VIPSequenceView::LengthSeconds + 0.25f);
    EXPECT_EQ(finishes, 2);
    CloseChest(&third);
}

TEST_F(VIPSequenceTest, AChestClosedWhileTheSequencePlaysTakesItsLayerOutAndLetsTheAdsAndTheMusicBack) {
    int chest = 0, vipPopup = 0;
    ASSERT_FLOAT_EQ(Music().MusicVolume(), 1.0f);
    // The VIP popup closing under the chest leaves the scene to the chest.
    manager->ShowSequence(&vipPopup);
    OpenVIPChest(&chest);
    manager->HideSequence(&vipPopup);
    EXPECT_TRUE(View().GetGameObject()->ActiveSelf());
    EXPECT_TRUE(Ads().InterstitialsDisabled());
    Seconds(0.5f);
    EXPECT_FLOAT_EQ(Music().MusicVolume(), 0.0f) << "silenced while the scene plays";
    CloseChest(&chest);
    EXPECT_FLOAT_EQ(Music().MusicVolume(), 1.0f) << "the music is back";
    EXPECT_FALSE(Ads().InterstitialsDisabled());
    EXPECT_FALSE(View().GetGameObject()->ActiveSelf());
    EXPECT_EQ(Layers(), SceneOnly);
    Seconds(VIPSequenceView::LengthSeconds + 0.5f);
    EXPECT_EQ(finishes, 0) << "a hidden scene does not run on";
    EXPECT_FALSE(manager->HasPlayedAnimation()) << "so the next VIP chest still plays it";
}

}  // namespace
}  // namespace Korv

namespace Korv {
namespace {

TEST_F(VIPSequenceTest, PictureOfTheCelebration) {
    const char* folder = Testing::OfferPictureScope::Folder();
    if (!folder) GTEST_SKIP() << "pictures only on request";
    Testing::OfferPictureScope pictures(folder, "English");
    int chest = 0;
    OpenVIPChest(&chest);
    Seconds(1.2f);
    EXPECT_NE(SavePicture(pictures.Name("offers-vip-sequence")), nullptr);
    CloseChest(&chest);
}

}  // namespace
}  // namespace Korv
