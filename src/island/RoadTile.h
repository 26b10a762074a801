#pragma once
// What a road knows of its surroundings: the kind of placed road in each of
// its four neighbour cells, and the sides on which it connects. Its view
// picks its sprite from this.
#include "island/Direction.h"
#include "island/types/RoadType.h"

namespace Korv {

struct RoadTile {
    RoadType ne = RoadType::None;
    RoadType sw = RoadType::None;
    RoadType se = RoadType::None;
    RoadType nw = RoadType::None;
    Korv::Direction Directions = Direction::None;

    constexpr RoadTile() = default;
    constexpr RoadTile(RoadType ne_, RoadType sw_, RoadType se_, RoadType nw_, Korv::Direction directions)
        : ne(ne_), sw(sw_), se(se_), nw(nw_), Directions(directions) {}

    // The neighbour field of a single direction; anything else warns and gives None.
    RoadType GetNeighbour(Direction direction) const;
    // Some neighbour contains the kind.
    bool HasNeighbour(RoadType kind) const;
    bool Compare(const RoadTile& other) const {
        return ne == other.ne && sw == other.sw && se == other.se && nw == other.nw && Directions == other.Directions;
    }
};

}  // namespace Korv
