/*
 * Draws a road from two choices: its kind selects a sprite set, and its connected sides select the
 * picture within it. UpdateSprites does both, UpdateSprite only the second, which is enough when
 * just the directions change. Initialize binds the road and subscribes to that change; OnDestroy
 * undoes both, after which the update methods return at once.
 */
#include "island/RoadView.h"

#include "engine/GameObject.h"
#include "island/GridObjectSpriteRenderer.h"
#include "island/IsometricGridView.h"
#include "island/RoadSpritesAssetCollection.h"

namespace Korv {

void RoadView::Initialize(Road* road, IsometricGridView* isometricGridView) {
    GridObjectView::Initialize(road, isometricGridView);
    // Set before UpdateSprites, which does nothing without a road.
    _road = road;
    UpdateSprites();
    _directionsSubscription = road->DirectionsChanged.Subscribe([this] { UpdateSprite(); });
}

void RoadView::UpdateSprites() {
    if (!_road) return;
    RoadSpritesAssetCollection* collection = RoadSpritesAssetCollection::Instance();
    // Kept beside the raw pointer into the collection, so that UpdateSprite can tell whether the
    // collection still exists before it follows _roadSprites.
    _roadSpritesCollection = collection;
    _roadSprites = collection ? collection->FindAsset(_road->RoadType()) : nullptr;
    UpdateSprite();
}

void RoadView::UpdateSprite() {
    if (!_road) return;
    // Stands in when there is no set for the kind: its null sprites clear the old picture instead
    // of leaving it.
    static const RoadSprites none;
    const RoadSprites& sprites = _roadSprites && _roadSpritesCollection.Get() ? *_roadSprites : none;
    // The mask keeps the index within the 16 entries. A road connected to NE (1) and SW (4) uses
    // entry 5.
    const auto d = static_cast<std::size_t>(static_cast<std::int32_t>(_road->Tile().Directions) & 15);
    if (SpriteRenderer* main = MainSpriteRenderer()) main->SetSprite(sprites.Sprites[d]);
    if (SpriteRenderer* foreground = _foregroundRenderer.Get()) {
        const SpritePtr& sprite = sprites.ForegroundSprites[d];
        foreground->SetSprite(sprite);
        // Many shapes may have no foreground; the renderer is then switched off.
        foreground->SetEnabled(sprite != nullptr);
    }
}

void RoadView::SetColor(const Color& color) {
    if (GridObjectSpriteRenderer* renderer = Renderer()) renderer->SetColor(color);
    if (SpriteRenderer* foreground = _foregroundRenderer.Get()) foreground->SetColor(color);
}

void RoadView::OnSortingOrderChanged(int sortingOrder) {
    GridObjectView::OnSortingOrderChanged(sortingOrder);
    // The foreground draws in front of whatever stands on the road's cell.
    if (SpriteRenderer* foreground = _foregroundRenderer.Get()) foreground->SetSortingOrder(sortingOrder + 2);
}

void RoadView::OnDestroy() {
    // The handler captures this, so it goes before the road pointer and the base part.
    _directionsSubscription.Reset();
    _road = nullptr;
    GridObjectView::OnDestroy();
}

// Shared with RoadPreviewView::Create. The foreground is a child of the renderer object and so
// follows when that is moved or scaled. An empty layer name leaves the renderer's layer unchanged.
void RoadView::AddRenderers(GameObject* object, RoadView& view, const std::string& roadLayer,
                            const std::string& foregroundLayer) {
    GameObject* rendererObject = GameObject::Create("Renderer", object);
    auto* main = rendererObject->AddComponent<SpriteRenderer>();
    if (!roadLayer.empty()) main->SetSortingLayerName(roadLayer);
    auto* gridRenderer = rendererObject->AddComponent<GridObjectSpriteRenderer>();
    gridRenderer->Setup(main);
    view.SetRenderer(gridRenderer);
    GameObject* foregroundObject = GameObject::Create("Foreground", rendererObject);
    auto* foreground = foregroundObject->AddComponent<SpriteRenderer>();
    if (!foregroundLayer.empty()) foreground->SetSortingLayerName(foregroundLayer);
    foreground->SetEnabled(false);
    view.SetForegroundRenderer(foreground);
}

RoadView* RoadView::Create(GameObject* parent, const std::string& roadLayer, const std::string& foregroundLayer) {
    GameObject* object = GameObject::Create("Road", parent);
    auto* view = object->AddComponent<RoadView>();
    AddRenderers(object, *view, roadLayer, foregroundLayer);
    return view;
}

std::function<GridObjectView*(Road& road, GameObject* parent)> RoadView::Template(std::string roadLayer,
                                                                                 std::string foregroundLayer) {
    // Captures the layer names by value, so the template can outlive this call. If the parent has
    // no grid view, the view is returned without a road and shows no picture until it is
    // initialized.
    return [roadLayer, foregroundLayer](Road& road, GameObject* parent) -> GridObjectView* {
        RoadView* view = Create(parent, roadLayer, foregroundLayer);
        // The grid view binds the base part again right after; binding is idempotent.
        if (auto* gridView = parent ? parent->GetComponent<IsometricGridView>() : nullptr)
            view->Initialize(&road, gridView);
        return view;
    };
}

}  // namespace Korv
