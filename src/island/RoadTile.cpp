/*
 * Answers questions about the four neighbour kinds, either for one side or for all sides together.
 */
#include "island/RoadTile.h"

#include "core/EnumExtensions.h"
#include "core/EnumNames.h"
#include "core/Log.h"
#include "core/StringFormat.h"

namespace Korv {

RoadType RoadTile::GetNeighbour(Direction direction) const {
    switch (direction) {
        case Direction::NE: return ne;
        case Direction::SE: return se;
        case Direction::SW: return sw;
        case Direction::NW: return nw;
        // None and combined directions, such as NE with SE (1 + 2 = 3), match no case and end
        // here.
        default:
            Log::Warning(Fmt("Cannot determine neighbour in {0} '{1}'", "Direction", EnumNames<Direction>::Name(direction)));
            return RoadType::None;
    }
}

// Tests containment, not equality, so a neighbour that combines kinds can match by one.
bool RoadTile::HasNeighbour(RoadType kind) const {
    return EnumExtensions::Contains(ne, kind) || EnumExtensions::Contains(nw, kind) ||
           EnumExtensions::Contains(se, kind) || EnumExtensions::Contains(sw, kind);
}

}  // namespace Korv
