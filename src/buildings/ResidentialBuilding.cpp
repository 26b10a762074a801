/*
 * Keeps the residents and housing of a home up to date and reports them to the island. While the
 * building stands, a routine waits a random time, tries to move one resident in or out, and
 * repeats. Housing is recomputed on loading a standing building, after construction and upgrades,
 * on boost changes and when a demolition is cancelled. Both numbers change through
 * SetMaxPeopleValue and SetPeople, which pass the island only the difference; writing the fields
 * directly would let its counters drift from the buildings.
 */
#include "buildings/ResidentialBuilding.h"

#include <algorithm>
#include <utility>

#include "buildings/BuildingLevelLists.h"
#include "core/Random.h"
#include "core/services/RoutineRunner.h"
#include "core/services/WaitForGameTimeSeconds.h"
#include "core/storage/StoredFields.h"
#include "economy/Multipliers.h"
#include "island/IslandState.h"

namespace Korv {

const StoredFields<ResidentialBuilding>& ResidentialBuilding::Fields() {
    static const StoredFields<ResidentialBuilding> fields{
        Stored(PeopleKey, &ResidentialBuilding::_currentPeople, 0),
        Stored(MaxPeopleKey, &ResidentialBuilding::_currentMaxPeople, 0),
    };
    return fields;
}

ResidentialBuilding::ResidentialBuilding(
    StorageDictionary storage, std::shared_ptr<const ResidentialBuildingProperties> properties, IsometricGrid& isometricGrid,
    GridIndex index, RoutineRunner* routineRunner, Timing* timing, Multipliers* multipliers, GameState* gameState,
    GameStats* gameStats, PopupManager* popupManager, CraneManager* craneManager, IslandsManager* islandsManager,
    GameEventSequenceManager* gameEventSequenceManager, LiveOpsEventQueryManager* liveOpsEventQueryManager,
    IslandId islandId, IslandState* islandState, std::optional<bool> wasBuiltWithCash)
    : Building(storage, properties, isometricGrid, index, routineRunner, timing, multipliers, gameState, gameStats,
               popupManager, craneManager, islandsManager, gameEventSequenceManager, liveOpsEventQueryManager,
               islandId, wasBuiltWithCash),
      _islandState(islandState),
      _residentialProperties(std::move(properties)) {
    // The island's counters were stored with these values.
    Fields().Read(*this, storage);
    if (State() == BuildingState::Normal) {
        // Must follow the read above: the island already counts the stored housing, so only the
        // change may be added. A stored 40 and a computed 50 add 10, not 50.
        SetMaxPeople();
        StartResidentialBehavior();
    }
}

// The routine uses this object's members, so it must not outlive the building.
ResidentialBuilding::~ResidentialBuilding() { StopResidentialBehavior(); }

int ResidentialBuilding::UnboostedMaxPeople() const { return _residentialProperties->PeopleAtLevel(CurrentLevel()); }

int ResidentialBuilding::ExtraPeopleNextLevel() const {
    return BuildingLevelLists::ExtraNextLevel(_residentialProperties->PeoplePerLevel(), CurrentLevel());
}

void ResidentialBuilding::SetMaxPeople() {
    SetMaxPeopleValue(BuildingLevelLists::Boosted(UnboostedMaxPeople(), ClampedBoostPercentage()));
    // If housing drops from 20 to 12 with 15 residents, the island gets -8 housing and then -3
    // population.
    if (_currentPeople > _currentMaxPeople) SetPeople(_currentMaxPeople);
}

void ResidentialBuilding::SetMaxPeopleValue(int value) {
    if (value == _currentMaxPeople) return;
    const int diff = value - _currentMaxPeople;
    _currentMaxPeople = value;
    if (_islandState) _islandState->AddHousing(diff);
}

void ResidentialBuilding::SetPeople(int value) {
    if (value == _currentPeople) return;
    const int diff = value - _currentPeople;
    // Stored before the island and the listeners are told, so anyone reading People() in response
    // gets the new count.
    _currentPeople = value;
    if (_islandState) _islandState->AddPopulation(diff);
    FireCitizenCountChangedEvent(value, diff);
}

bool ResidentialBuilding::UpdatePeople() {
    if (!IsActive() || !_islandState) return false;
    // The island's own population against the happiness of the whole city.
    const int happiness = _islandState->AvailableHappiness();
    const int population = _islandState->Population();
    int step = 0;
    // A missing road outweighs happiness: a home that needs one loses residents even while the
    // city has happiness to spare. When happiness equals population and the road is no issue, the
    // step stays 0.
    if ((_residentialProperties->CheckForRoad() && !HasRoad()) || happiness < population) {
        step = -1;
    } else if (population < happiness) {
        step = 1;
    }
    // Keeps the count between 0 and the housing. A full home of 10 with a step of 1 stays at 10
    // and answers false, which makes the routine choose its longer wait.
    const int count = std::max(std::min(_currentPeople + step, _currentMaxPeople), 0);
    if (count == _currentPeople) return false;
    SetPeople(count);
    return true;
}

void ResidentialBuilding::StartResidentialBehavior() {
    if (!_routineRunner.Given() || !_timing) return;
    // Ends a routine that is still running, so repeated starts never leave two of them stepping
    // the same home.
    StopResidentialBehavior();
    _residentialBehaviourRoutine = ResidentialBehaviour();
    StartRoutine(_residentialBehaviourRoutine);
}

void ResidentialBuilding::StopResidentialBehavior() {
    RoutineRunner* runner = _routineRunner.Live();
    if (_residentialBehaviourRoutine.IsValid() && runner && runner->IsRunning(_residentialBehaviourRoutine))
        runner->StopRoutine(_residentialBehaviourRoutine);
    // Cleared even if there was no runner to stop it on, so the old handle is not used again.
    _residentialBehaviourRoutine = Routine();
}

Routine ResidentialBuilding::ResidentialBehaviour() {
    bool changed = true;
    while (true) {
        // The first step comes after 1 to 3 seconds of game time, as does the next one after each
        // change; after a step without change the wait is drawn from 2 to 30 seconds. Homes thus
        // fill or empty quickly but rarely poll once settled.
        const float wait = changed ? Random::Range(1.0f, 3.0f) : Random::Range(2.0f, 30.0f);
        co_yield WaitForGameTimeSeconds(*_timing, wait);
        changed = UpdatePeople();
    }
}

Currency ResidentialBuilding::UpgradeCost() const {
    const Currency cost = Building::UpgradeCost();
    return _multipliers ? cost * _multipliers->GetMultiplier(MultiplierType::ResidentialCashCostUpgrade) : cost;
}

Currency ResidentialBuilding::UpgradeInstantCost() const {
    const Currency cost = Building::UpgradeInstantCost();
    return _multipliers ? cost * _multipliers->GetMultiplier(MultiplierType::ResidentialInstantGoldCostUpgrade) : cost;
}

void ResidentialBuilding::OnConstructionFinished(bool isNewBuilding) {
    // Set before the base call, so the housing is already in place while the base finishes
    // construction.
    SetMaxPeople();
    Building::OnConstructionFinished(isNewBuilding);
    StartResidentialBehavior();
}

void ResidentialBuilding::OnUpgradeCompleted(double completionTime, bool instant) {
    Building::OnUpgradeCompleted(completionTime, instant);
    // Comes after the base call so that housing is computed from the level as it stands once the
    // upgrade is handled. No residents are added here; the routine moves them in.
    SetMaxPeople();
}

// Only a standing building counts: one being demolished has handed its
// housing back, and regaining it now would outlive the building.
void ResidentialBuilding::OnBoostedPercentageChanged() {
    Building::OnBoostedPercentageChanged();
    if (State() == BuildingState::Normal) SetMaxPeople();
}

void ResidentialBuilding::OnDemolishStarted() {
    Building::OnDemolishStarted();
    // The routine stops first so it cannot refill the home. Residents then leave before the
    // housing goes, so the count never exceeds the housing: a home with 12 residents and room for
    // 20 hands back 12 and then 20.
    StopResidentialBehavior();
    SetPeople(0);
    SetMaxPeopleValue(0);
}

void ResidentialBuilding::OnDemolishCancelled() {
    // Housing returns at once for the current level and boost, but residents start again from the
    // 0 set by OnDemolishStarted and move in through the restarted routine.
    SetMaxPeople();
    Building::OnDemolishCancelled();
    StartResidentialBehavior();
}

StorageDictionary ResidentialBuilding::Serialize() const {
    StorageDictionary storage = Building::Serialize();
    Fields().Write(*this, storage, _storedFieldsMemo);
    return storage;
}

}  // namespace Korv
