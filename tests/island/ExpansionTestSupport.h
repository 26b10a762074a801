#pragma once
// Expansion tests: the 16 × 16 fixture layout (blocks (0,0) initially and
// (1,0) automatically unlocked, (0,1) and (1,1) locked) or a layout of
// their own, an island over the real economy, a small balancing table of
// signs, chests, scenery and cash costs, and a seeded shared Random.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "core/Random.h"
#include "core/storage/StorageDictionary.h"
#include "island/ExpansionBlock.h"
#include "island/ExpansionCostManager.h"
#include "island/ExpansionManager.h"
#include "island/Island.h"
#include "island/IslandSetupLoader.h"
#include "island/SceneryManager.h"
#include "island/SceneryProperties.h"
#include "liveops/LiveOpsEventQueryManager.h"
#include "support/economy/EconomyTestSupport.h"
#include "support/popups/StorageSandbox.h"
#include "island/ExpansionCostProperties.h"

namespace Korv::Testing {

inline std::vector<std::string> ExpansionBalancing() {
    std::vector<std::string> lines = DefaultEconomyBalancing();
    for (const char* line : {
             "BuySign.type = expansionSign", "BuySign.surface = all", "BuySign.blocksX = 1", "BuySign.blocksY = 1",
             "ExpansionChest.type = expansionChest", "ExpansionChest.surface = all", "ExpansionChest.blocksX = 1",
             "ExpansionChest.blocksY = 1",
             "tree.type = scenery", "tree.surface = grass", "tree.blocksX = 1", "tree.blocksY = 1",
             "bigTree.type = scenery", "bigTree.surface = beach", "bigTree.blocksX = 2", "bigTree.blocksY = 2",
             "bigTree.mirrorable = false",
             "house.type = residential", "house.surface = grass", "house.blocksX = 1", "house.blocksY = 1",
             "house.stringReference = house",
             "expansionCost.type = expansionCost", "expansionCost.cashCost = [100000,200000]",
         }) {
        lines.emplace_back(line);
    }
    return lines;
}

inline IslandSetupPtr FixtureLayout() {
    const char* source = std::getenv("HF_SOURCE_DIR");
    auto result = IslandSetupLoader::LoadFile(std::string(source ? source : ".") +
                                              "/tests/island/fixtures/layouts/good/Island01.json");
    EXPECT_TRUE(result.setup) << "fixture layout";
    return result.setup;
}

// A row of blocks of grass, the first unlocked at the start.
inline std::shared_ptr<IslandSetup> RowLayout(int blocks, int sceneryCount = 0) {
    auto setup = std::make_shared<IslandSetup>();
    setup->SetIsland(IslandId::Island01);
    setup->SetSize({8 * blocks, 8});
    setup->SetTiles(std::vector<SurfaceType>(static_cast<std::size_t>(64 * blocks), SurfaceType::Grass));
    std::vector<IslandSetupExpansion> expansions;
    for (int i = 0; i < blocks; ++i) expansions.emplace_back(Vector2Int(i, 0), i == 0, false, sceneryCount, false);
    setup->SetExpansions(std::move(expansions));
    return setup;
}

class ExpansionTest : public EconomyTest {
protected:
    ExpansionTest() {
        balancing = ExpansionBalancing();
        Random::SetSeed(24);
    }

    ExpansionCostManager& CostManager() {
        if (!costManager) {
            costManager = std::make_unique<ExpansionCostManager>(gameSave.GetStorageDict(ExpansionCostManager::StorageKey),
                                                                 *Properties().Fixed<Slots::ExpansionCostProperties>());
        }
        return *costManager;
    }

    // The island's dictionary lives in the game save, so a second island made
    // from it is a reload.
    std::unique_ptr<Island> MakeIsland(IslandSetupPtr setup, bool withScenery = true) {
        if (withScenery) {
            grouped = SceneryManager::GroupBySurfaceType(Properties().Fixed<Slots::AllScenery>());
        } else {
            grouped.clear();
        }
        return std::make_unique<Island>(gameSave.GetStorageDict("Island01"), std::move(setup), nullptr, nullptr,
                                        nullptr, nullptr, Properties(), &Multipliers(), &State(), &Stats(), nullptr,
                                        &Popups(), nullptr, nullptr, &CostManager(), nullptr, nullptr, nullptr,
                                        nullptr, &telemetry, &liveOps, nullptr, grouped);
    }

    // A loaded save store: the gold-cost counter lives in its game root.
    StorageSandbox storage;
    LiveOpsEventQueryManager liveOps;
    std::unique_ptr<ExpansionCostManager> costManager;
    GroupedSceneryProperties grouped;
};

}  // namespace Korv::Testing
