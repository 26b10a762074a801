/*
 * Builds everything the game scene shows of one island, in a single pass under the island view's
 * object. Sorting layers and the building templates are set up first, then the camera, the input
 * surface and the overlay canvas, because the grid view is handed the last two. The road agents
 * and the camera operator in turn take the finished grid view, so they come near the end. The
 * ground is laid separately by PlaceGround: a layer of plain tiles, then fringes where two
 * surfaces meet.
 */
#include "game/GameIslandDisplay.h"

#include <algorithm>

#include "buildings/BuildingProperties.h"
#include "buildings/CraneManager.h"
#include "content/LegacyFeatureFlags.h"
#include "content/assets/ArtLibrary.h"
#include "content/assets/BuildingsAssetCollection.h"
#include "content/properties/Properties.h"
#include "core/FileSystem.h"
#include "core/Log.h"
#include "core/Paths.h"
#include "core/RoutineRunner.h"
#include "core/StringFormat.h"
#include "core/Timing.h"
#include "core/storage/StorageController.h"
#include "economy/GameState.h"
#include "economy/GameStats.h"
#include "economy/Multipliers.h"
#include "engine/GameObject.h"
#include "engine/input/Collider2D.h"
#include "engine/input/MultiTouchInputModule.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/SortingLayers.h"
#include "engine/ui/Canvas.h"
#include "core/PerformanceMonitor.h"
#include "island/AmbientLifeViewTemplates.h"
#include "island/WeatherManager.h"
#include "island/Island.h"
#include "island/IslandArt.h"
#include "island/IslandCameraOperatorView.h"
#include "island/IslandInput.h"
#include "island/IslandIsometricGridView.h"
#include "island/IslandSetupLoader.h"
#include "island/IslandViewTemplates.h"
#include "island/RoadSpritesAssetCollection.h"
#include "island/RoadView.h"
#include "island/IsometricGrid.h"
#include "island/GridTileIconAssetCollection.h"
#include "island/OverlayManager.h"
#include "island/RoadAgentManager.h"
#include "island/RoadAgentSpawnerView.h"
#include "island/RoadAgentsAssetCollection.h"
#include "island/RoadProperties.h"
#include "island/SceneryManager.h"
#include "worldmap/IslandProperties.h"
#include "privacy/LocalNotificationManager.h"
#include "quests/TutorialIntermediary.h"
#include "quests/TutorialManager.h"
#include "ui/popups/PopupManager.h"

#include "engine/ui/EventSystem.h"
#include "game/Game.h"
#include "island/IslandView.h"

namespace Korv {

namespace {

constexpr int GridObjectsLayer = 8;
// How far the sea's ground tiles reach beyond the layout, in cells.
constexpr int SeaMargin = 14;
const Color SeaColor(0.25f, 0.6f, 0.82f, 1);

void PlaceGround(const ArtLibrary& art, const IsometricGrid& grid, GameObject* parent) {
    const GridSize size = grid.Size();
    // A cell the grid answers None for is drawn as water. The loops below also ask about cells
    // outside the layout, so GetSurfaceType has to accept negative indices and ones past the size.
    auto surface = [&](int u, int v) {
        SurfaceType s = grid.GetSurfaceType(u, v);
        return s == SurfaceType::None ? SurfaceType::Water : s;
    };
    auto place = [&](const SpritePtr& sprite, int u, int v, const char* layer, int order) {
        GameObject* o = GameObject::Create("Ground", parent);
        o->SetLocalPosition(IsometricGridView::GridIndexToLocalPosition(u, v));
        auto* r = o->AddComponent<SpriteRenderer>();
        r->SetSprite(sprite);
        r->SetSortingLayerName(layer);
        r->SetSortingOrder(order);
    };
    // With a grid 20 cells wide and the margin of 14, u runs from -14 to 33, which makes 48 tiles
    // a row. The mask picks one of eight variants from the position, so a cell looks the same on
    // each build: cell (2, 1) gives 17 & 7 = 1. It also stays within 0 to 7 for negative cells,
    // where a remainder could turn negative: (-14, -14) gives -140 & 7 = 4.
    for (int v = -SeaMargin; v < size.v + SeaMargin; ++v)
        for (int u = -SeaMargin; u < size.u + SeaMargin; ++u)
            place(IslandArt::GroundTile(art, surface(u, v), (u * 7 + v * 3) & 7), u, v, "Background", 0);
    // Where surfaces meet, the higher one spills a fringe into the lower.
    struct Side {
        int du, dv;
        const char* name;
    };
    // As the names pair up with the offsets, u grows towards the south-east and v towards the
    // south-west, so the cell at (-1, -1) lies due north. Offsets and art names have to change
    // together.
    static const Side sides[] = {{0, -1, "EdgeNE"}, {1, 0, "EdgeSE"}, {0, 1, "EdgeSW"}, {-1, 0, "EdgeNW"}};
    static const Side corners[] = {{-1, -1, "CornerN"}, {1, -1, "CornerE"}, {1, 1, "CornerS"}, {-1, 1, "CornerW"}};
    // The loop goes one cell beyond the grid on each side because a fringe is placed on the lower
    // cell: land at u = 0 spills into the sea cell at u = -1.
    for (int v = -1; v <= size.v; ++v)
        for (int u = -1; u <= size.u; ++u) {
            const SurfaceType own = surface(u, v);
            for (const Side& s : sides) {
                const SurfaceType n = surface(u + s.du, v + s.dv);
                // The neighbour's art is drawn on this cell, and only if the neighbour ranks
                // strictly higher, so of two cells just one gets the fringe. The rank also sets
                // the sorting order: a fringe of rank 3 gets order 4 and covers one of rank 2 with
                // order 3.
                if (art.FringeRank(n) > art.FringeRank(own))
                    place(art.Get(IslandArt::FringeName(n, s.name)), u, v, "Ground", 1 + art.FringeRank(n));
            }
            for (const Side& c : corners) {
                const SurfaceType n = surface(u + c.du, v + c.dv);
                // A corner piece is needed only where the higher surface touches this cell at its
                // tip alone. For cell (4, 4) and the east corner the diagonal cell is (5, 3); if
                // (5, 4) or (4, 3) has the same surface, its edge fringe already reaches that
                // corner and the piece is left out.
                if (art.FringeRank(n) <= art.FringeRank(own) || surface(u + c.du, v) == n || surface(u, v + c.dv) == n)
                    continue;
                place(art.Get(IslandArt::FringeName(n, c.name)), u, v, "Ground", 1 + art.FringeRank(n));
            }
        }
}

}  // namespace

void GameIslandDisplay::Build(IslandView& view, Game& game, const ArtLibrary& art, UI::EventSystem* eventSystem) {
    Island* island = view.OwnIsland();
    // A view without an island of its own gets no display at all.
    if (island == nullptr) return;
    GameObject* root = view.GetGameObject();
    const IslandSetup& setup = island->GetIslandSetup();

    // The layers are listed from back to front. The fringes in Ground have to come after the tiles
    // in Background to cover them.
    SortingLayers::Define({"Background", "Ground", IslandViewTemplates::RoadLayer, "Default", "Foreground", "Overlay"});
    Layers::Define(GridObjectsLayer, IslandInput::GridObjectsLayerName);
    // Made only if no collection exists yet; otherwise the templates already there are used again.
    if (!BuildingsAssetCollection::IsAvailable())
        GameObject::Create("BuildingsAssetCollection", root)
            ->AddComponent<BuildingsAssetCollection>(IslandViewTemplates::TileViewTemplates(game.Properties(), art));

    GameObject* cameraObject = GameObject::Create("IslandCamera", root);
    cameraObject->SetLocalPosition({0, 0, -10});
    Camera* camera = cameraObject->AddComponent<Camera>();
    // A starting size only; the camera operator added at the end of this method takes the camera
    // over.
    camera->SetOrthographicSize(IslandCameraOperatorView::MinZoom);
    camera->SetMain(true);
    camera->SetBackgroundColor(SeaColor);
    auto* raycaster = cameraObject->AddComponent<UI::Physics2DRaycaster>();
    GameObject* boundsObject = GameObject::Create("CameraBounds", root);
    auto* bounds = boundsObject->AddComponent<BoxCollider2D>();
    bounds->SetEnabled(false);  // a box to measure with, not to be hit

    // The island's input surface lies under everything the island shows.
    GameObject* surface = GameObject::Create("IslandInput", root);
    // The surface is centred on the island and made larger than it. Extents are half sizes, so
    // four times the extent is twice the island's width: an extent of 10 means an island 20 wide
    // and a surface 40 wide, and drags that begin beyond the shore still land on it.
    surface->SetLocalPosition(setup.IslandBounds().center);
    surface->AddComponent<BoxCollider2D>()->SetSize(
        {setup.IslandBounds().extents.x * 4.0f, setup.IslandBounds().extents.y * 4.0f});
    auto* input = surface->AddComponent<IslandInput>();
    // If the event system is null or of another kind, the cast gives null and the input is set up
    // without one. BuildGame creates the matching kind.
    input->Setup(raycaster, dynamic_cast<UI::DynamicDragThresholdEventSystem*>(eventSystem));
    input->Initialize();

    // A world-space canvas, so that a tap reaches the icons over the island.
    OverlayManager* overlayManager = OverlayManager::CreateCanvas(root);
    if (auto* canvas = overlayManager->GetGameObject()->GetComponent<UI::Canvas>()) canvas->SetWorldCamera(camera);
    GameObject::Create("GridTileIconAssetCollection", root)
        ->AddComponent<GridTileIconAssetCollection>(std::vector<std::optional<GridTileIcons>>{
            GridTileIcons(GridTileIconType::WalkerBalloon, AmbientLifeViewTemplates::BalloonIconTemplate(art))});

    GameObject* gridObject = GameObject::Create("IsometricGrid", root);
    gridObject->SetLocalPosition({setup.Offset().x, setup.Offset().y, 0});
    // The ground hangs under the grid object, as the road agents do, so the layout's offset moves
    // them together and cell positions agree.
    PlaceGround(art, island->IsometricGrid(), GameObject::Create("Ground", gridObject));
    auto* gridView = gridObject->AddComponent<IslandIsometricGridView>();
    // The road sprites and the road template are put in place before the grid view is initialised
    // with the island.
    GameObject::Create("RoadSpritesAssetCollection", root)
        ->AddComponent<RoadSpritesAssetCollection>(IslandArt::RoadSpriteEntries(art));
    gridView->SetRoadViewTemplate(RoadView::Template(IslandViewTemplates::RoadLayer, IslandViewTemplates::ObjectLayer));
    gridView->Initialize(island, &game.Timing(), &game.GameRoutineRunner(), &game.GameState(), nullptr, nullptr,
                         nullptr, overlayManager, &view, input);

    // The cars, people and boats on the roads, with their balloons.
    GameObject::Create("RoadAgentsAssetCollection", root)
        ->AddComponent<RoadAgentsAssetCollection>(
            AmbientLifeViewTemplates::RoadAgentTemplates(art, IslandViewTemplates::ObjectLayer));
    auto* roadAgentsView = GameObject::Create("RoadAgentSpawnerView", gridObject)->AddComponent<RoadAgentSpawnerView>();
    roadAgentsView->Initialize(&island->RoadAgentManager(), &game.Timing(), gridView, overlayManager);

    // Clear skies, clouds and rain in turn, as the layout names them.
    WeatherManagerView* weather = AmbientLifeViewTemplates::BuildWeather(
        art, setup.WeatherTemplate(), {setup.IslandBounds().center.x, setup.IslandBounds().center.y, 0},
        {setup.IslandBounds().extents.x * 2.0f, setup.IslandBounds().extents.y * 2.0f}, "Foreground");
    // The layout may yield no weather view, and the island then goes without. A view that was made
    // is moved under the root so that it is destroyed together with the island view.
    if (weather) {
        weather->GetGameObject()->SetParent(root);
        weather->Initialize(&island->WeatherManager(), &game.Timing());
    }

    // Added last because it needs the input and the initialised grid view, along with the bounds
    // box made for measuring.
    auto* cameraView = cameraObject->AddComponent<IslandCameraOperatorView>();
    cameraView->Setup(camera, bounds);
    cameraView->Initialize(&island->IslandCameraOperator(), &game.Timing(), input, setup.IslandBounds(), gridView,
                           &island->ExpansionManager());
}

}  // namespace Korv
