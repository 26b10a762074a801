// Renders a small island headless with a building in each state and saves
// it as "building_states.png" in the working folder (the build folder under
// ctest): a yard going up, one in full scaffolding, the opening banner, a
// building without a road, one upgrading with its bar, one being
// demolished, level balloons, and a red placement preview over an
// occupied spot; then checks a few colours that must be on it.
#include <gtest/gtest.h>

#include <SDL.h>

#include "buildings/BuildingBuilder.h"
#include "buildings/BuildingBuilderView.h"
#include "buildings/BuildingPreviewView.h"
#include "buildings/UpgradeSign.h"
#include "content/assets/ArtLibrary.h"
#include "engine/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/render/SortingLayers.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "island/IslandArt.h"
#include "island/RoadProperties.h"
#include "island/RoadSpritesAssetCollection.h"
#include "island/RoadView.h"
#include "support/economy/EconomyTestSupport.h"
#include "support/render/RenderTestSupport.h"
#include "buildings/BuildingViewsFixture.h"

namespace Korv {
namespace {

constexpr int Width = 1024;
constexpr int Height = 640;

class BuildingStatesScreenshot : public Testing::BuildingViewsFixture {
protected:
    BuildingStatesScreenshot() {
        for (const char* line : {
                 "residentialCottage.type = residential", "residentialCottage.surface = grass",
                 "residentialCottage.blocksX = 2", "residentialCottage.blocksY = 2",
                 "residentialCottage.constructionDurationSeconds = 100", "residentialCottage.upgradeCash = [10,20]",
                 "residentialCottage.upgradeInstantGold = [1,1]", "residentialCottage.upgradeDurationSeconds = [60,60]",
                 "residentialCottage.demolishDurationSeconds = 60", "residentialCottage.stringReference = c",
                 "commercialBakery.type = commercial", "commercialBakery.surface = grass", "commercialBakery.blocksX = 2",
                 "commercialBakery.blocksY = 2", "commercialBakery.upgradeCash = [10,20]",
                 "commercialBakery.stringReference = b",
                 "communitySchool.type = community", "communitySchool.surface = grass", "communitySchool.blocksX = 3",
                 "communitySchool.blocksY = 3", "communitySchool.upgradeCash = [10]", "communitySchool.stringReference = s",
             })
            balancing.push_back(line);
        ResetProperties();
        properties = &Properties();
        SaveAndReload();
        SortingLayers::Define({"Ground", "Roads", "Default", "Foreground", "Overlay"});
        Screen::SetSize(Width, Height);
        device = SdlGraphicsDevice::CreateOffscreen(Width, Height);
        // The kinds' own pictures in place of the fixture's plain ones.
        GameObject::Destroy(BuildingsAssetCollection::Instance()->GetGameObject());
        Frames(1, 0.0);
        GameObject::Create("BuildingsArt")
            ->AddComponent<BuildingsAssetCollection>(BuildingViewTemplates::ViewTemplates(*properties, *art));
        GameObject::Create("RoadSprites")->AddComponent<RoadSpritesAssetCollection>(IslandArt::RoadSpriteEntries(*art));
        grid->SetRoadViewTemplate(RoadView::Template("Roads", "Default"));

        const auto& cells = TheIsland().IsometricGrid();
        for (int v = 0; v < cells.Size().v; ++v)
            for (int u = 0; u < cells.Size().u; ++u) {
                auto* ground = GameObject::Create("Ground", grid->GetGameObject())->AddComponent<SpriteRenderer>();
                ground->SetSprite(IslandArt::GroundTile(*art, cells.GetSurfaceType(u, v), (u * 7 + v * 3) % 3));
                ground->SetSortingLayerName("Ground");
                ground->GetGameObject()->SetLocalPosition(IsometricGridView::GridIndexToLocalPosition(u, v));
            }
        const Vector3 centre = IsometricGridView::GridPointToLocalPosition(7.5f, 6.5f);
        GameObject* cameraObject = GameObject::Create("Camera");
        cameraObject->SetLocalPosition({centre.x, centre.y + 60, -10});
        camera = cameraObject->AddComponent<Camera>();
        camera->SetOrthographicSize(Height / 2.0f * 0.78f);
        camera->SetBackgroundColor(Color(0.25f, 0.6f, 0.82f, 1));
        camera->SetMain(true);
        if (auto* canvas = overlays->GetGameObject()->GetComponent<UI::Canvas>()) canvas->SetWorldCamera(camera);
    }
    ~BuildingStatesScreenshot() override {
        if (frame) SDL_FreeSurface(frame);
        device.reset();
        SortingLayers::Define({});
    }

    std::shared_ptr<Building> PlaceKind(const std::string& kind, GridIndex index, bool instant) {
        return TheIsland().PlaceBuilding(Kind<BuildingProperties>(kind), index, instant, true, true, false);
    }
    void Road(int u0, int u1, int v) {
        for (int u = u0; u <= u1; ++u) TheIsland().PlaceRoad(Kind<RoadProperties>("Road"), {u, v});
    }
    void Render() {
        device->SetRenderTarget(nullptr);
        device->Clear(Color::Black());
        RenderSystem::RenderAll(*device);
        device->Present();
        if (frame) SDL_FreeSurface(frame);
        frame = device->ReadPixels();
    }
    Color32 AtWorld(Vector3 world) const {
        const Vector3 screen = camera->WorldToScreenPoint(world);
        return Testing::PixelAt(frame, static_cast<int>(screen.x), static_cast<int>(screen.y));
    }

    std::unique_ptr<SdlGraphicsDevice> device;
    Camera* camera = nullptr;
    SDL_Surface* frame = nullptr;
};

TEST_F(BuildingStatesScreenshot, AnIslandWithABuildingInEachState) {
    Bind();
    BuildingView::ToggleLevelIcons(true);
    Road(0, 15, 7);
    // Going up, and standing in full scaffolding.
    auto early = PlaceKind("residentialCottage", {3, 5}, false);
    auto late = PlaceKind("residentialCottage", {6, 5}, false);
    late->OverrideConstructionDuration(100);
    Seconds(24, 0.05);
    // Waiting for its opening tap, no road, upgrading, demolished.
    auto opening = PlaceKind("commercialBakery", {9, 5}, true);
    auto upgrading = PlaceKind("residentialCottage", {12, 5}, true);
    upgrading->FinishConstruction(false);
    upgrading->StartUpgrade(upgrading->UpgradeCost(), nullptr);
    auto roadless = PlaceKind("communitySchool", {4, 11}, true);
    roadless->FinishConstruction(false);
    auto demolished = PlaceKind("residentialCottage", {12, 10}, true);
    demolished->FinishConstruction(false);
    demolished->StartDemolishing();
    Seconds(2, 0.05);
    // A move onto an occupied spot: the preview is red.
    auto moved = PlaceKind("commercialBakery", {9, 10}, true);
    moved->FinishConstruction(false);
    auto* builderView = grid->GetGameObject()->AddComponent<BuildingBuilderView>();
    builderView->SetPreviewTemplate(BuildingViewTemplates::PreviewTemplate(*art));
    builderView->Initialize(&TheIsland().BuildingBuilder(), grid, nullptr, input);
    TheIsland().BuildingBuilder().StartMoving(moved, false);
    TheIsland().BuildingBuilder().Preview()->MoveTo({10, 6});  // half over the opening bakery
    UI::PointerEventData drag;
    builderView->PreviewBuildingView()->OnEndDrag(drag);  // re-reads the colour where it stands
    Seconds(1, 0.05);
    Render();
    ASSERT_NE(frame, nullptr);
    ASSERT_TRUE(SaveSurfacePng(frame, "building_states.png"));

    EXPECT_NE(ViewOf(early)->ConstructionYard(), nullptr);
    EXPECT_NE(ViewOf(upgrading)->UpgradeProgressOverlay(), nullptr);
    EXPECT_TRUE(Shows(ViewOf(opening), GridTileIconType::OpeningBanner));
    EXPECT_TRUE(Shows(ViewOf(roadless), GridTileIconType::MissingRoad));
    EXPECT_TRUE(Shows(ViewOf(demolished), GridTileIconType::Demolish));
    BuildingPreviewView* preview = builderView->PreviewBuildingView();
    ASSERT_NE(preview, nullptr);
    EXPECT_LT(preview->CurrentColor().g, 0.5f) << "red over the other buildings";
    EXPECT_FALSE(ViewOf(moved)->GetGameObject()->ActiveSelf()) << "the moved building hides under its preview";
}

// The upgrade signs over a player's buildings once the player may upgrade
// them: the plain sign at level 0, the level in its colour once upgraded,
// the sparkle alone at the maximum. Saved as "upgrade_signs.png"; each sign
// must draw over its building (the frame differs there with signs off).
TEST_F(BuildingStatesScreenshot, UpgradeSignsOverBuildingsOfEachLevel) {
    Bind();
    Road(0, 15, 7);
    std::vector<std::shared_ptr<Building>> buildings;
    for (int level = 0; level <= 2; ++level) {
        auto b = PlaceKind("residentialCottage", {4 + 4 * level, 5}, true);
        b->FinishConstruction(false);
        for (int i = 0; i < level; ++i) b->UpgradeImmediately(b->UpgradeInstantCost());
        ASSERT_EQ(b->CurrentLevel(), level);
        buildings.push_back(b);
    }
    State().EarnCurrencies(Testing::CurrenciesOf({{"XP", 6500}, {"Cash", 1000}}), CurrenciesEarnedReason::CheatMenu,
                           FlyingCurrenciesData());
    Seconds(1, 0.05);
    Render();
    ASSERT_NE(frame, nullptr);
    ASSERT_TRUE(SaveSurfacePng(frame, "upgrade_signs.png"));
    std::vector<Color32> shown;
    for (const auto& b : buildings) {
        UpgradeSign* sign = ViewOf(b)->GetUpgradeSign();
        ASSERT_TRUE(sign->GetGameObject()->ActiveInHierarchy()) << "level " << b->CurrentLevel();
        shown.push_back(AtWorld(sign->GetGameObject()->WorldPosition()));
    }
    // The number, in the colour of level 1 of 2, drawn on the sign.
    const UpgradeSign::Template& parts = ViewOf(buildings[1])->GetUpgradeSign()->Design();
    ASSERT_EQ(parts.currentLevelText->GetText(), "1");
    const Vector3 at = camera->WorldToScreenPoint(parts.textCanvas->GetGameObject()->WorldPosition());
    const Color32 want = parts.midLevelColor.ToColor32();
    int numberPixels = 0;
    for (int dy = -12; dy <= 12; ++dy)
        for (int dx = -12; dx <= 12; ++dx) {
            const Color32 c = Testing::PixelAt(frame, static_cast<int>(at.x) + dx, static_cast<int>(at.y) + dy);
            if (std::abs(c.r - want.r) < 40 && std::abs(c.g - want.g) < 50 && std::abs(c.b - want.b) < 60) ++numberPixels;
        }
    EXPECT_GT(numberPixels, 5) << "the level number drawn over its sign";

    BuildingView::ToggleUpgradeSigns(true);
    Render();
    BuildingView::ToggleUpgradeSigns(false);
    for (std::size_t i = 0; i < buildings.size(); ++i) {
        const Color32 without = AtWorld(ViewOf(buildings[i])->GetUpgradeSign()->GetGameObject()->WorldPosition());
        const bool same = shown[i].r == without.r && shown[i].g == without.g && shown[i].b == without.b;
        // At the maximum only the sparkle shows, every 8 to 16 seconds.
        EXPECT_EQ(same, i == 2) << "the sign at level " << i;
    }
    EXPECT_TRUE(ViewOf(buildings[2])->GetUpgradeSign()->PlaysParticles());
}

}  // namespace
}  // namespace Korv
