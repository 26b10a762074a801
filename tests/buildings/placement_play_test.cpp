// Placing and moving buildings in the game scene, played through the
// engine's input as a player would: a pick from the shop shows the preview
// over the island, a drag moves it cell by cell (red over a road, locked land
// and another building, white on free grass), flip and confirm act on the
// placement; a long press lifts a standing building and the same press goes
// on dragging its preview.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "buildings/BuildConfirmPopup.h"
#include "buildings/Building.h"
#include "buildings/BuildingBuilder.h"
#include "buildings/BuildingBuilderView.h"
#include "buildings/BuildingPopup.h"
#include "buildings/BuildingPreview.h"
#include "buildings/BuildingPreviewView.h"
#include "island/BuildingProperties.h"
#include "content/properties/Properties.h"
#include "core/services/AntiCheatDateTime.h"
#include "core/DeviceClock.h"
#include "economy/GameState.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/WeakRef.h"
#include "engine/ui/RectTransform.h"
#include "game/hud/CurrencyAnimationSpawner.h"
#include "game/hud/feedback/CurrencyAnimationTarget.h"
#include "game/hud/FlyingCurrency.h"
#include "buildings/BuildingImage.h"
#include "engine/ui/Image.h"
#include "game/Game.h"
#include "game/GameScenes.h"
#include "game/Loader.h"
#include "game/Model.h"
#include "game/SceneBootstrappers.h"
#include "game/WelcomeSceneRequest.h"
#include "game/WelcomeView.h"
#include "island/ExpansionManager.h"
#include "island/GridObjectView.h"
#include "island/Island.h"
#include "island/IslandCameraOperatorView.h"
#include "island/IslandInput.h"
#include "island/IslandView.h"
#include "island/IslandsManager.h"
#include "island/IslandsManagerView.h"
#include "island/IsometricGrid.h"
#include "island/IsometricGridView.h"
#include "island/RoadProperties.h"
#include "support/engine/EngineTestSupport.h"
#include "support/game/GameChainFixture.h"
#include "support/popups/StorageSandbox.h"
#include "ui/KorvButton.h"
#include "ui/popups/PopupManagerView.h"

namespace Korv {
namespace {

// Drives the chained game by scripted pointer and key events and reads the result from both the
// model (island, builder) and the views. A press stays down across calls until Release, so a test
// can build one long gesture out of several steps.
class PlacementPlayTest : public Testing::GameChainTest {
protected:
    Island& Own() { return *game->IslandsManager().GetIsland(IslandId::Island01); }
    BuildingBuilder& Builder() { return Own().BuildingBuilder(); }
    // Null before the island view and its builder view exist, and also when no preview is shown,
    // so a test can wait for a preview to be gone.
    BuildingPreviewView* PreviewView() {
        return View() && View()->GetBuildingBuilderView() ? View()->GetBuildingBuilderView()->PreviewBuildingView()
                                                           : nullptr;
    }
    Popup* TopPopup() {
        auto* popups = engine->FindActiveComponent<PopupManagerView>();
        return popups ? popups->TopPopup() : nullptr;
    }

    // The middle of the named button on screen.
    std::optional<Vector2> ButtonNamed(const std::string& name) {
        for (KorvButton* button : engine->FindActiveComponents<KorvButton>())
            if (button->GetGameObject()->Name() == name) {
                const RectF r = UI::RectTransform::Of(button->GetGameObject())->WorldRect();
                return Vector2{r.x + r.width / 2, r.y + r.height / 2};
            }
        return std::nullopt;
    }
    // The script plays while the frames run, so `frames` has to cover its last event; frames
    // beyond that give the game time to react.
    void Play(const InputScript& script, int frames) {
        Input::Play(std::make_shared<InputScript>(script));
        Frames(frames, Step);
    }
    // False means there was no such button and nothing was played. True says only that the tap was
    // sent, so callers check its effect themselves. The 20 frames leave time for a popup to open
    // or close.
    bool TapButton(const std::string& name) {
        const auto at = ButtonNamed(name);
        if (!at) return false;
        Play(InputScript().Tap(0, *at, 2), 20);
        return true;
    }
    // A finger kept down, moved to a cell over a few frames and left there.
    void MoveFingerTo(GridIndex cell) {
        InputScript finger;
        const Vector2 from = last, to = ScreenOf(cell);
        for (int i = 1; i <= 4; ++i) finger.Add(i - 1, InputEvent::MouseMove(from + (to - from) * (i / 4.0f)));
        last = to;
        Play(finger, 8);
    }
    void PressAt(Vector2 at) {
        last = at;
        // The move comes before the press in the same frame, so the pointer is already at the spot
        // when the button goes down. Nothing lets go here.
        Play(InputScript().Add(0, InputEvent::MouseMove(at)).Add(0, InputEvent::MouseDown(at)), 2);
    }
    void Release() { Play(InputScript().Add(0, InputEvent::MouseUp(last)), 4); }

    // The free grass cell nearest `from`, other than those given.
    GridIndex FreeCellNear(GridIndex from, std::function<bool(GridIndex)> accept) {
        const GridSize size = Own().IsometricGrid().Size();
        GridIndex best{-1, -1};
        int bestDistance = 1 << 30;
        for (int v = 0; v < size.v; ++v)
            for (int u = 0; u < size.u; ++u) {
                const int d = (u - from.u) * (u - from.u) + (v - from.v) * (v - from.v);
                // The distance is compared first, so `accept` runs only for cells nearer than the
                // best so far and must not count on seeing them all.
                if (d < bestDistance && accept({u, v})) {
                    best = {u, v};
                    bestDistance = d;
                }
            }
        return best;
    }
    // Also asks for visibility, since the cell must be reachable by the scripted finger.
    bool Open(GridIndex cell) {
        return Own().IsOpenArea(GridArea(cell, {1, 1}), SurfaceType::Grass, nullptr) && Visible(cell);
    }
    bool Visible(GridIndex cell) {
        const Vector2 s = ScreenOf(cell);
        return s.x > 60 && s.x < 1220 && s.y > 200 && s.y < 660;  // clear of the HUD and the popup's buttons
    }
    std::shared_ptr<const BuildingProperties> Cottage() {
        return game->Properties().GetProperties<BuildingProperties>("residentialCottage");
    }

    // Where the finger is on screen. PressAt sets it, MoveFingerTo starts from it and updates it,
    // and Release lets go there.
    Vector2 last;
};

TEST_F(PlacementPlayTest, AShopPickShowsThePreviewThatDragsRedAndWhiteFlipsAndIsConfirmed) {
    ASSERT_NE(Start(), nullptr);
    ASSERT_NE(View(), nullptr);
    ASSERT_NE(View()->GetBuildingBuilderView(), nullptr) << "the island view makes the builder's view";
    game->GameState().EarnCurrencies(Currency::CashCurrency(10000), CurrenciesEarnedReason::CheatMenu, {});
    // Read after the gift, so the check at the end sees only what the placement cost.
    const std::int64_t cashBefore = game->GameState().Balance()->GetValue("Cash");

    // The build menu: the shop, its first home, its cash price.
    ASSERT_TRUE(TapButton("ShopButton"));
    ASSERT_TRUE(TapButton("Tabresidential")) << "the shop opens on Gold";
    ASSERT_TRUE(TapButton("BuyButton")) << "the homes tab lists homes first";
    ASSERT_TRUE(TapButton("CashButton")) << "the building's popup offers it for cash";
    Frames(30, Step);  // the camera glides to the preview
    ASSERT_EQ(Builder().Mode(), BuildingBuilder::BuilderMode::Building);
    ASSERT_NE(dynamic_cast<BuildConfirmPopup*>(TopPopup()), nullptr);
    BuildingPreviewView* preview = PreviewView();
    ASSERT_NE(preview, nullptr) << "the pick shows its preview";
    // As a child of the grid view it shares the grid's local coordinates with the buildings.
    EXPECT_EQ(preview->GetGameObject()->Parent(), View()->GetIsometricGridView()->GetGameObject());
    EXPECT_TRUE(View()->GetIslandInput()->IsBlocked()) << "the island is off limits while placing";
    const GridIndex start = Builder().Preview()->Area().Index;
    ASSERT_TRUE(Visible(start)) << "the preview starts where the camera looks";

    // Around it: a road, another building, locked land and free grass.
    auto road = game->Properties().GetProperties<RoadProperties>("Road");
    ASSERT_NE(road, nullptr);
    // Each obstacle is placed before the next cell is sought, so that Open passes over cells
    // already taken. `c != start` keeps the preview's own cell out, because the drag has to begin
    // there.
    const GridIndex roadCell = FreeCellNear(start, [&](GridIndex c) { return c != start && Open(c); });
    ASSERT_NE(Own().PlaceRoad(road, roadCell), nullptr);
    // Far enough that its opening banner does not cover the preview.
    const GridIndex occupied = FreeCellNear({start.u - 4, start.v - 4}, [&](GridIndex c) { return c != start && Open(c); });
    ASSERT_NE(Own().PlaceBuilding(Cottage(), occupied, true, true, true, false), nullptr);
    // Open would turn locked land down, so this asks for visibility and the lock alone.
    const GridIndex locked = FreeCellNear(start, [&](GridIndex c) {
        return Visible(c) && !Own().ExpansionManager().IsAreaUnlocked(GridArea(c, {1, 1}));
    });
    // The search gives -1 when no locked cell is in view, and the drag would then aim outside the
    // grid.
    ASSERT_GE(locked.u, 0);
    const GridIndex grass = FreeCellNear({start.u + 2, start.v + 2}, [&](GridIndex c) { return c != start && Open(c); });
    // Taken before the press, to compare with the position after the release.
    const Vector3 rest = preview->Design().buildingHover->LocalPosition();

    // The finger lands on the preview and drags it across.
    PressAt(ScreenOf(start));
    struct Stop {
        GridIndex cell;
        bool white;
        const char* what;
    };
    // One unbroken drag over all four stops. The preview follows onto cells where it may not stand
    // and only its colour tells them apart. Free grass comes last because the finger is lifted
    // there and the placement confirmed.
    for (Stop stop : {Stop{roadCell, false, "a road"}, Stop{locked, false, "locked land"},
                      Stop{occupied, false, "another building"}, Stop{grass, true, "free grass"}}) {
        MoveFingerTo(stop.cell);
        EXPECT_EQ(Builder().Preview()->Area().Index, stop.cell) << stop.what;
        // Compares two truths: on a bad cell any colour but white passes.
        EXPECT_EQ(preview->CurrentColor() == Color::White(), stop.white) << stop.what;
    }
    Release();
    EXPECT_EQ(Builder().Preview()->Area().Index, grass) << "it stays where it was let go";
    EXPECT_EQ(preview->Design().buildingHover->LocalPosition(), rest) << "the sprite back on its plate";

    ASSERT_TRUE(TapButton("FlipButton"));
    EXPECT_TRUE(Builder().Preview()->IsFlipped());
    ASSERT_TRUE(TapButton("ConfirmButton"));
    EXPECT_EQ(Builder().Mode(), BuildingBuilder::BuilderMode::Idle);
    // The cast gives null for an empty cell and for an object that is no building, such as a road.
    auto* placed = dynamic_cast<Building*>(Own().IsometricGrid().FindGridObject(grass));
    ASSERT_NE(placed, nullptr) << "the cottage stands where the preview was";
    EXPECT_EQ(placed->BuildingProperties()->BaseKey(), "residentialCottage");
    EXPECT_TRUE(placed->IsFlipped());
    EXPECT_EQ(dynamic_cast<BuildConfirmPopup*>(TopPopup()), nullptr) << "the placement's end closes its popup";
    EXPECT_FALSE(View()->GetIslandInput()->IsBlocked());
    // Just the one cottage bought in the shop is paid for, at 500. The one put straight onto the
    // island as an obstacle took no cash.
    EXPECT_EQ(game->GameState().Balance()->GetValue("Cash"), cashBefore - 500);
    // The builder is idle at once, but the preview's view lives on until its outro ends, so the
    // frames must run before it can be gone.
    Frames(30, Step);
    EXPECT_EQ(PreviewView(), nullptr) << "the preview has played its outro";
}

TEST_F(PlacementPlayTest, ALongPressLiftsABuildingAndTheSamePressDragsItsPreview) {
    ASSERT_NE(Start(), nullptr);
    ASSERT_NE(View(), nullptr);
    // The cell under the camera, so that the search for a home begins in the middle of the view.
    const GridIndex centre = View()->GetIsometricGridView()->WorldPositionToGridIndex(
        View()->CameraOperatorView()->CameraToOperate()->GetGameObject()->WorldPosition());
    const GridIndex home = FreeCellNear(centre, [&](GridIndex c) { return Open(c); });
    auto cottage = Own().PlaceBuilding(Cottage(), home, true, true, true, false);
    ASSERT_NE(cottage, nullptr);
    cottage->FinishConstruction(false);  // no reward, so no level-up popup over the island
    Frames(10, Step);
    // Sought after the cottage stands, with its own cell left out, so the move really changes the
    // place.
    const GridIndex target = FreeCellNear({home.u + 2, home.v + 2}, [&](GridIndex c) { return c != home && Open(c); });

    // A short press opens its popup and lifts nothing; the back key closes it.
    PressAt(ScreenOf(home));
    Frames(3, Step);
    Release();
    Frames(20, Step);
    EXPECT_EQ(Builder().Mode(), BuildingBuilder::BuilderMode::Idle);
    ASSERT_NE(dynamic_cast<BuildingPopup*>(TopPopup()), nullptr);
    Play(InputScript().Key(0, KeyCode::Escape), 30);
    // The popup has to be gone before the next press, which is meant for the building beneath it.
    ASSERT_EQ(TopPopup(), nullptr);

    // Held for 0.35 s it is lifted: the move confirmation opens and the
    // building gives way to its preview.
    PressAt(ScreenOf(home));
    Frames(7, Step);
    EXPECT_EQ(Builder().Mode(), BuildingBuilder::BuilderMode::Idle) << "0.3 s is not yet a long press";
    Frames(5, Step);
    ASSERT_EQ(Builder().Mode(), BuildingBuilder::BuilderMode::Moving);
    ASSERT_NE(dynamic_cast<BuildConfirmPopup*>(TopPopup()), nullptr);
    BuildingPreviewView* preview = PreviewView();
    ASSERT_NE(preview, nullptr);
    // The view is only switched off during the move, not destroyed, so this pointer still serves
    // for the checks after the outro.
    GridObjectView* own = View()->GetIsometricGridView()->GetGridObjectView(cottage.get());
    ASSERT_NE(own, nullptr);
    EXPECT_FALSE(own->GetGameObject()->ActiveSelf()) << "the building hides under its preview";

    // Without lifting the finger the preview follows it.
    MoveFingerTo(target);
    // No second press was made: the one that lifted the building now drags the preview.
    EXPECT_EQ(Builder().Preview()->Area().Index, target);
    EXPECT_EQ(preview->CurrentColor(), Color::White());
    Release();
    ASSERT_TRUE(TapButton("ConfirmButton"));
    EXPECT_EQ(Builder().Mode(), BuildingBuilder::BuilderMode::Idle);
    // The same building object has the new cell, so a move keeps the building and does not replace
    // it.
    EXPECT_EQ(cottage->Area().Index, target) << "moved where the finger left it";
    Frames(30, Step);
    EXPECT_TRUE(own->GetGameObject()->ActiveSelf()) << "shown again at its new place after the outro";
    EXPECT_EQ(own->GetGameObject()->LocalPosition(), IsometricGridView::GridIndexToLocalPosition(target));
}

// Cancelling a building taken from the shop flies its picture back to the
// shop button, leaving from where the preview stood.
TEST_F(PlacementPlayTest, ACancelledShopPickFliesItsPictureFromThePreviewToTheShopButtonAndACancelledMoveFliesNothing) {
    ASSERT_NE(Start(), nullptr);
    game->GameState().EarnCurrencies(Currency::CashCurrency(10000), CurrenciesEarnedReason::CheatMenu, {});
    ASSERT_TRUE(TapButton("ShopButton"));
    ASSERT_TRUE(TapButton("Tabresidential"));
    ASSERT_TRUE(TapButton("BuyButton"));
    ASSERT_TRUE(TapButton("CashButton"));
    Frames(30, Step);
    BuildingPreviewView* preview = PreviewView();
    ASSERT_NE(preview, nullptr);
    // Marks where a flying picture may start. It is tied to one placement by the address of that
    // placement's preview, which the check below compares.
    CurrencyAnimationSource* source = preview->Design().currencyAnimationSource;
    ASSERT_NE(source, nullptr);
    // Away from the screen's middle, where icons without a source start.
    const GridIndex start = Builder().Preview()->Area().Index;
    const GridIndex aside = FreeCellNear({start.u + 5, start.v - 3}, [&](GridIndex c) { return Open(c); });
    PressAt(ScreenOf(start));
    MoveFingerTo(aside);
    Release();
    ASSERT_EQ(Builder().Preview()->Area().Index, aside);
    EXPECT_EQ(source->AnimationSource(), static_cast<const void*>(Builder().Preview().get()));
    Camera* camera = View()->CameraOperatorView()->CameraToOperate();
    // Taken before the cancel, while the preview still stands, and turned into screen coordinates,
    // the ones the flying icon is measured in.
    const Vector2 from = camera->WorldToScreenPoint(source->Position()).XY();
    const Vector2 foot = ScreenOf(Builder().Preview()->Area().Index);
    EXPECT_GT(from.y, foot.y) << "above the plate, on the building";
    const Vector3 middle = engine->FindActiveComponent<CurrencyAnimationSpawner>()->GetGameObject()->WorldPosition();
    // The start is later allowed to be 60 off. With more than 100 between the two points, an icon
    // that passes is still over 40 away from the middle, so a start from there cannot slip
    // through.
    ASSERT_GT(std::hypot(from.x - middle.x, from.y - middle.y), 100.0f) << "far enough to tell the two apart";

    const auto cancel = ButtonNamed("CancelButton");
    ASSERT_TRUE(cancel.has_value());
    // Only 3 frames, where TapButton would run 20: the picture must be caught close to its start.
    Play(InputScript().Tap(0, *cancel, 1), 3);
    EXPECT_EQ(Builder().Mode(), BuildingBuilder::BuilderMode::Idle);
    FlyingCurrency* flying = nullptr;
    for (FlyingCurrency* icon : engine->FindActiveComponents<FlyingCurrency>())
        if (icon->GetCurrency().IsMatchingName("Building")) flying = icon;
    ASSERT_NE(flying, nullptr) << "the picture flies";
    ASSERT_NE(flying->BuildingImage(), nullptr);
    EXPECT_NE(flying->BuildingImage()->MainImage()->GetSprite(), nullptr) << "the cottage's picture";
    const Vector3 at = flying->GetGameObject()->WorldPosition();
    EXPECT_LT(std::hypot(at.x - from.x, at.y - from.y), 60.0f) << "it leaves from the preview, not the screen's middle";

    Frames(45, Step);
    // The icon is switched off and not destroyed on landing, so its last rectangle can still be
    // read below.
    EXPECT_FALSE(flying->GetGameObject()->ActiveInHierarchy()) << "landed";
    const auto back = ButtonNamed("ShopButton");
    ASSERT_TRUE(back.has_value());
    const RectF button = UI::RectTransform::Of(flying->GetGameObject())->WorldRect();
    EXPECT_NEAR(button.x + button.width / 2, back->x, 80.0f) << "on the shop button";

    // A building lifted to move and put back flies nothing.
    auto cottage = Own().PlaceBuilding(Cottage(), aside, true, true, true, false);
    ASSERT_NE(cottage, nullptr);
    cottage->FinishConstruction(false);
    Frames(10, Step);
    PressAt(ScreenOf(aside));
    // With the 2 frames of PressAt this makes 14, the length that lifted the building in the long
    // press test.
    Frames(12, Step);
    ASSERT_EQ(Builder().Mode(), BuildingBuilder::BuilderMode::Moving);
    Release();
    BuildingPreviewView* lifted = PreviewView();
    ASSERT_NE(lifted, nullptr);
    // The view goes away when its outro ends. The weak reference shows that it still exists before
    // the plain pointer is used again.
    WeakRef<BuildingPreviewView> liftedRef(lifted);
    const auto cancelMove = ButtonNamed("CancelButton");
    ASSERT_TRUE(cancelMove.has_value());
    // Again just 3 frames, so that the outro is still running for the checks that follow.
    Play(InputScript().Tap(0, *cancelMove, 1), 3);
    EXPECT_EQ(Builder().Mode(), BuildingBuilder::BuilderMode::Idle);
    ASSERT_TRUE(liftedRef) << "its outro still plays";
    EXPECT_EQ(lifted->Design().currencyAnimationSource->AnimationSource(), nullptr)
        << "the ended placement's preview no longer marks a start";
    // Only active icons are searched, so the landed picture of the first cancel does not count.
    for (FlyingCurrency* icon : engine->FindActiveComponents<FlyingCurrency>())
        EXPECT_FALSE(icon->GetCurrency().IsMatchingName("Building")) << "a cancelled move flies no picture";
}

}  // namespace
}  // namespace Korv
