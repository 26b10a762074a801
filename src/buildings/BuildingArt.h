#pragma once
// The buildings' pictures from the art library: the yard's floor and
// scaffolding ("Construction/Floor<Position>", "FloorCenter<n>",
// "Scaffolding<Side><stage>"); building pictures by base key and level are
// ArtLibrary::BuildingSprite.
#include "buildings/ConstructionSprites.h"
#include "content/assets/ArtLibrary.h"

namespace Korv {

class BuildingArt {
public:
    static constexpr int CenterVariants = 3;
    static constexpr int ScaffoldingStages = 3;

    static FloorSprites ConstructionFloor(const ArtLibrary& art);
    static ScaffoldingSprites Scaffolding(const ArtLibrary& art);
};

}  // namespace Korv
