// An 80 x 80 island with 3,000 tiles and 2,000 roads: building it from its
// save (grid, every road's tile and paths), writing the save, and one road
// placed and removed. Goals: under 10 ms, under 3 ms and under 20 us.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "BenchIsland.h"
#include "content/properties/CombinedPropertiesDictionary.h"
#include "content/properties/Properties.h"
#include "core/Log.h"
#include "economy/GameStats.h"
#include "island/Island.h"
#include "island/SceneryProperties.h"
#include "IslandBenchBalancing.h"

namespace Korv {
namespace {

// Fills an island once, keeps its serialized form, and times loading, saving and a single road
// edit against it. The shared world is built on the first TheWorld call, and its constructor drops
// the filled island after saving it. The benchmarks then make their own islands from that save
// through Make, which hands each one the world's properties and a pointer to its stats, so the
// world has to outlive them.
constexpr int Size = 80;

struct World {
    World()
        : properties(std::make_unique<Properties>(CombinedPropertiesDictionary::CreateFromText(
              IslandBenchBalancing(), std::make_unique<PropertiesDictionary>(PropertiesTable{})))) {
        auto layout = std::make_shared<IslandSetup>();
        layout->SetSize({Size, Size});
        layout->SetTiles(std::vector<SurfaceType>(Size * Size, SurfaceType::Grass));
        setup = layout;
        // Every third row is road; the rest holds the tiles.
        auto island = Make(StorageDictionary());
        const char* kinds[] = {"house", "shop", "park", "statue", "tree"};
        int tiles = 0, roads = 0;
        for (int v = 0; v < Size; ++v) {
            for (int u = 0; u < Size; ++u) {
                // Rows 0, 3, 6 and so on take roads until 2,000 are down, which is 25 full rows of
                // 80, ending with row 72. Rows 75 and 78 match neither branch and stay empty. In a
                // road row, u = 0, 7, ..., 77 become Path, so 12 of its 80 cells differ in kind.
                if (v % 3 == 0 && roads < 2000) {
                    island->PlaceRoad(properties->GetProperties<RoadProperties>(u % 7 == 0 ? "Path" : "Road"), {u, v});
                    ++roads;
                } else if (v % 3 != 0 && tiles < 3000) {
                    island->CreateGridTile(properties->GetProperties<GridTileProperties>(kinds[tiles % 5]), {u, v});
                    ++tiles;
                }
            }
        }
        save = island->Serialize();
    }

    std::unique_ptr<Island> Make(StorageDictionary storage) {
        return MakeBenchIsland(storage, setup, *properties, &gameStats, noScenery);
    }

    std::unique_ptr<Properties> properties;
    IslandSetupPtr setup;
    GameStats gameStats{StorageDictionary()};
    std::unordered_map<SurfaceType, std::vector<std::shared_ptr<const SceneryProperties>>> noScenery;
    StorageDictionary save;
};

World& TheWorld() {
    static World world;
    return world;
}

void BM_IslandFromSave(benchmark::State& state) {
    World& world = TheWorld();
    for (auto _ : state) {
        auto island = world.Make(world.save);
        benchmark::DoNotOptimize(island->RoadCount());
        // Tearing the island down is kept out of the measured time, which covers loading alone.
        state.PauseTiming();
        island.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_IslandFromSave)->Unit(benchmark::kMillisecond);

void BM_IslandSerialize(benchmark::State& state) {
    World& world = TheWorld();
    auto island = world.Make(world.save);
    for (auto _ : state) benchmark::DoNotOptimize(island->Serialize());
}
BENCHMARK(BM_IslandSerialize)->Unit(benchmark::kMillisecond);

void BM_PlaceAndRemoveRoad(benchmark::State& state) {
    World& world = TheWorld();
    auto island = world.Make(world.save);
    auto road = world.properties->GetProperties<RoadProperties>("Road");
    // A free cell between two road rows' tiles: find one next to a road.
    GridIndex free = GridIndex::Invalid;
    // The inner break leaves only the row; the outer condition ends the search. With one-cell
    // tiles the 3,000 run out halfway through row 56, so the first free cell is u = 40, v = 56,
    // with the road row 57 beside it.
    for (int v = 0; v < Size && free.IsInvalid(); ++v) {
        for (int u = 0; u < Size; ++u) {
            if (!island->IsometricGrid().ContainsGridObject(u, v)) {
                free = {u, v};
                break;
            }
        }
    }
    for (auto _ : state) {
        // Each pass frees the cell it filled, so the next placement meets the same grid.
        Road* placed = island->PlaceRoad(road, free);
        island->RemoveRoad(*placed);
    }
}
BENCHMARK(BM_PlaceAndRemoveRoad)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace Korv
