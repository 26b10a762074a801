// The showcase scene rendered headless at 1280 x 720: sorted isometric
// blocks, a tinted and a greyscale block, a nine-slice panel and a particle
// burst, each checked where it lands on screen; then saved as PNG and read
// back.
#include <gtest/gtest.h>

#include <SDL_image.h>


#include "engine/Engine.h"
#include "engine/render/Display.h"
#include "engine/render/Screen.h"
#include "engine/render/Showcase.h"
#include "support/render/RenderTestSupport.h"
#include "support/storage/TempFolder.h"

namespace Korv::Testing {
namespace {

class ShowcaseTest : public ::testing::Test {
protected:
    ShowcaseTest() : engine(std::make_unique<Engine>()) {
        display = Display::Create(DisplayOptions{});
        display->Attach(*engine);
        scene = BuildShowcaseScene();
        engine->Advance(1.0 / 60.0);
        frame = display->Device().ReadPixels();
    }
    ~ShowcaseTest() override {
        SDL_FreeSurface(frame);
        engine.reset();
        display.reset();
    }
    Color32 At(Vector3 world, Vector2 offset = {0, 0}) const {
        Vector3 s = scene.camera->WorldToScreenPoint(world);
        return PixelAt(frame, static_cast<int>(s.x + offset.x), static_cast<int>(s.y + offset.y));
    }

    std::unique_ptr<Engine> engine;
    std::unique_ptr<Display> display;
    ShowcaseScene scene;
    SDL_Surface* frame = nullptr;
};

TEST_F(ShowcaseTest, DrawsEveryPartInTheRightOrder) {
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(Screen::Width(), 1280);
    EXPECT_EQ(Screen::Height(), 720);
    // The front block's top face covers the back block where they overlap:
    // just left of the back block's footprint centre.
    Vector3 backFootprint = ShowcaseScene::CellCenter(2, 2);
    EXPECT_TRUE(Near(At(backFootprint, {-10, 0}), ShowcaseScene::FrontTop().ToColor32()))
        << Describe(At(backFootprint, {-10, 0}));
    // Higher up the back block's own top face shows.
    EXPECT_TRUE(Near(At(backFootprint, {0, 50}), ShowcaseScene::BackTop().ToColor32()))
        << Describe(At(backFootprint, {0, 50}));
    // The tinted block's white top is multiplied by its tint.
    Vector3 tinted = ShowcaseScene::CellCenter(6, 1);
    EXPECT_TRUE(Near(At(tinted, {0, 50}), Color(1, 0.35f, 0.35f).ToColor32())) << Describe(At(tinted, {0, 50}));
    // The greyscale block has no colour left.
    Color32 grey = At(ShowcaseScene::CellCenter(1, 6), {0, 50});
    EXPECT_GT(grey.r, 20);
    EXPECT_NEAR(grey.r, grey.g, 1);
    EXPECT_NEAR(grey.g, grey.b, 1);
    // While the mirrored striped block keeps its colours.
    Color32 striped = At(ShowcaseScene::CellCenter(6, 6), {0, 50});
    EXPECT_FALSE(striped.r == striped.g && striped.g == striped.b) << Describe(striped);
    // The nine-slice panel: dark outer border, light middle, border kept at
    // 12 pixels although the panel is 360 x 140.
    Vector3 panel = scene.panel->GetGameObject()->WorldPosition();
    EXPECT_TRUE(Near(At(panel, {-178, 0}), Color(0.35f, 0.2f, 0.1f).ToColor32())) << Describe(At(panel, {-178, 0}));
    EXPECT_TRUE(Near(At(panel, {-172, 0}), Color(0.8f, 0.55f, 0.3f).ToColor32()));
    Color32 middle = At(panel, {0, 0});
    EXPECT_GT(middle.r, 230);
    // The burst lights up what is behind it: brighter than the sky there.
    Vector3 burst = scene.burst->GetGameObject()->WorldPosition();
    Color32 glow = At(burst);
    EXPECT_GT(glow.r + glow.g, 2 * 160) << Describe(glow);
    EXPECT_GT(scene.burst->ParticleCount(), 0);
    // The sky is the camera's background.
    EXPECT_TRUE(Near(At({5.8f, -3.3f, 0}), Color(0.16f, 0.45f, 0.62f).ToColor32()));
}

TEST_F(ShowcaseTest, ScreenshotIsAReadablePng) {
    TempFolder folder;  // other checkouts may run this test at the same time
    auto path = folder / "showcase.png";
    ASSERT_TRUE(display->SaveScreenshot(path));
    SDL_Surface* loaded = IMG_Load(path.c_str());
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->w, 1280);
    EXPECT_EQ(loaded->h, 720);
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    Vector3 s = scene.camera->WorldToScreenPoint(ShowcaseScene::CellCenter(2, 2));
    EXPECT_TRUE(Near(PixelAt(rgba, static_cast<int>(s.x) - 10, static_cast<int>(s.y)),
                     PixelAt(frame, static_cast<int>(s.x) - 10, static_cast<int>(s.y)), 0));
    SDL_FreeSurface(rgba);
    SDL_FreeSurface(loaded);
    EXPECT_FALSE(display->SaveScreenshot("/no/such/folder/shot.png"));
}

}  // namespace
}  // namespace Korv::Testing
