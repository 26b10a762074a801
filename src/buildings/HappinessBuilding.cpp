/*
 * Keeps an island's happiness in step with one building by sending differences, not totals.
 * Lifecycle, road and boost events pick a target value, and SetCurrentHappiness sends the island
 * the change from the value last given. That value is saved with the building, so a load does not
 * count it twice. Setting _currentHappiness outside loading and that method would let the island's
 * total drift.
 */
#include "buildings/HappinessBuilding.h"

#include <utility>

#include "buildings/BuildingLevelLists.h"
#include "core/storage/StoredFields.h"
#include "island/IslandState.h"

namespace Korv {

const StoredFields<HappinessBuilding>& HappinessBuilding::Fields() {
    static const StoredFields<HappinessBuilding> fields{
        Stored(CurrentHappinessKey, &HappinessBuilding::_currentHappiness, 0),
    };
    return fields;
}

// Storage and properties go to Building unmoved because both are needed again: properties by the
// last initializer, storage by the body.
HappinessBuilding::HappinessBuilding(
    StorageDictionary storage, std::shared_ptr<const HappinessBuildingProperties> properties, IsometricGrid& isometricGrid,
    GridIndex index, RoutineRunner* routineRunner, Timing* timing, Multipliers* multipliers, GameState* gameState,
    GameStats* gameStats, PopupManager* popupManager, CraneManager* craneManager, IslandsManager* islandsManager,
    GameEventSequenceManager* gameEventSequenceManager, LiveOpsEventQueryManager* liveOpsEventQueryManager,
    IslandId islandId, IslandState* islandState, std::optional<bool> wasBuiltWithCash)
    : Building(storage, properties, isometricGrid, index, routineRunner, timing, multipliers, gameState, gameStats,
               popupManager, craneManager, islandsManager, gameEventSequenceManager, liveOpsEventQueryManager,
               islandId, wasBuiltWithCash),
      _islandState(islandState),
      _happinessBuildingProperties(std::move(properties)) {
    // The island's counters were stored with this value.
    Fields().Read(*this, storage);
    // Reading the field tells the island nothing, so only a gap is sent here: a stored 10 with a
    // level now worth 12 adds 2.
    if (State() == BuildingState::Normal) SetHappiness();
}

int HappinessBuilding::Happiness() const {
    const auto& perLevel = _happinessBuildingProperties->HappinessPerLevel();
    const int level = CurrentLevel();
    if (level < 0 || level >= static_cast<int>(perLevel.size())) return 0;
    return BuildingLevelLists::Boosted(perLevel[static_cast<std::size_t>(level)], ClampedBoostPercentage());
}

int HappinessBuilding::UnboostedHappiness() const {
    const auto& perLevel = _happinessBuildingProperties->HappinessPerLevel();
    const int level = CurrentLevel();
    if (level < 0 || level >= static_cast<int>(perLevel.size())) return 0;
    return perLevel[static_cast<std::size_t>(level)];
}

int HappinessBuilding::ExtraHappinessNextLevel() const {
    return BuildingLevelLists::ExtraNextLevel(_happinessBuildingProperties->HappinessPerLevel(), CurrentLevel());
}

// Tests the road but not the state, so callers must make sure the building counts at that moment.
void HappinessBuilding::SetHappiness() { SetCurrentHappiness(HasRoad() ? Happiness() : 0); }

void HappinessBuilding::SetCurrentHappiness(int value) {
    if (value == _currentHappiness) return;
    // Going from 10 to 0 sends -10. The field is set before the island is told, so code run from
    // there sees the new value.
    const int diff = value - _currentHappiness;
    _currentHappiness = value;
    if (_islandState) _islandState->AddHappiness(diff);
}

void HappinessBuilding::OnConstructionFinished(bool isNewBuilding) {
    SetHappiness();
    Building::OnConstructionFinished(isNewBuilding);
}

void HappinessBuilding::OnDemolishStarted() {
    Building::OnDemolishStarted();
    // Goes straight to 0, as SetHappiness would give a building with a road its full value again.
    SetCurrentHappiness(0);
}

void HappinessBuilding::OnDemolishCancelled() {
    SetHappiness();
    Building::OnDemolishCancelled();
}

void HappinessBuilding::OnUpgradeCompleted(double completionTime, bool instant) {
    Building::OnUpgradeCompleted(completionTime, instant);
    // Comes after the base step so that Happiness() reads the level that step leaves behind.
    SetHappiness();
}

// Only a standing building counts: one being demolished has handed its
// happiness back, and regaining it now would outlive the building.
void HappinessBuilding::OnBoostedPercentageChanged() {
    Building::OnBoostedPercentageChanged();
    if (State() == BuildingState::Normal) SetHappiness();
}

void HappinessBuilding::OnHasRoadChanged(bool hasRoad) {
    Building::OnHasRoadChanged(hasRoad);
    if (State() == BuildingState::Normal) SetHappiness();
}

StorageDictionary HappinessBuilding::Serialize() const {
    StorageDictionary storage = Building::Serialize();
    Fields().Write(*this, storage, _storedFieldsMemo);
    return storage;
}

}  // namespace Korv
