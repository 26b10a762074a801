// The game root on a grown save: nine 80 x 80 islands holding 20,000 tiles
// between them (2,000 buildings, 3,000 roads, the rest scenery). Building
// the whole session from that save, the serialize step of a save (what
// every manager writes), and a whole autosave (serialize, encode, write).
// Goals: under 300 ms to build; the autosave's main-thread part under 20 ms.
#include <benchmark/benchmark.h>

#include <memory>

#include "NineIslandSave.h"

namespace Korv {
namespace {

using Bench::Counters;
using Bench::TheWorld;
using Bench::World;

void BM_GameRootFromSave(benchmark::State& state) {
    World& world = TheWorld();
    for (auto _ : state) {
        state.PauseTiming();
        StorageDictionary root = world.FreshRoot();
        auto model = std::make_unique<Model>(Model::Roots{root, {}, {}, {}}, world.layouts);
        state.ResumeTiming();
        Game& game = model->StartGame();
        benchmark::DoNotOptimize(game.IslandsManager().GetTotalBuildingCount());
        state.PauseTiming();
        model.reset();
        state.ResumeTiming();
    }
    Counters(state, world);
}
BENCHMARK(BM_GameRootFromSave)->Unit(benchmark::kMillisecond);

void BM_SerializeStep(benchmark::State& state) {
    World& world = TheWorld();
    StorageDictionary root = world.FreshRoot();
    Model model(Model::Roots{root, {}, {}, {}}, world.layouts);
    model.StartGame();
    for (auto _ : state) model.OnSerialize();
    Counters(state, world);
}
BENCHMARK(BM_SerializeStep)->Unit(benchmark::kMillisecond);

// The autosave as the game runs it: the serialize event, the save encoded
// and written as the day's save file.
void BM_Autosave(benchmark::State& state) {
    World& world = TheWorld();
    StorageController::ResetForTesting();
    StorageController::LoadStorage();
    StorageController::ReplaceGameRootFromString(world.save);
    Model model(Model::Roots{StorageController::GameRoot(), StorageController::ForeverRoot(),
                             StorageController::DeviceRoot(), StorageController::PurchaseRoot()},
                world.layouts);
    model.StartGame();
    for (auto _ : state) StorageController::Save();
    model.StopGame();
    StorageController::ResetForTesting();
    Counters(state, world);
}
BENCHMARK(BM_Autosave)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Korv
