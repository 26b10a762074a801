#pragma once
// A landmark: it boosts the buildings around it and needs no island counters.
#include <memory>
#include <optional>

#include "buildings/Building.h"
#include "buildings/LandmarkBuildingProperties.h"

namespace Korv {

class LandmarkBuilding : public Building {
public:
    LandmarkBuilding(
        StorageDictionary storage, std::shared_ptr<const LandmarkBuildingProperties> properties, IsometricGrid& isometricGrid,
        GridIndex index, RoutineRunner* routineRunner, Timing* timing, Multipliers* multipliers, GameState* gameState,
        GameStats* gameStats, PopupManager* popupManager, CraneManager* craneManager, IslandsManager* islandsManager,
        GameEventSequenceManager* gameEventSequenceManager, LiveOpsEventQueryManager* liveOpsEventQueryManager,
        IslandId islandId, std::optional<bool> wasBuiltWithCash)
      : Building(std::move(storage), std::move(properties), isometricGrid, index, routineRunner, timing, multipliers,
                 gameState, gameStats, popupManager, craneManager, islandsManager, gameEventSequenceManager,
                 liveOpsEventQueryManager, islandId, wasBuiltWithCash) {}

};

}  // namespace Korv
