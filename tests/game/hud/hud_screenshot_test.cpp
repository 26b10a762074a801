// Renders the HUD headless over a sea-and-island backdrop in landscape
// (1280 x 720) and portrait (720 x 1280), with cash in flight and plings
// over a building, saves "hud_landscape.png" and "hud_portrait.png" next to
// the test program, and checks what a player must see: the bars in their
// corners with their figures, the buttons, and every element on screen.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdio>
#include <memory>

#include "engine/render/GraphicsDevice.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIRenderer.h"
#include "game/hud/HUDCityProgressBars.h"
#include "game/hud/HUDFixture.h"
#include "game/hud/PlingManager.h"
#include "support/localization/LocalizationFixture.h"
#include "support/render/RenderTestSupport.h"
#include "support/uifoundation/UIFoundationFixture.h"
#include "ui/KorvText.h"

namespace Korv {
namespace {

// One run of the test: the screen size in pixels and the name of the picture it saves.
struct Shape {
    int width, height;
    const char* file;
};

class HUDScreenshotTest : public Testing::HUDTest, public ::testing::WithParamInterface<Shape> {
protected:
    // The size goes to the base fixture at construction, before BuildHUD lays anything out. The
    // language is set before BuildHUD as well, so that the texts are made with it in place.
    HUDScreenshotTest() : HUDTest(GetParam().width, GetParam().height) {
        Testing::UseShippedLocalization("English");
        // The backdrop on a canvas below the HUD: sea with an island.
        GameObject* backdrop = UI::Controls::CreateCanvas("Backdrop", UI::RenderMode::ScreenSpaceOverlay, -10);
        // At 4000 by 4000 it is larger than both screen shapes on either side, so the sea reaches
        // every edge.
        auto* sea = UI::Controls::CreateImage(backdrop, nullptr, {4000, 4000})->GetComponent<UI::Image>();
        sea->SetColor(Color(0.25f, 0.55f, 0.78f, 1));
        auto* land = UI::Controls::CreateImage(backdrop, UI::Controls::MakeRoundedSprite(128, 60, 0, Color::White(), Color::White(), "Land"),
                                               {GetParam().width * 0.7f, GetParam().height * 0.55f})
                         ->GetComponent<UI::Image>();
        // Sliced keeps the rounded corners from stretching when the small sprite is blown up, in
        // landscape to 896 by 396.
        land->SetType(UI::Image::Type::Sliced);
        land->SetColor(Color(0.45f, 0.72f, 0.32f, 1));
        BuildHUD();
    }
};

TEST_P(HUDScreenshotTest, TheFullHUDOverTheIslandWithCashInFlightAndPlings) {
    const Shape shape = GetParam();
    State().AddGlobalHousing(40);
    State().AddGlobalPopulation(32);
    State().AddGlobalHappiness(30);
    State().AddGlobalJobs(20);
    State().AddGlobalEmployees(12);
    Earn({{"Cash", 1250}, {"Gold", 35}, {"XP", 60}}, 0);
    // Lets the first earnings settle, so that the figure read from the bar below is a resting one.
    Seconds(1.5);

    // A building collected: icons on their way, plings over it.
    GameObject* building = UI::Controls::CreateUIObject("Building", canvas, {120, 120});
    UI::RectTransform::Of(building)->SetAnchoredPosition({120, -40});
    auto* image = building->AddComponent<UI::Image>();
    image->SetSprite(art->Get("Currencies/BuildingLarge"));
    image->SetPreserveAspect(true);
    auto* source = building->AddComponent<CurrencyAnimationSource>();
    source->SetPositionType(CurrencyAnimPositionType::RawPosition);
    // Serves as a key by its address. The source and the second Earn are given the same pointer,
    // which ties the flight to this building; the value itself is not used.
    const int model = 0;
    source->Initialize(&model);
    auto* plings = building->AddComponent<ImagePlingManager>();
    plings->SetImage(image);
    plings->Initialize(&timing);
    // Must be read before the next Earn, as it is the figure the bar has to keep while the icons
    // fly.
    const std::int64_t shownBefore = scene.hud->CashBar()->ShownValue().ToInt64();
    Earn({{"Cash", 200}}, 5, &model);
    plings->ShowCurrencyPlings(canvas, *Testing::CurrenciesOf({{"Cash", 200}, {"XP", 10}}), Decimal(1), Decimal(1), std::nullopt);
    // Picks a moment when icons are in the air and nothing has been counted yet. A change to the
    // flight's timing may call for another value here.
    Seconds(0.55);
    // Brings the layout up to date before the picture is drawn and the world rectangles are read.
    UI::Canvas::ForceUpdateCanvases();
    // A lower bound, so that the exact number in the air at this moment may vary.
    EXPECT_GE(scene.spawner->IconsInFlight(), 3u);
    EXPECT_EQ(scene.hud->CashBar()->ShownValue().ToInt64(), shownBefore) << "mid-flight: the bar is unchanged";

    auto device = SdlGraphicsDevice::CreateOffscreen(shape.width, shape.height);
    ASSERT_NE(device, nullptr);
    device->Clear(Color(0, 0, 0, 1));
    UI::UIRenderer::RenderOverlays(*device);
    device->Present();
    const std::string path = Testing::TestOutputPath(shape.file);
    ASSERT_TRUE(device->SaveScreenshot(path));
    std::printf("HUD saved to %s\n", path.c_str());
    // Frees the surface on every way out, a failed ASSERT included. For a null surface the deleter
    // is not called.
    std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> shot(device->ReadPixels(), SDL_FreeSurface);
    ASSERT_NE(shot, nullptr);

    // Every element lies on screen, the bars in their corners.
    const RectF screen{0, 0, static_cast<float>(shape.width), static_cast<float>(shape.height)};
    // Allows half a pixel for rounding: on a screen 1280 wide a right edge at 1280.5 passes and
    // one at 1281 fails.
    auto onScreen = [&](Component* c) {
        RectF r = c->GetGameObject()->GetComponent<UI::RectTransform>()->WorldRect();
        return r.x >= screen.x - 0.5f && r.y >= screen.y - 0.5f && r.XMax() <= screen.XMax() + 0.5f &&
               r.YMax() <= screen.YMax() + 0.5f;
    };
    for (Component* c : std::initializer_list<Component*>{scene.hud->GetHUDLevelView(), scene.hud->CashBar(), scene.hud->GoldBar(),
                                                          scene.hud->CraneBar(), scene.hud->CityBars()->JobsBar(),
                                                          scene.hud->ShopButton(), scene.hud->WarehouseButton()})
        EXPECT_TRUE(onScreen(c)) << c->GetGameObject()->Name();
    RectF cash = scene.hud->CashBar()->GetGameObject()->GetComponent<UI::RectTransform>()->WorldRect();
    RectF city = scene.hud->CityBars()->HappinessBar()->GetGameObject()->GetComponent<UI::RectTransform>()->WorldRect();
    // The bar's right edge must lie left of the city bars' left edge. Portrait is the tighter
    // case, with 720 pixels for both columns.
    EXPECT_LT(cash.XMax(), city.x) << "the left and right columns do not overlap";
    // The expected text goes through the same localization as the label, so the test does not fix
    // how the language writes large numbers.
    EXPECT_EQ(scene.hud->CashBar()->Label()->GetText(), Translation::Localization::Integer(shownBefore)->Translate());

    // The figures are white on their bars.
    auto whiteIn = [&](const RectF& r) {
        // Counts the pixels whose three channels all exceed 230. The sea is about (64, 140, 199)
        // and the land is darker than 230 in each channel, so the backdrop adds nothing.
        int n = 0;
        for (int x = static_cast<int>(r.x); x < static_cast<int>(r.XMax()); ++x)
            for (int y = static_cast<int>(r.y); y < static_cast<int>(r.YMax()); ++y) {
                Color32 c = Testing::PixelAt(shot.get(), x, y);
                n += c.r > 230 && c.g > 230 && c.b > 230;
            }
        return n;
    };
    // Minimums that show the digits were really drawn: a label that is empty, covered or in a
    // darker colour would fall short.
    EXPECT_GT(whiteIn(scene.hud->CashBar()->Label()->GetRectTransform()->WorldRect()), 40);
    EXPECT_GT(whiteIn(scene.hud->CraneBar()->Label()->GetRectTransform()->WorldRect()), 20);
}

// Runs the test once for each shape, named by its orientation. Test names must differ within a
// suite, so a further shape of the same orientation would need a finer name.
INSTANTIATE_TEST_SUITE_P(Shapes, HUDScreenshotTest,
                         ::testing::Values(Shape{1280, 720, "hud_landscape.png"}, Shape{720, 1280, "hud_portrait.png"}),
                         [](const auto& info) { return info.param.width > info.param.height ? "Landscape" : "Portrait"; });

}  // namespace
}  // namespace Korv
