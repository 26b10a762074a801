#pragma once
// The world map. Until it exists there is no map to travel; the "WorldMap"
// entry stays as saved.
#include "core/Givens.h"
#include "core/storage/UntouchedEntry.h"

namespace Korv {

class GameEventSequenceManager;
class GameState;
class IslandConnectionGraphProperties;
class IslandsManager;
class Multipliers;
class RoutineRunner;
class Timing;
class TutorialIntermediary;

class WorldMap : public UntouchedEntry,
                 public Givens<Timing, RoutineRunner, Multipliers, GameState, IslandsManager,
                               IslandConnectionGraphProperties, TutorialIntermediary, GameEventSequenceManager> {
public:
    WorldMap(StorageDictionary storage, Timing& timing, RoutineRunner& routineRunner, Multipliers& multipliers,
             GameState& gameState, IslandsManager& islandsManager,
             IslandConnectionGraphProperties& islandConnectionGraphProperties,
             TutorialIntermediary& tutorialIntermediary, GameEventSequenceManager& gameEventSequenceManager)
        : UntouchedEntry(std::move(storage)),
          Givens(timing, routineRunner, multipliers, gameState, islandsManager, islandConnectionGraphProperties,
                 tutorialIntermediary, gameEventSequenceManager) {}
    bool AllowNewIslandsToBecomeVisible() const { return false; }
};

}  // namespace Korv
