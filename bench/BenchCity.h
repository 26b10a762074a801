/*
 * Assembles a running city without a Model: a balancing text feeds the properties, one save root
 * hands out dictionaries to the services, and the islands receive pointers to those services. The
 * constructor goes from process-wide settings through engine and services to islands, roads,
 * buildings and warehouse, then runs the engine for a while. The destructor takes this apart in
 * dependency order and resets the process-wide settings. Log level, paths, storage and clock
 * belong to the whole process, so two City objects must not be alive at once.
 */
#pragma once
// The benchmarks' simulated city: 2,000 buildings of five kinds on nine
// islands (40 % commercial, 30 % residential, 25 % community and
// decoration, 5 % landmarks; one island active) with 3,000 roads and 200
// warehouse records, every building's routines on the one game routine
// runner. Save() gives its game save as the autosave writes it.
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "analytics/GameEventSequenceManager.h"
#include "buildings/Building.h"
#include "buildings/BuildingWarehouseManager.h"
#include "buildings/CraneManager.h"
#include "content/LegacyFeatureFlags.h"
#include "content/properties/CombinedPropertiesDictionary.h"
#include "content/properties/Properties.h"
#include "core/services/AntiCheatDateTime.h"
#include "core/DeploymentSettings.h"
#include "core/Log.h"
#include "core/Paths.h"
#include "core/Random.h"
#include "core/services/RoutineRunner.h"
#include "core/services/Timing.h"
#include "core/services/StorageController.h"
#include "economy/GameState.h"
#include "economy/GameStats.h"
#include "economy/Multipliers.h"
#include "engine/Engine.h"
#include "island/Island.h"
#include "island/RoadProperties.h"
#include "island/SceneryProperties.h"
#include "liveops/LiveOpsEventQueryManager.h"
#include "ui/popups/PopupManager.h"
#include "content/FeatureFlagProperties.h"
#include "economy/GameStateProperties.h"
#include "SteadyDeviceTime.h"

namespace Korv::BenchCity {

// Island keys and save keys are a literal 0 followed by the number, which holds up to nine
// islands; a tenth would be written island010.
constexpr int IslandCount = 9;
constexpr int Size = 64;

inline std::string Balancing() {
    std::string text = "featureFlags.useDiamondKeys = true\nlevel01.type = level\nlevel01.xpNeeded = 0\n"
                       "level01.reward = []\n";
    // Writes one kind's lines. The shared lines carry their own leading dot, the entries of extra
    // get theirs in the second loop: bakery.type = commercial comes from the first, bakery.jobs =
    // [6,8,10] from the second.
    auto kind = [&](const std::string& name, const std::string& type, const std::vector<std::string>& extra) {
        for (const std::string& l : {".type = " + type, std::string(".surface = grass"), std::string(".blocksX = 1"),
                                     std::string(".blocksY = 1"), ".stringReference = " + name,
                                     std::string(".upgradeCash = [10,20]"), std::string(".upgradeInstantGold = [1,2]"),
                                     std::string(".upgradeDurationSeconds = [30,60]"),
                                     std::string(".constructionDurationSeconds = 0"),
                                     std::string(".demolishDurationSeconds = 0")}) {
            text += name + l + "\n";
        }
        for (const std::string& l : extra) text += name + "." + l + "\n";
    };
    kind("bakery", "commercial", {"profitPerLevel = [100,150,200]", "jobs = [6,8,10]", "profitXP = 10",
                                  "profitDurationSeconds = 60", "profitCurrencyType = Cash", "conversionMultiplier = 1"});
    kind("cottage", "residential", {"people = [10,12,14]"});
    kind("garden", "community", {"happiness = [20,25,30]"});
    kind("fountain", "decoration", {"happiness = [5,6,7]"});
    kind("obelisk", "landmark", {"boostPercentage = [40,40,40]", "boostTiles = [2,2,2]"});
    text += "Road.type = road\nRoad.roadType = Road\nRoad.interactionMask = Road\nRoad.surface = AnyTypeOfLand\n"
            "Road.blocksX = 1\nRoad.blocksY = 1\n";
    for (int i = 1; i <= IslandCount; ++i) text += "island0" + std::to_string(i) + ".type = island\n";
    return text;
}

inline IslandSetupPtr Layout(IslandId id) {
    auto setup = std::make_shared<IslandSetup>();
    setup->SetIsland(id);
    setup->SetSize({Size, Size});
    setup->SetTiles(std::vector<SurfaceType>(Size * Size, SurfaceType::Grass));
    // Expansions count in blocks of 8 x 8 cells, not in cells: u and v run from 0 to 7, so 64
    // blocks cover the 4,096 cells. Size has to stay a multiple of 8, or the last blocks reach
    // past the edge.
    std::vector<IslandSetupExpansion> blocks;
    for (int u = 0; u * 8 < Size; ++u)
        for (int v = 0; v * 8 < Size; ++v) blocks.emplace_back(Vector2Int(u, v), true, false, 0, false);
    setup->SetExpansions(std::move(blocks));
    return setup;
}

// The kind of the i-th building: 40 / 30 / 25 / 5 in blocks of 20.
inline const char* KindOf(int i) {
    // Building 37 has slot 17 and is a fountain. City deals buildings to islands by i % 9; as 9
    // and 20 share no factor, no island is stuck with a few kinds: island 0 gets slots 0, 9, 18, 7
    // and so on.
    const int slot = i % 20;
    if (slot < 8) return "bakery";
    if (slot < 14) return "cottage";
    if (slot < 17) return "garden";
    if (slot < 19) return "fountain";
    return "obelisk";
}

struct City {
    // The placement below has room for 42 building rows of 64 cells on each island, 24,192
    // buildings in all; a larger count would give cells outside the grid.
    explicit City(int buildings) {
        Log::SetMinimumLevel(LogLevel::Error);
        // The expansions keep a counter in a loaded save store: a scratch one.
        dataDir = std::filesystem::temp_directory_path() / "harborfell-city-bench";
        std::filesystem::create_directories(dataDir);
        // The scratch folder has to be set before LoadStorage, or the load would go by whatever
        // folder was set earlier.
        Paths::SetPersistentDataDir(dataDir.string());
        StorageController::ResetForTesting();
        StorageController::LoadStorage();
        DeploymentSettings::Override({});
        AntiCheatDateTime::Reset();
        // The device clock is replaced before the engine and the services exist, so that none of
        // them starts on the machine's real uptime.
        AntiCheatDateTime::SetDeviceTimeFactory([] { return std::make_unique<SteadyDeviceTime>(); });
        engine = std::make_unique<Engine>();
        properties = std::make_unique<Properties>(CombinedPropertiesDictionary::CreateFromText(
            Balancing(), std::make_unique<PropertiesDictionary>(PropertiesTable{})));
        // From here each service comes before those that take it: timing before cranes, runner and
        // stats before state, and all of these before the islands.
        timing = std::make_unique<Timing>(save.GetStorageDict("Timing"));
        runner = std::make_unique<RoutineRunner>("GameRoutineRunner");
        stats = std::make_unique<GameStats>(save.GetStorageDict("GameStats"));
        state = std::make_unique<GameState>(save.GetStorageDict("GameState"), multipliers, popups, *runner,
                                            properties->Fixed<Slots::GameStateProperties>(), *properties->Fixed<Slots::FeatureFlagProperties>(),
                                            &telemetry, legacy, *stats);
        cranes = std::make_unique<CraneManager>(save.GetStorageDict("CraneManager"), *timing, popups, &telemetry);
        engine->Advance(0.0);
        // Seeded before the islands and buildings are made, so that draws from Random while
        // building the city start from the same point in each run.
        Random::SetSeed(7);
        for (int i = 0; i < IslandCount; ++i) {
            islands.push_back(std::make_unique<Island>(
                save.GetStorageDict("Island0" + std::to_string(i + 1)), Layout(static_cast<IslandId>(i)), timing.get(),
                runner.get(), nullptr, nullptr, *properties, &multipliers, state.get(), stats.get(), cranes.get(),
                &popups, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &telemetry, &liveOps, nullptr,
                noScenery));
            islands.back()->SetActive(i == 0);
        }
        // Every third row is road; the buildings stand in the rows between.
        const auto road = properties->GetProperties<RoadProperties>("Road");
        // Each island is offered 3000 / 9 + 1 = 334 road cells, 3,006 together. That is five full
        // rows of 64 (v = 0, 3, 6, 9, 12) and 14 cells of row 15.
        for (int i = 0; i < IslandCount; ++i) {
            int laid = 0;
            for (int v = 0; v < Size && laid < 3000 / IslandCount + 1; v += 3)
                for (int u = 0; u < Size && laid < 3000 / IslandCount + 1; ++u, ++laid) islands[i]->PlaceRoad(road, {u, v});
        }
        for (int i = 0; i < buildings; ++i) {
            Island& island = *islands[static_cast<std::size_t>(i % IslandCount)];
            // n is the building's place on its own island. Two building rows fit between road
            // rows, so row 0, 1, 2, 3 become v = 1, 2, 4, 5. Building 1999 goes to island index 1
            // with n = 222, row 3, cell (30, 5).
            const int n = i / IslandCount;
            const int row = n / Size;
            const GridIndex cell(n % Size, 1 + 3 * (row / 2) + row % 2);
            Place(island, KindOf(i), cell);
        }
        warehouse = std::make_unique<BuildingWarehouseManager>(save.GetStorageDict("BuildingWarehouseManager"), *state,
                                                               *properties, popups, &telemetry);
        // Ten rounds of the 20-slot cycle: 80 bakeries, 60 cottages, 30 gardens, 20 fountains and
        // 10 obelisks.
        for (int i = 0; i < 200; ++i)
            warehouse->SaveBuilding(properties->GetProperties<BuildingProperties>(KindOf(i)), i % 3, i % 2 == 0,
                                    i % 5 == 0, WarehouseSource::Chest);
        // Residents and staff settle before anything is measured.
        for (int s = 0; s < 120; ++s) engine->Advance(1.0);
    }
    ~City() {
        // The islands go first because they were given raw pointers to the runner, state, stats
        // and cranes. State goes before the stats and the runner it was built on, and the engine
        // outlasts them all.
        islands.clear();
        warehouse.reset();
        cranes.reset();
        state.reset();
        stats.reset();
        runner->Release();
        runner.reset();
        engine.reset();
        AntiCheatDateTime::Reset();
        AntiCheatDateTime::SetDeviceTimeFactory({});
        DeploymentSettings::Reload();
        StorageController::ResetForTesting();
        Paths::SetPersistentDataDir("");
        // The error_code overload reports a failed removal here instead of throwing, which would
        // end the program from inside a destructor.
        std::error_code ignored;
        std::filesystem::remove_all(dataDir, ignored);
        Log::SetMinimumLevel(LogLevel::Info);
    }

    // Puts up a building and finishes its construction at once, so the city starts with working
    // buildings. Answers null when the island gives no building for the cell; the constructor
    // ignores that, so the city can hold fewer than asked for.
    std::shared_ptr<Building> Place(Island& island, const char* kind, GridIndex cell) {
        auto building =
            island.PlaceBuilding(properties->GetProperties<BuildingProperties>(kind), cell, true, true, true, false);
        if (building) building->FinishConstruction(true);
        return building;
    }

    // Collects the current state into a new root. The keys must match those the constructor passes
    // to GetStorageDict, or a city loaded from the result would not find its parts.
    StorageDictionary Save() const {
        StorageDictionary root;
        root.Set("GameState", state->Serialize());
        root.Set("GameStats", stats->Serialize());
        root.Set("CraneManager", cranes->Serialize());
        root.Set("BuildingWarehouseManager", warehouse->Serialize());
        root.Set("Timing", timing->Serialize());
        for (std::size_t i = 0; i < islands.size(); ++i) root.Set("Island0" + std::to_string(i + 1), islands[i]->Serialize());
        return root;
    }

    std::filesystem::path dataDir;
    StorageDictionary save;
    std::unique_ptr<Engine> engine;
    std::unique_ptr<Properties> properties;
    std::unique_ptr<Timing> timing;
    // This and the other members held by value are passed on by address or reference. They stay
    // put because a City can be neither copied nor moved.
    Multipliers multipliers;
    PopupManager popups;
    std::unique_ptr<RoutineRunner> runner;
    GameEventSequenceManager telemetry;
    LegacyFeatureFlags legacy{KorvGameVersion(3, 6, 0)};
    LiveOpsEventQueryManager liveOps;
    std::unique_ptr<GameStats> stats;
    std::unique_ptr<GameState> state;
    std::unique_ptr<CraneManager> cranes;
    std::unique_ptr<BuildingWarehouseManager> warehouse;
    // Stays empty: the islands get no scenery kinds to choose from.
    std::unordered_map<SurfaceType, std::vector<std::shared_ptr<const SceneryProperties>>> noScenery;
    std::vector<std::unique_ptr<Island>> islands;
};

}  // namespace Korv::BenchCity
