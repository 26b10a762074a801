#include "buildings/LandmarkBuilding.h"

#include <algorithm>
#include <unordered_map>
#include <utility>

#include "buildings/BuildingLevelLists.h"
#include "core/Event.h"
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

// The landmarks of one grid hear its added, removed and moved events through
// one subscription to each, made when the first of them subscribes. Each
// event reaches them in the order they subscribed, as separate subscriptions
// would; but as a landmark acts only on buildings, any other object (a road,
// scenery) costs one type test instead of a call to every landmark, and an
// added building goes only to the landmarks whose boost area (kept here
// beside each one) it touches. Loading an island with hundreds of
// landmarks spent most of its time calling each of them for every tile.
// Main thread only, like the grid.
class LandmarkBuilding::GridListeners : public std::enable_shared_from_this<GridListeners> {
public:
    explicit GridListeners(IsometricGrid& grid) : _grid(&grid) {
        _added = grid.GridObjectAddedEvent.Subscribe([this](IGridObject* object) {
            Dispatch(object, [](Member& member, Building& building) {
                if (member.boostArea.IsOverlapping(building.Area())) member.landmark->OnGridObjectAdded(building);
            });
        });
        _removed = grid.GridObjectRemovedEvent.Subscribe([this](IGridObject* object) {
            Dispatch(object, [](Member& member, Building& building) { member.landmark->OnGridObjectRemoved(building); });
        });
        _moved = grid.GridObjectMovedEvent.Subscribe([this](IGridObject* object) {
            // A landmark that moved takes its boost area along first.
            if (auto* landmark = dynamic_cast<LandmarkBuilding*>(object)) BoostAreaChanged(landmark);
            Dispatch(object, [](Member& member, Building& building) { member.landmark->OnGridObjectMoved(building); });
        });
    }
    GridListeners(const GridListeners&) = delete;
    GridListeners& operator=(const GridListeners&) = delete;
    ~GridListeners() {
        auto& all = All();
        auto it = all.find(_grid);
        if (it != all.end() && it->second.expired()) all.erase(it);
    }

    // The listeners of the grid, made when none are alive for it.
    static std::shared_ptr<GridListeners> Of(IsometricGrid& grid) {
        std::weak_ptr<GridListeners>& slot = All()[&grid];
        std::shared_ptr<GridListeners> listeners = slot.lock();
        // Listeners whose events are gone belong to a destroyed grid that
        // had the same address.
        if (!listeners || !listeners->_added.Active()) {
            listeners = std::make_shared<GridListeners>(grid);
            slot = listeners;
        }
        return listeners;
    }

    void Join(LandmarkBuilding* landmark) { _members.push_back({landmark, landmark->BoostArea()}); }
    // A landmark that leaves while an event is handed out is skipped from
    // then on; the list closes up once the event is done.
    void Leave(LandmarkBuilding* landmark) {
        Member* member = Find(landmark);
        if (member == nullptr) return;
        if (_dispatching > 0) {
            member->landmark = nullptr;
            _left = true;
        } else {
            _members.erase(_members.begin() + (member - _members.data()));
        }
    }
    // After the landmark's area or reach changed.
    void BoostAreaChanged(LandmarkBuilding* landmark) {
        if (Member* member = Find(landmark)) member->boostArea = landmark->BoostArea();
    }

private:
    struct Member {
        LandmarkBuilding* landmark;
        GridArea boostArea;
    };

    // Leaked on purpose: landmarks held by static objects may go after it.
    static std::unordered_map<const IsometricGrid*, std::weak_ptr<GridListeners>>& All() {
        static auto* all = new std::unordered_map<const IsometricGrid*, std::weak_ptr<GridListeners>>();
        return *all;
    }

    Member* Find(const LandmarkBuilding* landmark) {
        for (Member& member : _members)
            if (member.landmark == landmark) return &member;
        return nullptr;
    }

    template <typename F>
    void Dispatch(IGridObject* object, F&& handle) {
        auto* building = dynamic_cast<Building*>(object);
        if (building == nullptr) return;
        // The last landmark may leave (and let these listeners go) meanwhile.
        const std::shared_ptr<GridListeners> keep = shared_from_this();
        ++_dispatching;
        // Landmarks joining meanwhile hear the next event, not this one; the
        // list may grow, so members are reached by position.
        const std::size_t count = _members.size();
        for (std::size_t i = 0; i < count; ++i) {
            if (_members[i].landmark != nullptr) handle(_members[i], *building);
        }
        if (--_dispatching == 0 && _left) {
            std::erase_if(_members, [](const Member& member) { return member.landmark == nullptr; });
            _left = false;
        }
    }

    const IsometricGrid* _grid;
    std::vector<Member> _members;
    int _dispatching = 0;
    bool _left = false;
    Subscription _added;
    Subscription _removed;
    Subscription _moved;
};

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
    _gridListeners = GridListeners::Of(Grid());
    _gridListeners->Join(this);
}

LandmarkBuilding::~LandmarkBuilding() { LeaveGridEvents(); }

void LandmarkBuilding::LeaveGridEvents() {
    if (_gridListeners) _gridListeners->Leave(this);
    _gridListeners.reset();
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

// The cheap tests (area, state, the set) come before the boosting steps,
// which make them again: a landmark hears every building its grid gains,
// loses or moves.
void LandmarkBuilding::OnGridObjectAdded(Building& building) {
    if (!HasRoad() || State() != BuildingState::Normal || !IsInBoostArea(building.Area())) return;
    SetBuildingBoosted(&building);
}

void LandmarkBuilding::OnGridObjectRemoved(Building& building) {
    if (&building == this) {
        SetBuildingsUnboosted();
        LeaveGridEvents();
        return;
    }
    if (!IsBoosting(building.UniqueIdentifier())) return;
    SetBuildingUnboosted(&building);
}

void LandmarkBuilding::OnGridObjectMoved(Building& building) {
    const bool in = IsInBoostArea(building.Area());
    const bool had = IsBoosting(building.UniqueIdentifier());
    if (had && !in) SetBuildingUnboosted(&building);
    if (in && !had) SetBuildingBoosted(&building);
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
    if (_gridListeners) _gridListeners->BoostAreaChanged(this);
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
        if (_gridListeners) _gridListeners->BoostAreaChanged(this);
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
    Fields().Write(*this, storage, _storedFieldsMemo);
    return storage;
}

}  // namespace Korv
