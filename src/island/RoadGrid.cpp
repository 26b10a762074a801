/*
 * Holds a fixed table of entry and exit pairs and fills in a path for each pair the surrounding
 * roads allow. UpdatePaths must run before the two getters can return anything, and again whenever
 * the tile changes. The getters hand out shared pointers, so a path already taken outlives its
 * replacement.
 */
#include "island/RoadGrid.h"

#include "core/EnumExtensions.h"
#include "core/EnumNames.h"
#include "core/Log.h"
#include "core/StringFormat.h"

namespace Korv {

RoadGrid::RoadGrid(Korv::RoadType roadType) : _roadType(roadType) {
    // 4 entries times 4 exits gives 16 records, grouped by entry: NW to NW, NW to NE, NW to SE, NW
    // to SW, then those of NE.
    _paths.reserve(OrdinalDirections.size() * OrdinalDirections.size());
    for (Direction entry : OrdinalDirections) {
        for (Direction exit : OrdinalDirections) _paths.emplace_back(entry, exit);
    }
}

RoadAgentPathPtr RoadGrid::MakePath(Direction entry, Direction exit, GridIndex index) const {
    switch (_roadType) {
        case Korv::RoadType::River: return std::make_shared<BoatPath>(entry, exit, index);
        case Korv::RoadType::Path: return std::make_shared<PedestrianPath>(entry, exit, index);
        case Korv::RoadType::Road: return std::make_shared<CarPath>(entry, exit, index);
        // A combined kind has no path class of its own and ends here.
        default:
            Log::Error(Fmt("Missing {0} for {1} '{2}'. Fallback to {3}", "RoadAgentPath", "RoadType",
                           EnumNames<Korv::RoadType>::Name(_roadType), "Road"));
            return std::make_shared<CarPath>(entry, exit, index);
    }
}

void RoadGrid::UpdatePaths(const RoadTile& tile, GridIndex index) {
    // Only placed roads count, never the interaction mask: agents must not run onto previews.
    for (Path& path : _paths) {
        // With this kind only to the NE and SW, four pairs open: NE to SW, SW to NE and the two
        // U-turns; the other 12 become null. A single neighbour leaves just its U-turn.
        const bool open = EnumExtensions::Contains(tile.GetNeighbour(path.EntryDirection()), _roadType) &&
                          EnumExtensions::Contains(tile.GetNeighbour(path.ExitDirection()), _roadType);
        // Always a new path: agents keep walking the ones they hold.
        path.CurrentPath = open ? MakePath(path.EntryDirection(), path.ExitDirection(), index) : nullptr;
    }
}

std::vector<RoadAgentPathPtr>& RoadGrid::GetPathsNonAlloc(std::vector<RoadAgentPathPtr>& list) const {
    for (const Path& path : _paths) {
        if (path.CurrentPath) list.push_back(path.CurrentPath);
    }
    return list;
}

std::vector<RoadAgentPathPtr>& RoadGrid::GetPathsFromDirectionNonAlloc(Direction entry,
                                                                      std::vector<RoadAgentPathPtr>& list) const {
    for (const Path& path : _paths) {
        if (path.CurrentPath && path.EntryDirection() == entry) list.push_back(path.CurrentPath);
    }
    return list;
}

}  // namespace Korv
