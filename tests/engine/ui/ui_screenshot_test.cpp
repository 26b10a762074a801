// Renders the test window headless and saves it as "ui_test_window.png" in
// the working folder (the build folder under ctest), then checks the pixels
// that matter: the fill bar at 30 %, the pressed button darker than the
// normal one, styled text in the title and the list clipped to its viewport.
#include <gtest/gtest.h>

#include <SDL.h>

#include <filesystem>
#include <memory>

#include "engine/render/GraphicsDevice.h"
#include "engine/ui/UIRenderer.h"
#include "support/ui/TestWindow.h"
#include "support/ui/UITestSupport.h"

namespace Korv::UI {
namespace {

using Testing::UITest;

class UIScreenshotTest : public UITest {
protected:
    // Colour at a screen point (origin bottom-left).
    static Color32 At(SDL_Surface* s, Vector2 p) {
        int x = static_cast<int>(p.x), y = s->h - 1 - static_cast<int>(p.y);
        Uint32 pixel = *reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch + x * 4);
        Color32 c;
        SDL_GetRGBA(pixel, s->format, &c.r, &c.g, &c.b, &c.a);
        return c;
    }
    static int Brightness(Color32 c) { return c.r + c.g + c.b; }
};

TEST_F(UIScreenshotTest, TestWindowRendersHeadless) {
    MakeEventSystem();
    GameObject* canvas = MakeCanvas();
    Testing::TestWindow w = Testing::BuildTestWindow(canvas);
    Frames(1);
    w.list->SetVerticalNormalizedPosition(0.7f);
    Press(Center(w.pressedButton->GetRectTransform()));
    Frames(2);
    ASSERT_EQ(w.pressedButton->CurrentSelectionState(), SelectionState::Pressed);
    ASSERT_EQ(w.normalButton->CurrentSelectionState(), SelectionState::Normal);

    auto device = SdlGraphicsDevice::CreateOffscreen(ScreenWidth, ScreenHeight);
    ASSERT_NE(device, nullptr);
    device->Clear(Color(0.12f, 0.15f, 0.2f, 1));
    UIRenderer::RenderOverlays(*device);
    device->Present();
    const std::string path = (std::filesystem::current_path() / "ui_test_window.png").string();
    ASSERT_TRUE(device->SaveScreenshot(path));
    EXPECT_TRUE(std::filesystem::exists(path));
    std::printf("UI test window saved to %s\n", path.c_str());

    std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> shot(device->ReadPixels(), SDL_FreeSurface);
    ASSERT_NE(shot, nullptr);
    SDL_Surface* s = shot.get();

    // Fill bar: orange up to 30 % of its inner width, dark after.
    RectF fill = w.fillBar->GetRectTransform()->WorldRect();
    float midY = fill.y + fill.height * 0.5f;
    Color32 filled = At(s, {fill.x + fill.width * 0.15f, midY});
    Color32 empty = At(s, {fill.x + fill.width * 0.8f, midY});
    EXPECT_GT(filled.r, 200);
    EXPECT_LT(filled.b, 80);
    EXPECT_LT(Brightness(empty), 300);
    EXPECT_GT(At(s, {fill.x + fill.width * 0.28f, fill.y + 4}).r, 200);
    EXPECT_LT(At(s, {fill.x + fill.width * 0.32f, fill.y + 4}).r, 120);

    // The same spot on both buttons: the pressed one is darker.
    auto spot = [&](Button* b) {
        RectF r = b->GetRectTransform()->WorldRect();
        return At(s, {r.x + 12, r.y + r.height * 0.5f});
    };
    EXPECT_LT(Brightness(spot(w.pressedButton)) + 60, Brightness(spot(w.normalButton)));

    // The title band holds white letters and their dark outline.
    RectF band = w.title->GetRectTransform()->WorldRect();
    int white = 0, dark = 0;
    for (int x = static_cast<int>(band.x); x < static_cast<int>(band.XMax()); ++x) {
        for (int y = static_cast<int>(band.y); y < static_cast<int>(band.YMax()); y += 2) {
            Color32 c = At(s, {static_cast<float>(x), static_cast<float>(y)});
            if (c.r > 230 && c.g > 230 && c.b > 230) ++white;
            if (Brightness(c) < 150) ++dark;
        }
    }
    EXPECT_GT(white, 100);
    EXPECT_GT(dark, 100);

    // Rows show inside the viewport and nowhere above it.
    RectF view = w.list->Viewport()->WorldRect();
    Color32 inside = At(s, {view.x + 40, view.y + view.height * 0.5f});
    EXPECT_GT(inside.b, 180);
    Color32 above = At(s, {view.x + 40, view.YMax() + 3});
    Color32 panel = At(s, {view.x - 12, view.YMax() + 3});  // the window, left of the list
    EXPECT_EQ(above, panel);

    Release(Center(w.pressedButton->GetRectTransform()));
}

}  // namespace
}  // namespace Korv::UI
