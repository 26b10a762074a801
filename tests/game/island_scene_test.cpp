// The executable's island scene: Island01 from the shipped layout with its
// demo town, a view for every tile and road at its cell, the camera over the
// airship platform, the island drawn over the sea, and a click on a locked
// block's chest asking for its message popup.
#include <gtest/gtest.h>

#include <memory>

#include "core/AntiCheatDateTime.h"
#include "core/DeviceClock.h"
#include "content/properties/Properties.h"
#include "core/Log.h"
#include "engine/GameObject.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/render/Screen.h"
#include "engine/ui/RectTransform.h"
#include "game/IslandScene.h"
#include "island/ExpansionBlock.h"
#include "island/ExpansionChest.h"
#include "island/GridObjectView.h"
#include "island/GridTileView.h"
#include "island/Island.h"
#include "island/IslandCameraOperatorView.h"
#include "island/IslandIsometricGridView.h"
#include "island/IsometricGrid.h"
#include "support/engine/EngineTestSupport.h"
#include "support/popups/StorageSandbox.h"
#include "support/render/RenderTestSupport.h"
#include "ui/popups/GenericPopupRequest.h"
#include "ui/popups/PopupManager.h"
#include "worldmap/AirshipPlatform.h"
#include "island/AmbientLifeViewTemplates.h"
#include "island/RoadAgentManager.h"
#include "island/RoadAgentSpawnerView.h"
#include "island/RoadAgentView.h"
#include "island/WalkerBalloon.h"
#include "island/WalkerBalloonFactory.h"
#include "island/WalkerBalloonProperties.h"
#include "island/WalkerBalloonSpawner.h"
#include "island/WalkerBalloonView.h"
#include "island/WeatherManager.h"
#include "island/WeatherViews.h"

namespace Korv {
namespace {

// Each test builds its own scene through IslandScene::Build, runs frames until the camera or the
// views have settled, then reads state or plays a scripted tap. The pixel loop and the tap
// positions below are written for the 1280 by 720 screen set here, so a change of size has to be
// carried into those numbers as well.
class IslandSceneTest : public Testing::EngineTest {
protected:
    IslandSceneTest() {
        Screen::SetSize(1280, 720);
        Input::Reset();
        Input::Attach(*engine);
        // Play time (the animation clock) moves with this engine's frames only.
        AntiCheatDateTime::Reset();
    }
    // The body runs before the members and the base class are destroyed, so play time is reset
    // while the manual clock is still installed, and input is detached while the engine still
    // exists.
    ~IslandSceneTest() override {
        AntiCheatDateTime::Reset();
        Input::Detach();
        Input::Reset();
    }
    Testing::StorageSandbox storage;
    ManualDeviceClock deviceClock;
    // Declared after deviceClock because it is handed that object: members are built in this order
    // and destroyed in reverse, so the clock outlives its installation. Both exist before the
    // constructor body resets play time.
    ScopedDeviceClock scopedDeviceClock{deviceClock};
};

TEST_F(IslandSceneTest, Island01WithAViewForEveryTileOverTheSea) {
    auto display = Display::Create(DisplayOptions{});
    display->Attach(*engine);
    std::unique_ptr<IslandScene> scene = IslandScene::Build();
    ASSERT_NE(scene, nullptr);
    IsometricGrid& grid = scene->Island().IsometricGrid();
    // Equal counts alone could hide a missing view behind a surplus one, so the loop below also
    // looks up the view of every object.
    EXPECT_EQ(scene->GridView()->ViewCount(), grid.GridObjectCount());
    EXPECT_GT(scene->Island().RoadCount(), 0);
    grid.ForEachGridObject([&](IGridObject* o) {
        GridObjectView* view = scene->GridView()->GetGridObjectView(o);
        ASSERT_NE(view, nullptr) << o->ToString();
        EXPECT_EQ(view->GetGameObject()->LocalPosition(), IsometricGridView::GridIndexToLocalPosition(o->Area().Index));
    });
    // The camera starts over the airship platform, far out, and eases in.
    IGridObject* platform = grid.FindGridObject([](IGridObject* o) { return dynamic_cast<AirshipPlatform*>(o) != nullptr; });
    ASSERT_NE(platform, nullptr);
    const Vector3 start = scene->GridView()->GridIndexToWorldPosition(platform->Area().Index);
    Camera* camera = scene->IslandCamera();
    // Checked before any frame runs, since the easing begins to change the view once frames
    // advance.
    EXPECT_NEAR(camera->GetGameObject()->LocalPosition().x, start.x, 1e-3);
    EXPECT_NEAR(camera->GetGameObject()->LocalPosition().y, start.y, 1e-3);
    Frames(75);
    EXPECT_FLOAT_EQ(camera->OrthographicSize(), scene->CameraView()->CenterZoom());

    SDL_Surface* frame = display->Device().ReadPixels();
    ASSERT_NE(frame, nullptr);
    int land = 0, sea = 0;
    // A 40 pixel lattice from 10 gives 32 columns by 18 rows, 576 samples. More than 150 must look
    // like land, about a quarter, and more than 40 like sea.
    for (int y = 10; y < 720; y += 40)
        for (int x = 10; x < 1280; x += 40) {
            Color32 c = Testing::PixelAt(frame, x, y);
            // Green must lead blue by over 30 and also beat red: (60, 140, 70) counts as land,
            // while (30, 90, 160) fails here and counts as sea below, its blue leading red by 130.
            // A sample may match neither test.
            if (c.g > c.b + 30 && c.g > c.r) ++land;
            if (c.b > c.r + 60) ++sea;
        }
    // The surface is this test's to free, and it goes before the counts are judged.
    SDL_FreeSurface(frame);
    EXPECT_GT(land, 150);
    EXPECT_GT(sea, 40);
    display->Detach();
}

TEST_F(IslandSceneTest, AClickOnALockedBlocksChestAsksForItsMessage) {
    std::unique_ptr<IslandScene> scene = IslandScene::Build();
    ASSERT_NE(scene, nullptr);
    // Lets the opening camera move finish, so that the screen points computed below still match
    // the picture when the tap lands.
    Frames(75);
    auto chests = scene->Island().IsometricGrid().FindGridObjects<ExpansionChest>();
    ASSERT_FALSE(chests.empty());
    // The locked block's chest nearest the screen's middle.
    Camera* camera = scene->IslandCamera();
    Vector2 best{};
    // Stands for "none found". A point on this screen lies less than 735 pixels from the middle,
    // so the check against 1e29 after the loop fails only if no chest qualified.
    float bestDistance = 1e30f;
    for (ExpansionChest* chest : chests) {
        const GridIndex i = chest->Area().Index;
        if (chest->Block() == nullptr || chest->Block()->Unlocked()) continue;  // that one would pay out
        // Half a cell on each axis gives the middle of the chest's cell, and one element height
        // raises the point above the ground there.
        const Vector3 world = scene->GridView()->GridPointToWorldPosition(GridPoint(i.u + 0.5f, i.v + 0.5f)) +
                              Vector3{0, IsometricGridView::ElementSize.y, 0};
        const Vector2 screen = camera->WorldToScreenPoint(world).XY();
        const float d = (screen - Vector2{640, 360}).Length();
        // The 20 pixel margin keeps the tap off the screen's edges.
        if (screen.x > 20 && screen.x < 1260 && screen.y > 20 && screen.y < 700 && d < bestDistance) {
            bestDistance = d;
            best = screen;
        }
    }
    ASSERT_LT(bestDistance, 1e29f);
    // No such request may be pending beforehand, or the check after the tap would prove nothing.
    EXPECT_FALSE(scene->PopupManager().IsPopupRequested<GenericPopupRequest>());
    Input::Play(std::make_shared<InputScript>(InputScript().Tap(0, best, 2)));
    Frames(4);

    EXPECT_TRUE(scene->PopupManager().IsPopupRequested<GenericPopupRequest>());
}

// The layout's weather is built with the island and shows one of its states.
TEST_F(IslandSceneTest, TheLayoutsWeatherShowsAState) {
    std::unique_ptr<IslandScene> scene = IslandScene::Build();
    ASSERT_NE(scene, nullptr);
    ASSERT_NE(scene->Weather(), nullptr) << "Island01 names a weather template";
    Frames(2);
    ASSERT_NE(scene->Weather()->CurrentState(), nullptr);
    EXPECT_TRUE(scene->Weather()->CurrentState()->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(scene->Island().WeatherManager().IsStateExpired());
}

// The bubble over a car is an icon on the overlay canvas: a tap on it, through
// the event system as a click in the window, collects the balloon once.
TEST_F(IslandSceneTest, ATapOnACarsBubbleCollectsItsBalloonOnce) {
    std::unique_ptr<IslandScene> scene = IslandScene::Build();
    ASSERT_NE(scene, nullptr);
    Frames(75);
    const auto& agents = scene->Island().RoadAgentManager().AllActiveRoadAgents();
    ASSERT_FALSE(agents.empty()) << "the demo town's roads carry a car";
    const auto agent = agents.front();
    // A balloon the car already carries is ended first, so the bubble examined below belongs to
    // the one made here.
    if (agent->WalkerBalloon()) agent->WalkerBalloon()->Expire();
    auto cash = scene->Island().WalkerBalloonSpawner().Factory().CreateBalloon(
        Properties(PropertiesTable{}).GetProperties<WalkerBalloonProperties>("cashBalloon"), agent->WalkerType());
    ASSERT_NE(cash, nullptr);
    agent->SetWalkerBalloon(cash);
    // The view takes up the new balloon as frames run, so the bubble is looked up only afterwards.
    Frames(2);
    RoadAgentView* view = scene->RoadAgentsView()->FindView(*agent);
    ASSERT_NE(view, nullptr);
    WalkerBalloonView* bubble = view->BalloonView();
    ASSERT_NE(bubble, nullptr);
    EXPECT_TRUE(cash->WasShown());
    int plings = 0;
    auto s = bubble->CurrencyPlingsEvent.Subscribe([&](const Currency&, const Decimal&, Clip) { ++plings; });

    const RectF rect = UI::RectTransform::Of(bubble->GetGameObject())->WorldRect();
    EXPECT_NEAR(rect.width, AmbientLifeViewTemplates::BalloonSize, 1e-3);
    // The tap aims at the middle of the bubble: a rect with x 2 and width 1 gives 2.5. The result
    // is in world space and goes through the island camera to become a screen point.
    const Vector3 centre{rect.x + rect.width * 0.5f, rect.y + rect.height * 0.5f, 0};
    const Vector2 screen = scene->IslandCamera()->WorldToScreenPoint(centre).XY();
    // Both taps hit the same point, and the eight frames that follow cover the two of them, so a
    // second collection would show as a pling count of 2.
    Input::Play(std::make_shared<InputScript>(InputScript().Tap(0, screen, 1).Tap(3, screen, 1)));
    Frames(8);

    EXPECT_EQ(plings, 1) << "two taps collect once";
    EXPECT_TRUE(cash->Expired());
    EXPECT_EQ(agent->WalkerBalloon(), nullptr);
}

}  // namespace
}  // namespace Korv
