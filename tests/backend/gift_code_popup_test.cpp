// The gift-code popup on the headless popup host: its banner picture by
// banner type, the stars popping out and the banner swelling in on every
// opening, and redeem opening the page and closing the popup.
#include <gtest/gtest.h>

#include "backend/GiftCodeIssuer.h"
#include "backend/GiftCodePopup.h"
#include "core/DeploymentSettings.h"
#include "engine/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/Image.h"
#include "game/Game.h"
#include "platform/UrlOpener.h"
#include "support/popups/PopupViewFixture.h"
#include "ui/KitWidgets.h"
#include "ui/KorvButton.h"
#include "ui/UIStyleLibrary.h"
#include "ui/popups/PopupViewModel.h"
#include "ui/tweening/Tweener.h"

namespace Korv {
namespace {

class GiftCodePopupTest : public Testing::PopupViewTest {
protected:
    GiftCodePopupTest() {
        UIStyleLibrary::AddCollections(*GameObject::Create("Styles"));
        Kit::EnsureArt(GameObject::Create("Art"));
        viewModel->Provide(&model->Game()->GiftCodeIssuer());
        Platform::UrlOpener::ClearOpenedUrls();
        DeploymentSettings::Set(GiftCodeIssuer::PageUrlSetting, "http://127.0.0.1:18775/giftcode");
        code.Id = 0;
        code.GiftCode = "HARBORFEL0921";
        code.TitleKey = "update_on_crash_start_up_issues";
        code.BodyKey = "issues_with_starting_game_apologies";
    }
    ~GiftCodePopupTest() override { DestroyPopups(); }

    GiftCodePopup* Open() {
        Manager().RequestSinglePopup(std::make_shared<GiftCodePopupRequest>(code));
        Frames(1);
        auto* popup = Popup<GiftCodePopup>();
        return popup && popup->IsOpen() ? popup : nullptr;
    }
    // The stars' scales, in the order they pop.
    static std::vector<float> StarScales(GiftCodePopup& popup) {
        std::vector<float> scales;
        GameObject* stars = popup.StarAnimation()->GetGameObject();
        for (GameObject* star : stars->Children()) scales.push_back(star->LocalScale().x);
        return scales;
    }

    GiftCodeData code;
};

TEST_F(GiftCodePopupTest, EveryOpeningShowsTheBannerPictureAndPlaysTheStarsThenTheBanner) {
    GiftCodePopup* popup = Open();
    ASSERT_NE(popup, nullptr);
    ASSERT_NE(popup->BannerImage()->GetSprite(), nullptr);
    // Just opened: the first star is on its way, the last has not started, the banner is small.
    std::vector<float> scales = StarScales(*popup);
    ASSERT_EQ(scales.size(), 6u);
    EXPECT_GT(scales.front(), 0.0f);
    EXPECT_EQ(scales.back(), 0.0f);
    EXPECT_LT(popup->BannerImage()->GetGameObject()->LocalScale().x, 1.0f);
    Seconds(1.0f);
    for (float s : StarScales(*popup)) EXPECT_FLOAT_EQ(s, 1.0f);
    EXPECT_FLOAT_EQ(popup->BannerImage()->GetGameObject()->LocalScale().x, 1.0f);
    SavePicture("gift_code_popup.png");

    // Closed without redeeming and offered again: the animations start over.
    popup->OnCloseClicked();
    Seconds(1.0f);
    popup = Open();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(StarScales(*popup).back(), 0.0f);
    EXPECT_TRUE(popup->StarAnimation()->IsPlaying());
    EXPECT_TRUE(popup->BannerAnimation()->IsPlaying());
}

TEST_F(GiftCodePopupTest, RedeemOpensThePageForTheCodeAndCloses) {
    GiftCodePopup* popup = Open();
    ASSERT_NE(popup, nullptr);
    Seconds(1.0f);
    Click(popup->RedeemButton());
    Seconds(1.0f);
    EXPECT_FALSE(popup->IsOpen());
    ASSERT_EQ(Platform::UrlOpener::OpenedUrls().size(), 1u);
    EXPECT_NE(Platform::UrlOpener::OpenedUrls()[0].find("giftcode=HARBORFEL0921&friendcode="), std::string::npos);
    EXPECT_EQ(model->Game()->GiftCodeIssuer().RedeemedIds(), std::vector<int>{0});
}

}  // namespace
}  // namespace Korv
