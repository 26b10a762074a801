// The building views on an island: a frame of 500 building views while a
// multi-tap profit is held (a collect and a balance change every 0.13 s),
// a frame with 100 progress bars showing, and building the yard of a 6 x 6
// building with three layers of scaffolding.
// Goals: under 1 ms, under 0.3 ms per frame, under 1 ms.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "buildings/Building.h"
#include "buildings/BuildingIcons.h"
#include "buildings/BuildingView.h"
#include "buildings/BuildingViewTemplates.h"
#include "buildings/ConstructionYardAnimationView.h"
#include "buildings/CraneManager.h"
#include "buildings/MultiTapProfitCollectBehaviour.h"
#include "content/LegacyFeatureFlags.h"
#include "content/assets/ArtLibrary.h"
#include "content/assets/BuildingsAssetCollection.h"
#include "content/assets/OverlayAssetCollection.h"
#include "content/properties/CombinedPropertiesDictionary.h"
#include "content/properties/Properties.h"
#include "core/services/RoutineRunner.h"
#include "core/services/Timing.h"
#include "economy/GameState.h"
#include "economy/GameStats.h"
#include "economy/Multipliers.h"
#include "economy/UpspeedableProcessBase.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/input/Collider2D.h"
#include "engine/render/Texture.h"
#include "island/GridTileIconManager.h"
#include "engine/render/Screen.h"
#include "engine/render/SortingLayers.h"
#include "island/GridTileIconAssetCollection.h"
#include "island/Island.h"
#include "island/IslandIsometricGridView.h"
#include "island/OverlayManager.h"
#include "island/SceneryProperties.h"
#include "ui/popups/PopupManager.h"
#include "content/FeatureFlagProperties.h"
#include "economy/GameStateProperties.h"

namespace Korv {
namespace {

// Builds one shared game world (engine, balancing, economy, a grass island and view templates) and
// times engine steps or view construction inside it. TheWorld makes that world on its first call
// and the three benchmarks reuse it, so whatever one leaves behind is there for the next. The
// first two set up their objects, run half a second untimed, then time one step of 1/60 s per
// iteration. The third times the making of a yard and pauses the clock to count and remove it.
// Size is the island's edge in tiles; it must hold the cottages, which reach (48, 39), and the
// tower at (40, 40).
constexpr int Size = 60;

// One level and two building kinds as properties text. The benchmarks look the kinds up by the
// names written here, so a renamed kind has to change in both places.
std::string Balancing() {
    std::string text = "level01.type = level\nlevel01.xpNeeded = 0\nlevel01.reward = []\n";
    // Each fragment begins with a dot and gets the kind's name in front, which gives lines such as
    // residentialCottage.blocksX = 1.
    for (const char* l :
         {".type = residential", ".surface = grass", ".blocksX = 1", ".blocksY = 1", ".stringReference = c",
          ".upgradeCash = [10,20]", ".upgradeInstantGold = [1,2]", ".upgradeDurationSeconds = [30,60]"})
        text += std::string("residentialCottage") + l + "\n";
    for (const char* l : {".type = residential", ".surface = grass", ".blocksX = 6", ".blocksY = 6",
                                 ".stringReference = t", ".constructionDurationSeconds = 600"})
        text += std::string("residentialApartments") + l + "\n";
    return text;
}

// The constructor body passes timing, runner, multipliers, popups, gameStats and legacy to the
// models it makes. That works because their default initialisers have already run by then,
// whatever their place in the initialiser list.
struct World {
    World()
        : engine(std::make_unique<Engine>()),
          properties(std::make_unique<Properties>(CombinedPropertiesDictionary::CreateFromText(
              Balancing(), std::make_unique<PropertiesDictionary>(PropertiesTable{})))),
          art(std::string(HF_DATA_DIR) + "/Art", 1.0f) {
        Screen::SetSize(1280, 720);
        SortingLayers::Define({"Ground", "Roads", "Default", "Foreground", "Overlay"});
        gameState = std::make_unique<GameState>(StorageDictionary(), multipliers, popups, runner,
                                                properties->Fixed<Slots::GameStateProperties>(),
                                                *properties->Fixed<Slots::FeatureFlagProperties>(), nullptr, legacy, gameStats);
        cranes = std::make_unique<CraneManager>(StorageDictionary(), timing, popups, nullptr);
        auto layout = std::make_shared<IslandSetup>();
        layout->SetSize({Size, Size});
        // The tile list holds one entry per cell, so its length must match the size set above: 60
        // x 60 gives 3,600 entries. They are grass because both kinds ask for that surface.
        layout->SetTiles(std::vector<SurfaceType>(Size * Size, SurfaceType::Grass));
        island = std::make_unique<Island>(StorageDictionary(), layout, &timing, &runner, nullptr, nullptr, *properties,
                                          &multipliers, gameState.get(), &gameStats, cranes.get(), &popups, nullptr,
                                          nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                          nullptr, noScenery);
        // The three collections hold what later views, icons and overlays are made from, so they
        // are in place before a benchmark creates its first view.
        GameObject::Create("Buildings")
            ->AddComponent<BuildingsAssetCollection>(BuildingViewTemplates::ViewTemplates(*properties, art));
        GameObject::Create("Icons")->AddComponent<GridTileIconAssetCollection>(BuildingViewTemplates::IconTemplates(art));
        GameObject::Create("Overlays")->AddComponent<OverlayAssetCollection>(BuildingViewTemplates::OverlayTemplates(art));
        overlays = OverlayManager::CreateCanvas(nullptr);
    }

    std::unique_ptr<Engine> engine;
    std::unique_ptr<Properties> properties;
    ArtLibrary art;
    Timing timing{StorageDictionary()};
    RoutineRunner runner{"Bench"};
    Multipliers multipliers;
    PopupManager popups;
    GameStats gameStats{StorageDictionary()};
    LegacyFeatureFlags legacy{KorvGameVersion{3, 6, 0}};
    std::unique_ptr<GameState> gameState;
    std::unique_ptr<CraneManager> cranes;
    std::unordered_map<SurfaceType, std::vector<std::shared_ptr<const SceneryProperties>>> noScenery;
    std::unique_ptr<Island> island;
    OverlayManager* overlays = nullptr;
};

// The world hangs on a plain static pointer that is not deleted. Its destructor therefore does not
// run at program exit, and no order of teardown between it and other statics has to be kept.
World& TheWorld() {
    static World* world = new World();
    return *world;
}

// 500 finished cottages with their views; every 0.13 s one is collected
// (its plings and bounce) and the balance changes (every sign re-checks).
void BM_HeldMultiTapFrame500Views(benchmark::State& state) {
    World& w = TheWorld();
    std::vector<std::shared_ptr<Building>> buildings;
    for (int i = 0; i < 500; ++i) {
        // Cottages stand on every second cell, 25 to a row, so no two share one: i = 0 goes to (0,
        // 1), i = 25 to (0, 3) and i = 499 to (48, 39).
        auto b = w.island->PlaceBuilding(w.properties->GetProperties<BuildingProperties>("residentialCottage"),
                                         {(i % 25) * 2, (i / 25) * 2 + 1}, true, true, true, false);
        if (b) {
            b->FinishConstruction(false);
            buildings.push_back(b);
        }
    }
    auto* grid = GameObject::Create("Grid")->AddComponent<IslandIsometricGridView>();
    grid->Initialize(w.island.get(), &w.timing, &w.runner, w.gameState.get(), nullptr, nullptr, nullptr, w.overlays,
                     nullptr, nullptr);
    // Half a second passes before the timed loop, so work done in the views' first steps is not
    // counted as part of a held frame.
    w.engine->Advance(0.5);
    auto behaviour = std::make_shared<MultiTapProfitCollectBehaviour>(
        std::make_shared<Currencies>("Cash", 1000000), CurrenciesEarnedReason::Unknown, 1000000);
    // The icon goes on the first cottage that was placed, so at least one placement must have
    // succeeded and the grid must have a BuildingView for it.
    auto* icon = dynamic_cast<BuildingView*>(grid->GetGridObjectView(buildings[0].get()))
                     ->IconManager()
                     ->SetIcon<MultiTapCollectGridTileIcon>(GridTileIconType::MultiTapCollect);
    // The icon gets a raw pointer; the local shared pointer keeps the behaviour alive until after
    // the grid is destroyed below.
    icon->Initialize(nullptr, nullptr, nullptr, nullptr, behaviour.get());
    double sinceCollect = 0;
    for (auto _ : state) {
        sinceCollect += 1.0 / 60.0;
        if (sinceCollect >= 0.13) {
            // Subtracting the interval instead of zeroing the sum carries the remainder over.
            // Eight steps make 0.1333, so the first collect comes on frame 8 and leaves 0.0033.
            // Over 600 frames, or 10 seconds, this makes 76 collects, where zeroing would give 75.
            sinceCollect -= 0.13;
            behaviour->Collect();
            behaviour->FireCollectedEvent();
            w.gameState->EarnCurrencies(std::make_shared<Currencies>("Cash", 1), CurrenciesEarnedReason::Unknown,
                                        FlyingCurrenciesData());
        }
        w.engine->Advance(1.0 / 60.0);
    }
    // Reports the views the grid really has, so placements that returned nothing show up as a
    // number below 500.
    state.counters["views"] = static_cast<double>(grid->ViewCount());
    // The grid with its views goes before the buildings they show. Destroying the buildings
    // afterwards takes them off the island that the other benchmarks share.
    GameObject::Destroy(grid->GetGameObject());
    for (auto& b : buildings) b->Destroy();
    w.engine->Advance(0.0);
}
// The fixed 600 iterations are 10 seconds of game time, so every run covers the same number of
// collects.
BENCHMARK(BM_HeldMultiTapFrame500Views)->Unit(benchmark::kMillisecond)->Iterations(600);

void BM_HundredProgressBarsFrame(benchmark::State& state) {
    World& w = TheWorld();
    std::vector<GameObject*> linked;
    std::vector<std::shared_ptr<UpspeedableProcessBase>> processes;
    for (int i = 0; i < 100; ++i) {
        GameObject* o = GameObject::Create("Linked");
        // Ten objects to a row, 120 apart across and 60 apart down: i = 37 lands at (840, 180).
        // With colliders of 100 x 50 this leaves gaps of 20 and 10, so none overlap.
        o->SetLocalPosition({static_cast<float>(i % 10) * 120.0f, static_cast<float>(i / 10) * 60.0f, 0});
        o->AddComponent<BoxCollider2D>()->SetSize({100, 50});
        // The number passed differs from process to process, 3600 for the first and 3699 for the
        // last, so no two bars are set up alike.
        auto process = std::make_shared<VIPUpspeedableProcess>(w.timing, w.multipliers, *w.gameState, 3600.0 + i,
                                                               CurrenciesSpentReason::SpeedupBuild);
        auto* bar = w.overlays->CreateOverlay<ProgressOverlay>(o, OverlayType::Progress);
        bar->Initialize(process, nullptr);
        processes.push_back(process);
        linked.push_back(o);
    }
    w.engine->Advance(0.5);
    for (auto _ : state) w.engine->Advance(1.0 / 60.0);
    for (GameObject* o : linked) GameObject::Destroy(o);
    w.engine->Advance(0.0);
}
BENCHMARK(BM_HundredProgressBarsFrame)->Unit(benchmark::kMicrosecond)->Iterations(600);

void BM_YardOfSixBySixThreeLayers(benchmark::State& state) {
    World& w = TheWorld();
    auto tower = w.island->PlaceBuilding(w.properties->GetProperties<BuildingProperties>("residentialApartments"),
                                         {40, 40}, true, true, true, false);
    GameObject* shelf = GameObject::Create("Shelf");
    BuildingView* view = BuildingViewTemplates::Build<BuildingView>(
        "residentialApartments", shelf, Sprite::Create(Texture::Create(8, 300), {0.5f, 0.0f}, 1.0f), {6, 6}, w.art);
    view->Initialize(tower.get(), &w.timing, nullptr, w.gameState.get(), nullptr, nullptr, w.overlays);
    // The template is made once, ahead of the loop, so the timing covers using it and not
    // preparing it.
    auto yardTemplate = BuildingViewTemplates::YardTemplate(w.art);
    int pieces = 0, layers = 0;
    for (auto _ : state) {
        ConstructionYardAnimationView* yard = yardTemplate(view->GetGameObject());
        yard->Initialize(view, &w.timing, nullptr);
        // Counting, destroying and the engine step that follows are kept out of the timing.
        // Removing the yard in every iteration also keeps yards from piling up on the one view.
        state.PauseTiming();
        layers = yard->ScaffoldingLayers();
        // Multiplies the outer size by the size of the first inner list, so it needs at least one
        // inner list and counts right when they are equally long. With 36 floor tiles and three
        // lists of 20 it gives 96.
        pieces = yard->FloorTileCount() + static_cast<int>(yard->ScaffoldingTiles().size() *
                                                          yard->ScaffoldingTiles().front().size());
        GameObject::Destroy(yard->GetGameObject());
        w.engine->Advance(0.0);
        state.ResumeTiming();
    }
    // Both counters hold the values of the last yard; they are overwritten in each iteration, not
    // summed.
    state.counters["layers"] = layers;
    state.counters["pieces"] = pieces;
}
BENCHMARK(BM_YardOfSixBySixThreeLayers)->Unit(benchmark::kMicrosecond)->Iterations(200);

}  // namespace
}  // namespace Korv
