/*
 * Adds no state or behaviour to HappinessBuilding: giving happiness and taking it back happen in
 * the base. The separate type still matters, since the island hooks recognise a decoration by a
 * dynamic_cast to it.
 */
#pragma once
// A decoration: a little happiness for its island.
#include <memory>
#include <optional>

#include "buildings/HappinessBuilding.h"
#include "buildings/DecorationBuildingProperties.h"

namespace Korv {

class DecorationBuilding : public HappinessBuilding {
public:
    // The base constructor is protected, so this public one is what lets a decoration be created.
    DecorationBuilding(
        StorageDictionary storage, std::shared_ptr<const DecorationBuildingProperties> properties, IsometricGrid& isometricGrid,
        GridIndex index, RoutineRunner* routineRunner, Timing* timing, Multipliers* multipliers, GameState* gameState,
        GameStats* gameStats, PopupManager* popupManager, CraneManager* craneManager, IslandsManager* islandsManager,
        GameEventSequenceManager* gameEventSequenceManager, LiveOpsEventQueryManager* liveOpsEventQueryManager,
        IslandId islandId, IslandState* islandState, std::optional<bool> wasBuiltWithCash)
      : HappinessBuilding(std::move(storage), std::move(properties), isometricGrid, index, routineRunner, timing, multipliers,
                 gameState, gameStats, popupManager, craneManager, islandsManager, gameEventSequenceManager,
                 liveOpsEventQueryManager, islandId, islandState, wasBuiltWithCash) {}

};

}  // namespace Korv
