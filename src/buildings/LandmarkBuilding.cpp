#include "buildings/LandmarkBuilding.h"

#include <algorithm>
#include <cstdint>
#include <unordered_map>
#include <utility>
#include <vector>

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
// beside each one) it touches. Those are found through a coarse index of
// the grid: each square of cells lists the landmarks whose boost area
// reaches into it, so loading an island with hundreds of landmarks and
// thousands of buildings tests a handful of areas per building, not all.
// Main thread only, like the grid.
class LandmarkBuilding::GridListeners : public std::enable_shared_from_this<GridListeners> {
public:
    explicit GridListeners(IsometricGrid& grid) : _grid(&grid), _size(grid.Size()) {
        _squaresU = SquareOf(_size.u) + 1;
        _squaresV = SquareOf(_size.v) + 1;
        _squares.resize(static_cast<std::size_t>(_squaresU) * static_cast<std::size_t>(_squaresV));
        _added = grid.GridObjectAddedEvent.Subscribe([this](IGridObject* object) { DispatchAdded(object); });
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

    void Join(LandmarkBuilding* landmark) {
        _members.push_back({landmark, landmark->BoostArea(), _nextTurn++});
        Index(_members.back(), true);
    }
    // A landmark that leaves while an event is handed out is skipped from
    // then on; the list closes up once the event is done.
    void Leave(LandmarkBuilding* landmark) {
        Member* member = Find(landmark);
        if (member == nullptr) return;
        Index(*member, false);
        if (_dispatching > 0) {
            member->landmark = nullptr;
            _left = true;
        } else {
            _members.erase(_members.begin() + (member - _members.data()));
        }
    }
    // After the landmark's area or reach changed.
    void BoostAreaChanged(LandmarkBuilding* landmark) {
        if (Member* member = Find(landmark)) {
            Index(*member, false);
            member->boostArea = landmark->BoostArea();
            Index(*member, true);
        }
    }

private:
    struct Member {
        LandmarkBuilding* landmark;
        GridArea boostArea;
        // Joining order: members stay sorted by it.
        std::uint64_t turn;
    };
    static constexpr int SquareCells = 4;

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
    Member* FindTurn(std::uint64_t turn) {
        auto it = std::lower_bound(_members.begin(), _members.end(), turn,
                                   [](const Member& member, std::uint64_t t) { return member.turn < t; });
        return it != _members.end() && it->turn == turn ? &*it : nullptr;
    }

    // Two areas overlap (GridArea::IsOverlapping) only when, on each axis,
    // the spans [Index - Size, Index) -- taken as one point when empty --
    // share a point; the squares are laid over those points from -1 to the
    // grid's size, which hold every placed building's spans.
    struct Span {
        int first, last;
    };
    static Span SpanOf(std::int32_t index, std::int32_t size) {
        const int first = index - size;
        return {first, std::max(index, first + 1) - 1};
    }
    static int SquareOf(int point) { return (point + 1) / SquareCells; }
    // The squares the span covers, clamped to the index; false when it lies
    // wholly outside.
    bool Squares(Span span, int size, int& first, int& last) const {
        const int lo = std::max(span.first, -1), hi = std::min(span.last, size);
        if (lo > hi) return false;
        first = SquareOf(lo);
        last = SquareOf(hi);
        return true;
    }
    // The span lies inside the index, so the squares list every landmark it may touch.
    static bool Inside(Span span, int size) { return span.first >= -1 && span.last <= size; }

    void Index(const Member& member, bool add) {
        const GridArea& area = member.boostArea;
        int u0 = 0, u1 = 0, v0 = 0, v1 = 0;
        if (!Squares(SpanOf(area.Index.u, area.Size.u), _size.u, u0, u1)) return;
        if (!Squares(SpanOf(area.Index.v, area.Size.v), _size.v, v0, v1)) return;
        for (int u = u0; u <= u1; ++u) {
            for (int v = v0; v <= v1; ++v) {
                std::vector<std::uint64_t>& square = _squares[static_cast<std::size_t>(u * _squaresV + v)];
                // Each square keeps its turns sorted, so a building within
                // one square meets its landmarks in joining order as listed.
                auto at = std::lower_bound(square.begin(), square.end(), member.turn);
                if (add) {
                    square.insert(at, member.turn);
                } else if (at != square.end() && *at == member.turn) {
                    square.erase(at);
                }
            }
        }
    }

    void DispatchAdded(IGridObject* object) {
        auto* building = dynamic_cast<Building*>(object);
        if (building == nullptr || _members.empty()) return;
        const GridArea area = building->Area();
        const Span su = SpanOf(area.Index.u, area.Size.u), sv = SpanOf(area.Index.v, area.Size.v);
        const auto handle = [](Member& member, Building& added) {
            if (member.boostArea.IsOverlapping(added.Area())) member.landmark->OnGridObjectAdded(added);
        };
        if (!Inside(su, _size.u) || !Inside(sv, _size.v)) {
            Dispatch(object, handle);
            return;
        }
        // The landmarks listed in the squares the building covers, in joining
        // order (a copy: handlers may move landmarks meanwhile).
        const int u0 = SquareOf(su.first), u1 = SquareOf(su.last), v0 = SquareOf(sv.first), v1 = SquareOf(sv.last);
        std::vector<std::uint64_t> turns;
        for (int u = u0; u <= u1; ++u) {
            for (int v = v0; v <= v1; ++v) {
                const auto& square = _squares[static_cast<std::size_t>(u * _squaresV + v)];
                turns.insert(turns.end(), square.begin(), square.end());
            }
        }
        if (turns.empty()) return;
        if (u0 != u1 || v0 != v1) {
            std::sort(turns.begin(), turns.end());
            turns.erase(std::unique(turns.begin(), turns.end()), turns.end());
        }
        const std::shared_ptr<GridListeners> keep = shared_from_this();
        ++_dispatching;
        for (std::uint64_t turn : turns) {
            Member* member = FindTurn(turn);
            if (member != nullptr && member->landmark != nullptr) handle(*member, *building);
        }
        Settle();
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
        Settle();
    }

    void Settle() {
        if (--_dispatching == 0 && _left) {
            std::erase_if(_members, [](const Member& member) { return member.landmark == nullptr; });
            _left = false;
        }
    }

    const IsometricGrid* _grid;
    GridSize _size;
    std::vector<Member> _members;
    std::uint64_t _nextTurn = 0;
    int _squaresU = 0, _squaresV = 0;
    // Square (u, v) at u * _squaresV + v: the turns of the members reaching into it.
    std::vector<std::vector<std::uint64_t>> _squares;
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
