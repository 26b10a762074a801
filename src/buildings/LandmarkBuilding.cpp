#include "buildings/LandmarkBuilding.h"

#include <algorithm>
#include <utility>

#include "buildings/BuildingLevelLists.h"
#include "core/storage/StoredFields.h"
#include "island/IsometricGrid.h"

namespace Korv {

const StoredFields<LandmarkBuilding>& LandmarkBuilding::Fields() {
    // Percentage and reach default to the stored level's values, which a
    // row cannot see: the constructor reads them by hand.
    static const StoredFields<LandmarkBuilding> fields{
        Stored(BoostedBuildingsIDsKey, &LandmarkBuilding::_boostedBuildingsIDs),
    };
    return fields;
}

LandmarkBuilding::LandmarkBuilding(
    StorageDictionary storage, std::shared_ptr<const LandmarkBuildingProperties> properties, IsometricGrid& isometricGrid,
    GridIndex index, RoutineRunner* routineRunner, Timing* timing, Multipliers* multipliers, GameState* gameState,
    GameStats* gameStats, PopupManager* popupManager, CraneManager* craneManager, IslandsManager* islandsManager,
    GameEventSequenceManager* gameEventSequenceManager, LiveOpsEventQueryManager* liveOpsEventQueryManager,
    IslandId islandId, std::optional<bool> wasBuiltWithCash)
    : Building(storage, properties, isometricGrid, index, routineRunner, timing, multipliers, gameState, gameStats,
               popupManager, craneManager, islandsManager, gameEventSequenceManager, liveOpsEventQueryManager,
               islandId, wasBuiltWithCash),
      _landmarkProperties(std::move(properties)) {
    _boostPercentage = storage.Get<int>(CurrentBoostPercentageKey, GetBoostPercentageForLevel(CurrentLevel()));
    _boostTiles = storage.Get<int>(CurrentBoostTilesKey, GetBoostTilesForLevel(CurrentLevel()));
    Fields().Read(*this, storage);
    IsometricGrid& grid = Grid();
    _addedSubscription = grid.GridObjectAddedEvent.Subscribe([this](IGridObject* o) { OnGridObjectAdded(o); });
    _removedSubscription = grid.GridObjectRemovedEvent.Subscribe([this](IGridObject* o) { OnGridObjectRemoved(o); });
    _movedSubscription = grid.GridObjectMovedEvent.Subscribe([this](IGridObject* o) { OnGridObjectMoved(o); });
}

int LandmarkBuilding::GetBoostPercentageForLevel(int level) const {
    return BuildingLevelLists::AtClampedLevel(_landmarkProperties->BoostPercentagePerLevel(), level);
}

int LandmarkBuilding::GetBoostTilesForLevel(int level) const {
    return BuildingLevelLists::AtClampedLevel(_landmarkProperties->BoostTilesPerLevel(), level);
}

int LandmarkBuilding::ExtraBoostPercentageNextLevel() const {
    return GetBoostPercentageForLevel(CurrentLevel() + 1) - GetBoostPercentageForLevel(CurrentLevel());
}

int LandmarkBuilding::ExtraBoostTilesNextLevel() const {
    return GetBoostTilesForLevel(CurrentLevel() + 1) - GetBoostTilesForLevel(CurrentLevel());
}

GridArea LandmarkBuilding::GetBoostArea(const GridArea& area, int boostTiles) {
    return GridArea(area.Index.u + boostTiles, area.Index.v + boostTiles, area.Size.u + 2 * boostTiles,
                    area.Size.v + 2 * boostTiles);
}

bool LandmarkBuilding::IsInBoostArea(const GridArea& area) const {
    return GetBoostArea(Area(), _boostTiles).IsOverlapping(area);
}

bool LandmarkBuilding::IsBoosting(const std::string& uniqueIdentifier) const {
    return std::find(_boostedBuildingsIDs.begin(), _boostedBuildingsIDs.end(), uniqueIdentifier) !=
           _boostedBuildingsIDs.end();
}

Building* LandmarkBuilding::FindBuilding(const std::string& uniqueIdentifier) const {
    return dynamic_cast<Building*>(Grid().FindGridObject(std::string_view(uniqueIdentifier)));
}

void LandmarkBuilding::SetBuildingBoosted(Building* building) {
    if (building == nullptr || building == this || dynamic_cast<LandmarkBuilding*>(building) != nullptr) return;
    if (!HasRoad() || State() != BuildingState::Normal) return;
    if (IsBoosting(building->UniqueIdentifier())) return;
    _boostedBuildingsIDs.push_back(building->UniqueIdentifier());
    building->AddBoostPercentage(_boostPercentage);
}

void LandmarkBuilding::SetBuildingUnboosted(Building* building) {
    if (building == nullptr || building == this) return;
    auto it = std::find(_boostedBuildingsIDs.begin(), _boostedBuildingsIDs.end(), building->UniqueIdentifier());
    if (it == _boostedBuildingsIDs.end()) return;
    _boostedBuildingsIDs.erase(it);
    building->AddBoostPercentage(-_boostPercentage);
}

void LandmarkBuilding::SetBuildingsBoosted() {
    const std::vector<IGridObject*> inArea = Grid().GetInArea(GetBoostArea(Area(), _boostTiles));
    const std::vector<std::string> boosted = _boostedBuildingsIDs;
    for (const std::string& id : boosted) {
        const bool stillInArea = std::any_of(inArea.begin(), inArea.end(),
                                             [&](IGridObject* object) { return object->UniqueIdentifier() == id; });
        // An identifier whose building is not on the grid stays in the set.
        if (!stillInArea) SetBuildingUnboosted(FindBuilding(id));
    }
    for (IGridObject* object : inArea) SetBuildingBoosted(dynamic_cast<Building*>(object));
}

void LandmarkBuilding::SetBuildingsUnboosted() {
    const std::vector<std::string> boosted = _boostedBuildingsIDs;
    for (const std::string& id : boosted) SetBuildingUnboosted(FindBuilding(id));
    _boostedBuildingsIDs.clear();
}

// Every landmark hears every object its grid gains, loses or moves, so each
// handler makes its cheap tests (state, area, the set) before the type test:
// with hundreds of landmarks on an island, loading spent most of its time in
// those casts. The tests are the ones the boosting steps make anyway.
void LandmarkBuilding::OnGridObjectAdded(IGridObject* gridObject) {
    if (!HasRoad() || State() != BuildingState::Normal || !IsInBoostArea(gridObject->Area())) return;
    SetBuildingBoosted(dynamic_cast<Building*>(gridObject));
}

void LandmarkBuilding::OnGridObjectRemoved(IGridObject* gridObject) {
    if (gridObject == this) {
        SetBuildingsUnboosted();
        _addedSubscription.Reset();
        _removedSubscription.Reset();
        _movedSubscription.Reset();
        return;
    }
    if (!IsBoosting(gridObject->UniqueIdentifier())) return;
    SetBuildingUnboosted(dynamic_cast<Building*>(gridObject));
}

void LandmarkBuilding::OnGridObjectMoved(IGridObject* gridObject) {
    const bool in = IsInBoostArea(gridObject->Area());
    const bool had = IsBoosting(gridObject->UniqueIdentifier());
    if (!in && !had) return;
    auto* building = dynamic_cast<Building*>(gridObject);
    if (building == nullptr) return;
    if (had && !in) SetBuildingUnboosted(building);
    if (in && !had) SetBuildingBoosted(building);
}

void LandmarkBuilding::UpdateWithNeighbours() {
    Building::UpdateWithNeighbours();
    if (State() == BuildingState::Normal && HasRoad()) {
        SetBuildingsBoosted();
    } else {
        SetBuildingsUnboosted();
    }
}

void LandmarkBuilding::OnConstructionFinished(bool isNewBuilding) {
    _boostPercentage = GetBoostPercentageForLevel(CurrentLevel());
    _boostTiles = GetBoostTilesForLevel(CurrentLevel());
    if (HasRoad()) SetBuildingsBoosted();
    Building::OnConstructionFinished(isNewBuilding);
}

void LandmarkBuilding::OnUpgradeCompleted(double completionTime, bool instant) {
    Building::OnUpgradeCompleted(completionTime, instant);
    const int level = CurrentLevel();
    if (level < 0) return;
    if (level < static_cast<int>(_landmarkProperties->BoostTilesPerLevel().size())) {
        // Newly reached buildings get the old percentage; the step below
        // moves every boosted building to the new one.
        _boostTiles = _landmarkProperties->BoostTilesPerLevel()[static_cast<std::size_t>(level)];
        SetBuildingsBoosted();
    }
    if (level < static_cast<int>(_landmarkProperties->BoostPercentagePerLevel().size())) {
        const int percentage = _landmarkProperties->BoostPercentagePerLevel()[static_cast<std::size_t>(level)];
        const int difference = percentage - _boostPercentage;
        for (const std::string& id : std::vector<std::string>(_boostedBuildingsIDs)) {
            if (Building* building = FindBuilding(id)) building->AddBoostPercentage(difference);
        }
        _boostPercentage = percentage;
    }
}

void LandmarkBuilding::OnDemolishStarted() {
    Building::OnDemolishStarted();
    SetBuildingsUnboosted();
}

void LandmarkBuilding::OnDemolishCancelled() {
    Building::OnDemolishCancelled();
    if (HasRoad()) SetBuildingsBoosted();
}

StorageDictionary LandmarkBuilding::Serialize() const {
    StorageDictionary storage = Building::Serialize();
    storage.Set(CurrentBoostPercentageKey, _boostPercentage);
    storage.Set(CurrentBoostTilesKey, _boostTiles);
    Fields().Write(*this, storage);
    return storage;
}

}  // namespace Korv
