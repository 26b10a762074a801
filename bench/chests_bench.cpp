// Chest openings on the grown nine-island save: rolling one gold chest
// (its landmark list counts the player's buildings on every island and in
// the warehouse) under 1 ms, and 100 gold chests earned at once, each rolled,
// stored and requested, under 50 ms.
#include <benchmark/benchmark.h>

#include "NineIslandSave.h"
#include "chests/TreasureChestGeneratorBase.h"
#include "chests/TreasureChestManager.h"
#include "chests/TreasureChestRewards.h"
#include "game/Game.h"
#include "game/Model.h"
#include "ui/popups/PopupManager.h"

using namespace Korv;
using Bench::TheWorld;
using Bench::World;

static void BM_RollOneGoldChest(benchmark::State& state) {
    World& world = TheWorld();
    Model model(Model::Roots{world.FreshRoot(), {}, {}, {}}, world.layouts);
    Game& game = model.StartGame();
    TreasureChestManager& chests = game.TreasureChestManager();
    const TreasureChestProperties& gold = chests.GetTreasureChest(TreasureChestType::Gold)->Properties();
    for (auto _ : state) {
        auto rewards = chests.ActiveTreasureChestGenerator().GenerateTreasureChest(gold, false, false);
        benchmark::DoNotOptimize(rewards);
    }
    Bench::Counters(state, world);
}
BENCHMARK(BM_RollOneGoldChest)->Unit(benchmark::kMicrosecond);

static void BM_EarnHundredGoldChests(benchmark::State& state) {
    World& world = TheWorld();
    Model model(Model::Roots{world.FreshRoot(), {}, {}, {}}, world.layouts);
    Game& game = model.StartGame();
    TreasureChestManager& chests = game.TreasureChestManager();
    for (auto _ : state) {
        chests.EarnTreasureChest(TreasureChestType::Gold, 100, false, false, true);
        state.PauseTiming();
        for (const auto& r : std::vector<TreasureChestRewardsPtr>(chests.UnconsumedRewards())) chests.ConsumeRewards(r);
        game.PopupManager().CloseAllPopups(true);
        state.ResumeTiming();
    }
    Bench::Counters(state, world);
}
BENCHMARK(BM_EarnHundredGoldChests)->Unit(benchmark::kMillisecond)->Iterations(10);  // each round leaves 100 openings to collect, so the save grows: a fixed count
