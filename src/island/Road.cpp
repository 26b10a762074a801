/*
 * Keeps a road's tile and agent paths in step with its neighbours. The add and remove handlers
 * recompute the tile when the other road is a direct neighbour, and only a tile that differs
 * rebuilds the paths and fires the change event. The constructor registers with the island but
 * calculates no tile; the first one comes with a later update.
 */
#include "island/Road.h"

#include "core/EnumExtensions.h"
#include "island/BaseIsland.h"

namespace Korv {

Road::Road(StorageDictionary storage, std::shared_ptr<const Korv::RoadProperties> properties,
           IsometricGrid& isometricGrid, GridIndex index, BaseIsland& island)
    : GridTile(std::move(storage), properties, isometricGrid, index),
      _island(&island),
      _roadProperties(std::move(properties)) {
    // Reads the member because the parameter has been moved from by now; the base class,
    // initialised first, took its copy before that. A type containing two base kinds gets two
    // grids.
    for (Korv::RoadType kind : BaseRoadTypes) {
        if (EnumExtensions::Contains(_roadProperties->RoadType(), kind)) _roadGrids.emplace_back(kind);
    }
    _island->ListenToRoadEvents(*this);
    _listening = true;
}

Road::~Road() { Release(); }

bool Road::IsNormalRoad() const {
    const Korv::RoadType kind = RoadType();
    // Tests equality, not containment, so a type that combines two kinds matches none of the
    // three.
    return kind == Korv::RoadType::Road || kind == Korv::RoadType::Path || kind == Korv::RoadType::River;
}

void Road::UpdateRoadAgentPaths() {
    for (RoadGrid& grid : _roadGrids) grid.UpdatePaths(_tile, Area().Index);
}

std::vector<RoadAgentPathPtr>& Road::GetPathsNonAlloc(Korv::RoadType roadType,
                                                      std::vector<RoadAgentPathPtr>& list) const {
    for (const RoadGrid& grid : _roadGrids) {
        if (grid.RoadType() == roadType) return grid.GetPathsNonAlloc(list);
    }
    // Without a grid of that kind the list comes back as it was given.
    return list;
}

std::vector<RoadAgentPathPtr>& Road::GetPathsFromDirectionNonAlloc(Korv::RoadType roadType, Direction entry,
                                                                   std::vector<RoadAgentPathPtr>& list) const {
    for (const RoadGrid& grid : _roadGrids) {
        if (grid.RoadType() == roadType) return grid.GetPathsFromDirectionNonAlloc(entry, list);
    }
    return list;
}

void Road::Release() {
    if (!_listening) return;
    // Cleared before the call so that a second release, such as the destructor's after
    // OnRoadRemoved, does nothing.
    _listening = false;
    _island->StopListeningToRoadEvents(*this);
}

void Road::UpdateTile() {
    const RoadTile old = _tile;
    _tile = _island->CalculateRoadTile(*this);
    if (_tile.Compare(old)) return;
    UpdateRoadAgentPaths();
    DirectionsChanged.Fire();
}

bool Road::IsDirectNeighbour(const Road* road) const {
    return road != nullptr && Area().Index.IsNeighbour(road->Area().Index);
}

void Road::OnRoadAdded(Road* road) {
    // The road's own arrival is passed over here; UpdateWithNeighbours is the way to compute its
    // tile then.
    if (road != this && IsDirectNeighbour(road)) UpdateTile();
}

void Road::OnRoadRemoved(Road* road) {
    if (road == this) {
        Release();
    } else if (IsDirectNeighbour(road)) {
        UpdateTile();
    }
}

}  // namespace Korv
