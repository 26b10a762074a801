#include "buildings/Building.h"

#include <algorithm>

#include "core/Timing.h"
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
        Stored(BoostedPercentageKey, &Building::_totalBoostedPercentage, 0),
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
      _routineRunner(routineRunner),
      _timing(timing),
      _multipliers(multipliers),
      _gameState(gameState),
      _gameStats(gameStats),
      _popupManager(popupManager),
      _craneManager(craneManager),
      _islandsManager(islandsManager),
      _gameEventSequenceManager(gameEventSequenceManager),
      _liveOpsEventQueryManager(liveOpsEventQueryManager),
      _buildingProperties(std::move(properties)),
      _islandId(islandId) {
    Fields().Read(*this, storage);
    if (!storage.Contains(HasRoadKey)) _hasRoad = !_buildingProperties->CheckForRoad();
    if (wasBuiltWithCash) _wasBuiltWithCash = *wasBuiltWithCash;
}

bool Building::IsMaxLevel() const {
    const int maximum = _buildingProperties->MaximumLevel();
    return maximum >= 2 && _currentLevel >= maximum;
}

int Building::ClampedBoostPercentage() const { return std::clamp(_totalBoostedPercentage, 0, 100); }

bool Building::CanDemolish() const { return _buildingProperties->Destructible(); }
bool Building::CanMoveToWarehouse() const { return _buildingProperties->Movable(); }
bool Building::CanUpgrade() const {
    return _state == BuildingState::Normal && !IsUpgrading() && _currentLevel < _buildingProperties->MaximumLevel();
}
Currency Building::UpgradeCost() const { return _buildingProperties->UpgradeCashCostAt(_currentLevel); }
Currency Building::UpgradeInstantCost() const { return _buildingProperties->UpgradeGoldCostAt(_currentLevel); }

void Building::FinishConstruction(bool isNewBuilding) {
    SetState(BuildingState::Normal);
    OnConstructionFinished(isNewBuilding);
}

void Building::OnConstructionFinished(bool isNewBuilding) {
    (void)isNewBuilding;
    UpdateWithNeighbours();
}

void Building::UpgradeImmediately(const Currency& cost) {
    (void)cost;
    if (!CanUpgrade()) return;
    ++_currentLevel;
    OnUpgradeCompleted(_timing ? _timing->VIPGameTime() : 0.0, true);
}

void Building::StartDemolishing() {
    SetState(BuildingState::Demolishing);
    OnDemolishStarted();
}

void Building::CancelDemolish() { OnDemolishCancelled(); }

void Building::OnDemolishCancelled() { SetState(BuildingState::Normal); }

bool Building::DemolishImmediately(bool moveToWarehouse) {
    (void)moveToWarehouse;
    // Taking the tile off its grid may drop its last owner.
    const auto keep = shared_from_this();
    OnDemolishStarted();
    OnDemolishCompleted();
    return true;
}

void Building::OnDemolishCompleted() {
    SetState(BuildingState::Destroyed);
    Destroy();
}

void Building::AddBoostPercentage(int amount) {
    _totalBoostedPercentage += amount;
    OnBoostedPercentageChanged();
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
