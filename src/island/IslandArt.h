#pragma once
// The island's pictures from the art library: road pictures per road kind,
// the heading sets of walkers and the trader's boat, ground pictures per
// surface, scenery. Names: "Roads/<kind>_<NN>" (+ "_Foreground"),
// "Agents/<walker>_H<heading>_F<frame>", "Surfaces/<surface>Tile<n>",
// "Surfaces/<surface>Floor" and "Hole", "Scenery/<baseKey>".
#include <optional>
#include <string>
#include <vector>

#include "content/assets/ArtLibrary.h"
#include "island/DirectionalSprites.h"
#include "island/GroundSprites.h"
#include "island/RoadSpritesAssetCollection.h"

namespace Korv {

class IslandArt {
public:
    static constexpr int HeadingCount = 8;
    static constexpr int GroundTileVariants = 3;

    // The authored list of the road sprite collection: one entry per road
    // kind that is built (Road, Path, River and the three crossings).
    static std::vector<std::optional<RoadSpritesContainer>> RoadSpriteEntries(const ArtLibrary& art);
    static std::string RoadSpriteName(RoadType kind, int directions, bool foreground = false);
    // The heading set of a walker base key ("TraderBoat" for the trader's
    // boat); frames is how many walking frames each heading has.
    static DirectionalSprites WalkerSprites(const ArtLibrary& art, const std::string& walkerKey, int frames);
    static std::string WalkerSpriteName(const std::string& walkerKey, int heading, int frame);
    // Floor and hole pictures per ground kind, for the placement previews.
    static std::vector<GroundSprites> GroundSpriteList(const ArtLibrary& art);
    // A ground tile of a surface; variant picks one of its looks.
    static SpritePtr GroundTile(const ArtLibrary& art, SurfaceType surface, int variant);
    // Where two surfaces meet, the one of higher rank (ArtLibrary::FringeRank)
    // spills a soft fringe into the other: "Surfaces/<surface>Edge<side>" over
    // a cell whose neighbour on that side (NE, SE, SW, NW) it is,
    // "Surfaces/<surface>Corner<N|E|S|W>" where it touches only a corner.
    static std::string FringeName(SurfaceType surface, const char* edgeOrCorner);
};

}  // namespace Korv
