/*
 * Checks the colours painted on the cells of a 16 by 16 island, read back from the overlay. The
 * fixture joins an island, a bare grid view, the overlay and the colour manager; the tests drive
 * them by buying a block, by firing the builder's start and stop events or by hiding the tiles. A
 * colour can be read as soon as it is set, while its upload to the texture waits for a frame. The
 * flag for hidden tiles is static, so the fixture resets it before and after each test.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "buildings/BuildingBuilder.h"
#include "buildings/BuildingPreview.h"
#include "island/BuildingProperties.h"
#include "island/BuildingProperties.h"
#include "core/Log.h"
#include "engine/GameObject.h"
#include "island/ExpansionBlock.h"
#include "island/ExpansionManager.h"
#include "island/GridColorManager.h"
#include "island/GridObjectView.h"
#include "island/GridOverlay.h"
#include "island/IsometricGridView.h"
#include "support/economy/EconomyTestSupport.h"
#include "IslandTestSupport.h"

using namespace Korv;
using namespace Korv::Testing;

namespace {

// 16 x 16 cells in four blocks: the upper two owned, the lower two buyable
// (block (0, 1) of odd, block (1, 1) of even parity). Owned row cells run
// through every surface: u = 0 water, 1 none, 2 beach, 3 sand, 4 rock,
// 5 mud, 6 snow, the rest grass.
IslandSetupPtr ColourSetup() {
    std::vector<std::string> rows(8, "W.BSRMNGGGGGGGGG");
    for (int v = 0; v < 8; ++v) rows.push_back(std::string(16, 'G'));
    // The string number is v and the character number is u. The cast takes off const so that the
    // blocks can be added before any island uses the setup.
    auto setup = std::const_pointer_cast<IslandSetup>(SetupFromRows(rows));
    setup->SetExpansions({IslandSetupExpansion(Vector2Int(0, 0), true, false, 0, false),
                          IslandSetupExpansion(Vector2Int(1, 0), true, false, 0, false),
                          IslandSetupExpansion(Vector2Int(0, 1), false, false, 0, false),
                          IslandSetupExpansion(Vector2Int(1, 1), false, false, 0, false)});
    return setup;
}

// A grid view that makes no tile views of its own: the test records them.
class PlainGridView : public IsometricGridView {
protected:
    GridObjectView* CreateBuildingView(GridTile*) override { return nullptr; }
};

class GridColouring : public IslandFixture {
protected:
    GridColouring() {
        IsometricGridView::SetTilesHidden(false);
        island = MakeIsland(ColourSetup());
        gridView = GameObject::Create("Grid")->AddComponent<PlainGridView>();
        gridView->SetIsometricGrid(&island->IsometricGrid());
        overlay = GridOverlay::Create(gridView->GetGameObject());
        // The overlay comes before the manager that paints on it, as an overlay not yet
        // initialized refuses colours with an error. The frame at the end uploads the first
        // painting, so the tests start with nothing pending.
        overlay->Initialize({16, 16}, {0, 0}, {100, 50}, false);
        colours = gridView->GetGameObject()->AddComponent<GridColorManager>();
        colours->Initialize(gridView, &island->BuildingBuilder(), &island->ExpansionManager(), overlay);
        Frames(1);
    }
    ~GridColouring() override { IsometricGridView::SetTilesHidden(false); }

    void ExpectColour(int u, int v, Color expected) {
        const Color c = overlay->GetColor(u, v);
        // One step of an 8-bit channel plus a little float slack: an alpha of 0.15 is 38.25 steps,
        // and stored as 38 / 255 = 0.149 it still passes.
        const float tolerance = 1.0f / 255.0f + 1e-4f;
        EXPECT_TRUE(std::abs(c.r - expected.r) <= tolerance && std::abs(c.g - expected.g) <= tolerance &&
                    std::abs(c.b - expected.b) <= tolerance && std::abs(c.a - expected.a) <= tolerance)
            << "cell (" << u << ", " << v << ") is (" << c.r << ", " << c.g << ", " << c.b << ", " << c.a
            << "), expected (" << expected.r << ", " << expected.g << ", " << expected.b << ", " << expected.a << ")";
    }
    // Fires the builder's event with a preview made here instead of going through a real
    // placement. The event carries a bare pointer, so the fixture keeps the preview for
    // StopPlacing, which needs this call first.
    void StartPlacing(SurfaceType surface) {
        // A kind of the fixture's balancing that needs that ground.
        const char* kind = surface == SurfaceType::AnyTypeOfLand ? "shop" : "house";
        auto properties = Kind<BuildingProperties>(kind);
        preview = std::make_unique<BuildingPreview>(properties, GridArea(GridIndex(0, 0), properties->Size()), false,
                                                    *island, BuildingSource::Shop, Currency::Invalid, false, true,
                                                    true, nullptr);
        island->BuildingBuilder().FireStartBuildingEvent(preview.get(), false);
    }
    void StopPlacing() { island->BuildingBuilder().FireStopBuildingEvent(preview.get()); }

    std::unique_ptr<Island> island;
    IsometricGridView* gridView;
    GridOverlay* overlay;
    GridColorManager* colours;
    std::unique_ptr<BuildingPreview> preview;
    const Color clear = GridOverlay::TransparentColor;
};

Color Tint(Color surface, float alpha) { return {surface.r, surface.g, surface.b, alpha}; }

}  // namespace

TEST_F(GridColouring, ANewIslandTintsBuyableBlocksAndCheckersFreeOwnedLand) {
    ASSERT_TRUE(island->CreateGridTile(Kind("shop"), {10, 3}));
    const Color grass = GridColorManager::ElementTypeColors[1];
    // Blocks are 8 cells wide, so cell (3, 12) lies in block (0, 1), whose sum 1 is odd, and cell
    // (12, 12) in block (1, 1), whose sum 2 is even.
    ExpectColour(3, 12, Tint(grass, 0.4f));    // block (0, 1): odd
    ExpectColour(12, 12, Tint(grass, 0.25f));  // block (1, 1): even
    ExpectColour(8, 2, {1, 1, 1, 0.2f});       // owned, u + v even
    ExpectColour(9, 2, {1, 1, 1, 0.15f});      // owned, u + v odd
    ExpectColour(0, 3, {1, 1, 1, 0.15f});      // owned free water checkers too
    ExpectColour(1, 3, clear);                 // no surface
    ExpectColour(10, 3, clear);                // occupied
}

TEST_F(GridColouring, BuyingABlockRepaintsOnlyThatBlock) {
    overlay->SetColor(8, 2, Color::Red());  // a mark the purchase must not touch
    ExpansionBlock* block = island->ExpansionManager().GetBlock(0, 1);
    ASSERT_TRUE(block->CanUnlock());
    block->Unlock(Currency::Invalid);
    // Now owned and free, the cell changes from the buyable tint to the checkers; 3 + 12 = 15 is
    // odd, hence 0.15.
    ExpectColour(3, 12, {1, 1, 1, 0.15f});
    ExpectColour(8, 2, Color::Red());
}

TEST_F(GridColouring, PlacingAGrassBuildingLightsOnlyOwnedGrassAndStoppingRestoresTheColours) {
    StartPlacing(SurfaceType::Grass);
    ExpectColour(8, 2, {0.94f, 0.95f, 0.42f, 0.4f});
    ExpectColour(2, 2, clear);   // beach
    // The tint of buyable blocks goes away too while a building is placed; StopPlacing must bring
    // it back.
    ExpectColour(3, 12, clear);  // grass of a block not owned
    StopPlacing();
    ExpectColour(8, 2, {1, 1, 1, 0.2f});
    ExpectColour(3, 12, Tint(GridColorManager::ElementTypeColors[1], 0.4f));
}

TEST_F(GridColouring, PlacingOnAnyLandLightsEveryLandSurfaceInItsOwnColour) {
    StartPlacing(SurfaceType::AnyTypeOfLand);
    // u = 2 to 7 takes in beach, sand, rock, mud, snow and the first grass column, all owned and
    // free at v = 5.
    for (int u = 2; u <= 7; ++u) {
        const auto surface = island->IsometricGrid().GetSurfaceType(u, 5);
        ExpectColour(u, 5, Tint(GridColorManager::BuildableElementTypeColor(surface), 0.4f));
    }
    ExpectColour(0, 5, clear);  // water
    ExpectColour(1, 5, clear);  // none
}

// Step 2 of the colour of a cell: a tile shown while tiles are hidden (the
// magnifying glass shows its footprint instead) keeps its cell clear.
TEST_F(GridColouring, AnOccupiedSuitableCellIsLitUnlessItsTileIsShownWhileTilesAreHidden) {
    GridTilePtr shop = island->CreateGridTile(Kind("shop"), {10, 3});
    GameObject* viewObject = GameObject::Create("ShopView");
    // The bare grid view made no view for the shop, so one is registered by hand; whether it is
    // active decides the colour below.
    gridView->AddGridObject(shop.get(), viewObject->AddComponent<GridObjectView>());
    StartPlacing(SurfaceType::Grass);
    ExpectColour(10, 3, {0.94f, 0.95f, 0.42f, 0.4f});
    IsometricGridView::SetTilesHidden(true);
    ExpectColour(10, 3, clear);
    viewObject->SetActive(false);
    // Tiles are still hidden here, but with no shown tile on it the repainted cell is lit again.
    colours->RepaintArea(shop->Area());
    ExpectColour(10, 3, {0.94f, 0.95f, 0.42f, 0.4f});
}

TEST_F(GridColouring, ManyChangesInOneFrameAreUploadedOnce) {
    // Two rounds of repainting leave the version as it is until the next frame, which raises it by
    // one; frames without a change add nothing.
    const auto version = overlay->ColorsTexture()->Version();
    StartPlacing(SurfaceType::Grass);
    StopPlacing();
    EXPECT_EQ(overlay->ColorsTexture()->Version(), version);
    Frames(1);
    EXPECT_EQ(overlay->ColorsTexture()->Version(), version + 1);
    Frames(3);
    EXPECT_EQ(overlay->ColorsTexture()->Version(), version + 1);
}

TEST_F(GridColouring, AReadOnlyOverlayStaysTransparentAndAnUnsetOneRefuses) {
    GridOverlay* visited = GridOverlay::Create(nullptr);
    LogCapture log;
    visited->SetColor(0, 0, Color::Red());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Trying to set the color of the overlay texture before it is initialized."));
    visited->Initialize({4, 4}, {0, 0}, {100, 50}, true);
    visited->SetColor(1, 1, Color::Red());
    const Color c = visited->GetColor(1, 1);
    EXPECT_EQ(c.a, 0.0f);
}

TEST_F(GridColouring, TheQuadIsTheDiamondOfTheWholeGridOnTheBackgroundLayer) {
    // With cells of 100 by 50, a corner (u, v) lies at ((u - v) * 50, -(u + v) * 25): (3, 0) gives
    // (150, -75), (3, 2) gives (50, -125) and (0, 2) gives (-100, -50). The two triangles share
    // the edge between corners 0 and 2.
    const Mesh mesh = GridOverlay::CreateMesh({3, 2}, {100, 50});
    EXPECT_EQ(mesh.vertices, (std::vector<Vector3>{{0, 0, 0}, {150, -75, 0}, {50, -125, 0}, {-100, -50, 0}}));
    EXPECT_EQ(mesh.uv, (std::vector<Vector2>{{0, 0}, {1, 0}, {1, 1}, {0, 1}}));
    EXPECT_EQ(mesh.triangles, (std::vector<int>{0, 1, 2, 2, 3, 0}));
    MeshRenderer* renderer = overlay->GetMeshRenderer();
    EXPECT_EQ(renderer->SortingLayerName(), "Background");
    EXPECT_EQ(renderer->MaterialInstance()->GetTexture(GridOverlay::ColorsTex), overlay->ColorsTexture());
    EXPECT_EQ(renderer->MaterialInstance()->GetFloat(GridOverlay::GridU), 16.0f);
    // Point filtering keeps the colours of neighbouring cells from blending into each other.
    EXPECT_EQ(overlay->ColorsTexture()->Filter(), FilterMode::Point);
    EXPECT_EQ(overlay->GetGameObject()->LocalPosition().z, -1.0f);
}
