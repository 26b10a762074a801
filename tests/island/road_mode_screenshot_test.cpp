// Renders the road test island headless in road mode and saves it as
// "road_mode.png" in the working folder (the build folder under ctest):
// the generated ground, the tinted grid (owned checkerboard, the buyable
// block's surface tint), placed roads and rivers, and the pending previews
// (new roads, a bridge over the river, a demolition) joined to their
// neighbours; then checks the colours that must be on it.
#include <gtest/gtest.h>

#include <SDL.h>

#include <memory>

#include "content/assets/ArtLibrary.h"
#include "engine/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/render/SortingLayers.h"
#include "island/GridColorManager.h"
#include "island/GridOverlay.h"
#include "island/IslandArt.h"
#include "island/IslandInput.h"
#include "island/IsometricGridView.h"
#include "island/OverlayManager.h"
#include "island/RoadBuilderView.h"
#include "island/RoadPreviewView.h"
#include "island/RoadSpritesAssetCollection.h"
#include "island/RoadView.h"
#include "support/economy/EconomyTestSupport.h"
#include "support/render/RenderTestSupport.h"
#include "RoadTestSupport.h"

using namespace Korv;
using namespace Korv::Testing;

namespace {

constexpr int Width = 1024;
constexpr int Height = 640;

class PlainGridView : public IsometricGridView {
protected:
    GridObjectView* CreateBuildingView(GridTile*) override { return nullptr; }
};

class RoadModeScreenshot : public RoadFixture {
protected:
    RoadModeScreenshot() : art(ArtLibrary::DefaultDir(), 1.0f) {
        SortingLayers::Define({"Terrain", GridOverlay::SortingLayer, "Default", "Foreground"});
        Screen::SetSize(Width, Height);
        device = SdlGraphicsDevice::CreateOffscreen(Width, Height);
        GameObject::Create("RoadSprites")->AddComponent<RoadSpritesAssetCollection>(IslandArt::RoadSpriteEntries(art));
        MakeRoadIsland();
        // The island's pictures are one pixel per unit, as the grid's cells.
        const Vector3 centre = IsometricGridView::GridPointToLocalPosition(8, 4);
        GameObject* cameraObject = GameObject::Create("Camera");
        cameraObject->SetLocalPosition({centre.x, centre.y + 20, -10});
        camera = cameraObject->AddComponent<Camera>();
        camera->SetOrthographicSize(Height / 2.0f);
        camera->SetBackgroundColor(Color(0.25f, 0.6f, 0.82f, 1));

        gridView = GameObject::Create("Grid")->AddComponent<PlainGridView>();
        const auto& grid = island->IsometricGrid();
        for (int v = 0; v < grid.Size().v; ++v)
            for (int u = 0; u < grid.Size().u; ++u) {
                auto* ground = GameObject::Create("Ground", gridView->GetGameObject())->AddComponent<SpriteRenderer>();
                ground->SetSprite(IslandArt::GroundTile(art, grid.GetSurfaceType(u, v), (u * 7 + v * 3) % 3));
                ground->SetSortingLayerName("Terrain");
                ground->GetGameObject()->SetLocalPosition(IsometricGridView::GridIndexToLocalPosition(u, v));
            }
        overlay = GridOverlay::Create(gridView->GetGameObject());
        overlay->Initialize({grid.Size().u, grid.Size().v}, {0, 0}, {100, 50}, false);
        gridView->SetRoadViewTemplate(RoadView::Template());
        input = GameObject::Create("IslandInput")->AddComponent<IslandInput>();
        gridView->Initialize(island.get(), input);
        colours = gridView->GetGameObject()->AddComponent<GridColorManager>();
        colours->Initialize(gridView, &island->BuildingPlacement(), &island->ExpansionManager(), overlay);
        overlays = OverlayManager::CreateCanvas(nullptr);
        builderView = gridView->GetGameObject()->AddComponent<RoadBuilderView>();
        const auto groundSprites = IslandArt::GroundSpriteList(art);
        builderView->SetPreviewTemplate([groundSprites](GameObject* parent) {
            RoadPreviewView* view = RoadPreviewView::Create(parent);
            view->SetGroundSprites(groundSprites);
            return view;
        });
        builderView->Initialize(&Builder(), gridView, overlays, input);
    }
    ~RoadModeScreenshot() override {
        if (frame) SDL_FreeSurface(frame);
        engine.reset();
        device.reset();
        SortingLayers::Define({});
    }

    void Render() {
        device->SetRenderTarget(nullptr);
        device->Clear(Color::Black());
        RenderSystem::RenderAll(*device);
        device->Present();
        if (frame) SDL_FreeSurface(frame);
        frame = device->ReadPixels();
    }
    // The pixel at the middle of a cell: the projection gives a cell's
    // bottom corner, so its middle is half a cell back on both axes.
    Color32 At(int u, int v) const {
        const GridPoint middle(static_cast<float>(u) - 0.5f, static_cast<float>(v) - 0.5f);
        const Vector3 screen = camera->WorldToScreenPoint(gridView->GridPointToWorldPosition(middle));
        return PixelAt(frame, static_cast<int>(screen.x), static_cast<int>(screen.y));
    }

    ArtLibrary art;
    std::unique_ptr<SdlGraphicsDevice> device;
    Camera* camera = nullptr;
    PlainGridView* gridView = nullptr;
    GridOverlay* overlay = nullptr;
    GridColorManager* colours = nullptr;
    IslandInput* input = nullptr;
    OverlayManager* overlays = nullptr;
    RoadBuilderView* builderView = nullptr;
    SDL_Surface* frame = nullptr;
};

}  // namespace

TEST_F(RoadModeScreenshot, PreviewsJoinTheirNeighboursOverTheTintedGrid) {
    // Placed: a car road from the west edge and the river down the water.
    for (int u = 0; u <= 2; ++u) ASSERT_TRUE(Place("Road", {u, 3}));
    for (int v = 0; v < 8; ++v) ASSERT_TRUE(Place("River", {4, v}));
    Frames(1);
    Render();
    const Color32 ownedBefore = At(1, 6);

    // Road mode: the road continues over a bridge and on, a side path
    // leaves it, and one placed piece is to go.
    Builder().BeginRoad(RoadType::Road);
    for (const GridIndex& cell : {GridIndex(3, 3), GridIndex(4, 3), GridIndex(5, 3), GridIndex(6, 3), GridIndex(7, 3)})
        Builder().PlaceRoad(cell);
    Builder().BeginRoad(RoadType::Path);
    for (int v = 4; v <= 6; ++v) Builder().PlaceRoad({6, v});
    Builder().BeginRoad(RoadType::None);
    Builder().PlaceRoad({0, 3});
    Frames(40);  // the place animations end
    Render();
    ASSERT_NE(frame, nullptr);
    ASSERT_TRUE(SaveSurfacePng(frame, "road_mode.png"));

    ASSERT_NE(Builder().GetPreviewRoad({4, 3}), nullptr);
    EXPECT_EQ(Builder().GetPreviewRoad({4, 3})->PreviewRoadType(), RoadType::RoadOverWater);
    EXPECT_EQ(static_cast<int>(Builder().GetPreviewRoad({5, 3})->Tile().Directions), 2 | 8)
        << "joins the bridge and the piece after it";
    EXPECT_EQ(static_cast<int>(island->GetRoad(GridIndex(2, 3))->Tile().Directions), 2 | 8)
        << "the placed road joins the new piece east of it";
    // The buyable block to the east carries its grass tint; owned free land its checkers.
    const Color32 buyable = At(12, 5);
    EXPECT_GT(buyable.g, buyable.b) << Describe(buyable);
    EXPECT_EQ(At(1, 6).r, ownedBefore.r) << "owned land looks the same in road mode";
    // A preview is tinted blue: its blue channel beats its red.
    const Color32 preview = At(5, 3);
    EXPECT_GT(preview.b, preview.r) << Describe(preview);
}
