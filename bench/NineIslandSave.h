/*
 * Builds a large game once, keeps it as save text and hands each benchmark run its own root parsed
 * from that text. World starts a Model on an empty root, walks the islands cell by cell placing
 * tiles, serializes the game and lets the Model go. TheWorld() holds the single instance, and
 * Counters() reports what was really placed. The log level, preferences and paths set on the way
 * stay in force for the process.
 */
#pragma once
// A grown save for benchmarks: nine 80 x 80 islands holding 20,000 tiles
// between them (2,000 buildings, 3,000 roads, the rest scenery), made once
// per program in a temporary save folder.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "island/BuildingProperties.h"
#include "content/properties/Properties.h"
#include "core/DevicePreferences.h"
#include "core/Log.h"
#include "core/Paths.h"
#include "core/services/StorageController.h"
#include "core/storage/StoredValue.h"
#include "game/Model.h"
#include "island/GridTileProperties.h"
#include "island/Island.h"
#include "island/IslandsManager.h"
#include "island/RoadProperties.h"

namespace Korv::Bench {

constexpr int Size = 80;
constexpr int Buildings = 2000;
constexpr int Roads = 3000;
// Includes the buildings and roads, which leaves 15,000 for scenery.
constexpr int Tiles = 20000;

inline std::vector<IslandSetupPtr> NineLayouts() {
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

// A benchmark program's process as a game needs it: errors only in the
// log, preferences in memory, the packaged data, and a fresh save folder
// (answered) under the temporary one.
inline std::filesystem::path PrepareSaveFolder(const std::string& name) {
    Log::SetMinimumLevel(LogLevel::Error);
    DevicePreferences::SetShared(DevicePreferences::InMemory());
    Paths::SetPackagedDataDir(HF_DATA_DIR);
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / name;
    // Deletes everything in a folder of this name, so the name must belong to the benchmark alone.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    Paths::SetPersistentDataDir(folder.string());
    return folder;
}

// A new save root read from a saved text, for one run of its own.
inline StorageDictionary RootFromSave(const std::string& save) {
    StorageDictionary root;
    StorageController::StringToStorage(save, root);
    return root;
}

struct World {
    World() {
        folder = PrepareSaveFolder("hf-nine-island-bench");
        layouts = NineLayouts();

        StorageDictionary root;
        Model model(Model::Roots{root, {}, {}, {}}, layouts);
        Game& game = model.StartGame();
        Properties& properties = game.Properties();
        const char* buildingKinds[] = {"residentialCottage", "commercialBakery", "decorationFlowerBed"};
        int buildings = 0, roads = 0, placed = 0;
        // Islands are filled one after another, not evenly. If every cell takes its tile, the
        // first three use 3 x 6,400 = 19,200 and the fourth the last 800; the others get none from
        // this loop.
        for (const auto& island : game.IslandsManager().Islands()) {
            for (int v = 0; v < Size && placed < Tiles; ++v) {
                for (int u = 0; u < Size && placed < Tiles; ++u) {
                    const int left = Tiles - placed;
                    const bool road = v % 4 == 0 && roads < Roads;
                    const bool building = !road && (u + v) % 5 == 0 && buildings < Buildings;
                    // Keeps room for the buildings and roads still owed: with 100 buildings
                    // missing and all roads laid, scenery stops once 100 tiles are left.
                    if (!road && !building && left <= (Buildings - buildings) + (Roads - roads)) continue;
                    bool ok = false;
                    if (road) {
                        ok = island->PlaceRoad(properties.GetProperties<RoadProperties>("Road"), {u, v}) != nullptr;
                        // Only a successful placement counts, so a refused cell leaves its share
                        // to a later one.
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
        // Has to run before root is turned into text, so that the text holds the tiles placed
        // above.
        game.Serialize();
        save = StorageController::StorageToString(root);
    }
    ~World() { std::filesystem::remove_all(folder); }

    // Parsed anew for each call, so what one run changes does not reach the next.
    StorageDictionary FreshRoot() const { return RootFromSave(save); }

    std::filesystem::path folder;
    std::vector<IslandSetupPtr> layouts;
    std::string save;
    // Real counts, which stay below the constants when cells refuse their tiles.
    int placedTiles = 0;
    int placedBuildings = 0;
    int placedRoads = 0;
};

inline World& TheWorld() {
    // Built on the first call, which therefore bears the whole cost and belongs outside a timed
    // loop. Destroyed at program exit, which removes the folder.
    static World world;
    return world;
}

inline void Counters(benchmark::State& state, const World& world) {
    state.counters["tiles"] = world.placedTiles;
    state.counters["buildings"] = world.placedBuildings;
    state.counters["roads"] = world.placedRoads;
}

}  // namespace Korv::Bench
