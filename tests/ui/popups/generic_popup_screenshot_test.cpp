// Renders the generic message popup headless over a dimmed scene and saves
// it as "generic_popup.png" in the working folder (the build folder under
// ctest), then checks what must be on it: the dimmed backdrop, the title,
// the body, the icon and both buttons.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdio>
#include <filesystem>
#include <memory>

#include "content/localization/Localization.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIRenderer.h"
#include "support/popups/PopupViewFixture.h"
#include "support/render/RenderTestSupport.h"
#include "ui/popups/GenericPopup.h"
#include "ui/popups/GenericPopupImage.h"
#include "ui/popups/GenericPopupRequest.h"

namespace Korv {
namespace {

using Translation::Localization;

const Color Backdrop{0.45f, 0.75f, 0.45f, 1};

class GenericPopupScreenshotTest : public Testing::PopupViewTest {
protected:
    GenericPopupScreenshotTest() {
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

TEST_F(GenericPopupScreenshotTest, MessageWithIconAndBothButtonsOverADimmedScene) {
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
    const std::string path = (std::filesystem::current_path() / "generic_popup.png").string();
    ASSERT_TRUE(device->SaveScreenshot(path));
    std::printf("Generic popup saved to %s\n", path.c_str());

    std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> shot(device->ReadPixels(), SDL_FreeSurface);
    ASSERT_NE(shot, nullptr);
    SDL_Surface* s = shot.get();

    // Dimmed: the field's green at 40 % outside the window.
    Color32 corner = At(s, {6, 6});
    EXPECT_NEAR(corner.g, static_cast<int>(Backdrop.g * 0.4f * 255), 8);
    EXPECT_LT(corner.g, 120);

    // The title and the body: dark letters in their bands.
    auto dark = [](Color32 c) { return c.r + c.g + c.b < 300; };
    EXPECT_GT(Count(s, popup->TitleLabel()->GetRectTransform()->WorldRect(), dark), 80);
    EXPECT_GT(Count(s, popup->BodyLabel()->GetRectTransform()->WorldRect(), dark), 200);

    // The icon: its four colours on the icon background.
    GenericPopupImage* image = popup->GetGenericPopupImage();
    ASSERT_TRUE(image->IconRoot()->ActiveInHierarchy());
    RectF iconRect = image->GetBuildingImage()->GetImage()->GetRectTransform()->WorldRect();
    Color32 upperLeft = At(s, {iconRect.x + iconRect.width * 0.25f, iconRect.y + iconRect.height * 0.75f});
    Color32 lowerLeft = At(s, {iconRect.x + iconRect.width * 0.25f, iconRect.y + iconRect.height * 0.25f});
    EXPECT_GT(upperLeft.r, 200);
    EXPECT_GT(lowerLeft.b, 180);
    EXPECT_GT(At(s, CenterOf(image->SmallImage())).b, 150);

    // Both buttons: green and red faces with their white labels.
    Color32 green = At(s, CenterOf(popup->GreenClickTarget()) + Vector2{-80, 0});
    Color32 red = At(s, CenterOf(popup->RedClickTarget()) + Vector2{-80, 0});
    EXPECT_GT(green.g, green.r + 60);
    EXPECT_GT(red.r, red.g + 100);
    auto white = [](Color32 c) { return c.r > 230 && c.g > 230 && c.b > 230; };
    EXPECT_GT(Count(s, popup->GreenClickTarget()->GetRectTransform()->WorldRect(), white), 40);
    EXPECT_GT(Count(s, popup->RedClickTarget()->GetRectTransform()->WorldRect(), white), 40);
    EXPECT_TRUE(popup->CloseButton()->GetGameObject()->ActiveInHierarchy());
}

}  // namespace
}  // namespace Korv
