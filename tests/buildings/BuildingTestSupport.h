#pragma once
// A small test island (grass, a beach strip, water and a road) on the
// manual clock, with the game's routine runner, cranes, telemetry and
// live-ops queries, and building kinds whose construction, upgrades and
// demolition take time. The island, the cranes and the warehouse are built
// from one game save, so a test can save, end the session, move the clock
// and load again.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "buildings/Building.h"
#include "buildings/BuildingBuilder.h"
#include "buildings/BuildingWarehouseManager.h"
#include "buildings/CraneManager.h"
#include "core/services/RoutineRunner.h"
#include "island/ExpansionManager.h"
#include "island/Island.h"
#include "island/IsometricGrid.h"
#include "island/RoadProperties.h"
#include "liveops/ExtraXPEvent.h"
#include "liveops/LiveOpsEventQueryManager.h"
#include "island/IslandTestSupport.h"

namespace Korv::Testing {

// Timed kinds: construction 100 s, upgrades 50 s then 60 s, demolition
// 30 s; "kiosk" builds in no time, "monument" cannot be demolished.
inline std::vector<std::string> TimedBuildingBalancing() {
    return {
        "tower.type = residential", "tower.surface = grass", "tower.blocksX = 2", "tower.blocksY = 2",
        "tower.constructionCost = Cash,100", "tower.constructionDurationSeconds = 100", "tower.constructionXP = 10",
        "tower.upgradeCash = [10,20]", "tower.upgradeInstantGold = [3,4]", "tower.rewardSilverKeys = [2,3]",
        "tower.rewardGoldKeys = [1,2]", "tower.upgradeDurationSeconds = [50,60]", "tower.demolishDurationSeconds = 30",
        "tower.stringReference = tower",
        "kiosk.type = commercial", "kiosk.surface = grass", "kiosk.blocksX = 1", "kiosk.blocksY = 1",
        "kiosk.constructionCost = Cash,10", "kiosk.stringReference = kiosk",
        "monument.type = landmark", "monument.surface = grass", "monument.blocksX = 1", "monument.blocksY = 1",
        "monument.destructible = false", "monument.movable = false", "monument.stringReference = monument",
        "buildingWarehouse.slotPrices = [100,200,300]",
    };
}

// 16 x 16: grass above row 12, a beach row, water below; all land the
// player's unless locked.
inline IslandSetupPtr SmallTestIsland(bool unlocked = true, int size = 16) {
    std::vector<std::string> rows;
    for (int v = 0; v < size; ++v) {
        const char cell = v < size - 4 ? 'G' : v == size - 4 ? 'B' : 'W';
        rows.emplace_back(static_cast<std::size_t>(size), cell);
    }
    auto setup = std::const_pointer_cast<IslandSetup>(SetupFromRows(rows));
    std::vector<IslandSetupExpansion> blocks;
    for (int u = 0; u * 8 < size; ++u)
        for (int v = 0; v * 8 < size; ++v) blocks.emplace_back(Vector2Int(u, v), unlocked, false, 0, false);
    setup->SetExpansions(std::move(blocks));
    return setup;
}

class BuildingFixture : public IslandFixture {
protected:
    BuildingFixture() {
        for (const std::string& line : TimedBuildingBalancing()) balancing.push_back(line);
        ResetProperties();
        properties = &Properties();
        Frames(1, 0.0);  // the trusted clock's host starts counting
    }
    ~BuildingFixture() override { DropIsland(); }

    // Seconds of game time in frames of dt.
    void Seconds(double s, double dt = 1.0) {
        for (double t = 0; t < s - 1e-9; t += dt) engine->Advance(dt);
    }

    std::int64_t Balance(const char* currency = "Cash") { return State().Balance()->GetValue(currency); }

    Island& TheIsland(bool unlocked = true) {
        if (!island_) {
            island_ = std::make_unique<Island>(
                gameSave.GetStorageDict("Island01"), SmallTestIsland(unlocked), &timing, &runner, nullptr, nullptr,
                *properties, &Multipliers(), &State(), &Stats(), &LiveCranes(), &Popups(), nullptr, &notifications,
                nullptr, nullptr, nullptr, nullptr, nullptr, &telemetry, &liveOps, nullptr, noScenery);
        }
        return *island_;
    }
    CraneManager& LiveCranes() {
        if (!liveCranes_) {
            liveCranes_ = std::make_unique<CraneManager>(gameSave.GetStorageDict("CraneManager"), timing, Popups(),
                                                         &telemetry);
        }
        return *liveCranes_;
    }
    BuildingWarehouseManager& Warehouse() {
        if (!warehouse_) {
            warehouse_ = std::make_unique<BuildingWarehouseManager>(
                gameSave.GetStorageDict("BuildingWarehouseManager"), State(), *properties, Popups(), &telemetry);
        }
        return *warehouse_;
    }

    std::shared_ptr<Building> Place(const std::string& kind, GridIndex index, bool instant = false) {
        return TheIsland().PlaceBuilding(Kind<BuildingProperties>(kind), index, instant, true, true, false);
    }
    std::shared_ptr<Building> At(int u, int v) {
        auto* object = TheIsland().IsometricGrid().FindGridObject(u, v);
        auto* tile = dynamic_cast<Building*>(object);
        return tile ? std::static_pointer_cast<Building>(tile->shared_from_this()) : nullptr;
    }
    std::vector<std::string> StepNames() const {
        std::vector<std::string> names;
        for (const auto& step : telemetry.Steps()) names.push_back(step.name);
        return names;
    }
    const GameEventSequenceManager::Step* LastStep(const std::string& name) const {
        const GameEventSequenceManager::Step* found = nullptr;
        for (const auto& step : telemetry.Steps()) {
            if (step.name == name) found = &step;
        }
        return found;
    }

    // Writes the island, cranes, warehouse and clocks into the save and drops them.
    void SaveAndEndSession() {
        if (island_) island_->Serialize();
        if (liveCranes_) liveCranes_->Serialize();
        if (warehouse_) warehouse_->Serialize();
        DropIsland();
    }
    void DropIsland() {
        island_.reset();
        liveCranes_.reset();
        warehouse_.reset();
    }

    RoutineRunner runner{"Buildings"};
    LiveOpsEventQueryManager liveOps;
    std::unique_ptr<CraneManager> liveCranes_;
    std::unique_ptr<BuildingWarehouseManager> warehouse_;
    std::unique_ptr<Island> island_;
};

}  // namespace Korv::Testing
