// The game root on a grown save: nine 80 x 80 islands holding 20,000 tiles
// between them (2,000 buildings, 3,000 roads, the rest scenery). Building
// the whole session from that save, the serialize step of a save (what
// every manager writes), and a whole autosave (serialize, encode, write).
// Goals: under 300 ms to build; the autosave's main-thread part under 20 ms.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <vector>

#include "buildings/BuildingProperties.h"
#include "content/properties/Properties.h"
#include "core/DevicePreferences.h"
#include "core/Log.h"
#include "core/Paths.h"
#include "core/storage/StorageController.h"
#include "core/storage/StoredValue.h"
#include "game/Model.h"
#include "island/GridTileProperties.h"
#include "island/Island.h"
#include "island/IslandsManager.h"
#include "island/RoadProperties.h"

namespace Korv {
namespace {

constexpr int Size = 80;
constexpr int Buildings = 2000;
constexpr int Roads = 3000;
constexpr int Tiles = 20000;

std::vector<IslandSetupPtr> NineLayouts() {
    std::vector<IslandSetupPtr> layouts;
    for (int i = 0; i < 9; ++i) {
        auto layout = std::make_shared<IslandSetup>();
        layout->SetIsland(static_cast<IslandId>(i));
        layout->SetSize({Size, Size});
        layout->SetTiles(std::vector<SurfaceType>(Size * Size, SurfaceType::Grass));
        layouts.push_back(layout);
    }
    return layouts;
}

struct World {
    World() {
        Log::SetMinimumLevel(LogLevel::Error);
        DevicePreferences::SetShared(DevicePreferences::InMemory());
        Paths::SetPackagedDataDir(HF_DATA_DIR);
        folder = std::filesystem::temp_directory_path() / "hf-game-root-bench";
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        Paths::SetPersistentDataDir(folder.string());
        layouts = NineLayouts();

        StorageDictionary root;
        Model model(Model::Roots{root, {}, {}, {}}, layouts);
        Game& game = model.StartGame();
        Properties& properties = game.Properties();
        const char* buildingKinds[] = {"residentialCottage", "commercialBakery", "decorationFlowerBed"};
        int buildings = 0, roads = 0, placed = 0;
        for (const auto& island : game.IslandsManager().Islands()) {
            for (int v = 0; v < Size && placed < Tiles; ++v) {
                for (int u = 0; u < Size && placed < Tiles; ++u) {
                    const int left = Tiles - placed;
                    const bool road = v % 4 == 0 && roads < Roads;
                    const bool building = !road && (u + v) % 5 == 0 && buildings < Buildings;
                    if (!road && !building && left <= (Buildings - buildings) + (Roads - roads)) continue;
                    bool ok = false;
                    if (road) {
                        ok = island->PlaceRoad(properties.GetProperties<RoadProperties>("Road"), {u, v}) != nullptr;
                        roads += ok;
                    } else {
                        const char* kind = building ? buildingKinds[buildings % 3] : "sceneryOakTree";
                        ok = island->CreateGridTile(properties.GetProperties<GridTileProperties>(kind), {u, v}) != nullptr;
                        buildings += ok && building;
                    }
                    placed += ok;
                }
            }
        }
        placedTiles = placed;
        placedBuildings = buildings;
        placedRoads = roads;
        game.Serialize();
        save = StorageController::StorageToString(root);
    }
    ~World() { std::filesystem::remove_all(folder); }

    StorageDictionary FreshRoot() const {
        StorageDictionary root;
        StorageController::StringToStorage(save, root);
        return root;
    }

    std::filesystem::path folder;
    std::vector<IslandSetupPtr> layouts;
    std::string save;
    int placedTiles = 0;
    int placedBuildings = 0;
    int placedRoads = 0;
};

World& TheWorld() {
    static World world;
    return world;
}

void Counters(benchmark::State& state, const World& world) {
    state.counters["tiles"] = world.placedTiles;
    state.counters["buildings"] = world.placedBuildings;
    state.counters["roads"] = world.placedRoads;
}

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
