#pragma once
// The agent paths of one base road kind through one road: 16 entry and exit
// pairs over NW, NE, SE and SW (U-turns included), each with the path that
// the current tile allows, or none. The 16 records are made once; updates
// only replace their paths.
#include <array>
#include <memory>
#include <vector>

#include "island/Direction.h"
#include "island/GridIndex.h"
#include "island/RoadAgentPath.h"
#include "island/RoadTile.h"
#include "island/types/RoadType.h"

namespace Korv {

class RoadGrid {
public:
    static constexpr std::array<Direction, 4> OrdinalDirections = {Direction::NW, Direction::NE, Direction::SE,
                                                                  Direction::SW};

    class Path {
    public:
        Path(Direction entry, Direction exit) : _entryDirection(entry), _exitDirection(exit) {}
        Direction EntryDirection() const { return _entryDirection; }
        Direction ExitDirection() const { return _exitDirection; }
        // The path valid for the current tile, or null.
        RoadAgentPathPtr CurrentPath;

    private:
        Direction _entryDirection;
        Direction _exitDirection;
    };

    explicit RoadGrid(Korv::RoadType roadType);

    Korv::RoadType RoadType() const { return _roadType; }
    const std::vector<Path>& Paths() const { return _paths; }

    // A path exists where the neighbours on both its sides contain this kind.
    void UpdatePaths(const RoadTile& tile, GridIndex index);
    // Appends every existing path, in path order; the list is not cleared.
    std::vector<RoadAgentPathPtr>& GetPathsNonAlloc(std::vector<RoadAgentPathPtr>& list) const;
    std::vector<RoadAgentPathPtr>& GetPathsFromDirectionNonAlloc(Direction entry,
                                                                 std::vector<RoadAgentPathPtr>& list) const;

private:
    RoadAgentPathPtr MakePath(Direction entry, Direction exit, GridIndex index) const;

    Korv::RoadType _roadType;
    std::vector<Path> _paths;
};

}  // namespace Korv
