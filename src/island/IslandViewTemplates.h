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
#include "engine/GameObject.h"
#include "island/GridObjectSpriteRenderer.h"
#include "island/GridSize.h"
#include "island/IsometricGridView.h"

namespace Korv {

class BaseIslandView;
class IslandInput;
class OverlayManager;
class IsometricGrid;
class IslandSetup;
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
    // The builder of a special kind's view (the trader's dock), set by the
    // feature that owns the kind; without one it gets the plain tile view.
    using KindViewBuilderMaker =
        std::function<GridTileViewBuilder(const std::string& baseKey, SpritePtr sprite, GridSize size, const ArtLibrary& art)>;
    static void SetKindViewBuilderMaker(const std::string& baseKey, KindViewBuilderMaker maker);
    // A tile view's object: the grid renderer over a sprite renderer on its
    // layer, all on one object, with View added last.
    template <typename View>
    static View* MakeTileView(const std::string& name, GameObject* parent, const SpritePtr& sprite, const char* layer) {
        GridObjectSpriteRenderer* renderer = MakeTileRenderer(name, parent, sprite, layer);
        auto* view = renderer->GetGameObject()->template AddComponent<View>();
        view->SetRenderer(renderer);
        return view;
    }
    static GridObjectSpriteRenderer* MakeTileRenderer(const std::string& name, GameObject* parent,
                                                      const SpritePtr& sprite, const char* layer);
    // The picture of a kind, or none.
    static SpritePtr TileSprite(const ArtLibrary& art, const std::string& baseKey, const std::string& type);
    // The views of the kinds with their own view class.
    static GridTileViewBuilder SceneryViewBuilder(const std::string& baseKey, SpritePtr sprite, GridSize size);
    static GridTileViewBuilder ExpansionSignViewBuilder(const ArtLibrary& art);
    static GridTileViewBuilder ExpansionChestViewBuilder(const ArtLibrary& art);

    // The own island's view with every part the island view wires: camera,
    // input surface, overlays, grid view, building placement, grid colours,
    // road building, the expansions' taps, road agents, weather and the
    // background. Scene-wide assets the views need (tile, road, agent and
    // icon templates, the event system) are added under the view when the
    // scene has none.
    static BaseIslandView* CreateOwnIslandView(GameObject* parent, const ArtLibrary& art);
    // What every island view stands in, under the view's object: camera,
    // input surface, icon canvas, the grid's object (addViews puts the grid
    // view and the view's own parts on it), road agents, the layout's fit
    // and weather. Sets the view's parts.
    struct IslandScene {
        GameObject* object = nullptr;
        GameObject* grid = nullptr;
        IslandInput* input = nullptr;
        OverlayManager* overlayManager = nullptr;
    };
    static void BuildIslandScene(BaseIslandView* view, const ArtLibrary& art,
                                 const std::function<void(const IslandScene&)>& addViews);
    // The art the default island view templates draw with, loaded once.
    static const ArtLibrary& SharedArt();

    // Sea cells painted around a layout, in cells.
    static constexpr int SeaMargin = 6;
    // Sorting layers the island view draws on, back to front.
    static const std::vector<std::string>& SortingLayerNames();
    // The ground of a layout as sprites, sea around it: what the background
    // pictures are painted from, and what shows when a layout has none.
    static void PlaceGround(const ArtLibrary& art, const IsometricGrid& grid, GameObject* parent, int seaMargin,
                            const char* layer);
    // The painted area of a layout in the grid's own coordinates: its
    // top-left corner and its size, whole pictures of BackgroundLoader::ImageSize.
    struct BackgroundArea {
        Vector2 topLeft;
        int columns = 0, rows = 0;
    };
    static BackgroundArea BackgroundAreaOf(Vector2Int gridSize, int seaMargin = SeaMargin);
};

}  // namespace Korv
