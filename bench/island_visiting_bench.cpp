// Island visiting over the grown nine-island save (2,000 buildings): the
// export with its nine comparisons, as each backend sync makes it (goal:
// under 30 ms), and the pull of that export as a visitor's game reads it,
// inflated, decoded, checked, made the visit's record and its nine grids
// read (goal: under 40 ms).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "NineIslandSave.h"
#include "backend/GameSparksIslandVisiting.h"
#include "core/Compression.h"
#include "core/services/StorageController.h"
#include "game/Game.h"
#include "island/types/IslandExtensions.h"
#include "social/IslandVisitingManager.h"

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

void BM_PullTheExport(benchmark::State& state) {
    StorageDictionary islandsData;
    TheVisitingWorld().game->IslandVisitingManager().ExportIslands(islandsData);
    const Bytes file = StringCompression::Compress(StorageController::StorageToString(islandsData));
    GSData answer;
    answer.Set("Likes", 3);
    answer.Set("DisplayName", "Anna");
    answer.Set("AvatarIdentifier", "avatar01");
    std::size_t entries = 0;
    for (auto _ : state) {
        const std::string text = StringCompression::Decompress(file, GameSparksIslandVisiting::MaxInflatedBytes);
        GSData record;
        if (GameSparksIslandVisiting::RecordFromDownload(text, answer, record)) {
            state.SkipWithError("the export fails its own check");
            return;
        }
        auto visit = IslandsVisitingData::CreateFromResponseData(nullptr, "u-anna", record);
        entries = 0;
        for (IslandId id : IslandExtensions::AllIslandIds())
            entries += visit->GetIsometricGridData(id).InternalDictionary()->size();
        benchmark::DoNotOptimize(entries);
    }
    state.counters["file_kb"] = static_cast<double>(file.size()) / 1024.0;
    state.counters["grid_entries"] = static_cast<double>(entries);
}
BENCHMARK(BM_PullTheExport)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Korv
