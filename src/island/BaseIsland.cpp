/*
 * Builds the grid and the managers of an island, answers lookups over its tiles and passes road
 * changes on. A road change goes first to the roads registered on the changed cell and its four
 * neighbours, then to the public event. The lists of buildings and roads are only read here, while
 * the listener map is filled and emptied by the roads themselves.
 */
#include "island/BaseIsland.h"

#include <algorithm>

#include "core/EnumExtensions.h"
#include "core/storage/KeptAside.h"
#include "island/BuildingProperties.h"
#include "island/RoadAgentManager.h"
#include "island/WalkerManager.h"
#include "island/WeatherManager.h"

namespace Korv {

BaseIsland::BaseIsland(StorageDictionary storage, IslandSetupPtr islandSetup, Timing* timing,
                       RoutineRunner* routineRunner, PerformanceListener* weatherPerformanceListener,
                       const std::vector<std::shared_ptr<const WalkerProperties>>& allWalkerProperties)
    : _storage(std::move(storage)),
      _islandSetup(std::move(islandSetup)),
      _isometricGrid(std::make_unique<Korv::IsometricGrid>(*_islandSetup)) {
    // The road agent manager takes the walker manager, so that one is made first. Both receive the
    // island while its derived part does not exist yet, so their constructors must not call
    // GetPreviewRoad, which is pure virtual here.
    _walkerManager = std::make_unique<Korv::WalkerManager>(*this, allWalkerProperties);
    _roadAgentManager = std::make_unique<Korv::RoadAgentManager>(timing, *_walkerManager, *this);
    _weatherManager = KeptAside::ReadOrKeepAside(_storage, WeatherManagerStorageKey, [&] {
        return std::make_unique<Korv::WeatherManager>(_storage.GetStorageDict(WeatherManagerStorageKey), timing,
                                                      routineRunner, weatherPerformanceListener);
    });
}

BaseIsland::~BaseIsland() {
    // Roads others still hold must not call back into a gone island.
    std::vector<Road*> listening;
    // Release ends a road's listening and so changes _roadListeners; the pointers are gathered
    // first to keep that out of the loop over the map.
    for (auto& [cell, roads] : _roadListeners) listening.insert(listening.end(), roads.begin(), roads.end());
    for (Road* road : listening) road->Release();
}

void BaseIsland::SetActive(bool active) {
    if (_isActive == active) return;
    _isActive = active;
    for (const auto& tile : _buildings) tile->SetActive(active);
}

GridTile* BaseIsland::GetBuilding(int index) const {
    if (index < 0 || index >= BuildingCount()) return nullptr;
    return _buildings[static_cast<std::size_t>(index)].get();
}

Road* BaseIsland::GetRoad(int index) const {
    if (index < 0 || index >= RoadCount()) return nullptr;
    return _roads[static_cast<std::size_t>(index)].get();
}

Road* BaseIsland::GetRoad(const GridIndex& index) const {
    IGridObject* object = _isometricGrid->FindGridObject(index);
    return object ? object->AsRoad() : nullptr;
}

// Compares keys, not objects, so one copy of the kind is enough.
bool BaseIsland::HasBuilding(const BuildingProperties& buildingProperties) const {
    return std::any_of(_buildings.begin(), _buildings.end(), [&](const GridTilePtr& tile) {
        return tile->AsBuilding() != nullptr && tile->BaseKey() == buildingProperties.BaseKey();
    });
}

GridTile* BaseIsland::TileOf(const Building* building) const {
    // AsBuilding gives null for tiles that are not buildings, so a null argument would match the
    // first of those.
    if (building == nullptr) return nullptr;
    for (const auto& tile : _buildings) {
        if (tile->AsBuilding() == building) return tile.get();
    }
    return nullptr;
}

// Gathers two things per side: the type of the placed road, and a direction bit if the road
// connects there. A preview replaces the placed road for the bit only: over an empty NE cell, a
// preview of a matching type sets the NE bit while tile.ne stays None.
RoadTile BaseIsland::CalculateRoadTile(const Road& road) const {
    static constexpr Direction Order[] = {Direction::NE, Direction::SE, Direction::SW, Direction::NW};
    RoadTile tile;
    std::int32_t directions = 0;
    for (Direction direction : Order) {
        const GridIndex neighbour = road.Area().Index.GetNeighbour(direction);
        const Road* placedRoad = GetRoad(neighbour);
        const RoadType placed = placedRoad ? placedRoad->RoadType() : RoadType::None;
        const Road* preview = GetPreviewRoad(neighbour);
        const RoadType shown = preview ? preview->RoadType() : placed;
        if (EnumExtensions::Contains(shown, road.InteractionMask())) directions |= static_cast<std::int32_t>(direction);
        switch (direction) {
            case Direction::NE: tile.ne = placed; break;
            case Direction::SE: tile.se = placed; break;
            case Direction::SW: tile.sw = placed; break;
            default: tile.nw = placed; break;
        }
    }
    tile.Directions = static_cast<Direction>(directions);
    return tile;
}

void BaseIsland::ListenToRoadEvents(Road& road) { _roadListeners[road.Area().Index].push_back(&road); }

// The cell is read again here, so a road must keep its area while it listens; otherwise its
// pointer would stay under the old cell.
void BaseIsland::StopListeningToRoadEvents(Road& road) {
    auto it = _roadListeners.find(road.Area().Index);
    if (it == _roadListeners.end()) return;
    std::erase(it->second, &road);
    if (it->second.empty()) _roadListeners.erase(it);
}

void BaseIsland::NotifyRoadListeners(Road* road, bool added) {
    if (road == nullptr) return;
    const GridIndex at = road->Area().Index;
    // The changed cell is included, so a road listening there hears of its own change too.
    const GridIndex cells[] = {at, at.GetNeighbour(Direction::NE), at.GetNeighbour(Direction::SE),
                               at.GetNeighbour(Direction::SW), at.GetNeighbour(Direction::NW)};
    for (const GridIndex& cell : cells) {
        // Looked up anew for each cell, because a handler may have erased entries from the map.
        auto it = _roadListeners.find(cell);
        if (it == _roadListeners.end()) continue;
        // A copy: a handler may stop listening while we walk.
        const std::vector<Road*> listeners = it->second;
        for (Road* listener : listeners) {
            if (added) {
                listener->OnRoadAdded(road);
            } else {
                listener->OnRoadRemoved(road);
            }
        }
    }
}

// A null road skips the neighbours but still reaches the event's subscribers.
void BaseIsland::FireRoadAddedEvent(Road* road) {
    NotifyRoadListeners(road, true);
    RoadAddedEvent.Fire(road, GetIslandId());
}

// Must run while the road still exists: its cell is read and the handlers receive the pointer.
void BaseIsland::FireRoadRemovedEvent(Road* road) {
    NotifyRoadListeners(road, false);
    RoadRemovedEvent.Fire(road, GetIslandId());
}

}  // namespace Korv
