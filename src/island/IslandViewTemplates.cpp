/*
 * Builds the game objects of an island out of pictures from an art library. One half turns each
 * tile kind into a builder, a function that later makes one view under a given parent; features
 * may register their own makers first, and TileViewTemplates picks between those and the built-in
 * ones. The other half assembles the scene: BuildIslandScene creates camera, input, canvas and
 * grid, lets its caller add views, then leaves the view two callbacks that run once a layout is
 * known. Those callbacks keep a pointer to the art library, so it must outlive the view.
 * CreateOwnIslandView is the caller for the player's own island.
 */
#include "island/IslandViewTemplates.h"

#include <algorithm>
#include <array>
#include <map>

#include "island/BuildingProperties.h"
#include "island/BuildingUnderlay.h"
#include "content/properties/Properties.h"
#include "core/GlobalState.h"
#include "engine/GameObject.h"
#include "engine/render/Renderer.h"
#include "engine/ui/RectTransform.h"
#include "island/GridObjectSpriteRenderer.h"
#include "island/GridTileProperties.h"
#include "island/GridTileView.h"
#include "island/IslandArt.h"
#include "island/Road.h"
#include "island/ExpansionChestProperties.h"
#include "island/ExpansionSignProperties.h"
#include "island/SceneryProperties.h"
#include "island/types/SpecialBuildingType.h"

namespace Korv {

namespace {

// A view's object: the grid renderer over a sprite renderer on its layer,
// all on one object (thousands of views: every object counts each frame).
template <typename View>
View* MakeView(const std::string& name, GameObject* parent, const SpritePtr& sprite, const char* layer) {
    return IslandViewTemplates::MakeTileView<View>(name, parent, sprite, layer);
}

// Placeholder art: the footprint as a flat diamond.
void AddDiamond(GameObject* view, const GridSize& size, Color color) {
    // The diamond goes on a child object, so the view's own sprite renderer stays in place with an
    // empty sprite. The mesh is moved to the objects' layer because a placeholder stands for the
    // object itself, unlike the footprint underlay in TileViewBuilder, which lies on the road
    // layer.
    GameObject* o = GameObject::Create("Placeholder", view);
    auto* underlay = o->AddComponent<BuildingUnderlay>();
    underlay->SetColor(color);
    underlay->SetSize(size.u, size.v, {0, 0, 0});
    if (auto* mesh = o->GetComponent<MeshRenderer>()) mesh->SetSortingLayerName(IslandViewTemplates::ObjectLayer);
}

// Both are filled once per run by the features' registration, like the rest
// of the feature tables, so a reset of the global state keeps them: the
// registration does not run again for the next game in the process.
IslandViewTemplates::BuildingViewBuilderMaker& BuildingMaker() {
    // A local static is constructed on the first call, so a feature may register from a static
    // initialiser in another source file without depending on initialisation order.
    static IslandViewTemplates::BuildingViewBuilderMaker maker;
    return maker;
}
std::map<std::string, IslandViewTemplates::KindViewBuilderMaker>& KindMakers() {
    static std::map<std::string, IslandViewTemplates::KindViewBuilderMaker> makers;
    return makers;
}

}  // namespace

// The maker is read when TileViewTemplates runs, so it has to be set before the first island
// collects its templates; lists already made keep their old builders. Setting an empty function
// brings back the plain tile view.
void IslandViewTemplates::SetBuildingViewBuilderMaker(BuildingViewBuilderMaker maker) {
    BuildingMaker() = std::move(maker);
}

// A second registration under the same key replaces the first. The maker must not be empty:
// TileViewTemplates calls whatever it finds under the key, and calling an empty std::function
// throws.
void IslandViewTemplates::SetKindViewBuilderMaker(const std::string& baseKey, KindViewBuilderMaker maker) {
    KindMakers()[baseKey] = std::move(maker);
}

GridObjectSpriteRenderer* IslandViewTemplates::MakeTileRenderer(const std::string& name, GameObject* parent,
                                                               const SpritePtr& sprite, const char* layer) {
    // The sprite renderer comes first because the grid renderer is set up with it. A null sprite
    // is allowed here; callers pass one for kinds without a picture and for the chest, whose looks
    // are children.
    GameObject* o = GameObject::Create(name, parent);
    auto* spriteRenderer = o->AddComponent<SpriteRenderer>();
    spriteRenderer->SetSprite(sprite);
    // Most tile views draw on the renderers' own default layer: no lookup then.
    if (spriteRenderer->SortingLayerName() != layer) spriteRenderer->SetSortingLayerName(layer);
    auto* renderer = o->AddComponent<GridObjectSpriteRenderer>();
    renderer->Setup(spriteRenderer);
    return renderer;
}

// The type is tested before the key, so a scenery kind is looked up under its own folder whatever
// its key is. Sign and chest have fixed names, and everything else is treated as a building, where
// a picture of level 1 or level 0 is enough to ask for the level 1 sprite. A null result is an
// expected answer: the plain and scenery builders then draw a diamond.
SpritePtr IslandViewTemplates::TileSprite(const ArtLibrary& art, const std::string& baseKey, const std::string& type) {
    std::string name;
    if (type == "scenery")
        name = "Scenery/" + baseKey;
    else if (baseKey == BalancingKeys::ExpansionSignPropertiesBaseKey)
        name = "Expansion/BuySignRegularLand0";
    else if (baseKey == BalancingKeys::ExpansionChestPropertiesBaseKey)
        name = "Expansion/ChestLockedLand";
    else
        return art.Has(ArtLibrary::BuildingName(baseKey, 1)) || art.Has(ArtLibrary::BuildingName(baseKey, 0))
                   ? art.BuildingSprite(baseKey, 1)
                   : nullptr;
    return art.Has(name) ? art.Get(name) : nullptr;
}

GridTileViewBuilder IslandViewTemplates::TileViewBuilder(const std::string& baseKey, SpritePtr sprite, GridSize size) {
    // The builder runs after this function has returned, and once for each tile placed, so it
    // holds copies of the key, sprite and size rather than references.
    return [baseKey, sprite, size](GameObject* parent) -> GridTileView* {
        auto* view = MakeView<GridTileView>(baseKey, parent, sprite, ObjectLayer);
        if (!sprite) AddDiamond(view->Renderer()->GetGameObject(), size, Color(0.85f, 0.8f, 0.7f, 1));
        // The footprint shown by the magnifying glass, filled in by Initialize.
        view->SetMagnifyingGlassUnderlay(BuildingUnderlay::Create(view->GetGameObject(), "Underlay", RoadLayer));
        return view;
    };
}

std::vector<std::optional<GridTileViewTemplate>> IslandViewTemplates::TileViewTemplates(Properties& properties,
                                                                                        const ArtLibrary& art) {
    // The list follows a fixed order: buildings, then scenery, then the special kinds that have
    // properties. With a building maker set, buildings skip the add helper entirely, so a maker
    // registered by key for a building's key is then not consulted.
    std::vector<std::optional<GridTileViewTemplate>> list;
    auto add = [&](const std::string& baseKey, const std::string& type) {
        auto kind = properties.GetProperties<GridTileProperties>(baseKey);
        // A kind whose properties are not of the grid tile type still gets a template, with a
        // footprint of one cell for its placeholder.
        const GridSize size = kind ? kind->Size() : GridSize(1, 1);
        const SpritePtr sprite = TileSprite(art, baseKey, type);
        GridTileViewBuilder builder;
        // A registered kind maker wins over the scenery, sign and chest builders below, so a
        // feature can take over any kind that passes through here. It receives the sprite already
        // looked up, which may be null.
        if (auto maker = KindMakers().find(baseKey); maker != KindMakers().end())
            builder = maker->second(baseKey, sprite, size, art);
        else if (type == "scenery")
            builder = SceneryViewBuilder(baseKey, sprite, size);
        else if (baseKey == BalancingKeys::ExpansionSignPropertiesBaseKey)
            builder = ExpansionSignViewBuilder(art);
        else if (baseKey == BalancingKeys::ExpansionChestPropertiesBaseKey)
            builder = ExpansionChestViewBuilder(art);
        else
            builder = TileViewBuilder(baseKey, sprite, size);
        list.emplace_back(GridTileViewTemplate(baseKey, std::move(builder)));
    };
    for (const auto& building : properties.Fixed<Slots::AllBuildingProperties>()) {
        if (BuildingMaker())
            list.emplace_back(GridTileViewTemplate(building->BaseKey(), BuildingMaker()(building->BaseKey(), properties, art)));
        else
            add(building->BaseKey(), "building");
    }
    // The type string steers both TileSprite and the choice of builder in the helper, so "scenery"
    // has to be spelled the same in all three places.
    for (const auto& scenery : properties.Fixed<Slots::AllScenery>()) add(scenery->BaseKey(), "scenery");
    // These kinds are optional in the properties, hence the test before each. The type "special"
    // matches no branch, so they are told apart by key: sign and chest get their own builders, and
    // the other two fall through to the plain view with a building picture unless a kind maker is
    // registered.
    for (std::string_view key :
         {BalancingKeys::ExpansionSignPropertiesBaseKey, BalancingKeys::ExpansionChestPropertiesBaseKey,
          BalancingKeys::AirshipLandPlatformPropertiesBaseKey, BalancingKeys::CurrenciesTraderBuildingPropertiesBaseKey})
        if (properties.HasProperties(key)) add(std::string(key), "special");
    return list;
}

}  // namespace Korv

// --- the kinds with views of their own, and the own island's view ---------

#include "core/GlobalState.h"
#include "engine/input/Collider2D.h"
#include "engine/input/MultiTouchInputModule.h"
#include "engine/render/Camera.h"
#include "engine/render/SortingLayers.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "island/AmbientLifeViewTemplates.h"
#include "island/BackgroundLoader.h"
#include "economy/IPlingManager.h"
#include "game/hud/feedback/CurrencyAnimationTarget.h"
#include "island/ExpansionChestView.h"
#include "island/ExpansionManagerView.h"
#include "island/ExpansionSignView.h"
#include "island/GridColorManager.h"
#include "island/GridOverlay.h"
#include "island/GridTileIcon.h"
#include "island/GridTileIconAssetCollection.h"
#include "island/GridTileIconManager.h"
#include "island/IslandBuildingHooks.h"
#include "island/Island.h"
#include "island/IslandCameraOperatorView.h"
#include "island/IslandInput.h"
#include "island/IslandIsometricGridView.h"
#include "island/IslandView.h"
#include "island/IsometricGrid.h"
#include "island/OverlayManager.h"
#include "island/RoadAgentSpawnerView.h"
#include "island/RoadAgentsAssetCollection.h"
#include "island/RoadBuilderView.h"
#include "island/RoadPreviewView.h"
#include "island/RoadSpritesAssetCollection.h"
#include "island/RoadView.h"
#include "island/SceneryView.h"
#include "island/WeatherViews.h"
#include "island/FishingLocationTaps.h"
#include "minigames/FishingLocationManagerView.h"
#include "ui/AnimatedSprite.h"

namespace Korv {

namespace {

// The index is used only when no layer with the grid objects' name exists yet; otherwise the
// existing layer is kept.
constexpr int GridObjectsLayer = 8;
// The camera clears to this colour, so it shows wherever the view reaches past the painted sea.
const Color SeaColor(0.25f, 0.6f, 0.82f, 1);

// Missing numbers are skipped and the rest move up. With a count of 3 and only pictures 0 and 2
// present, the result has two frames and picture 2 sits at index 1. With no pictures the list is
// empty, so callers test before taking the front.
std::vector<SpritePtr> Frames(const ArtLibrary& art, const std::string& prefix, int count) {
    std::vector<SpritePtr> frames;
    for (int i = 0; i < count; ++i)
        if (art.Has(prefix + std::to_string(i))) frames.push_back(art.Get(prefix + std::to_string(i)));
    return frames;
}

SpriteRenderer* AddSprite(GameObject* parent, const char* name, const SpritePtr& sprite) {
    GameObject* o = GameObject::Create(name, parent);
    auto* r = o->AddComponent<SpriteRenderer>();
    r->SetSprite(sprite);
    r->SetSortingLayerName(IslandViewTemplates::ObjectLayer);
    return r;
}

// A frame animation on its own object, shown only while it plays.
AnimatedSprite* AddAnimation(GameObject* parent, const char* name, std::vector<SpritePtr> frames, float fps) {
    SpriteRenderer* r = AddSprite(parent, name, frames.empty() ? nullptr : frames.front());
    // The object is switched off before the animation is added, so the component gets its frames,
    // speed and mode while inactive and nothing appears until the owner switches it on.
    r->GetGameObject()->SetActive(false);
    auto* animation = r->GetGameObject()->AddComponent<AnimatedSprite>(r);
    animation->SetSprites(std::move(frames));
    animation->SetFPS(fps);
    animation->SetAnimationMode(AnimationMode::Single);
    return animation;
}

// The scene-wide assets the island's views look up, when the scene has none.
void EnsureAssets(GameObject* view, Properties* properties, const ArtLibrary& art) {
    // Each collection is added only when none is available, so later calls, or a second island in
    // the same scene, share the first one. Tile templates also need the island's properties;
    // without them that collection is left out and a later call that has them can still add it.
    if (!BuildingsAssetCollection::IsAvailable() && properties)
        GameObject::Create("BuildingsAssetCollection", view)
            ->AddComponent<BuildingsAssetCollection>(IslandViewTemplates::TileViewTemplates(*properties, art));
    // The lists depend on the pictures alone, so each is made once per
    // library and copied for every island opened after the first.
    using RoadSpriteList = std::vector<std::optional<RoadSpritesContainer>>;
    using RoadAgentList = std::vector<std::optional<RoadAgentViewTemplate>>;
    // The maker passed to Shared builds the list, and the dereference hands the list itself, not
    // the shared pointer, to the collection.
    if (!RoadSpritesAssetCollection::IsAvailable())
        GameObject::Create("RoadSpritesAssetCollection", view)
            ->AddComponent<RoadSpritesAssetCollection>(*art.Shared<RoadSpriteList>(
                "IslandViewTemplates.RoadSprites",
                [&art] { return std::make_shared<RoadSpriteList>(IslandArt::RoadSpriteEntries(art)); }));
    if (!RoadAgentsAssetCollection::IsAvailable())
        GameObject::Create("RoadAgentsAssetCollection", view)
            ->AddComponent<RoadAgentsAssetCollection>(*art.Shared<RoadAgentList>(
                "IslandViewTemplates.RoadAgents", [&art] {
                    return std::make_shared<RoadAgentList>(
                        AmbientLifeViewTemplates::RoadAgentTemplates(art, IslandViewTemplates::ObjectLayer));
                }));
    if (!GridTileIconAssetCollection::IsAvailable())
        GameObject::Create("GridTileIconAssetCollection", view)
            ->AddComponent<GridTileIconAssetCollection>(std::vector<std::optional<GridTileIcons>>{
                GridTileIcons(GridTileIconType::WalkerBalloon, AmbientLifeViewTemplates::BalloonIconTemplate(art))});
}

}  // namespace

GridTileViewBuilder IslandViewTemplates::SceneryViewBuilder(const std::string& baseKey, SpritePtr sprite,
                                                            GridSize size) {
    // Differs from TileViewBuilder in the view class, the greener placeholder and the lack of a
    // footprint underlay for the magnifying glass.
    return [baseKey, sprite, size](GameObject* parent) -> GridTileView* {
        auto* view = MakeView<SceneryView>(baseKey, parent, sprite, ObjectLayer);
        if (!sprite) AddDiamond(view->GetGameObject(), size, Color(0.4f, 0.6f, 0.3f, 1));
        return view;
    };
}

GridTileViewBuilder IslandViewTemplates::ExpansionSignViewBuilder(const ArtLibrary& art) {
    // All frames are fetched here, once, and the builder keeps copies. It therefore needs no art
    // library when it runs, and each sign placed costs no lookups.
    ExpansionSignView::FrameSets frames{Frames(art, "Expansion/BuySignRegularLand", 3),
                                        Frames(art, "Expansion/BuySignRegularWater", 3),
                                        Frames(art, "Expansion/BuySignSaleLand", 3),
                                        Frames(art, "Expansion/BuySignSaleWater", 3)};
    return [frames](GameObject* parent) -> GridTileView* {
        // The first regular land frame is the starting picture. If that set is empty the sign
        // starts without a sprite, and no diamond is drawn in its place.
        const SpritePtr first = frames.regularLand.empty() ? nullptr : frames.regularLand.front();
        auto* view = MakeView<ExpansionSignView>(std::string(BalancingKeys::ExpansionSignPropertiesBaseKey), parent, first, ObjectLayer);
        // The view's object is already active after MakeView, so it is switched off while the
        // animation gets its frames, speed and mode, and back on once they are complete. The other
        // frame sets go to the view through SetParts.
        view->GetGameObject()->SetActive(false);
        auto* animation = view->GetGameObject()->AddComponent<AnimatedSprite>(view->MainSpriteRenderer());
        animation->SetSprites(frames.regularLand);
        animation->SetFPS(4.0f);
        animation->SetAnimationMode(AnimationMode::PingEndPong);
        view->GetGameObject()->SetActive(true);
        view->SetParts(animation, frames);
        return view;
    };
}

GridTileViewBuilder IslandViewTemplates::ExpansionChestViewBuilder(const ArtLibrary& art) {
    // This helper holds a reference to the art library and is used only before the function
    // returns. The builder below captures the resulting sprites and frame lists by value instead.
    auto get = [&art](const std::string& name) { return art.Has(name) ? art.Get(name) : nullptr; };
    const SpritePtr lockedLand = get("Expansion/ChestLockedLand"), lockedWater = get("Expansion/ChestLockedWater"),
                    unlockedLand = get("Expansion/ChestUnlockedLand"),
                    unlockedWater = get("Expansion/ChestUnlockedWater");
    const auto enter = Frames(art, "Expansion/ChestEnter", 3), open = Frames(art, "Expansion/ChestOpen", 4),
               close = Frames(art, "Expansion/ChestClose", 3);
    const SpritePtr coin = get("Particles/Coin");
    return [=](GameObject* parent) -> GridTileView* {
        // The idle looks and animations are children: the main renderer stays empty.
        auto* view = MakeView<ExpansionChestView>(std::string(BalancingKeys::ExpansionChestPropertiesBaseKey), parent, nullptr,
                                                  ObjectLayer);
        GameObject* root = view->GetGameObject();
        ExpansionChestView::Parts parts;
        // The four idle looks start hidden, so a new chest shows nothing until its view picks the
        // one that fits its lock state and surface.
        auto idle = [&](const char* name, const SpritePtr& sprite) {
            GameObject* o = AddSprite(root, name, sprite)->GetGameObject();
            o->SetActive(false);
            return o;
        };
        parts.lockedIdleObjectLand = idle("LockedLand", lockedLand);
        parts.lockedIdleObjectWater = idle("LockedWater", lockedWater);
        parts.unlockedIdleObjectLand = idle("UnlockedLand", unlockedLand);
        parts.unlockedIdleObjectWater = idle("UnlockedWater", unlockedWater);
        parts.enterAnimatedSprite = AddAnimation(root, "Enter", enter, 8.0f);
        parts.openAnimatedSprite = AddAnimation(root, "Open", open, 8.0f);
        parts.closeAnimatedSprite = AddAnimation(root, "Close", close, 8.0f);
        // The exit has no pictures of its own: it plays the closing frames backwards, so 0, 1, 2
        // becomes 2, 1, 0. A copy is reversed because the captured list is const and shared by
        // every chest this builder makes.
        std::vector<SpritePtr> exit = close;
        std::reverse(exit.begin(), exit.end());
        parts.exitAnimatedSprite = AddAnimation(root, "Exit", exit, 8.0f);
        // The coins are the one part that may be absent: without a coin picture the field keeps
        // its default value, while missing idle pictures still produce objects with an empty
        // sprite.
        if (coin) {
            GameObject* coins = AddSprite(root, "Coins", coin)->GetGameObject();
            coins->SetLocalPosition({0, 60, 0});
            coins->SetActive(false);
            parts.coinParticles = coins;
        }
        // Over the lid: where the plings rise and the tokens leave from.
        GameObject* anchor = GameObject::Create("PlingAnchor", root);
        // The height follows the cell size: with an ElementSize.y of 50 the anchor sits 60 units
        // up, level with the coins.
        anchor->SetLocalPosition({0, IsometricGridView::ElementSize.y * 1.2f, 0});
        parts.plingManager = IPlingManager::MakeFor(anchor);
        parts.currencyAnimationSource = anchor->AddComponent<CurrencyAnimationSource>();
        view->SetParts(parts);
        return view;
    };
}

const ArtLibrary& IslandViewTemplates::SharedArt() {
    static std::unique_ptr<ArtLibrary> art;
    // The static flag makes the registration happen once per process, however often the library is
    // dropped and loaded again.
    static const bool registered = GlobalState::Register("IslandViewTemplates::SharedArt", [] { art.reset(); });
    (void)registered;
    // Loaded on first use and again after a reset of the global state. The reset destroys the
    // library, so references taken earlier, including the pointer kept by an island view's
    // callbacks, must not be used past it.
    if (!art) art = std::make_unique<ArtLibrary>(ArtLibrary::DefaultDir(), 1.0f);
    return *art;
}

const std::vector<std::string>& IslandViewTemplates::SortingLayerNames() {
    // The pictures under the grid tint, the tint, fringes and roads, then
    // what stands on the grid, the weather and the overlays.
    static const std::vector<std::string> names{"Terrain", GridOverlay::SortingLayer, GroundLayer, RoadLayer,
                                                ObjectLayer, "Foreground", "Overlay"};
    // BuildIslandScene tests for "Terrain" alone to decide whether this whole list has been
    // defined, so that name has to stay in it.
    return names;
}

void IslandViewTemplates::PlaceGround(const ArtLibrary& art, const IsometricGrid& grid, GameObject* parent,
                                      int seaMargin, const char* layer) {
    const GridSize size = grid.Size();
    // The loops below also ask for cells outside the grid. None is read as water, so gaps in the
    // layout, and cells beyond it for which the grid answers None, are drawn as sea.
    auto surface = [&](int u, int v) {
        SurfaceType s = grid.GetSurfaceType(u, v);
        return s == SurfaceType::None ? SurfaceType::Water : s;
    };
    // Thousands of cells share a few surfaces and pictures: each rank and
    // picture is looked up once, by surface and variant or side.
    constexpr std::size_t Surfaces = static_cast<std::size_t>(SurfaceType::AnyTypeOfLand) + 1;
    // The tables are sized by AnyTypeOfLand, so a surface with a higher value has no slot. It is
    // still drawn, but its rank and pictures are looked up afresh each time instead of indexing
    // past the arrays.
    auto known = [](SurfaceType s) { return static_cast<std::size_t>(s) < Surfaces; };
    std::array<int, Surfaces> rank{};
    for (std::size_t s = 0; s < Surfaces; ++s) rank[s] = art.FringeRank(static_cast<SurfaceType>(s));
    auto rankOf = [&](SurfaceType s) { return known(s) ? rank[static_cast<std::size_t>(s)] : art.FringeRank(s); };
    struct Picture {
        // Kept apart from the sprite because a null sprite is also a result: a picture that is
        // missing is searched for once, not again for every cell.
        bool looked = false;
        SpritePtr sprite;
    };
    // Eight tile variants, then eight fringe pieces (four sides, four corners).
    std::array<std::array<Picture, 8>, Surfaces> tiles{}, fringes{};
    // The index must be below 8, as it is not checked: tile variants use 0 to 7, and fringes use 0
    // to 3 for sides and 4 to 7 for corners. The find function runs right away or not at all, so
    // its lambdas may capture loop variables by reference.
    auto pictureOf = [&](auto& table, SurfaceType s, std::size_t i, auto&& find) -> SpritePtr {
        if (!known(s)) return find();
        Picture& p = table[static_cast<std::size_t>(s)][i];
        if (!p.looked) {
            p.sprite = find();
            p.looked = true;
        }
        return p.sprite;
    };
    // The string is made once here rather than from the character pointer for each of the
    // thousands of sprites.
    const std::string layerName = layer;
    auto place = [&](const SpritePtr& sprite, int u, int v, int order) {
        GameObject* o = GameObject::Create("Ground", parent);
        o->SetLocalPosition(IsometricGridView::GridIndexToLocalPosition(u, v));
        auto* r = o->AddComponent<SpriteRenderer>();
        r->SetSprite(sprite);
        r->SetSortingLayerName(layerName);
        r->SetSortingOrder(order);
    };
    // The margin is added on both ends of each axis. A 10 by 10 grid with a margin of 6 runs from
    // -6 to 15, which is 22 cells a side and 484 tiles.
    for (int v = -seaMargin; v < size.v + seaMargin; ++v)
        for (int u = -seaMargin; u < size.u + seaMargin; ++u) {
            const SurfaceType s = surface(u, v);
            // A fixed pattern instead of a random one, so a layout looks the same each time it is
            // drawn. The mask keeps the result in 0 to 7 for negative cells too: u = 1, v = 2
            // gives 13 & 7 = 5, and u = -1, v = 0 gives -7 & 7 = 1.
            const int variant = (u * 7 + v * 3) & 7;
            place(pictureOf(tiles, s, static_cast<std::size_t>(variant),
                            [&] { return IslandArt::GroundTile(art, s, variant); }),
                  u, v, 0);
        }
    // Where surfaces meet, the higher one spills a fringe into the lower.
    struct Side {
        int du, dv;
        const char* name;
    };
    // The position in each array is the cache slot of the piece, with corners offset by 4. The
    // pieces are named after the direction of the neighbour on screen, where u grows to the
    // south-east and v to the south-west.
    static const Side sides[] = {{0, -1, "EdgeNE"}, {1, 0, "EdgeSE"}, {0, 1, "EdgeSW"}, {-1, 0, "EdgeNW"}};
    static const Side corners[] = {{-1, -1, "CornerN"}, {1, -1, "CornerE"}, {1, 1, "CornerS"}, {-1, 1, "CornerW"}};
    auto fringe = [&](SurfaceType n, std::size_t piece, const char* name) {
        return pictureOf(fringes, n, piece, [&] { return art.Get(IslandArt::FringeName(n, name)); });
    };
    // One ring of cells beyond the grid is enough: the sea cell next to the shore receives the
    // land's fringe, and further out water meets only water.
    for (int v = -1; v <= size.v; ++v)
        for (int u = -1; u <= size.u; ++u) {
            const SurfaceType own = surface(u, v);
            const int ownRank = rankOf(own);
            for (std::size_t i = 0; i < 4; ++i) {
                const Side& s = sides[i];
                const SurfaceType n = surface(u + s.du, v + s.dv);
                // The fringe is drawn on the lower cell with the higher neighbour's picture; equal
                // ranks give none on either side. Tiles have order 0, so 1 + rank puts fringes
                // above them and higher surfaces above lower ones: a neighbour of rank 3 beside a
                // cell of rank 1 is drawn at order 4.
                if (rankOf(n) > ownRank) place(fringe(n, i, s.name), u, v, 1 + rankOf(n));
            }
            for (std::size_t i = 0; i < 4; ++i) {
                const Side& c = corners[i];
                const SurfaceType n = surface(u + c.du, v + c.dv);
                // A corner piece is needed only where the higher surface touches the cell at a
                // single point. If either side neighbour next to that corner has the same surface,
                // its edge piece already covers the spot.
                if (rankOf(n) <= ownRank || surface(u + c.du, v) == n || surface(u, v + c.dv) == n) continue;
                place(fringe(n, 4 + i, c.name), u, v, 1 + rankOf(n));
            }
        }
}

IslandViewTemplates::BackgroundArea IslandViewTemplates::BackgroundAreaOf(Vector2Int gridSize, int seaMargin) {
    // The painted cells run from -margin to size + margin on both axes; their
    // diamonds reach half a cell beyond the corner points.
    const float m = static_cast<float>(seaMargin);
    // On screen x grows with u and falls with v, so the leftmost point has the smallest u and the
    // largest v, and the rightmost the reverse. North and south are the points where both are
    // smallest and both are largest.
    const Vector3 west = IsometricGridView::GridPointToLocalPosition(-m, static_cast<float>(gridSize.y) + m);
    const Vector3 east = IsometricGridView::GridPointToLocalPosition(static_cast<float>(gridSize.x) + m, -m);
    const Vector3 north = IsometricGridView::GridPointToLocalPosition(-m, -m);
    const Vector3 south = IsometricGridView::GridPointToLocalPosition(static_cast<float>(gridSize.x) + m,
                                                                      static_cast<float>(gridSize.y) + m);
    const float image = BackgroundLoader::ImageSize.x;
    BackgroundArea area;
    // Local y grows upwards, so adding a cell height lifts the top edge above the northern corner
    // point. The row count is measured from this raised edge so that the pictures still reach the
    // southern point.
    area.topLeft = {west.x, north.y + IsometricGridView::ElementSize.y};
    // Rounded up, so the last column or row may reach past the painted cells: a width of 2200 with
    // pictures 1000 wide needs 3 columns. Both counts divide by the picture's width, which takes
    // the pictures to be square.
    area.columns = static_cast<int>(std::ceil((east.x - west.x) / image));
    area.rows = static_cast<int>(std::ceil((area.topLeft.y - south.y) / image));
    return area;
}

void IslandViewTemplates::BuildIslandScene(BaseIslandView* view, const ArtLibrary& art,
                                           const std::function<void(const IslandScene&)>& addViews) {
    // Layers belong to the whole process, not to one view, so they are defined only when an
    // earlier island or the scene has not done so.
    if (!SortingLayers::Exists("Terrain")) SortingLayers::Define(SortingLayerNames());
    if (Layers::NameToLayer(IslandInput::GridObjectsLayerName) < 0)
        Layers::Define(GridObjectsLayer, IslandInput::GridObjectsLayerName);

    GameObject* object = view->GetGameObject();
    BaseIslandView::Parts parts;

    GameObject* background = GameObject::Create("Background", object);
    parts.backgroundLoader = background->AddComponent<BackgroundLoader>();

    // The island's camera: it draws the island and casts the island's rays.
    GameObject* cameraObject = GameObject::Create("IslandCamera", object);
    // The camera stands in front of the island's plane and a larger z is further from it. That is
    // what makes the input surface, placed at z + 1 below, lie behind the grid.
    cameraObject->SetLocalPosition({0, 0, -10});
    Camera* camera = cameraObject->AddComponent<Camera>();
    camera->SetOrthographicSize(IslandCameraOperatorView::MinZoom);
    camera->SetMain(true);
    camera->SetBackgroundColor(SeaColor);
    auto* raycaster = cameraObject->AddComponent<UI::Physics2DRaycaster>();
    auto* bounds = GameObject::Create("CameraBounds", object)->AddComponent<BoxCollider2D>();
    bounds->SetEnabled(false);  // a box to measure with, not to be hit
    auto* cameraView = cameraObject->AddComponent<IslandCameraOperatorView>();
    cameraView->Setup(camera, bounds);
    parts.islandCameraOperatorView = cameraView;

    // An event system already in the scene is reused; a new one is created under the view together
    // with the input module that feeds it.
    UI::EventSystem* eventSystem = UI::EventSystem::Current();
    if (eventSystem == nullptr) {
        GameObject* system = GameObject::Create("EventSystem", object);
        eventSystem = system->AddComponent<UI::DynamicDragThresholdEventSystem>();
        system->AddComponent<UI::MultiTouchInputModule>();
    }
    // The input surface lies under everything the island shows; the layout sizes it.
    GameObject* surface = GameObject::Create("IslandInput", object);
    auto* surfaceCollider = surface->AddComponent<BoxCollider2D>();
    auto* input = surface->AddComponent<IslandInput>();
    input->Setup(raycaster, eventSystem);
    parts.islandInput = input;

    // A world-space canvas, so that a tap reaches the icons over the island.
    OverlayManager* overlayManager = OverlayManager::CreateCanvas(object);
    if (auto* canvas = overlayManager->GetGameObject()->GetComponent<UI::Canvas>()) canvas->SetWorldCamera(camera);
    parts.overlayManager = overlayManager;

    // Everything that has to move with the layout's offset hangs under this object: the overlay,
    // the views added by the caller, the road agents and the ground sprites.
    GameObject* gridObject = GameObject::Create("IsometricGrid", object);
    parts.gridOverlay = GridOverlay::Create(gridObject);
    // Runs at once, before SetParts, so the callback may capture the caller's locals by reference
    // but cannot count on the view having its parts yet.
    addViews(IslandScene{object, gridObject, input, overlayManager});
    parts.roadAgentSpawnerView =
        GameObject::Create("RoadAgentSpawnerView", gridObject)->AddComponent<RoadAgentSpawnerView>();

    view->SetParts(parts);
    const ArtLibrary* artLibrary = &art;
    GameObject* overlayCanvas = overlayManager->GetGameObject();
    // The size, offset and bounds are known only with a layout, so the positions are set here
    // instead of above. The captures are raw pointers to objects made under the view, and the
    // callback is stored on that same view.
    view->SetLayoutFit([artLibrary, gridObject, surface, surfaceCollider, background, overlayCanvas](
                           BaseIslandView& fitted, const IslandSetup& setup) {
        // A layout can be fitted without an island. Then there are no properties for the tile
        // templates and no grid to paint the ground from, and both steps are skipped.
        BaseIsland* shown = fitted.Island();
        EnsureAssets(fitted.GetGameObject(), shown ? shown->GetProperties() : nullptr, *artLibrary);
        const Vector3 origin{setup.Offset().x, setup.Offset().y, 0};
        gridObject->SetLocalPosition(origin);
        // A step behind the grid: a press on a preview's plate (no renderer
        // to sort it by) goes to the plate, not to the surface under it.
        surface->SetLocalPosition(setup.IslandBounds().center + Vector3{0, 0, 1});
        // The extents are half sizes, as the weather's doubling below shows, so a factor of 4
        // makes the surface twice as wide and high as the island. Extents of 500 give 2000 units,
        // and taps on the sea around the shore still land on it.
        surfaceCollider->SetSize({setup.IslandBounds().extents.x * 4.0f, setup.IslandBounds().extents.y * 4.0f});
        // Uses the default margin, the same SeaMargin that PlaceGround gets below, so pictures and
        // sprites cover the same cells.
        const BackgroundArea area = BackgroundAreaOf(setup.Size());
        background->SetLocalPosition(origin + Vector3{area.topLeft.x, area.topLeft.y, 0});
        // The icons' canvas spans the island and its sea (the fishing spots
        // lie out there): a canvas of no size is culled wherever the camera
        // looks away from its corner.
        const Vector2 span{static_cast<float>(area.columns) * BackgroundLoader::ImageSize.x,
                           static_cast<float>(area.rows) * BackgroundLoader::ImageSize.y};
        auto* canvasRect = UI::RectTransform::Of(overlayCanvas);
        canvasRect->SetSizeDelta(span);
        // The canvas is placed by its centre: half the span to the right of the top-left corner
        // and half down. From (-1100, 350) with a span of 3000 by 2000 that is (400, -650), plus
        // the grid's origin because the canvas is not a child of the grid.
        canvasRect->SetLocalPosition(origin + Vector3{area.topLeft.x + span.x / 2, area.topLeft.y - span.y / 2, 0});
        // A layout without pictures shows its ground as sprites instead.
        if (setup.BackgroundImageCount() == 0 && shown)
            PlaceGround(*artLibrary, shown->IsometricGrid(), GameObject::Create("Ground", gridObject), SeaMargin,
                        "Terrain");
    });
    view->SetWeatherTemplate([artLibrary](GameObject* weatherParent, const IslandSetup& setup) -> WeatherManagerView* {
        const Bounds& b = setup.IslandBounds();
        WeatherManagerView* weather = AmbientLifeViewTemplates::BuildWeather(
            *artLibrary, setup.WeatherTemplate(), {b.center.x, b.center.y, 0}, {b.extents.x * 2.0f, b.extents.y * 2.0f},
            "Foreground");
        // A null result means the layout has no weather to show, and it is passed on to the view
        // as it is.
        if (weather) weather->GetGameObject()->SetParent(weatherParent, true);
        return weather;
    });
}


BaseIslandView* IslandViewTemplates::CreateOwnIslandView(GameObject* parent, const ArtLibrary& art) {
    GameObject* object = GameObject::Create("IslandView", parent);
    auto* view = object->AddComponent<IslandView>();
    IslandView::OwnParts own;
    // The callback fills the local parts by reference and has finished when BuildIslandScene
    // returns. The view therefore gets its common parts first and its own parts after.
    BuildIslandScene(view, art, [&](const IslandScene& scene) {
        GameObject* gridObject = scene.grid;
        IslandInput* input = scene.input;
        auto* gridView = gridObject->AddComponent<IslandIsometricGridView>();
        gridView->SetRoadViewTemplate(RoadView::Template(RoadLayer, ObjectLayer));
        own.islandIsometricGridView = gridView;
        // The placement preview is made under the grid view, where it is dragged.
        own.buildingBuilderView = IslandBuildingHooks::Get().addBuilderView(gridObject, art);
        own.gridColorManager = gridObject->AddComponent<GridColorManager>();
        auto* roadBuilderView = gridObject->AddComponent<RoadBuilderView>();
        // The list is made once and copied into the template, since previews are created later,
        // when this function's locals are gone.
        const auto groundSprites = IslandArt::GroundSpriteList(art);
        roadBuilderView->SetPreviewTemplate([groundSprites](GameObject* previewParent) {
            RoadPreviewView* preview = RoadPreviewView::Create(previewParent);
            preview->SetGroundSprites(groundSprites);
            return preview;
        });
        own.roadBuilderView = roadBuilderView;
        own.fishingLocationManagerView =
            GameObject::Create("FishingLocationManagerView", object)->AddComponent<FishingLocationManagerView>();
        // The spots' pictures at the island's scale, standing with its objects.
        own.fishingLocationManagerView->SetArt(&art, ObjectLayer);
        own.fishingLocationManagerView->GetGameObject()->AddComponent<FishingLocationTaps>()->Initialize(
            own.fishingLocationManagerView, input);
        // A fishing spot's tappable icon on the float's tip and the camera's way to it.
        own.fishingLocationManagerView->SetHooks(
            {[](FishingLocation& spot, bool show) {
                 // The icon follows the float: its container takes the float's bounds.
                 SpriteRenderer* sprite = spot.Sprite();
                 if (!sprite) return;
                 GameObject* holder = sprite->GetGameObject();
                 // The icon manager is created the first time an icon is shown and found again
                 // afterwards, so it is initialised once. Hiding an icon on a spot that never had
                 // one returns early and creates nothing.
                 auto* icons = holder->GetComponent<GridTileIconManager>();
                 if (!icons) {
                     if (!show) return;
                     icons = holder->AddComponent<GridTileIconManager>();
                     icons->Initialize(spot.GetOverlayManager());
                 }
                 if (!show) {
                     icons->RemoveIcon(GridTileIconType::FishingMinigame);
                 } else if (auto* icon = icons->SetIcon<ButtonGridTileIcon>(GridTileIconType::FishingMinigame)) {
                     // The click handler holds the spot by reference, so the icon must not remain
                     // clickable after the spot is destroyed.
                     icon->Initialize([&spot] { spot.OnClicked(); });
                     // From the foot of the float's picture (its container's bottom edge).
                     if (auto* rect = icon->GetGameObject()->GetComponent<UI::RectTransform>()) {
                         // Equal minimum and maximum anchors pin the icon to one point, the middle
                         // of the bottom edge. IconHeight is then measured from there and does not
                         // change with the height of the float's picture.
                         rect->SetAnchorMin({0.5f, 0.0f});
                         rect->SetAnchorMax({0.5f, 0.0f});
                         rect->SetAnchoredPosition({0, FishingLocation::IconHeight});
                     }
                 }
             },
             [](FishingLocation& spot, float seconds) {
                 IslandView* island = spot.GetIslandView();
                 // A spot without an island view or camera operator is left alone and no camera
                 // move starts.
                 IslandCameraOperatorView* camera = island ? island->CameraOperatorView() : nullptr;
                 if (camera) camera->ScrollAndZoom(spot.GetGameObject(), camera->MaxZoom(), std::nullopt, Vector2{0, 100}, seconds);
             }});
        own.expansionManagerView = gridObject->AddComponent<ExpansionManagerView>();
    });
    // Only after BuildIslandScene are all these fields filled; passing them earlier would hand
    // over empty pointers.
    view->SetOwnParts(own);
    return view;
}

}  // namespace Korv
