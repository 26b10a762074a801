/*
 * Keeps the set of visible islands as one sorted vector, which loading, showing and looking up all
 * share and whose order the binary searches depend on. Questions about trips are answered by
 * asking the airship whether it can leave and the connection graph for a path from its current
 * island. The airship's state changes arrive through a subscription and set or clear the newly
 * unlocked island. Saving writes the visible set and the airship under separate keys of one
 * dictionary.
 */
#include "worldmap/WorldMap.h"

#include <algorithm>
#include <utility>

#include "core/storage/StoredFields.h"
#include "island/types/IslandExtensions.h"
#include "island/IslandsManager.h"
#include "quests/TutorialIntermediary.h"
#include "worldmap/IslandConnectionGraphProperties.h"
#include "worldmap/IslandConnectionProperties.h"

namespace Korv {

const StoredFields<WorldMap>& WorldMap::Fields() {
    // Built once, on first use, and shared by reading and writing, so both use the same key for
    // the same member.
    static const StoredFields<WorldMap> fields{
        Stored(VisibleIslandsKey, &WorldMap::_visibleIslands),
    };
    return fields;
}

WorldMap::WorldMap(StorageDictionary storage, Timing& timing, RoutineRunner& routineRunner, Multipliers& multipliers,
                   GameState& gameState, IslandsManager& islandsManager,
                   IslandConnectionGraphProperties& islandConnectionGraphProperties,
                   TutorialIntermediary& tutorialIntermediary, GameEventSequenceManager& gameEventSequenceManager)
    : Givens(timing, routineRunner, multipliers, gameState, islandsManager, islandConnectionGraphProperties,
             tutorialIntermediary, gameEventSequenceManager),
      _storage(std::move(storage)),
      _islandsManager(islandsManager),
      _tutorialIntermediary(tutorialIntermediary),
      _islandConnectionGraph(islandConnectionGraphProperties.IslandConnectionsProperties()) {
    _airship = std::make_unique<AirshipState>(_storage.GetStorageDict(AirshipKey), timing, routineRunner, multipliers,
                                              gameState, islandsManager, gameEventSequenceManager,
                                              _islandConnectionGraph);
    FillVisibleIslands();
    _stateChanged = _airship->StateChangedEvent.Subscribe(
        [this](AirshipState::State previous, AirshipState::State now) { OnStateChanged(previous, now); });
    // The airship may already be in a restored state, for which no change event will reach the new
    // subscription, so its current state is applied by hand. One that is hovering sets the newly
    // unlocked island again.
    SetAirshipState(_airship->CurrentState());
    ToggleWorldMap(true);
}

// Members are destroyed in reverse order of declaration, so the subscription ends before the
// airship whose event it follows.
WorldMap::~WorldMap() = default;

void WorldMap::FillVisibleIslands() {
    Fields().Read(*this, _storage);
    // The searches need ascending order without repeats, whatever was stored: 7, 3, 7 becomes 3,
    // 7.
    std::sort(_visibleIslands.begin(), _visibleIslands.end());
    _visibleIslands.erase(std::unique(_visibleIslands.begin(), _visibleIslands.end()), _visibleIslands.end());
    // Unlocked islands are added even if the stored set lacks them. This must follow the sorting,
    // as IslandShown finds its place by binary search.
    for (IslandId id : IslandExtensions::AllIslandIds()) {
        if (_islandsManager.IsUnlocked(id)) IslandShown(id);
    }
}

bool WorldMap::AllowNewIslandsToBecomeVisible() const { return _tutorialIntermediary.InitialTutorialFinished(); }

void WorldMap::ToggleWorldMap(bool visible) {
    // Setting the same value again fires nothing, so listeners hear real changes only.
    if (visible == _isVisible) return;
    _isVisible = visible;
    FireVisibilityEvent(visible);
}

void WorldMap::IslandShown(IslandId islandId) {
    const auto value = static_cast<std::int32_t>(islandId);
    // Finds the first value not below the new one. With 3, 7 stored, 5 goes in before 7, while 7
    // is found in place and not added twice.
    auto at = std::lower_bound(_visibleIslands.begin(), _visibleIslands.end(), value);
    if (at == _visibleIslands.end() || *at != value) _visibleIslands.insert(at, value);
}

bool WorldMap::IsIslandVisible(IslandId islandId) const {
    return std::binary_search(_visibleIslands.begin(), _visibleIslands.end(), static_cast<std::int32_t>(islandId));
}

bool WorldMap::ShouldIslandBeRevealed(IslandId islandId) const {
    if (IsIslandVisible(islandId)) return false;
    // One connection whose From island is unlocked is enough; an island without connections is not
    // revealed. Whether the tutorial allows revealing at all is a separate question, asked through
    // AllowNewIslandsToBecomeVisible.
    for (const IslandConnectionPtr& connection : _islandConnectionGraph.GetConnections(islandId)) {
        if (_islandsManager.IsUnlocked(connection->From())) return true;
    }
    return false;
}

bool WorldMap::CanBeUnlocked(IslandId islandId) const {
    return !_islandsManager.IsUnlocked(islandId) && IsIslandVisible(islandId);
}

bool WorldMap::CanTravelToIsland(IslandId islandId) const {
    // The airship is asked first, so no route is searched while it cannot leave.
    return _airship->CanTravel() && _islandConnectionGraph.GetPath(_airship->CurrentIslandId(), islandId) != nullptr;
}

std::int32_t WorldMap::GetTravelDuration(IslandId islandId) const {
    if (!_airship->CanTravel()) return -1;
    WorldMapPathPtr path = _islandConnectionGraph.GetPath(_airship->CurrentIslandId(), islandId);
    // -1 stands for a missing path as well as for an airship that cannot leave, so callers cannot
    // tell the two apart.
    return path ? path->DurationSeconds : -1;
}

void WorldMap::Serialize() const {
    Fields().Write(*this, _storage);
    _storage.Set(AirshipKey, _airship->Serialize());
}

void WorldMap::Release() {
    if (_airship) _airship->Release();
}

void WorldMap::OnStateChanged(AirshipState::State, AirshipState::State newState) { SetAirshipState(newState); }

void WorldMap::SetAirshipState(AirshipState::State state) {
    switch (state) {
        case AirshipState::State::Hovering:
            _newlyUnlockedIslandId = _airship->CurrentIslandId();
            FireNewIslandUnlockedEvent(_newlyUnlockedIslandId);
            break;
        case AirshipState::State::Landed:
            // Without an island to clear, landing fires no event, as when the map starts with the
            // airship already landed.
            if (_newlyUnlockedIslandId == IslandId::None) return;
            _newlyUnlockedIslandId = IslandId::None;
            FireNewIslandUnlockedEvent(IslandId::None);
            break;
        // Leaves the newly unlocked island as it was; only landing clears it.
        case AirshipState::State::Travelling:
            break;
    }
}

}  // namespace Korv
