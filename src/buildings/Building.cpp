#include "buildings/Building.h"

#include "island/IsometricGrid.h"
#include "island/Road.h"

namespace Korv {

Building::Building(StorageDictionary storage, std::shared_ptr<const Korv::BuildingProperties> properties,
                   IsometricGrid& isometricGrid, GridIndex index, RoutineRunner* routineRunner, Timing* timing,
                   Multipliers* multipliers, GameState* gameState, GameStats* gameStats, PopupManager* popupManager,
                   CraneManager* craneManager, IslandsManager* islandsManager,
                   GameEventSequenceManager* gameEventSequenceManager,
                   LiveOpsEventQueryManager* liveOpsEventQueryManager, IslandId islandId,
                   std::optional<bool> wasBuiltWithCash)
    : GridTile(storage, properties, isometricGrid, index),
      _gameState(gameState),
      _gameStats(gameStats),
      _craneManager(craneManager),
      _buildingProperties(std::move(properties)),
      _islandId(islandId) {
    (void)routineRunner, (void)timing, (void)multipliers, (void)popupManager, (void)islandsManager;
    (void)gameEventSequenceManager, (void)liveOpsEventQueryManager;
    if (storage.Contains(StateKey)) _state = storage.GetEnum<BuildingState>(StateKey, BuildingState::Preview);
    _hasRoad = storage.Get<bool>(HasRoadKey, !_buildingProperties->CheckForRoad());
    _wasBuiltWithCash = wasBuiltWithCash ? *wasBuiltWithCash : storage.Get<bool>(WasBuiltWithCashKey, true);
    _currentLevel = storage.Get<int>(LevelKey, 0);
}

bool Building::IsMaxLevel() const {
    const int maximum = _buildingProperties->MaximumLevel();
    return maximum >= 2 && _currentLevel >= maximum;
}

void Building::UpdateWithNeighbours() {
    const bool hasRoad = !_buildingProperties->CheckForRoad() ||
                         Grid().ContainsDirectNeighbour(Area(), [](IGridObject* neighbour) {
                             return dynamic_cast<Road*>(neighbour) != nullptr;
                         });
    if (hasRoad == _hasRoad) return;
    _hasRoad = hasRoad;
    OnHasRoadChanged(hasRoad);
    FireHasRoadChangedEvent(hasRoad);
}

void Building::StartConstructing(bool instant) {
    SetState(instant ? BuildingState::Normal : BuildingState::Constructing);
    UpdateWithNeighbours();
}

bool Building::MoveTo(GridIndex gridIndex) { return GridTile::MoveTo(gridIndex); }

StorageDictionary Building::Serialize() const {
    const StorageDictionary& storage = Storage();
    storage.Set(StateKey, _state);
    storage.Set(HasRoadKey, _hasRoad);
    storage.Set(WasBuiltWithCashKey, _wasBuiltWithCash);
    storage.Set(LevelKey, _currentLevel);
    return GridTile::Serialize();
}

void Building::SetState(BuildingState state) {
    if (state == _state) return;
    _state = state;
    FireStateChangedEvent(state);
}

}  // namespace Korv
