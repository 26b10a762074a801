/*
 * Builds picture names from road kind, heading, frame or surface and looks them up in the art
 * library passed in. The name builders and the loaders share one naming scheme, so a renamed
 * picture must change in both the library and here. The class holds no state, and what a missing
 * picture does depends on the loader.
 */
#include "island/IslandArt.h"

#include <cstdio>

namespace Korv {

namespace {
const RoadType BuiltRoadTypes[] = {RoadType::Road,         RoadType::Path,          RoadType::River,
                                   RoadType::RoadOverPath, RoadType::RoadOverWater, RoadType::PathOverWater};
}

std::string IslandArt::RoadSpriteName(RoadType kind, int directions, bool foreground) {
    char index[8];
    // Only the low four bits count, printed with two digits: 5 gives "05", 17 gives "01".
    std::snprintf(index, sizeof index, "%02d", directions & 15);
    return "Roads/" + EnumNames<RoadType>::Name(kind) + "_" + index + (foreground ? "_Foreground" : "");
}

std::vector<std::optional<RoadSpritesContainer>> IslandArt::RoadSpriteEntries(const ArtLibrary& art) {
    std::vector<std::optional<RoadSpritesContainer>> list;
    for (RoadType kind : BuiltRoadTypes) {
        RoadSprites sprites;
        bool complete = true;
        for (int d = 0; d < RoadSprites::ShapeCount; ++d) {
            // One missing shape leaves the whole kind without an entry; a missing foreground does
            // not.
            sprites.Sprites[d] = art.Has(RoadSpriteName(kind, d)) ? art.Get(RoadSpriteName(kind, d)) : nullptr;
            complete = complete && sprites.Sprites[d];
            // Foregrounds exist only where something draws over the agents.
            std::string fg = RoadSpriteName(kind, d, true);
            if (art.Has(fg)) sprites.ForegroundSprites[d] = art.Get(fg);
        }
        // The empty entry keeps its place, so positions in the list still follow BuiltRoadTypes.
        list.push_back(complete ? std::optional<RoadSpritesContainer>(RoadSpritesContainer(kind, sprites)) : std::nullopt);
    }
    return list;
}

std::string IslandArt::WalkerSpriteName(const std::string& walkerKey, int heading, int frame) {
    return "Agents/" + walkerKey + "_H" + std::to_string(heading) + "_F" + std::to_string(frame);
}

DirectionalSprites IslandArt::WalkerSprites(const ArtLibrary& art, const std::string& walkerKey, int frames) {
    DirectionalSprites set;
    for (int h = 0; h < HeadingCount; ++h) {
        DirectionalSprite entry;
        for (int f = 0; f < frames; ++f)
            if (SpritePtr s = art.Get(WalkerSpriteName(walkerKey, h, f))) entry._sprites.push_back(s);
        // Missing frames are skipped, but the heading is still added, so the list position remains
        // the heading number.
        set._directionalSprites.push_back(std::move(entry));
    }
    return set;
}

std::vector<GroundSprites> IslandArt::GroundSpriteList(const ArtLibrary& art) {
    std::vector<GroundSprites> list;
    for (SurfaceType s : ArtLibrary::GroundSurfaceTypes()) {
        std::string base = "Surfaces/" + EnumNames<SurfaceType>::Name(s);
        list.emplace_back(s, art.Get(base + "Floor"), art.Get(base + "Hole"));
    }
    return list;
}

std::string IslandArt::FringeName(SurfaceType surface, const char* edgeOrCorner) {
    return "Surfaces/" + EnumNames<SurfaceType>::Name(surface) + edgeOrCorner;
}

SpritePtr IslandArt::GroundTile(const ArtLibrary& art, SurfaceType surface, int variant) {
    // The second modulo brings negative variants into range: -1 becomes 2, and 7 becomes 1.
    int v = ((variant % GroundTileVariants) + GroundTileVariants) % GroundTileVariants;
    return art.Get("Surfaces/" + EnumNames<SurfaceType>::Name(surface) + "Tile" + std::to_string(v));
}

}  // namespace Korv
