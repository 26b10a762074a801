// The game root's nine islands: building all of them from a large save
// (nine 80 x 80 islands, 20,000 tiles, one of them also with 2,000 roads;
// the trees stand on locked blocks, where the game keeps them, so the world
// comes back from its save unchanged),
// writing them back (the first save after the build, and the steady saves
// after it), opening the largest island's view, and decoding one 1024 x 1024
// background picture at factors 1, 2 and 4.
// Goals: under 150 ms, under 20 ms and under 50 ms; the decode is measured apart.
#include <benchmark/benchmark.h>

#include <stdlib.h>

#include <cstdio>
#include <cstdlib>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "content/properties/CombinedPropertiesDictionary.h"
#include "content/properties/Properties.h"
#include "core/Log.h"
#include "core/Paths.h"
#include "core/services/Timing.h"
#include "core/services/StorageController.h"
#include "economy/GameStats.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/SystemInfo.h"
#include "engine/render/JpegDecoder.h"
#include "island/IslandView.h"
#include "island/IslandsManager.h"
#include "island/IslandsManagerView.h"
#include "island/JPEGLoader.h"
#include "IslandBenchBalancing.h"

namespace Korv {
namespace {

constexpr int Size = 80;
constexpr int TilesInAll = 20000;
constexpr int Roads = 2000;
// Locked blocks of 64 trees on each island without roads.
constexpr int LockedBlocks = 7;

std::string Balancing() {
    std::string text = IslandBenchBalancing();
    auto add = [&](const std::string& line) { text += line + "\n"; };
    // The locked blocks' buy signs and chests.
    AddOneCellKind(text, "BuySign", "expansionSign", "all");
    AddOneCellKind(text, "ExpansionChest", "expansionChest", "all");
    for (int i = 1; i <= 9; ++i) {
        add("island0" + std::to_string(i) + ".type = island");
        add("island0" + std::to_string(i) + ".islandId = Island0" + std::to_string(i));
    }
    return text;
}

std::string Picture(int size) {
    std::vector<std::uint8_t> rgb(static_cast<std::size_t>(size) * size * 3);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            std::uint8_t* p = &rgb[(static_cast<std::size_t>(y) * size + x) * 3];
            p[0] = static_cast<std::uint8_t>(x * 255 / size);
            p[1] = static_cast<std::uint8_t>(y * 255 / size);
            p[2] = static_cast<std::uint8_t>((x ^ y) & 0xff);
        }
    }
    return JpegDecoder::EncodeJPEG(size, size, rgb.data(), 85);
}

struct World {
    World()
        : properties(std::make_unique<Properties>(CombinedPropertiesDictionary::CreateFromText(
              Balancing(), std::make_unique<PropertiesDictionary>(PropertiesTable{})))) {
        Log::SetMinimumLevel(LogLevel::Error);
        // The expansions' gold-cost counter lives in the game root of a loaded store.
        std::string folder = (std::filesystem::temp_directory_path() / "hf-islands-bench-XXXXXX").string();
        if (::mkdtemp(folder.data())) Paths::SetPersistentDataDir(folder);
        StorageController::LoadStorage();
        for (int i = 0; i < 9; ++i) {
            auto layout = std::make_shared<IslandSetup>();
            layout->SetIsland(static_cast<IslandId>(i));
            layout->SetSize({Size, Size});
            layout->SetTiles(std::vector<SurfaceType>(Size * Size, SurfaceType::Grass));
            // Scenery stays only on locked blocks (the game clears it from
            // unlocked ones whenever an island starts): on every island but
            // the one with the roads, the first LockedBlocks blocks of the
            // last row stay locked and the game fills them with trees.
            std::vector<IslandSetupExpansion> blocks;
            for (int u = 0; u < Size / 8; ++u) {
                for (int v = 0; v < Size / 8; ++v) {
                    const bool locked = i != 0 && v == Size / 8 - 1 && u < LockedBlocks;
                    blocks.emplace_back(Vector2Int(u, v), !locked, false, locked ? 64 : 0, false);
                }
            }
            layout->SetExpansions(std::move(blocks));
            setups.push_back(layout);
        }
        // Fill the islands through a first manager, then keep its save.
        auto islands = Make(save);
        const char* kinds[] = {"house", "shop", "park", "statue"};
        int tiles = 0;
        for (int i = 0; i < 9; ++i) {
            Island& island = *islands->Islands()[static_cast<std::size_t>(i)];
            // The trees and signs the game placed on the locked blocks count among the island's tiles.
            const int trees = static_cast<int>(island.IsometricGrid().GridObjectCount());
            const int share = TilesInAll / 9 + (i < TilesInAll % 9 ? 1 : 0) - trees;
            int placed = 0, roads = 0;
            for (int v = 0; v < Size; ++v) {
                for (int u = 0; u < Size; ++u) {
                    if (i == 0 && v % 3 == 0 && roads < Roads) {
                        island.PlaceRoad(properties->GetProperties<RoadProperties>(u % 7 == 0 ? "Path" : "Road"),
                                         {u, v});
                        ++roads;
                    } else if ((i != 0 || v % 3 != 0) && placed < share) {
                        island.CreateGridTile(properties->GetProperties<GridTileProperties>(kinds[tiles % 4]), {u, v});
                        ++placed;
                        ++tiles;
                    }
                }
            }
        }
        islands->Serialize();
        text = StorageController::StorageToString(save);
        // The world must come back from its save as it was saved, or the
        // benchmarks would time the game tidying it up.
        auto loaded = Make(Copy());
        for (int i = 0; i < 9; ++i) {
            const std::size_t saved = islands->Islands()[static_cast<std::size_t>(i)]->IsometricGrid().GridObjectCount();
            const std::size_t back = loaded->Islands()[static_cast<std::size_t>(i)]->IsometricGrid().GridObjectCount();
            if (saved != back) {
                std::fprintf(stderr, "island %d: %zu objects saved, %zu after loading\n", i + 1, saved, back);
                std::abort();
            }
            objects += back;
        }
    }

    std::unique_ptr<IslandsManager> Make(StorageDictionary gameSave) {
        return std::make_unique<IslandsManager>(gameSave.GetStorageDict("IslandsManager"), gameSave, setups,
                                                &gameStats, nullptr, *properties, nullptr, &timing, nullptr, nullptr,
                                                nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                                nullptr, nullptr, nullptr, nullptr);
    }
    StorageDictionary Copy() const {
        StorageDictionary copy;
        StorageController::StringToStorage(text, copy);
        return copy;
    }

    std::unique_ptr<Properties> properties;
    std::vector<IslandSetupPtr> setups;
    GameStats gameStats{StorageDictionary()};
    Timing timing{StorageDictionary()};
    StorageDictionary save;
    std::string text;
    std::size_t objects = 0;
};

World& TheWorld() {
    static World world;
    return world;
}

// Out of line so that a profiler can count the timed part on its own
// (valgrind --toggle-collect='*BuildNineIslands*'; likewise SaveNineIslands
// and OpenIslandView below).
[[gnu::noinline]] std::unique_ptr<IslandsManager> BuildNineIslands(World& world, StorageDictionary save) {
    return world.Make(std::move(save));
}

void BM_NineIslandsFromSave(benchmark::State& state) {
    World& world = TheWorld();
    for (auto _ : state) {
        state.PauseTiming();
        StorageDictionary save = world.Copy();
        state.ResumeTiming();
        auto islands = BuildNineIslands(world, save);
        benchmark::DoNotOptimize(islands->GetTotalBuildingCount());
        state.PauseTiming();
        islands.reset();
        state.ResumeTiming();
    }
    state.counters["objects"] = static_cast<double>(world.objects);
}
BENCHMARK(BM_NineIslandsFromSave)->Unit(benchmark::kMillisecond);

[[gnu::noinline]] void SaveNineIslands(const IslandsManager& islands) { islands.Serialize(); }

// The steady save: every save after the first of a session.
void BM_NineIslandsSerialize(benchmark::State& state) {
    World& world = TheWorld();
    auto islands = world.Make(world.Copy());
    SaveNineIslands(*islands);
    for (auto _ : state) SaveNineIslands(*islands);
}
BENCHMARK(BM_NineIslandsSerialize)->Unit(benchmark::kMillisecond);

// The first save after the islands were built from the save: what every
// session's first autosave costs (the case above times the saves after it).
void BM_NineIslandsFirstSaveAfterLoad(benchmark::State& state) {
    World& world = TheWorld();
    for (auto _ : state) {
        state.PauseTiming();
        auto islands = world.Make(world.Copy());
        state.ResumeTiming();
        SaveNineIslands(*islands);
        state.PauseTiming();
        islands.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_NineIslandsFirstSaveAfterLoad)->Unit(benchmark::kMillisecond);

[[gnu::noinline]] IslandView* OpenIslandView(GameObject* parent, Island* island, Timing* timing) {
    auto* view = dynamic_cast<IslandView*>(IslandsManagerView::CreateOwnIslandView(parent));
    view->Initialize(island, timing, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
    return view;
}

void BM_OpenLargestIslandView(benchmark::State& state) {
    World& world = TheWorld();
    Engine engine;
    auto islands = world.Make(world.Copy());
    Island* largest = islands->GetIsland(IslandId::Island01);
    for (auto _ : state) {
        GameObject* parent = GameObject::Create("Islands");
        IslandView* view = OpenIslandView(parent, largest, &world.timing);
        benchmark::DoNotOptimize(view);
        state.PauseTiming();
        GameObject::Destroy(parent);
        engine.Advance(0.0);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OpenLargestIslandView)->Unit(benchmark::kMillisecond);

void BM_DecodeBackgroundPicture(benchmark::State& state) {
    static const std::string bytes = Picture(1024);
    const int factor = static_cast<int>(state.range(0));
    // The device facts that give this factor.
    SystemInfo::SetSystemMemorySize(factor == 1 ? 4096 : factor == 2 ? 1400 : 900);
    SystemInfo::SetMaxTextureSize(8192);
    JPEGLoader::ForgetDeviceValues();
    for (auto _ : state) {
        JPEGLoader::Picture picture = JPEGLoader::LoadTexture(bytes);
        benchmark::DoNotOptimize(picture.texture);
    }
    state.SetLabel("factor " + std::to_string(factor));
}
BENCHMARK(BM_DecodeBackgroundPicture)->Arg(1)->Arg(2)->Arg(4)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Korv
