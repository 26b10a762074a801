/*
 * Adds only pricing to the happiness building: both upgrade price getters are overridden, while
 * the remaining behaviour is inherited. Code that asks for a price through a base pointer
 * therefore gets the community price.
 */
#pragma once
// A community building: happiness for its island, with the community upgrade prices.
#include <memory>
#include <optional>

#include "buildings/CommunityBuildingProperties.h"
#include "buildings/HappinessBuilding.h"

namespace Korv {

class CommunityBuilding : public HappinessBuilding {
public:
    // Takes the community properties type, so a building of this class can't be constructed with
    // another kind's data, then passes each argument on unchanged. The class adds no state of its
    // own to set up or save.
    CommunityBuilding(
        StorageDictionary storage, std::shared_ptr<const CommunityBuildingProperties> properties, IsometricGrid& isometricGrid,
        GridIndex index, RoutineRunner* routineRunner, Timing* timing, Multipliers* multipliers, GameState* gameState,
        GameStats* gameStats, PopupManager* popupManager, CraneManager* craneManager, IslandsManager* islandsManager,
        GameEventSequenceManager* gameEventSequenceManager, LiveOpsEventQueryManager* liveOpsEventQueryManager,
        IslandId islandId, IslandState* islandState, std::optional<bool> wasBuiltWithCash)
      : HappinessBuilding(std::move(storage), std::move(properties), isometricGrid, index, routineRunner, timing, multipliers,
                 gameState, gameStats, popupManager, craneManager, islandsManager, gameEventSequenceManager,
                 liveOpsEventQueryManager, islandId, islandState, wasBuiltWithCash) {}

    Currency UpgradeCost() const override;
    Currency UpgradeInstantCost() const override;
};

}  // namespace Korv
