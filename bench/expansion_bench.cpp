// A fresh 80 x 80 grass island of 10 x 10 expansion blocks, the corner block
// unlocked, every block with scenery and a chest: the island's start-up
// (cascade, signs, chests, scenery for every locked block) and buying one
// block (unlock, neighbours, scenery clearing). Goals: under 3 ms and under
// 0.3 ms.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "content/properties/CombinedPropertiesDictionary.h"
#include "content/properties/Properties.h"
#include "core/Log.h"
#include "core/Paths.h"
#include "core/Random.h"
#include "core/services/StorageController.h"
#include "economy/GameStats.h"
#include "island/ExpansionCostManager.h"
#include "island/ExpansionManager.h"
#include "island/Island.h"
#include "island/SceneryManager.h"
#include "island/SceneryProperties.h"
#include "island/ExpansionCostProperties.h"

namespace Korv {
namespace {

// Builds one shared World of balancing text, costs and a grass layout, which then makes a fresh
// Island for every round. The World's constructor points storage at a temporary folder and loads
// it before any island exists; TheWorld constructs it on first use, ahead of the timed loops. The
// start-up benchmark times Make itself, while the buying benchmark times just Unlock on an island
// made with the timer paused.
constexpr int Blocks = 10;
// Each block is 8 tiles a side, so 10 blocks give 80; the 8 passed with every expansion below has
// to agree with this factor.
constexpr int Size = 8 * Blocks;

// Joins the entries into newline-separated text for CreateFromText. Both scenery kinds, the 1 x 1
// tree and the 2 x 2 bush, are for grass, the one surface the layout has.
std::string Balancing() {
    std::string text;
    for (const char* line : {
             "BuySign.type = expansionSign", "BuySign.surface = all", "BuySign.blocksX = 1", "BuySign.blocksY = 1",
             "ExpansionChest.type = expansionChest", "ExpansionChest.surface = all", "ExpansionChest.blocksX = 1",
             "ExpansionChest.blocksY = 1", "tree.type = scenery", "tree.surface = grass", "tree.blocksX = 1",
             "tree.blocksY = 1", "bush.type = scenery", "bush.surface = grass", "bush.blocksX = 2",
             "bush.blocksY = 2", "expansionCost.type = expansionCost", "expansionCost.cashCost = [100000,200000]"}) {
        text += std::string(line) + "\n";
    }
    return text;
}

struct World {
    World()
        : properties(std::make_unique<Properties>(CombinedPropertiesDictionary::CreateFromText(
              Balancing(), std::make_unique<PropertiesDictionary>(PropertiesTable{})))),
          costs(StorageDictionary(), *properties->Fixed<Slots::ExpansionCostProperties>()) {
        // The gold-cost counter lives in the game root of a loaded store.
        std::string folder = (std::filesystem::temp_directory_path() / "hf-expansion-bench-XXXXXX").string();
        // mkdtemp replaces the Xs inside the string, so folder then holds the real path. The
        // directory is set before LoadStorage so that loading uses it.
        if (::mkdtemp(folder.data())) Paths::SetPersistentDataDir(folder);
        StorageController::LoadStorage();
        auto layout = std::make_shared<IslandSetup>();
        layout->SetIsland(IslandId::Island01);
        layout->SetSize({Size, Size});
        layout->SetTiles(std::vector<SurfaceType>(Size * Size, SurfaceType::Grass));
        std::vector<IslandSetupExpansion> expansions;
        // Makes 100 blocks, of which (0, 0) alone starts unlocked, leaving 99 locked.
        for (int u = 0; u < Blocks; ++u)
            for (int v = 0; v < Blocks; ++v) expansions.emplace_back(Vector2Int(u, v), u == 0 && v == 0, false, 8, true);
        layout->SetExpansions(std::move(expansions));
        setup = layout;
        // Grouped once here and passed to every island, so the start-up time leaves the grouping
        // out.
        grouped = SceneryManager::GroupBySurfaceType(properties->Fixed<Slots::AllScenery>());
        // A fixed seed starts every run of the program on the same random sequence.
        Random::SetSeed(5);
    }

    // The empty dictionary makes each island a new one with no saved state. It receives pointers
    // to costs and gameStats, so the World must outlive it.
    std::unique_ptr<Island> Make() {
        return std::make_unique<Island>(StorageDictionary(), setup, nullptr, nullptr, nullptr, nullptr, *properties,
                                        nullptr, nullptr, &gameStats, nullptr, nullptr, nullptr, nullptr, &costs,
                                        nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, grouped);
    }

    // Declared before costs, whose initialiser reads *properties: members are initialised in
    // declaration order.
    std::unique_ptr<Properties> properties;
    ExpansionCostManager costs;
    IslandSetupPtr setup;
    GameStats gameStats{StorageDictionary()};
    GroupedSceneryProperties grouped;
};

World& TheWorld() {
    static World world;
    return world;
}

void BM_ExpansionStartUp(benchmark::State& state) {
    World& world = TheWorld();
    for (auto _ : state) {
        auto island = world.Make();
        benchmark::DoNotOptimize(island->BuildingCount());
        state.PauseTiming();
        // Destroyed by hand while the timer is paused; left to the end of the scope, the teardown
        // would count as start-up time.
        island.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ExpansionStartUp)->Unit(benchmark::kMillisecond);

void BM_ExpansionBuyOneBlock(benchmark::State& state) {
    World& world = TheWorld();
    for (auto _ : state) {
        state.PauseTiming();
        auto island = world.Make();
        // Block (1, 0) borders the unlocked corner. It is looked up untimed, and the pointer is
        // not used after the island is reset.
        ExpansionBlock* block = island->ExpansionManager().GetBlock(1, 0);
        state.ResumeTiming();
        // The price matches the first entry of cashCost. Unlocking changes the island, so each
        // round needs a new one to measure the same purchase.
        benchmark::DoNotOptimize(block->Unlock(Currency::CashCurrency(100000)));
        state.PauseTiming();
        island.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ExpansionBuyOneBlock)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace Korv
