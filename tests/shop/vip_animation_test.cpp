// The VIP icon: while shown it plays the VIP frames exactly while the player
// is VIP, swapping at each change of the VIP state at the same place in the
// cycle; hidden, it follows nothing.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "support/economy/EconomyTestSupport.h"
#include "support/shop/VIPTestSupport.h"
#include "ui/AnimatedSpriteImage.h"
#include "ui/KitWidgets.h"
#include "ui/widgets/VIPAnimation.h"

namespace Korv {
namespace {

// Each call makes new sprites. The two sets look alike, all white, and are told apart by pointer
// alone, which is what `PlaysVIP` relies on.
std::vector<SpritePtr> Frames4() {
    std::vector<SpritePtr> frames;
    for (int i = 0; i < 4; ++i) frames.push_back(Sprite::Create(Texture::Create(4, 4, Color::White())));
    return frames;
}

// The icon is put together by hand from plain sprites, so the tests see which set is playing
// without any packaged art. `vip` drives the state and the view reacts through the manager it was
// initialized with.
class VIPAnimationTest : public Testing::EconomyTest {
protected:
    VIPAnimationTest() {
        object = GameObject::Create("VIPIcon");
        image = object->AddComponent<UI::Image>();
        animated = object->AddComponent<AnimatedSpriteImage>();
        animated->SetImage(image);
        // Four frames at four a second: one cycle lasts a second.
        animated->SetFPS(4);
        vipFrames = Frames4();
        greyFrames = Frames4();
        animated->SetSprites(greyFrames);
        view = object->AddComponent<VIPAnimation>();
        // The view needs its animation and both sets before `Initialize` connects it to the VIP
        // state.
        view->SetParts(animated, vipFrames, greyFrames);
        view->Initialize(&vip.Manager());
    }
    ~VIPAnimationTest() override { GameObject::Destroy(object); }
    bool PlaysVIP() const { return animated->Sprites().front() == vipFrames.front(); }

    Testing::VIPState vip;
    GameObject* object = nullptr;
    UI::Image* image = nullptr;
    AnimatedSpriteImage* animated = nullptr;
    VIPAnimation* view = nullptr;
    std::vector<SpritePtr> vipFrames, greyFrames;
};

TEST_F(VIPAnimationTest, WhileShownTheFramesFollowTheVIPStateAndHiddenTheyStay) {
    vip.SetSubscribed(true);
    // The state changed before the view was shown, so `Show` has to read the current state and not
    // wait for the next change.
    view->Show();
    EXPECT_TRUE(PlaysVIP()) << "the current state on show";
    EXPECT_TRUE(image->Enabled());

    vip.SetSubscribed(false);
    EXPECT_FALSE(PlaysVIP());
    vip.SetSubscribed(true);
    EXPECT_TRUE(PlaysVIP());

    view->Hide();
    EXPECT_FALSE(image->Enabled());
    EXPECT_TRUE(object->ActiveSelf()) << "the object stays active, so a later show is heard";
    // This change must pass unheard: the gold frames stay until the next `Show` reads the state
    // again and turns them grey.
    vip.SetSubscribed(false);
    EXPECT_TRUE(PlaysVIP()) << "hidden, it follows nothing";
    view->Show();
    EXPECT_FALSE(PlaysVIP());
    EXPECT_TRUE(image->Enabled());
}

TEST_F(VIPAnimationTest, ASwapKeepsThePlaceInTheCycle) {
    view->Show();
    Frames(5, 0.1);  // half way through the grey cycle
    const int index = animated->SpriteIndex();
    // At index 0 a swap that restarted the cycle would look the same as one that kept its place.
    // Half a second at four frames a second stands well past it.
    ASSERT_NE(index, 0);
    vip.SetSubscribed(true);
    EXPECT_TRUE(PlaysVIP());
    EXPECT_EQ(animated->SpriteIndex(), index);
}

// The game's icon as the banners build it: both animations come from the
// packaged art, grey while not VIP, gold once VIP.
TEST_F(VIPAnimationTest, TheGamesIconPlaysTheArtsFramesForTheVIPState) {
    GameObject* banner = GameObject::Create("Banner");
    VIPAnimation* icon = VIPAnimation::Create(banner, {40, 40}, {0, 0});
    icon->Initialize(&vip.Manager());
    AnimatedSpriteImage* frames = icon->Image();
    ASSERT_NE(frames, nullptr);
    ASSERT_EQ(frames->Sprites().size(), static_cast<std::size_t>(VIPAnimation::FramesPerAnimation))
        << "the art has the four grey frames";
    EXPECT_FALSE(frames->Image()->Enabled()) << "hidden until its banner shows";
    icon->Show();
    EXPECT_TRUE(frames->Image()->Enabled());
    EXPECT_EQ(frames->Sprites().front(), Kit::PackagedArt("Shop/VIPIconOff0"));
    // A trial counts as VIP too, so the swap is not tied to a subscription.
    vip.Manager().StartTrial(1);
    ASSERT_EQ(frames->Sprites().size(), static_cast<std::size_t>(VIPAnimation::FramesPerAnimation));
    for (int i = 0; i < VIPAnimation::FramesPerAnimation; ++i)
        EXPECT_EQ(frames->Sprites()[static_cast<std::size_t>(i)], Kit::PackagedArt("Shop/VIPIcon" + std::to_string(i)));
    // This icon hangs under its own object, which the fixture's destructor does not know.
    GameObject::Destroy(banner);
}

}  // namespace
}  // namespace Korv
