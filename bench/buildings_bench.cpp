// The building catalogue and placement at a late-game size: 2,000 buildings
// over the nine islands and 200 warehouse records.
// - The next copy's prices and CanBeBuilt right after a placement, a
//   removal or a store: goal under 2 us, flat from 500 to 4,000 buildings
//   (the counts are kept, never walked).
// - FindOpenIndex for a 4 x 4 kind on a full 100 x 100 island: under 2 ms.
// - The first frame after loading 2,000 buildings whose construction ended
//   while the game was closed: under 16 ms.
#include <benchmark/benchmark.h>

#include <chrono>

#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "buildings/Building.h"
#include "buildings/BuildingBuilder.h"
#include "buildings/BuildingsManager.h"
#include "buildings/BuildingWarehouseManager.h"
#include "buildings/CraneManager.h"
#include "content/LegacyFeatureFlags.h"
#include "content/properties/CombinedPropertiesDictionary.h"
#include "content/properties/Properties.h"
#include "core/services/AntiCheatDateTime.h"
#include "core/DeploymentSettings.h"
#include "core/Log.h"
#include "core/Paths.h"
#include "core/services/RoutineRunner.h"
#include "core/services/Timing.h"
#include "core/services/StorageController.h"
#include "economy/GameState.h"
#include "economy/GameStats.h"
#include "economy/Multipliers.h"
#include "engine/Engine.h"
#include "island/Island.h"
#include "island/IslandsManager.h"
#include "island/IsometricGrid.h"
#include "social/IslandVisitingManager.h"
#include "ui/popups/PopupManager.h"
#include "content/FeatureFlagProperties.h"
#include "economy/GameStateProperties.h"
#include "SteadyDeviceTime.h"

namespace Korv {
namespace {

// Runs the game's building models at late-game sizes and times price queries, a search for a free
// spot and the first frame after a load. Session wires the models over a save dictionary, and its
// Fill spreads buildings over nine islands. QuietEngine prepares the global state (clock, log
// level, storage folder) and is declared before any Session, so it also outlives them. The load
// benchmark depends on copies of a StorageDictionary sharing their data: it fills a save through
// one session, edits it, then loads it from text for each iteration.
constexpr int KindCount = 20;
// 40 x 40 gives 1,600 cells per island and 14,400 over the nine. The largest fill, 4,000
// buildings, uses at most 445 cells of an island.
constexpr int IslandSize = 40;

std::string Balancing() {
    std::string text = "buildingWarehouse.slotPrices = [100,200]\n";
    // One entry for each of the nine islands that Session lays out. The single-digit number after
    // the fixed 0 keeps names and ids in step, island01 with Island01.
    for (int i = 1; i <= 9; ++i) {
        const std::string n = "island0" + std::to_string(i);
        text += n + ".type = island\n" + n + ".islandId = Island0" + std::to_string(i) + "\n";
    }
    for (int k = 0; k < KindCount; ++k) {
        const std::string n = "kind" + std::to_string(k);
        for (const std::string& line :
             {n + ".type = residential", n + ".surface = grass", n + ".blocksX = 1", n + ".blocksY = 1",
              n + ".constructionCost = Cash,100", n + ".unlocks = [1,2,3,5,8]", n + ".goldCostAtMax = 20",
              n + ".constructionDurationSeconds = 600", n + ".stringReference = " + n}) {
            text += line + "\n";
        }
    }
    // Scenery of one cell, used to cover the island in the search benchmark.
    text += "tree.type = scenery\ntree.surface = grass\ntree.blocksX = 1\ntree.blocksY = 1\n";
    return text;
}

IslandSetupPtr Layout(IslandId id, int size) {
    auto setup = std::make_shared<IslandSetup>();
    setup->SetIsland(id);
    setup->SetSize({size, size});
    setup->SetTiles(std::vector<SurfaceType>(static_cast<std::size_t>(size * size), SurfaceType::Grass));
    std::vector<IslandSetupExpansion> blocks;
    // Cuts the island into blocks of 8 x 8 and rounds up, so every cell is covered. Size 40 gives
    // 5 x 5 blocks; size 100 gives 13 x 13, the last row reaching past the edge.
    for (int u = 0; u * 8 < size; ++u)
        for (int v = 0; v * 8 < size; ++v) blocks.emplace_back(Vector2Int(u, v), true, false, 0, false);
    setup->SetExpansions(std::move(blocks));
    return setup;
}

// One play session over a game save: the game's models and the nine islands.
struct Session {
    // With timed set, the islands get the session's routine runner; without it they get null. Just
    // the load benchmark needs it, as its constructions have to end during an engine step.
    explicit Session(StorageDictionary save, bool timed = false)
        : gameSave(save),
          properties(std::make_unique<Properties>(CombinedPropertiesDictionary::CreateFromText(
              Balancing(), std::make_unique<PropertiesDictionary>(PropertiesTable{})))),
          stats(save.GetStorageDict("GameStats")),
          legacy(KorvGameVersion{3, 6, 0}),
          state(save.GetStorageDict("GameState"), multipliers, popups, runner, properties->Fixed<Slots::GameStateProperties>(),
                *properties->Fixed<Slots::FeatureFlagProperties>(), nullptr, legacy, stats),
          cranes(save.GetStorageDict("CraneManager"), timing, popups, nullptr) {
        std::vector<IslandSetupPtr> setups;
        for (int i = 0; i < 9; ++i) setups.push_back(Layout(static_cast<IslandId>(i), IslandSize));
        islands = std::make_unique<IslandsManager>(save.GetStorageDict("IslandsManager"), save, std::move(setups),
                                                   &stats, &visiting, *properties, timed ? &runner : nullptr, &timing,
                                                   &multipliers, &state, &cranes, &popups, nullptr, nullptr, nullptr,
                                                   nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
        warehouse = std::make_unique<BuildingWarehouseManager>(save.GetStorageDict("BuildingWarehouseManager"), state,
                                                               *properties, popups, nullptr);
        buildings = std::make_unique<BuildingsManager>(save.GetStorageDict("BuildingsManager"), state, *islands,
                                                       *warehouse, multipliers, *properties);
    }
    // The managers go in reverse of their making and before the runner is released, because the
    // members' own destruction would come after this body.
    ~Session() {
        buildings.reset();
        warehouse.reset();
        islands.reset();
        runner.Release();
    }
    // Wraps around the 20 kinds, so callers can pass a running index: 23 gives kind3.
    std::shared_ptr<const BuildingProperties> Kind(int k) {
        return properties->GetProperties<BuildingProperties>("kind" + std::to_string(k % KindCount));
    }
    // n buildings spread over the nine islands, one per cell; timed ones start constructing.
    void Fill(int n, bool instant = true) {
        for (int i = 0; i < n; ++i) {
            // Deals the buildings out in turn, then fills each island row by row. Building 1,999
            // goes to the second island, cell 222, which is (22, 5). As 9 and 20 share no factor,
            // a large fill puts every kind on every island.
            Island* island = islands->Islands()[static_cast<std::size_t>(i % 9)].get();
            const int cell = i / 9;
            island->PlaceBuilding(Kind(i), GridIndex(cell % IslandSize, cell / IslandSize), instant, i % 2 == 0,
                                  true, false);
        }
    }

    StorageDictionary gameSave;
    std::unique_ptr<Properties> properties;
    Multipliers multipliers;
    PopupManager popups;
    RoutineRunner runner{"GameRoutineRunner"};
    GameStats stats;
    LegacyFeatureFlags legacy;
    GameState state;
    Timing timing{StorageDictionary()};
    CraneManager cranes;
    IslandVisitingManager visiting;
    std::unique_ptr<IslandsManager> islands;
    std::unique_ptr<BuildingWarehouseManager> warehouse;
    std::unique_ptr<BuildingsManager> buildings;
};

// The constructor body runs once the engine member exists, and the destructor body before it goes.
// The destructor sets the log level to Info, not to whatever it was before.
struct QuietEngine {
    QuietEngine() {
        DeploymentSettings::Override({});
        AntiCheatDateTime::Reset();
        AntiCheatDateTime::SetDeviceTimeFactory([] { return std::make_unique<SteadyDeviceTime>(); });
        Log::SetMinimumLevel(LogLevel::Error);
        // The expansions keep their gold-cost counter in the game root of a loaded store.
        std::string folder = (std::filesystem::temp_directory_path() / "hf-buildings-bench-XXXXXX").string();
        // mkdtemp writes the final name into the string's own buffer and returns null on failure,
        // in which case the data folder stays as it was. This has to come before LoadStorage for
        // the store to be loaded from the new folder.
        if (::mkdtemp(folder.data())) Paths::SetPersistentDataDir(folder);
        StorageController::LoadStorage();
    }
    ~QuietEngine() {
        AntiCheatDateTime::Reset();
        Log::SetMinimumLevel(LogLevel::Info);
    }
    Engine engine;
};

void BM_NextCopyPricesAfterAChange(benchmark::State& benchState) {
    QuietEngine quiet;
    Session session{StorageDictionary()};
    session.Fill(static_cast<int>(benchState.range(0)));
    // Adds ten records of each kind. With 500 buildings, kind3 then has 25 placed copies and 10
    // stored ones; with 4,000 it has 200 placed. Both are well past the five entries of its
    // unlocks list.
    for (int i = 0; i < 200; ++i) session.warehouse->SaveBuilding(session.Kind(i), 0, i % 3 == 0, i % 2 == 0,
                                                                  WarehouseSource::Chest);
    Island* island = session.islands->Islands()[0].get();
    // The last cell of the first island, number 1,599. Fill would reach it with building 14,391,
    // so it is still free at the sizes registered below.
    const GridIndex free(IslandSize - 1, IslandSize - 1);
    int step = 0;
    for (auto _ : benchState) {
        // Cycle through a placement, its removal, and a store and take-out of a record.
        switch (step++ % 4) {
            case 0: island->PlaceBuilding(session.Kind(3), free, true, true, true, false); break;
            case 1: dynamic_cast<Building*>(island->IsometricGrid().FindGridObject(free))->DemolishImmediately(false); break;
            case 2: session.warehouse->SaveBuilding(session.Kind(3), 1, true, false, WarehouseSource::OnePointFive); break;
            // Takes out the front record, which need not be the kind3 just stored. The number of
            // records returns to 200, but the mix of kinds may shift.
            case 3: session.warehouse->RemoveBuilding(session.warehouse->StoredBuildings().front(), false); break;
        }
        // Only the queries are timed: pausing the benchmark's own timers
        // around each change cost more than the queries themselves.
        const auto start = std::chrono::steady_clock::now();
        // This lookup falls inside the timed span, whereas BM_NextCopyPrices does it once before
        // its loop.
        const auto& kind = *session.Kind(3);
        benchmark::DoNotOptimize(session.buildings->GetConstructionCost(kind));
        benchmark::DoNotOptimize(session.buildings->GetInstantConstructionCost(kind));
        benchmark::DoNotOptimize(session.buildings->CanBeBuilt(kind));
        // Reports the measured span as the iteration's time. It counts because the benchmark is
        // registered with UseManualTime.
        benchState.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
}
// The queries alone, without the pause around each change.
void BM_NextCopyPrices(benchmark::State& benchState) {
    QuietEngine quiet;
    Session session{StorageDictionary()};
    session.Fill(static_cast<int>(benchState.range(0)));
    for (int i = 0; i < 200; ++i) session.warehouse->SaveBuilding(session.Kind(i), 0, i % 3 == 0, i % 2 == 0,
                                                                  WarehouseSource::Chest);
    const auto& kind = *session.Kind(3);
    for (auto _ : benchState) {
        benchmark::DoNotOptimize(session.buildings->GetConstructionCost(kind));
        benchmark::DoNotOptimize(session.buildings->GetInstantConstructionCost(kind));
        benchmark::DoNotOptimize(session.buildings->CanBeBuilt(kind));
    }
}
// The smallest and largest sizes are enough to show whether the time grows with the number of
// buildings.
BENCHMARK(BM_NextCopyPrices)->Arg(500)->Arg(4000)->Unit(benchmark::kMicrosecond);

BENCHMARK(BM_NextCopyPricesAfterAChange)->Arg(500)->Arg(1000)->Arg(2000)->Arg(4000)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_FindOpenIndexOnAFullIsland(benchmark::State& benchState) {
    QuietEngine quiet;
    Session session{StorageDictionary()};
    StorageDictionary islandSave;
    // The session's own islands are 40 wide, so a separate one of 100 x 100 is made on the
    // session's models. Declared after the session, it is destroyed before them.
    std::unique_ptr<Island> island = std::make_unique<Island>(
        islandSave, Layout(IslandId::Island01, 100), &session.timing, nullptr, nullptr, nullptr, *session.properties,
        &session.multipliers, &session.state, &session.stats, &session.cranes, &session.popups, nullptr, nullptr,
        nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
        GroupedSceneryProperties{});
    auto tree = session.properties->GetProperties<GridTileProperties>("tree");
    // One tree on each of the 10,000 cells leaves no 4 x 4 area without one. The search from the
    // middle can therefore not end early on a free spot.
    for (int u = 0; u < 100; ++u)
        for (int v = 0; v < 100; ++v) island->CreateGridTile(tree, GridIndex(u, v));
    for (auto _ : benchState) {
        benchmark::DoNotOptimize(
            island->BuildingBuilder().FindOpenIndex(GridIndex(50, 50), GridSize(4, 4), SurfaceType::Grass));
    }
}
BENCHMARK(BM_FindOpenIndexOnAFullIsland)->Unit(benchmark::kMillisecond);

void BM_FirstFrameAfterLoadingFinishedConstructions(benchmark::State& benchState) {
    QuietEngine quiet;
    // 2,000 buildings saved mid-construction whose processes have ended since.
    StorageDictionary save;
    {
        // The inner scope ends this session before the save is edited, so no live model can write
        // over the changed times. The islands are serialized first, which puts their buildings
        // into the shared data.
        Session session{save, true};
        session.Fill(2000, false);
        for (const auto& island : session.islands->Islands()) island->Serialize();
    }
    for (const auto& [islandKey, islandValue] : *save.InternalDictionary()) {
        const MapPtr* islandMap = islandValue.AsMap();
        // rfind with position 0 can match just at the start, which makes this a prefix test.
        // Values that are not maps are skipped before they are dereferenced.
        if (!islandMap || islandKey.rfind("Island", 0) != 0) continue;
        const StorageDictionary grid = StorageDictionary(*islandMap).GetStorageDict("IsometricGrid");
        for (const auto& [cell, entry] : *grid.InternalDictionary()) {
            const StorageDictionary tile = StorageDictionary(*entry.AsMap()).GetStorageDict("GridTile");
            // Tiles with no construction under way have no such entry and stay as they are.
            if (!tile.Contains(Building::ConstructionUpspeedableProcessKey)) continue;
            const StorageDictionary process = tile.GetStorageDict(Building::ConstructionUpspeedableProcessKey);
            // The two times lie 600 apart, the construction time in Balancing, and both are below
            // zero. The process keeps its length but ended 400 before time zero. The writes reach
            // save because these dictionaries share its data.
            process.Set(UpspeedableProcessBase::StartTimeKey, -1000.0);
            process.Set(UpspeedableProcessBase::EndTimeKey, -400.0);
        }
    }
    // A text snapshot gives every iteration a dictionary of its own. Loading save directly would
    // let the first session's finished buildings reach the next one.
    const std::string text = StorageController::StorageToString(save);
    for (auto _ : benchState) {
        benchState.PauseTiming();
        StorageDictionary copy;
        StorageController::StringToStorage(text, copy);
        auto session = std::make_unique<Session>(copy, true);
        benchState.ResumeTiming();
        // The one timed step. Parsing the text, building the session and tearing it down all
        // happen while the clock is paused.
        quiet.engine.Advance(1.0 / 60.0);
        benchState.PauseTiming();
        // Guards against timing a frame that did no work: a building in any other state than
        // waiting for its finish fails the run. It looks at the first island, which holds 223 of
        // the 2,000 buildings, and must come before the session is reset.
        if (session->islands->Islands()[0]->FindBuilding<Building>(
                [](Building* b) { return b->State() != BuildingState::WaitingForConstructionFinish; })) {
            benchState.SkipWithError("a construction did not finish on the first frame");
        }
        session.reset();
        benchState.ResumeTiming();
    }
}
// Ten fixed iterations, since each also loads and tears down 2,000 buildings outside the timing.
BENCHMARK(BM_FirstFrameAfterLoadingFinishedConstructions)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace
}  // namespace Korv
