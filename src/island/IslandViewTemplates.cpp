#include "island/IslandViewTemplates.h"

#include "buildings/BuildingProperties.h"
#include "buildings/BuildingUnderlay.h"
#include "content/properties/Properties.h"
#include "core/GlobalState.h"
#include "engine/GameObject.h"
#include "engine/render/Renderer.h"
#include "island/GridObjectSpriteRenderer.h"
#include "island/GridTileProperties.h"
#include "island/GridTileView.h"
#include "island/IslandArt.h"
#include "island/Road.h"
#include "island/SceneryProperties.h"

namespace Korv {

namespace {

// A view's object: the grid renderer over a sprite renderer on its layer,
// all on one object (thousands of views: every object counts each frame).
template <typename View>
View* MakeView(const std::string& name, GameObject* parent, const SpritePtr& sprite, const char* layer) {
    GameObject* o = GameObject::Create(name, parent);
    auto* spriteRenderer = o->AddComponent<SpriteRenderer>();
    spriteRenderer->SetSprite(sprite);
    spriteRenderer->SetSortingLayerName(layer);
    auto* renderer = o->AddComponent<GridObjectSpriteRenderer>();
    renderer->Setup(spriteRenderer);
    auto* view = o->AddComponent<View>();
    view->SetRenderer(renderer);
    return view;
}

// Placeholder art: the footprint as a flat diamond.
void AddDiamond(GameObject* view, const GridSize& size, Color color) {
    GameObject* o = GameObject::Create("Placeholder", view);
    auto* underlay = o->AddComponent<BuildingUnderlay>();
    underlay->SetColor(color);
    underlay->SetSize(size.u, size.v, {0, 0, 0});
    if (auto* mesh = o->GetComponent<MeshRenderer>()) mesh->SetSortingLayerName(IslandViewTemplates::ObjectLayer);
}

IslandViewTemplates::BuildingViewBuilderMaker& BuildingMaker() {
    static IslandViewTemplates::BuildingViewBuilderMaker maker;
    return maker;
}
const bool registered = GlobalState::Register("IslandViewTemplates", [] { BuildingMaker() = nullptr; });

}  // namespace

void IslandViewTemplates::SetBuildingViewBuilderMaker(BuildingViewBuilderMaker maker) {
    BuildingMaker() = std::move(maker);
}

SpritePtr IslandViewTemplates::TileSprite(const ArtLibrary& art, const std::string& baseKey, const std::string& type) {
    std::string name;
    if (type == "scenery")
        name = "Scenery/" + baseKey;
    else if (baseKey == Properties::ExpansionSignPropertiesBaseKey)
        name = "Expansion/BuySignRegularLand0";
    else if (baseKey == Properties::ExpansionChestPropertiesBaseKey)
        name = "Expansion/ChestLockedLand";
    else
        return art.Has(ArtLibrary::BuildingName(baseKey, 1)) || art.Has(ArtLibrary::BuildingName(baseKey, 0))
                   ? art.BuildingSprite(baseKey, 1)
                   : nullptr;
    return art.Has(name) ? art.Get(name) : nullptr;
}

GridTileViewBuilder IslandViewTemplates::TileViewBuilder(const std::string& baseKey, SpritePtr sprite, GridSize size) {
    return [baseKey, sprite, size](GameObject* parent) -> GridTileView* {
        auto* view = MakeView<GridTileView>(baseKey, parent, sprite, ObjectLayer);
        if (!sprite) AddDiamond(view->Renderer()->GetGameObject(), size, Color(0.85f, 0.8f, 0.7f, 1));
        // The footprint shown by the magnifying glass, filled in by Initialize.
        GameObject* underlay = GameObject::Create("Underlay", view->GetGameObject());
        auto* footprint = underlay->AddComponent<BuildingUnderlay>();
        if (auto* mesh = underlay->GetComponent<MeshRenderer>()) mesh->SetSortingLayerName(RoadLayer);
        view->SetMagnifyingGlassUnderlay(footprint);
        return view;
    };
}

std::vector<std::optional<GridTileViewTemplate>> IslandViewTemplates::TileViewTemplates(Properties& properties,
                                                                                        const ArtLibrary& art) {
    std::vector<std::optional<GridTileViewTemplate>> list;
    auto add = [&](const std::string& baseKey, const std::string& type) {
        auto kind = properties.GetProperties<GridTileProperties>(baseKey);
        const GridSize size = kind ? kind->Size() : GridSize(1, 1);
        list.emplace_back(GridTileViewTemplate(baseKey, TileViewBuilder(baseKey, TileSprite(art, baseKey, type), size)));
    };
    for (const auto& building : properties.AllBuildingProperties()) {
        if (BuildingMaker())
            list.emplace_back(GridTileViewTemplate(building->BaseKey(), BuildingMaker()(building->BaseKey(), properties, art)));
        else
            add(building->BaseKey(), "building");
    }
    for (const auto& scenery : properties.AllScenery()) add(scenery->BaseKey(), "scenery");
    for (std::string_view key :
         {Properties::ExpansionSignPropertiesBaseKey, Properties::ExpansionChestPropertiesBaseKey,
          Properties::AirshipLandPlatformPropertiesBaseKey, Properties::CurrenciesTraderBuildingPropertiesBaseKey})
        if (properties.HasProperties(key)) add(std::string(key), "special");
    return list;
}

}  // namespace Korv
