// Renders the generic message popup headless in the kit's window over a
// dimmed scene, in English, German and Arabic, and saves each as
// "generic_popup-LANGUAGE.png" in the working folder (the build folder under
// ctest), then checks what must be on it: the dimmed backdrop, the title on
// the blue banner, the body inside the window above its buttons, the icon,
// the green and red kit buttons and the close button.
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <utility>

#include "content/localization/Localization.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIRenderer.h"
#include "support/localization/LocalizationFixture.h"
#include "support/popups/PopupViewFixture.h"
#include "support/render/RenderTestSupport.h"
#include "ui/popups/GenericPopup.h"
#include "ui/popups/GenericPopupImage.h"
#include "ui/popups/GenericPopupRequest.h"
#include "ui/KitWidgets.h"
#include "ui/UIStyleLibrary.h"

namespace Korv {
namespace {

using Translation::Localization;

const Color Backdrop{0.45f, 0.75f, 0.45f, 1};

class GenericPopupScreenshotTest : public Testing::PopupViewTest, public ::testing::WithParamInterface<const char*> {
protected:
    GenericPopupScreenshotTest() {
        Testing::UseShippedLocalization(GetParam());
        GameObject* styles = GameObject::Create("Styles");
        UIStyleLibrary::AddCollections(*styles);
        Kit::EnsureArt(styles);
        // The scene behind: a bright field with a few houses, on its own canvas below the popups.
        GameObject* scene = MakeCanvas(1.0f, -1, "Scene");
        auto* field = UI::Controls::CreateImage(scene, nullptr, {ScreenWidth, ScreenHeight})->GetComponent<UI::Image>();
        field->SetColor(Backdrop);
        for (int i = 0; i < 6; ++i) {
            auto* house = UI::Controls::CreateImage(scene, nullptr, {70, 70})->GetComponent<UI::Image>();
            house->SetColor(Color(0.85f, 0.45f + 0.05f * i, 0.3f, 1));
            house->GetRectTransform()->SetAnchoredPosition({-330.0f + 130.0f * i, 230.0f - 90.0f * (i % 2)});
        }
    }
    ~GenericPopupScreenshotTest() override { Testing::UseShippedLocalization(); }

    static Color32 At(SDL_Surface* s, Vector2 p) {
        return Testing::PixelAt(s, static_cast<int>(p.x), static_cast<int>(p.y));
    }
    static Vector2 CenterOf(const Component* c) {
        RectF r = c->GetGameObject()->GetComponent<UI::RectTransform>()->WorldRect();
        return {r.x + r.width * 0.5f, r.y + r.height * 0.5f};
    }
    // Pixels in a rectangle whose colour passes the test.
    static int Count(SDL_Surface* s, const RectF& r, const std::function<bool(Color32)>& pass) {
        int n = 0;
        for (int x = static_cast<int>(r.x); x < static_cast<int>(r.XMax()); ++x)
            for (int y = static_cast<int>(r.y); y < static_cast<int>(r.YMax()); ++y)
                if (pass(Testing::PixelAt(s, x, y))) ++n;
        return n;
    }
};

TEST_P(GenericPopupScreenshotTest, AMessageWithIconAndBothButtonsInTheKitWindow) {
    auto icon = Sprite::Create(Testing::QuadrantTexture(96, Color(0.95f, 0.8f, 0.2f, 1), Color(0.9f, 0.3f, 0.3f, 1),
                                                        Color(0.3f, 0.5f, 0.9f, 1), Color(0.95f, 0.95f, 0.95f, 1)));
    auto badge = Sprite::Create(Testing::SolidTexture(40, 40, Color(0.6f, 0.2f, 0.8f, 1)));
    auto request = GenericPopupRequest::Create("screenshot");
    request->SetTexts(Localization::Key("disk_full_title"), Localization::Key("storage.disk_full_warning"))
        .SetIcon(icon, badge)
        .SetGreenOkButton()
        .SetRedCancelButton();
    Manager().RequestSinglePopup(request);
    Seconds(0.5f);
    UpdateCanvases();
    GenericPopup* popup = view->GetPopup<GenericPopup>();
    ASSERT_TRUE(popup->IsOpened());

    auto device = SdlGraphicsDevice::CreateOffscreen(ScreenWidth, ScreenHeight);
    ASSERT_NE(device, nullptr);
    device->Clear(Color(0, 0, 0, 1));
    UI::UIRenderer::RenderOverlays(*device);
    device->Present();
    const std::string path =
        (std::filesystem::current_path() / (std::string("generic_popup-") + GetParam() + ".png")).string();
    ASSERT_TRUE(device->SaveScreenshot(path));
    std::printf("Generic popup saved to %s\n", path.c_str());

    std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> shot(device->ReadPixels(), SDL_FreeSurface);
    ASSERT_NE(shot, nullptr);
    SDL_Surface* s = shot.get();

    // Dimmed: the field's green at 40 % outside the window.
    Color32 corner = At(s, {6, 6});
    EXPECT_NEAR(corner.g, static_cast<int>(Backdrop.g * 0.4f * 255), 8);
    EXPECT_LT(corner.g, 120);

    // The title: white letters on the blue banner, which straddles the
    // window's top edge.
    const RectF window = popup->Window()->GetComponent<UI::RectTransform>()->WorldRect();
    const RectF banner = popup->TitleLabel()->GetGameObject()->Parent()->GetComponent<UI::RectTransform>()->WorldRect();
    EXPECT_LT(banner.y, window.YMax());
    EXPECT_GT(banner.YMax(), window.YMax());
    const Color32 bannerFace = At(s, {banner.x + 20, banner.y + banner.height * 0.5f});
    EXPECT_GT(bannerFace.b, bannerFace.r + 60) << "blue";
    auto white = [](Color32 c) { return c.r > 225 && c.g > 225 && c.b > 225; };
    EXPECT_GT(Count(s, popup->TitleLabel()->GetRectTransform()->WorldRect(), white), 80);

    // The body: dark letters, inside the window and above the buttons.
    auto dark = [](Color32 c) { return c.r + c.g + c.b < 300; };
    const RectF body = popup->BodyLabel()->GetRectTransform()->WorldRect();
    EXPECT_GT(Count(s, body, dark), 200);
    const RectF green = popup->GreenClickTarget()->GetRectTransform()->WorldRect();
    const RectF red = popup->RedClickTarget()->GetRectTransform()->WorldRect();
    EXPECT_GE(body.x, window.x);
    EXPECT_LE(body.XMax(), window.XMax());
    EXPECT_GT(body.y, std::max(green.YMax(), red.YMax())) << "the body ends above the buttons";
    EXPECT_GT(std::min(green.y, red.y), window.y) << "the buttons inside the window";

    // The icon: its four colours on the icon background.
    GenericPopupImage* image = popup->GetGenericPopupImage();
    ASSERT_TRUE(image->IconRoot()->ActiveInHierarchy());
    RectF iconRect = image->GetBuildingImage()->GetImage()->GetRectTransform()->WorldRect();
    Color32 upperLeft = At(s, {iconRect.x + iconRect.width * 0.25f, iconRect.y + iconRect.height * 0.75f});
    Color32 lowerLeft = At(s, {iconRect.x + iconRect.width * 0.25f, iconRect.y + iconRect.height * 0.25f});
    EXPECT_GT(upperLeft.r, 200);
    EXPECT_GT(lowerLeft.b, 180);
    EXPECT_GT(At(s, CenterOf(image->SmallImage())).b, 150);

    // Beside the icon the texts start where reading starts: the icon before
    // the body, the title's and the body's lines against that side (in
    // Arabic the right, which the kit does not mirror by itself).
    const bool rtl = std::string(GetParam()) == "Arabic";
    const RectF iconArea = image->GetGameObject()->GetComponent<UI::RectTransform>()->WorldRect();
    if (rtl)
        EXPECT_GT(iconArea.x, body.XMax()) << "the icon at the right of the body";
    else
        EXPECT_LT(iconArea.XMax(), body.x) << "the icon at the left of the body";
    // The outermost columns that hold ink of a text, on its own rectangle.
    auto inkSpan = [&](const RectF& r, const std::function<bool(Color32)>& ink) {
        int first = -1, last = -1;
        for (int x = static_cast<int>(r.x); x < static_cast<int>(r.XMax()); ++x)
            if (Count(s, RectF(static_cast<float>(x), r.y, 1, r.height), ink) > 0) {
                if (first < 0) first = x;
                last = x;
            }
        return std::pair<float, float>(static_cast<float>(first) - r.x, r.XMax() - static_cast<float>(last));
    };
    const RectF titleRect = popup->TitleLabel()->GetRectTransform()->WorldRect();
    for (const auto& [name, rect, ink] :
         {std::tuple<const char*, RectF, std::function<bool(Color32)>>{"title", titleRect, white},
          std::tuple<const char*, RectF, std::function<bool(Color32)>>{"body", body, dark}}) {
        const auto [leftGap, rightGap] = inkSpan(rect, ink);
        if (rtl)
            EXPECT_LT(rightGap, leftGap) << "the " << name << " starts at the right";
        else
            EXPECT_LT(leftGap, rightGap) << "the " << name << " starts at the left";
        EXPECT_LT(rtl ? rightGap : leftGap, 12) << "the " << name << " against its side";
    }

    // Both buttons: the kit's green and red faces with their white labels.
    Color32 greenFace = At(s, CenterOf(popup->GreenClickTarget()) + Vector2{-80, 0});
    Color32 redFace = At(s, CenterOf(popup->RedClickTarget()) + Vector2{-80, 0});
    EXPECT_GT(greenFace.g, greenFace.r + 60);
    EXPECT_GT(redFace.r, redFace.g + 100);
    EXPECT_GT(Count(s, green, white), 40);
    EXPECT_GT(Count(s, red, white), 40);

    // The kit's round red close button at the window's top right corner.
    ASSERT_TRUE(popup->CloseButton()->GetGameObject()->ActiveInHierarchy());
    const Vector2 close = CenterOf(popup->CloseButton());
    EXPECT_NEAR(close.x, window.XMax() - 14, 2);
    EXPECT_NEAR(close.y, window.YMax() - 14, 2);
    const Color32 closeFace = At(s, close + Vector2{0, -24});
    EXPECT_GT(closeFace.r, closeFace.g + 80) << "red";
}

INSTANTIATE_TEST_SUITE_P(Languages, GenericPopupScreenshotTest, ::testing::Values("English", "German", "Arabic"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
}  // namespace Korv
