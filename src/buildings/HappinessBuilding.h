#pragma once
// Base of the community and decoration buildings, which give their island happiness.
#include <memory>
#include <optional>

#include "buildings/Building.h"
#include "buildings/HappinessBuildingProperties.h"

namespace Korv {

class IslandState;

class HappinessBuilding : public Building {
public:
    HappinessBuilding(
        StorageDictionary storage, std::shared_ptr<const HappinessBuildingProperties> properties, IsometricGrid& isometricGrid,
        GridIndex index, RoutineRunner* routineRunner, Timing* timing, Multipliers* multipliers, GameState* gameState,
        GameStats* gameStats, PopupManager* popupManager, CraneManager* craneManager, IslandsManager* islandsManager,
        GameEventSequenceManager* gameEventSequenceManager, LiveOpsEventQueryManager* liveOpsEventQueryManager,
        IslandId islandId, IslandState* islandState, std::optional<bool> wasBuiltWithCash)
      : Building(std::move(storage), std::move(properties), isometricGrid, index, routineRunner, timing, multipliers,
                 gameState, gameStats, popupManager, craneManager, islandsManager, gameEventSequenceManager,
                 liveOpsEventQueryManager, islandId, wasBuiltWithCash),
        _islandState(islandState) {}

    // The island whose happiness this building changes.
    IslandState* GetIslandState() const { return _islandState; }

private:
    IslandState* _islandState;
};

}  // namespace Korv
