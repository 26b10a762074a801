#pragma once
// The view templates of the player's island, made from the art library: one
// tile view builder per tile kind (buildings at their first painted level,
// scenery, the expansion sign and chest, the airship platform, the trader's
// dock) and the road view template. Kinds whose own view classes come later
// get a plain tile view with their picture; a kind without a picture gets a
// flat diamond over its footprint.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "content/assets/ArtLibrary.h"
#include "content/assets/BuildingsAssetCollection.h"
#include "island/GridSize.h"
#include "island/IsometricGridView.h"

namespace Korv {

class Properties;

class IslandViewTemplates {
public:
    // Sorting layers the island draws on, back to front.
    static constexpr const char* GroundLayer = "Ground";
    static constexpr const char* RoadLayer = "Roads";
    static constexpr const char* ObjectLayer = "Default";

    // The art must be loaded at one pixel per unit: a cell is 100 x 50 units.
    static std::vector<std::optional<GridTileViewTemplate>> TileViewTemplates(Properties& properties,
                                                                              const ArtLibrary& art);
    static GridTileViewBuilder TileViewBuilder(const std::string& baseKey, SpritePtr sprite, GridSize size);
    // The builder of building kinds' views, set by the buildings feature;
    // without one they get the plain tile view.
    using BuildingViewBuilderMaker =
        std::function<GridTileViewBuilder(const std::string& baseKey, Properties& properties, const ArtLibrary& art)>;
    static void SetBuildingViewBuilderMaker(BuildingViewBuilderMaker maker);
    // The picture of a kind, or none.
    static SpritePtr TileSprite(const ArtLibrary& art, const std::string& baseKey, const std::string& type);
};

}  // namespace Korv
