/*
 * Turns one packaged island layout into a running scene. Build loads the layout, fills State with
 * the models, places the demo town in the island model if asked, and only then creates the scene
 * objects that show it: ground, camera, input, grid, road agents and weather. The models are owned
 * by State and reach the views as raw pointers, so the returned IslandScene has to stay alive
 * while the views run. Views are kept only as weak references.
 */
#include "game/IslandScene.h"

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
#include "ui/popups/FPSLimiter.h"
#include "ui/popups/PopupManager.h"

namespace Korv {

namespace {

// Build binds this number to the layer name that IslandInput declares, so the name is what the two
// sides share.
constexpr int GridObjectsLayer = 8;
// How far the sea's ground tiles reach beyond the layout, in cells.
constexpr int SeaMargin = 14;
// The camera's background, seen wherever the view reaches past the outermost sea tiles.
const Color SeaColor(0.25f, 0.6f, 0.82f, 1);

// Works in two passes: a full tile for each cell, sea margin included, then fringe sprites on a
// higher sorting layer where surfaces of different rank touch. Everything hangs under parent and
// moves with it.
void PlaceGround(const ArtLibrary& art, const IsometricGrid& grid, GameObject* parent) {
    const GridSize size = grid.Size();
    // The loops below also ask for cells outside the grid, negative indices included, so
    // GetSurfaceType has to answer for those. None is read as Water, which makes holes in the
    // layout draw as sea.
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
    // The last argument picks a tile variant from 0 to 7 by position alone, so the same cell looks
    // the same on each run. Cell (2, 1) gives 17 & 7 = 1, and the mask keeps negative cells in
    // range too: (-1, 0) gives -7 & 7 = 1.
    for (int v = -SeaMargin; v < size.v + SeaMargin; ++v)
        for (int u = -SeaMargin; u < size.u + SeaMargin; ++u)
            place(IslandArt::GroundTile(art, surface(u, v), (u * 7 + v * 3) & 7), u, v, "Background", 0);
    // Where surfaces meet, the higher one spills a fringe into the lower.
    struct Side {
        // Step from a cell to the neighbour whose surface may spill into it.
        int du, dv;
        const char* name;
    };
    // Each entry's offset and name belong together. A corner's offset is the sum of the two sides
    // next to it: CornerN (-1, -1) lies between EdgeNE (0, -1) and EdgeNW (-1, 0).
    static const Side sides[] = {{0, -1, "EdgeNE"}, {1, 0, "EdgeSE"}, {0, 1, "EdgeSW"}, {-1, 0, "EdgeNW"}};
    static const Side corners[] = {{-1, -1, "CornerN"}, {1, -1, "CornerE"}, {1, 1, "CornerS"}, {-1, 1, "CornerW"}};
    // Starts one cell before the grid and ends one cell after it, because a fringe is drawn in the
    // lower cell: land on the layout's border spills into the first ring of sea.
    for (int v = -1; v <= size.v; ++v)
        for (int u = -1; u <= size.u; ++u) {
            const SurfaceType own = surface(u, v);
            for (const Side& s : sides) {
                const SurfaceType n = surface(u + s.du, v + s.dv);
                // Equal ranks get no fringe. The rank also sets the sorting order, so where
                // several fringes share a cell the higher surface covers the lower: neighbours of
                // rank 1 and 2 around a cell of rank 0 draw at orders 2 and 3.
                if (art.FringeRank(n) > art.FringeRank(own))
                    place(art.Get(IslandArt::FringeName(n, s.name)), u, v, "Ground", 1 + art.FringeRank(n));
            }
            for (const Side& c : corners) {
                const SurfaceType n = surface(u + c.du, v + c.dv);
                // A corner piece is needed only where the higher surface touches diagonally. If
                // one of the two cells beside the corner has that same surface, its edge fringe
                // was already placed by the loop above.
                if (art.FringeRank(n) <= art.FringeRank(own) || surface(u + c.du, v) == n || surface(u, v + c.dv) == n)
                    continue;
                place(art.Get(IslandArt::FringeName(n, c.name)), u, v, "Ground", 1 + art.FringeRank(n));
            }
        }
}

}  // namespace

// Declaration order matters: members are destroyed from the bottom up, so the island goes before
// the models it was given pointers to, and the game state before the popups, runner and stats it
// refers to. Add a new member above whatever borrows it.
struct IslandScene::State {
    std::unique_ptr<Properties> properties;
    std::unique_ptr<ArtLibrary> art;
    Timing timing{StorageDictionary()};
    Multipliers multipliers;
    std::unique_ptr<Korv::PopupManager> popups;
    std::unique_ptr<RoutineRunner> runner;
    std::unique_ptr<LegacyFeatureFlags> legacy;
    std::unique_ptr<GameStats> stats;
    std::unique_ptr<GameState> gameState;
    std::unique_ptr<CraneManager> cranes;
    LocalNotificationManager notifications;
    GroupedSceneryProperties scenery;
    // The demo island has no tutorial: its balloons come at once.
    TutorialManager tutorialManager;
    TutorialIntermediary tutorial;
    // Weather on, as the islands manager's listener starts.
    std::unique_ptr<PerformanceListener> weatherListener;
    std::unique_ptr<Korv::Island> island;
    // The views belong to their game objects, not to this struct, so the accessors built on these
    // references can return null.
    WeakRef<Camera> camera;
    WeakRef<IslandIsometricGridView> gridView;
    WeakRef<IslandCameraOperatorView> cameraView;
    WeakRef<IslandInput> input;
    WeakRef<RoadAgentSpawnerView> roadAgentsView;
    WeakRef<WeatherManagerView> weather;

    void BuildDemoTown();
};

// A few roads and buildings on the land the player owns at the start: a
// road along the first long open row, houses, shops and decorations beside it.
void IslandScene::State::BuildDemoTown() {
    IsometricGrid& grid = island->IsometricGrid();
    auto road = properties->GetProperties<RoadProperties>("Road");
    // Without road properties the whole town is skipped, buildings included.
    if (!road) return;
    const GridSize size = grid.Size();
    int placedRoads = 0;
    // Two rows of seven roads: thirteen or more carry a car.
    for (int v = 0; v < size.v && placedRoads < 14; v += 2) {
        int run = 0;
        for (int u = 0; u < size.u; ++u) {
            const bool open = island->IsOpenArea(GridArea({u, v}, {1, 1}), road->SurfaceType(), nullptr);
            // Counts the open cells in a row that end at u. If a row opens at u = 3, the count
            // reaches 7 at u = 9 and roads go on cells 3 to 9. A blocked cell starts the count
            // again, and the break allows one stretch per row.
            run = open ? run + 1 : 0;
            if (run == 7) {
                for (int k = u - 6; k <= u; ++k) island->PlaceRoad(road, {k, v});
                placedRoads += 7;
                break;
            }
        }
    }
    // Comes after the road loop because the number of roads decides whether a car appears.
    island->RoadAgentManager().SpawnRoadAgents(false);
    // Takes the first two kinds of each list, or fewer if a list is shorter, so at most eight,
    // with houses first.
    std::vector<std::shared_ptr<BuildingProperties>> kinds;
    for (const auto* list : {&properties->AllResidentialBuildings(), &properties->AllCommercialBuildings(),
                             &properties->AllDecorationBuildings(), &properties->AllCommunityBuildings()})
        for (std::size_t i = 0; i < list->size() && i < 2; ++i) kinds.push_back((*list)[i]);
    std::size_t next = 0;
    // One sweep over the grid with one kind waiting at a time. The next kind gets its turn only
    // after PlaceBuilding succeeds, and it continues from the following cell; a kind that finds no
    // room keeps waiting, and those behind it are not placed.
    for (int v = 0; v < size.v && next < kinds.size(); ++v)
        for (int u = 0; u < size.u && next < kinds.size(); ++u) {
            const auto& kind = kinds[next];
            const GridIndex index{u, v};
            if (!island->IsOpenArea(GridArea(index, kind->Size()), kind->SurfaceType(), nullptr)) continue;
            if (island->PlaceBuilding(kind, index, true, true, false, false)) ++next;
        }
}

IslandScene::IslandScene(std::unique_ptr<State> state) : _state(std::move(state)) {}
// The runner is released first, while the models its routines may use still exist; the members are
// destroyed after this body.
IslandScene::~IslandScene() {
    if (_state && _state->runner) _state->runner->Release();
}

// Build sets the island and the popups before it constructs the scene, so these two can be
// returned as references without a check.
Korv::Island& IslandScene::Island() { return *_state->island; }
Camera* IslandScene::IslandCamera() const { return _state->camera.Get(); }
IslandIsometricGridView* IslandScene::GridView() const { return _state->gridView.Get(); }
IslandCameraOperatorView* IslandScene::CameraView() const { return _state->cameraView.Get(); }
IslandInput* IslandScene::Input() const { return _state->input.Get(); }
RoadAgentSpawnerView* IslandScene::RoadAgentsView() const { return _state->roadAgentsView.Get(); }
WeatherManagerView* IslandScene::Weather() const { return _state->weather.Get(); }
Korv::PopupManager& IslandScene::PopupManager() { return *_state->popups; }

std::unique_ptr<IslandScene> IslandScene::Build(IslandId islandId, bool demoTown) {
    // The layout is found by the id's name plus ".json", so the enum names and the packaged file
    // names must stay in step.
    const std::string name = EnumNames<IslandId>::Name(islandId);
    const std::string path =
        FileSystem::Join(FileSystem::Join(Paths::PackagedDataDir(), IslandSetupLoader::FolderName), name + ".json");
    IslandSetupLoader::Result loaded = IslandSetupLoader::LoadFile(path);
    // Checked before any model or game object is made, so a failed load leaves the engine's scene
    // as it was.
    if (!loaded.setup) {
        Log::Error(Fmt("The island scene cannot load {0}", path));
        return nullptr;
    }
    // The expansions read their counters from the game root; the demo island
    // itself is not saved.
    if (!StorageController::IsLoaded()) StorageController::LoadStorage();
    auto state = std::make_unique<State>();
    state->properties = std::make_unique<Properties>(PropertiesTable{});
    state->art = std::make_unique<ArtLibrary>(ArtLibrary::DefaultDir(), 1.0f);
    state->popups = std::make_unique<Korv::PopupManager>();
    state->runner = std::make_unique<RoutineRunner>("GameRoutineRunner");
    // The same version that KorvGameConstants::Version gives as text.
    state->legacy = std::make_unique<LegacyFeatureFlags>(KorvGameVersion{3, 6, 0});
    state->stats = std::make_unique<GameStats>(StorageDictionary());
    // The dereferenced arguments need popups, runner, properties, legacy and stats to be filled in
    // already, which fixes the order of the lines above.
    state->gameState = std::make_unique<GameState>(
        StorageDictionary(), state->multipliers, *state->popups, *state->runner,
        state->properties->GameStateProperties(), *state->properties->FeatureFlagProperties(), nullptr, *state->legacy,
        *state->stats);
    state->cranes = std::make_unique<CraneManager>(StorageDictionary(), state->timing, *state->popups, nullptr);
    state->scenery = SceneryManager::GroupBySurfaceType(state->properties->AllScenery());
    std::shared_ptr<const IslandProperties> islandProperties;
    // Stays null when no entry has this id, and the island is then built with null; with
    // duplicates the last match wins.
    for (const auto& p : state->properties->AllIslandProperties())
        if (p->IslandId() == islandId) islandProperties = p;
    state->weatherListener = std::make_unique<PerformanceListener>(StorageDictionary(), state->timing);
    state->island = std::make_unique<Korv::Island>(
        StorageDictionary(), loaded.setup, &state->timing, state->runner.get(), state->weatherListener.get(),
        islandProperties,
        *state->properties, &state->multipliers, state->gameState.get(), state->stats.get(), state->cranes.get(),
        state->popups.get(), nullptr, &state->notifications, nullptr, nullptr, &state->tutorial, nullptr, nullptr,
        nullptr, nullptr, nullptr, state->scenery);
    // The tutorial manager counts the initial tutorial as done, so balloons spawn.
    state->tutorial.SetTutorialManager(state->tutorialManager);
    // The town goes into the model before any view exists, so the grid view meets roads and
    // buildings already in place when it is initialized.
    if (demoTown) state->BuildDemoTown();

    // Listed from back to front. The names must be defined before the renderers below ask for
    // them: ground tiles use "Background", fringes "Ground" and weather "Foreground".
    SortingLayers::Define({"Background", "Ground", IslandViewTemplates::RoadLayer, "Default", "Foreground", "Overlay"});
    Layers::Define(GridObjectsLayer, IslandInput::GridObjectsLayerName);
    // The check keeps a second limiter from being added when one is already running.
    if (!FPSLimiter::IsAvailable()) GameObject::Create("FPSLimiter")->AddComponent<FPSLimiter>();
    // The asset collections are not passed to the views. Each is only created as a scene object,
    // ahead of the Initialize call of the view that draws with it.
    GameObject::Create("BuildingsAssetCollection")
        ->AddComponent<BuildingsAssetCollection>(IslandViewTemplates::TileViewTemplates(*state->properties, *state->art));

    const IslandSetup& setup = *loaded.setup;
    GameObject* cameraObject = GameObject::Create("IslandCamera");
    cameraObject->SetLocalPosition({0, 0, -10});
    Camera* camera = cameraObject->AddComponent<Camera>();
    camera->SetOrthographicSize(IslandCameraOperatorView::MinZoom);
    camera->SetMain(true);
    camera->SetBackgroundColor(SeaColor);
    auto* raycaster = cameraObject->AddComponent<UI::Physics2DRaycaster>();
    GameObject* boundsObject = GameObject::Create("CameraBounds");
    auto* bounds = boundsObject->AddComponent<BoxCollider2D>();
    bounds->SetEnabled(false);  // a box to measure with, not to be hit

    GameObject* system = GameObject::Create("EventSystem");
    auto* eventSystem = system->AddComponent<UI::DynamicDragThresholdEventSystem>();
    system->AddComponent<UI::MultiTouchInputModule>();

    // The island's input surface lies under everything the island shows.
    GameObject* surface = GameObject::Create("IslandInput");
    // Extents are half sizes, so four times the extents is a box twice as wide and high as the
    // island: extents of 10 by 5 give 40 by 20 around an island of 20 by 10. Drags that begin out
    // at sea still land on it.
    surface->SetLocalPosition(setup.IslandBounds().center);
    surface->AddComponent<BoxCollider2D>()->SetSize(
        {setup.IslandBounds().extents.x * 4.0f, setup.IslandBounds().extents.y * 4.0f});
    auto* input = surface->AddComponent<IslandInput>();
    input->Setup(raycaster, eventSystem);
    input->Initialize();

    // A world-space canvas, so that a tap reaches the icons over the island.
    OverlayManager* overlayManager = OverlayManager::CreateCanvas(nullptr);
    if (auto* canvas = overlayManager->GetGameObject()->GetComponent<UI::Canvas>()) canvas->SetWorldCamera(camera);
    GameObject::Create("GridTileIconAssetCollection")
        ->AddComponent<GridTileIconAssetCollection>(std::vector<std::optional<GridTileIcons>>{
            GridTileIcons(GridTileIconType::WalkerBalloon, AmbientLifeViewTemplates::BalloonIconTemplate(*state->art))});

    GameObject* gridObject = GameObject::Create("IsometricGrid");
    // Ground tiles and road agents are placed under this object, so the layout's offset is applied
    // once, here.
    gridObject->SetLocalPosition({setup.Offset().x, setup.Offset().y, 0});
    PlaceGround(*state->art, state->island->IsometricGrid(), GameObject::Create("Ground", gridObject));
    auto* gridView = gridObject->AddComponent<IslandIsometricGridView>();
    GameObject::Create("RoadSpritesAssetCollection")
        ->AddComponent<RoadSpritesAssetCollection>(IslandArt::RoadSpriteEntries(*state->art));
    // Set before Initialize, so that the template is at hand when the town's roads get their
    // views.
    gridView->SetRoadViewTemplate(RoadView::Template(IslandViewTemplates::RoadLayer, IslandViewTemplates::ObjectLayer));
    gridView->Initialize(state->island.get(), &state->timing, state->runner.get(), state->gameState.get(), nullptr,
                         nullptr, nullptr, overlayManager, nullptr, input);

    // The cars, people and boats on the roads, with their balloons.
    GameObject::Create("RoadAgentsAssetCollection")
        ->AddComponent<RoadAgentsAssetCollection>(
            AmbientLifeViewTemplates::RoadAgentTemplates(*state->art, IslandViewTemplates::ObjectLayer));
    auto* roadAgentsView = GameObject::Create("RoadAgentSpawnerView", gridObject)->AddComponent<RoadAgentSpawnerView>();
    roadAgentsView->Initialize(&state->island->RoadAgentManager(), &state->timing, gridView, overlayManager);

    // Clear skies, clouds and rain in turn, as the layout names them.
    WeatherManagerView* weather = AmbientLifeViewTemplates::BuildWeather(
        *state->art, setup.WeatherTemplate(), {setup.IslandBounds().center.x, setup.IslandBounds().center.y, 0},
        {setup.IslandBounds().extents.x * 2.0f, setup.IslandBounds().extents.y * 2.0f}, "Foreground");
    // The demo island is not saved: it starts under clear skies for a while.
    WeatherManager& weatherModel = state->island->WeatherManager();
    // A state that still has a duration is left alone. The model is set before the view is
    // initialized with it.
    if (weatherModel.StateDuration() <= 0.0) weatherModel.SetState(0, state->timing.GameTime(), 30.0);
    // The builder may return no view; the weather model still exists then, and Weather() returns
    // null.
    if (weather) weather->Initialize(&weatherModel, &state->timing);
    state->weather = weather;

    // Comes last because it needs the camera, the measuring box, the input and an initialized grid
    // view.
    auto* cameraView = cameraObject->AddComponent<IslandCameraOperatorView>();
    cameraView->Setup(camera, bounds);
    cameraView->Initialize(&state->island->IslandCameraOperator(), &state->timing, input, setup.IslandBounds(),
                           gridView, &state->island->ExpansionManager());

    state->camera = camera;
    state->gridView = gridView;
    state->cameraView = cameraView;
    state->input = input;
    state->roadAgentsView = roadAgentsView;
    // The constructor is private, which std::make_unique could not reach.
    return std::unique_ptr<IslandScene>(new IslandScene(std::move(state)));
}

}  // namespace Korv
