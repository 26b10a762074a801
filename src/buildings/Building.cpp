#include "buildings/Building.h"

#include "core/storage/StoredFields.h"
#include "island/IsometricGrid.h"
#include "island/Road.h"

namespace Korv {

const StoredFields<Building>& Building::Fields() {
    // "HasRoad" defaults from the balancing entry, which a row cannot see:
    // the constructor fills it in when the key is absent.
    static const StoredFields<Building> fields{
        Stored(StateKey, &Building::_state, BuildingState::Preview),
        Stored(HasRoadKey, &Building::_hasRoad, false),
        Stored(WasBuiltWithCashKey, &Building::_wasBuiltWithCash, true),
        Stored(LevelKey, &Building::_currentLevel, 0),
    };
    return fields;
}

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
    Fields().Read(*this, storage);
    if (!storage.Contains(HasRoadKey)) _hasRoad = !_buildingProperties->CheckForRoad();
    if (wasBuiltWithCash) _wasBuiltWithCash = *wasBuiltWithCash;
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
    Fields().Write(*this, Storage());
    return GridTile::Serialize();
}

void Building::SetState(BuildingState state) {
    if (state == _state) return;
    _state = state;
    FireStateChangedEvent(state);
}

}  // namespace Korv
