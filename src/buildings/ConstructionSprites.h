#pragma once
// The construction yard's pictures: the floor piece for each position of the
// footprint (its outer sides carry a plank edge) with several centre pieces,
// and the scaffolding frames per side, frame k being stage k.
#include <vector>

#include "engine/render/Sprite.h"

namespace Korv {

struct FloorSprites {
    SpritePtr NorthSprite, NorthEastSprite, EastSprite, SouthEastSprite, SouthSprite, SouthWestSprite, WestSprite,
        NorthWestSprite;
    std::vector<SpritePtr> CenterSprites;
};

struct ScaffoldingSprites {
    std::vector<SpritePtr> NorthEastSprites, SouthEastSprites, SouthWestSprites, NorthWestSprites;
};

}  // namespace Korv
