#pragma once
// The pictures of one road kind: a sprite and a foreground sprite for each of
// the 16 combinations of connected sides, indexed by the road's Directions
// value (NE 1, SE 2, SW 4, NW 8). A foreground entry may be empty.
#include <array>

#include "engine/render/Sprite.h"

namespace Korv {

struct RoadSprites {
    static constexpr int ShapeCount = 16;
    std::array<SpritePtr, ShapeCount> Sprites{};
    std::array<SpritePtr, ShapeCount> ForegroundSprites{};
};

}  // namespace Korv
