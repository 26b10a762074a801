#pragma once
// Homes: their people and capacity count towards their island's population and housing.
#include <memory>
#include <optional>

#include "buildings/Building.h"
#include "buildings/ResidentialBuildingProperties.h"

namespace Korv {

class IslandState;

class ResidentialBuilding : public Building {
public:
    ResidentialBuilding(
        StorageDictionary storage, std::shared_ptr<const ResidentialBuildingProperties> properties, IsometricGrid& isometricGrid,
        GridIndex index, RoutineRunner* routineRunner, Timing* timing, Multipliers* multipliers, GameState* gameState,
        GameStats* gameStats, PopupManager* popupManager, CraneManager* craneManager, IslandsManager* islandsManager,
        GameEventSequenceManager* gameEventSequenceManager, LiveOpsEventQueryManager* liveOpsEventQueryManager,
        IslandId islandId, IslandState* islandState, std::optional<bool> wasBuiltWithCash)
      : Building(std::move(storage), std::move(properties), isometricGrid, index, routineRunner, timing, multipliers,
                 gameState, gameStats, popupManager, craneManager, islandsManager, gameEventSequenceManager,
                 liveOpsEventQueryManager, islandId, wasBuiltWithCash),
        _islandState(islandState) {}

    IslandState* GetIslandState() const { return _islandState; }

private:
    IslandState* _islandState;
};

}  // namespace Korv
