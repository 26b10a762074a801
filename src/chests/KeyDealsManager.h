#pragma once
// Key deals. Until they exist none is offered.
#include "core/Givens.h"
#include "core/storage/UntouchedEntry.h"

namespace Korv {

class BuildingWarehouseManager;
class BuildingsManager;
class GameEventSequenceManager;
class GameState;
class GameStats;
class IslandsManager;
class Multipliers;
class Properties;
class RoutineRunner;

class KeyDealsManager : public UntouchedEntry,
                        public Givens<GameState, GameStats, Multipliers, BuildingWarehouseManager,
                                      GameEventSequenceManager, IslandsManager, RoutineRunner, Properties,
                                      BuildingsManager> {
public:
    KeyDealsManager(StorageDictionary storage, GameState& gameState, GameStats& gameStats, Multipliers& multipliers,
                    BuildingWarehouseManager& buildingWarehouseManager,
                    GameEventSequenceManager& gameEventSequenceManager, IslandsManager& islandsManager,
                    RoutineRunner& routineRunner, Properties& properties, BuildingsManager& buildingsManager)
        : UntouchedEntry(std::move(storage)),
          Givens(gameState, gameStats, multipliers, buildingWarehouseManager, gameEventSequenceManager, islandsManager,
                 routineRunner, properties, buildingsManager) {}
};

}  // namespace Korv
