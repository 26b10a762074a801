/*
 * Gathers the construction yard's pictures by building each art key from a fixed prefix, a side or
 * position name and, for variants and stages, a number counted from 0.
 */
#include "buildings/BuildingArt.h"

#include <string>

namespace Korv {

FloorSprites BuildingArt::ConstructionFloor(const ArtLibrary& art) {
    FloorSprites f;
    f.NorthSprite = art.Get("Construction/FloorNorth");
    f.NorthEastSprite = art.Get("Construction/FloorNorthEast");
    f.EastSprite = art.Get("Construction/FloorEast");
    f.SouthEastSprite = art.Get("Construction/FloorSouthEast");
    f.SouthSprite = art.Get("Construction/FloorSouth");
    f.SouthWestSprite = art.Get("Construction/FloorSouthWest");
    f.WestSprite = art.Get("Construction/FloorWest");
    f.NorthWestSprite = art.Get("Construction/FloorNorthWest");
    // A missing variant is skipped, so the list may be shorter than CenterVariants: with only 0
    // and 2 found, 2 lands at index 1.
    for (int i = 0; i < CenterVariants; ++i)
        if (SpritePtr s = art.Get("Construction/FloorCenter" + std::to_string(i))) f.CenterSprites.push_back(s);
    return f;
}

ScaffoldingSprites BuildingArt::Scaffolding(const ArtLibrary& art) {
    ScaffoldingSprites s;
    // Appends one side's stages in ascending order; a null picture leaves no gap, so later stages
    // move down an index.
    auto frames = [&](const char* side, std::vector<SpritePtr>& out) {
        for (int k = 0; k < ScaffoldingStages; ++k)
            if (SpritePtr p = art.Get(std::string("Construction/Scaffolding") + side + std::to_string(k))) out.push_back(p);
    };
    frames("NorthEast", s.NorthEastSprites);
    frames("SouthEast", s.SouthEastSprites);
    frames("SouthWest", s.SouthWestSprites);
    frames("NorthWest", s.NorthWestSprites);
    return s;
}

}  // namespace Korv
