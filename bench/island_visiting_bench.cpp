// Island visiting over the grown nine-island save (2,000 buildings): the
// export with its nine comparisons, as each backend sync makes it (goal:
// under 30 ms); the pull of that export as a visitor's game reads it,
// inflated, decoded, checked and made the visit's record, whose islands the
// map then asks for (goal: under 40 ms); the nine grids read, which a visit
// does one island at a time as each opens; its largest island opened as a
// visit, the model alone and the model with its views, as the visitor's
// screen builds them (goal: under 60 ms); and the leaderboard score's
// counts (goal: under 1 ms).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "NineIslandSave.h"
#include "backend/GameSparksIslandVisiting.h"
#include "core/Compression.h"
#include "core/services/StorageController.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "island/BaseIslandView.h"
#include "island/IsometricGridView.h"
#include "game/Game.h"
#include "island/IslandsManager.h"
#include "island/VisitedIslandHooks.h"
#include "island/types/IslandExtensions.h"
#include "social/IslandVisitingManager.h"
#include "social/IslandsVisitingData.h"

namespace Korv {
namespace {

// The grown save as the store's game root, and its play session.
struct VisitingWorld {
    VisitingWorld() {
        const Bench::World& world = Bench::TheWorld();
        StorageController::ResetForTesting();
        StorageController::LoadStorage();
        // The grown save's entries into the store's game root, which the
        // export reads.
        StorageDictionary root = StorageController::GameRoot();
        const StorageDictionary grown = world.FreshRoot();
        for (const auto& [key, value] : *grown.InternalDictionary()) root.SetValue(key, value);
        model = std::make_unique<Model>(
            Model::Roots{root, StorageController::ForeverRoot(), StorageController::DeviceRoot(),
                         StorageController::PurchaseRoot()},
            world.layouts);
        game = &model->StartGame();
    }
    std::unique_ptr<Model> model;
    Game* game = nullptr;
};

VisitingWorld& TheVisitingWorld() {
    static VisitingWorld world;
    return world;
}

void BM_ExportTheNineIslandsAndCompare(benchmark::State& state) {
    IslandVisitingManager& manager = TheVisitingWorld().game->IslandVisitingManager();
    bool changed = false;
    for (auto _ : state) {
        StorageDictionary islandsData;
        changed = manager.ExportIslands(islandsData);
        benchmark::DoNotOptimize(islandsData);
    }
    if (!changed) state.SkipWithError("the export saw no island to send");
    Bench::Counters(state, Bench::TheWorld());
}
BENCHMARK(BM_ExportTheNineIslandsAndCompare)->Unit(benchmark::kMillisecond);

// The export of the grown save as the backend hands it out, and the
// answer's own fields.
struct PulledFile {
    PulledFile() {
        StorageDictionary islandsData;
        TheVisitingWorld().game->IslandVisitingManager().ExportIslands(islandsData);
        file = StringCompression::Compress(StorageController::StorageToString(islandsData));
        answer.Set("Likes", 3);
        answer.Set("DisplayName", "Anna");
        answer.Set("AvatarIdentifier", "avatar01");
    }
    // The visit's record as a pull makes it; none when the file fails its check.
    std::shared_ptr<IslandsVisitingData> Pull() const {
        const std::string text = StringCompression::Decompress(file, GameSparksIslandVisiting::MaxInflatedBytes);
        GSData record;
        if (GameSparksIslandVisiting::RecordFromDownload(text, answer, record)) return nullptr;
        return IslandsVisitingData::CreateFromResponseData(nullptr, "u-anna", record);
    }
    Bytes file;
    GSData answer;
};

const PulledFile& ThePulledFile() {
    static PulledFile file;
    return file;
}

void BM_PullTheExport(benchmark::State& state) {
    const PulledFile& pulled = ThePulledFile();
    int unlocked = 0;
    for (auto _ : state) {
        auto visit = pulled.Pull();
        if (!visit) {
            state.SkipWithError("the export fails its own check");
            return;
        }
        unlocked = 0;
        for (IslandId id : IslandExtensions::AllIslandIds()) unlocked += visit->IsIslandUnlocked(id);
        benchmark::DoNotOptimize(unlocked);
    }
    state.counters["file_kb"] = static_cast<double>(pulled.file.size()) / 1024.0;
    state.counters["islands"] = unlocked;
}
BENCHMARK(BM_PullTheExport)->Unit(benchmark::kMillisecond);

void BM_ReadTheNineGridsOfAPull(benchmark::State& state) {
    auto visit = ThePulledFile().Pull();
    std::size_t entries = 0;
    for (auto _ : state) {
        entries = 0;
        for (IslandId id : IslandExtensions::AllIslandIds())
            entries += visit->GetIsometricGridData(id).InternalDictionary()->size();
        benchmark::DoNotOptimize(entries);
    }
    state.counters["grid_entries"] = static_cast<double>(entries);
}
BENCHMARK(BM_ReadTheNineGridsOfAPull)->Unit(benchmark::kMillisecond);

// The layout of the visit's island with the most entries, and their count.
IslandSetupPtr LargestIsland(const IslandsVisitingData& visit, std::size_t& most) {
    IslandSetupPtr largest;
    most = 0;
    for (const IslandSetupPtr& layout : Bench::TheWorld().layouts) {
        const std::size_t entries = visit.GetIsometricGridData(layout->Island()).InternalDictionary()->size();
        if (entries > most) most = entries, largest = layout;
    }
    return largest;
}

VisitedIslandServices ServicesOf(Game& game) {
    IslandsManager& islands = game.IslandsManager();
    return {&game.Timing(),      &game.Properties(),
            &islands,            &game.GameState(),
            &game.IslandVisitingCurrencyManager(), &game.GameRoutineRunner(),
            islands.WeatherSystemPerformanceListener(), &game.CurrenciesTrader()};
}

void BM_OpenTheLargestIslandAsAVisit(benchmark::State& state) {
    auto visit = ThePulledFile().Pull();
    std::size_t most = 0;
    const IslandSetupPtr largest = LargestIsland(*visit, most);
    auto create = VisitedIslandHooks::Get().create;
    if (!largest || !create) {
        state.SkipWithError("no island to open");
        return;
    }
    const VisitedIslandServices services = ServicesOf(*TheVisitingWorld().game);
    std::size_t tiles = 0;
    for (auto _ : state) {
        std::unique_ptr<BaseIsland> island = create(*visit, largest, services);
        tiles = static_cast<std::size_t>(island->BuildingCount() + island->RoadCount());
        benchmark::DoNotOptimize(tiles);
    }
    state.counters["grid_entries"] = static_cast<double>(most);
    state.counters["tiles"] = static_cast<double>(tiles);
}
BENCHMARK(BM_OpenTheLargestIslandAsAVisit)->Unit(benchmark::kMillisecond);

// The same island with the visiting view the islands view makes for it: the
// scene (camera, input, overlay canvas), the grid view with a view for every
// building, road and scenery object, their level signs and icons.
void BM_OpenTheLargestIslandAsAVisitWithItsViews(benchmark::State& state) {
    auto visit = ThePulledFile().Pull();
    Game& game = *TheVisitingWorld().game;
    std::size_t most = 0;
    const IslandSetupPtr largest = LargestIsland(*visit, most);
    const VisitedIslandHooks& hooks = VisitedIslandHooks::Get();
    if (!largest || !hooks.create || !hooks.createView || !hooks.initializeView) {
        state.SkipWithError("no island to open");
        return;
    }
    static Engine engine;
    const VisitedIslandServices services = ServicesOf(game);
    GameObject* root = GameObject::Create("IslandsView");
    // The scene-wide templates, made with the first island shown and kept.
    {
        std::unique_ptr<BaseIsland> first = hooks.create(*visit, largest, services);
        BaseIslandView* view = hooks.createView(root);
        hooks.initializeView(view, first.get(), &game.Timing());
        GameObject::Destroy(view->GetGameObject());
        engine.Advance(0.0);
    }
    std::size_t views = 0;
    for (auto _ : state) {
        std::unique_ptr<BaseIsland> island = hooks.create(*visit, largest, services);
        BaseIslandView* view = hooks.createView(root);
        if (!hooks.initializeView(view, island.get(), &game.Timing())) {
            state.SkipWithError("the view is not a visited island's");
            return;
        }
        state.PauseTiming();
        views = 0;
        auto* grid = view->GetGameObject()->GetComponentInChildren<IsometricGridView>();
        island->IsometricGrid().ForEachGridObject([&](IGridObject* object) {
            views += grid && grid->GetGridObjectView(object) != nullptr;
        });
        GameObject::Destroy(view->GetGameObject());
        engine.Advance(0.0);
        island.reset();
        state.ResumeTiming();
    }
    state.counters["grid_entries"] = static_cast<double>(most);
    state.counters["views"] = static_cast<double>(views);
    GameObject::Destroy(root);
    engine.Advance(0.0);
}
BENCHMARK(BM_OpenTheLargestIslandAsAVisitWithItsViews)->Unit(benchmark::kMillisecond);

void BM_TheLeaderboardScoreComponents(benchmark::State& state) {
    IslandsManager& islands = TheVisitingWorld().game->IslandsManager();
    int unlocked = 0, unique = 0, maxLevel = 0, decorations = 0, roads = 0;
    for (auto _ : state) {
        islands.GetLeaderboardScoreComponents(unlocked, unique, maxLevel, decorations, roads);
        benchmark::DoNotOptimize(roads);
    }
    state.counters["roads"] = roads;
    state.counters["decorations"] = decorations;
}
BENCHMARK(BM_TheLeaderboardScoreComponents)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace Korv
