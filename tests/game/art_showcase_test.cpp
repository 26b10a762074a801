#include <gtest/gtest.h>

#include "core/Log.h"
#include "engine/render/Display.h"
#include "game/ArtShowcase.h"
#include "support/render/RenderTestSupport.h"
#include "support/engine/EngineTestSupport.h"

using namespace Korv;

class ArtShowcase : public Korv::Testing::EngineTest {
protected:
    LogCapture log;
};

// The executable's showcase island is built from the shipped pictures: every
// one found, the island drawn over the sea.
TEST_F(ArtShowcase, BuildsTheIslandFromTheShippedPictures) {
    auto display = Display::Create(DisplayOptions{});
    display->Attach(*engine);
    ArtShowcaseScene scene = BuildArtShowcaseScene();
    engine->Advance(1.0 / 60.0);
    EXPECT_GT(scene.pictures, 400);
    EXPECT_TRUE(log.Messages(LogLevel::Error).empty()) << log.Messages(LogLevel::Error).front();
    SDL_Surface* frame = display->Device().ReadPixels();
    ASSERT_NE(frame, nullptr);
    // The sea at the corner, green land at the middle of the island.
    Color32 sea = Korv::Testing::PixelAt(frame, 20, 20), land = Korv::Testing::PixelAt(frame, 640, 160);
    EXPECT_GT(sea.b, sea.r + 60) << Korv::Testing::Describe(sea);
    EXPECT_GT(land.g, land.b + 40) << Korv::Testing::Describe(land);
    SDL_FreeSurface(frame);
    display->Detach();
}
