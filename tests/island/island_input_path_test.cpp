// Scripted touches and mouse through the whole event path of the island
// scene: the input layer, the pinch module, the island input, the camera
// and the grid view down to a tile's view. A drag pans with the island under
// the cursor, the wheel zooms over the island and scrolls a list over it, a
// click reaches a tile, a held press becomes a long press, and a blocked
// island lets the camera move but no tile react.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

#include "content/assets/BuildingsAssetCollection.h"
#include "engine/GameObject.h"
#include "engine/input/Input.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "island/GridObjectSpriteRenderer.h"
#include "island/GridTileView.h"
#include "island/IslandCameraTestSupport.h"
#include "island/IslandIsometricGridView.h"
#include "support/economy/EconomyTestSupport.h"
#include "support/ui/UITestSupport.h"
#include "ui/popups/FPSLimiter.h"
#include "IslandTestSupport.h"

namespace Korv {
namespace {

class TappedTileView : public GridTileView {
public:
    void OnPressed() override { ++pressed; }
    void OnLongPressed() override { ++longPressed; }
    int pressed = 0, longPressed = 0;
};

class ScrollRecorder : public UI::UIBehaviour, public UI::IScrollHandler {
public:
    void OnScroll(UI::PointerEventData& d) override { scrolled += d.scrollDelta.y; }
    float scrolled = 0;
};

class IslandInputPathTest : public Testing::IslandCameraRig<Testing::IslandFixture> {
protected:
    IslandInputPathTest() {
        island = MakeIsland(Testing::GrassSetup(16));
        std::vector<std::optional<GridTileViewTemplate>> templates;
        templates.emplace_back(GridTileViewTemplate("house", [](GameObject* parent) -> GridTileView* {
            GameObject* o = GameObject::Create("house", parent);
            auto* renderer = o->AddComponent<GridObjectSpriteRenderer>();
            renderer->Setup(o->AddComponent<SpriteRenderer>());
            auto* view = o->AddComponent<TappedTileView>();
            view->SetRenderer(renderer);
            return view;
        }));
        GameObject::Create("Buildings")->AddComponent<BuildingsAssetCollection>(std::move(templates));
        house = island->CreateGridTile(Kind("house"), {6, 6}).get();
        grid = GameObject::Create("Grid")->AddComponent<IslandIsometricGridView>();
        grid->Initialize(island.get(), &timing, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, input);
        input->GetGameObject()->GetComponent<BoxCollider2D>()->SetSize({4000, 4000});
        view->Initialize(&cameraOperator, &timing, input, {{0, -425, 0}, {1200, 800, 0}}, grid, nullptr);
        Frames(80);
        houseView = dynamic_cast<TappedTileView*>(grid->GetGridObjectView(house));
    }

    // The screen point over a grid point (picking reads a cell from its top).
    Vector2 ScreenAt(GridPoint point) {
        Vector3 world = grid->GridPointToWorldPosition(point) + Vector3{0, IsometricGridView::ElementSize.y, 0};
        return camera->WorldToScreenPoint(world).XY();
    }
    Vector2 WorldUnder(Vector2 screen) { return camera->ScreenToWorldPoint({screen.x, screen.y, 10}).XY(); }
    void Play(const InputScript& script) { Input::Play(std::make_shared<InputScript>(script)); }

    std::unique_ptr<Island> island;
    GridTile* house = nullptr;
    IslandIsometricGridView* grid = nullptr;
    TappedTileView* houseView = nullptr;
};

TEST_F(IslandInputPathTest, AClickReachesTheTileAndAHoldIsALongPress) {
    ASSERT_NE(houseView, nullptr);
    const Vector2 onHouse = ScreenAt({5.5f, 5.5f});
    Play(InputScript().Tap(0, onHouse, 2));
    Frames(4);
    EXPECT_EQ(houseView->pressed, 1);
    EXPECT_EQ(houseView->longPressed, 0);

    Play(InputScript().Tap(0, onHouse, 18));  // 0.3 s
    Frames(22);
    EXPECT_EQ(houseView->longPressed, 0);
    Play(InputScript().Tap(0, onHouse, 24));  // 0.4 s
    Frames(28);
    EXPECT_EQ(houseView->longPressed, 1);

    // A tap beside the house reaches no tile.
    const int pressed = houseView->pressed;
    Play(InputScript().Tap(0, ScreenAt({10.5f, 10.5f}), 2));
    Frames(4);
    EXPECT_EQ(houseView->pressed, pressed);
    EXPECT_EQ(Application::TargetFrameRate(), FPSLimiter::LimitedFPSDefault);
}

TEST_F(IslandInputPathTest, ADragStartingOnABuildingPansWithTheIslandUnderTheCursor) {
    const Vector2 from = ScreenAt({5.5f, 5.5f});
    const Vector2 to = from + Vector2{80, 30};
    // Press, then move in even steps: the first step passes the threshold and
    // grabs the point under the finger there.
    InputScript s;
    s.Add(0, InputEvent::TouchDown(0, from));
    const int steps = 10;
    for (int i = 1; i <= steps; ++i) s.Add(i, InputEvent::TouchMove(0, Vector2::Lerp(from, to, float(i) / steps)));
    s.Add(steps + 1, InputEvent::TouchUp(0, to));
    Play(s);
    Frames(2);
    const Vector2 grabbed = WorldUnder(Vector2::Lerp(from, to, 1.0f / steps));
    Frames(steps - 1);
    const Vector2 under = WorldUnder(to);
    EXPECT_NEAR(under.x, grabbed.x, 0.5f);
    EXPECT_NEAR(under.y, grabbed.y, 0.5f);
    Frames(2);
    EXPECT_EQ(houseView->pressed, 0);
    EXPECT_EQ(houseView->longPressed, 0);
}

TEST_F(IslandInputPathTest, TheWheelZoomsTheIslandAndScrollsAListOverIt) {
    GameObject* canvas = GameObject::Create("Canvas");
    UI::RectTransform::Of(canvas);
    canvas->AddComponent<UI::Canvas>();
    canvas->AddComponent<UI::GraphicRaycaster>();
    GameObject* listObject = GameObject::Create("List", canvas);
    UI::RectTransform* listRect = UI::RectTransform::Of(listObject);
    listRect->SetSizeDelta({150, 600});
    listRect->SetAnchoredPosition({300, 0});
    listRect->GetGameObject()->AddComponent<UI::Image>();
    auto* list = listRect->GetGameObject()->AddComponent<ScrollRecorder>();
    UI::Canvas::ForceUpdateCanvases();

    const float size = camera->OrthographicSize();
    Play(InputScript().Wheel(0, {700, 300}, 3));
    Frames(8);
    EXPECT_FLOAT_EQ(list->scrolled, 3);
    EXPECT_FLOAT_EQ(camera->OrthographicSize(), size);

    Play(InputScript().Wheel(0, {300, 300}, 1));
    Frames(8);
    EXPECT_NEAR(camera->OrthographicSize(), size / Input::WheelZoomPerUnit, 0.5f);
    EXPECT_FLOAT_EQ(list->scrolled, 3);
    EXPECT_EQ(Application::TargetFrameRate(), FPSLimiter::LimitedFPSDefault);
}

TEST_F(IslandInputPathTest, WhileBlockedNoTileReactsButTheCameraStillPans) {
    int placing = 0;
    input->PushDisableIslandInteractionRequest(&placing);
    const Vector2 onHouse = ScreenAt({5.5f, 5.5f});
    Play(InputScript().Tap(0, onHouse, 2));
    Frames(4);
    EXPECT_EQ(houseView->pressed, 0);
    const Vector3 before = CameraPosition();
    Play(InputScript().Drag(0, onHouse, onHouse + Vector2{100, 0}, 5));
    Frames(8);
    EXPECT_LT(CameraPosition().x, before.x);
    input->PopDisableIslandInteractionRequest(&placing);
    Play(InputScript().Tap(0, ScreenAt({5.5f, 5.5f}), 2));
    Frames(4);
    EXPECT_EQ(houseView->pressed, 1);
}

// A level-up blocks the island while the finger that collected the XP may
// still be down: its release still ends the press, so no long press lifts
// the building under the popup.
TEST_F(IslandInputPathTest, APressReleasedAfterTheIslandWasBlockedIsNoLongPress) {
    ASSERT_NE(houseView, nullptr);
    const Vector2 onHouse = ScreenAt({5.5f, 5.5f});
    int levelUp = 0;
    Play(InputScript().Add(0, InputEvent::MouseMove(onHouse)).Add(0, InputEvent::MouseDown(onHouse)));
    Frames(2);
    input->PushDisableIslandInteractionRequest(&levelUp);
    Play(InputScript().Add(1, InputEvent::MouseUp(onHouse)));
    Frames(40);  // well past the long-press delay
    EXPECT_EQ(houseView->longPressed, 0);
    EXPECT_EQ(houseView->pressed, 0) << "nor is it a tap while blocked";
    input->PopDisableIslandInteractionRequest(&levelUp);
}

}  // namespace
}  // namespace Korv
