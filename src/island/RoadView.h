#pragma once
// The view of one placed road: the sprite of its kind for the sides it
// connects on, and an optional foreground sprite (bridge rails, kerbs in
// front) on a second renderer. Road previews derive from it.
#include <functional>
#include <string>

#include "core/Event.h"
#include "engine/WeakRef.h"
#include "engine/render/Color.h"
#include "engine/render/Renderer.h"
#include "island/GridObjectView.h"
#include "island/Road.h"
#include "island/RoadSprites.h"

namespace Korv {

class RoadView : public GridObjectView {
public:
    // Design data: the foreground renderer (on a child of the main renderer).
    void SetForegroundRenderer(SpriteRenderer* renderer) { _foregroundRenderer = renderer; }
    SpriteRenderer* ForegroundRenderer() const { return _foregroundRenderer.Get(); }

    void Initialize(Road* road, IsometricGridView* isometricGridView);
    Road* GetRoad() const { return _road; }
    // The sprites of the road's kind from the road sprite collection, then the shape.
    void UpdateSprites();
    // Tints the main renderer, its child layers and the foreground.
    void SetColor(const Color& color);

    // The game's road view: main and foreground renderers on the given
    // sorting layers (empty: the renderers' default).
    static RoadView* Create(GameObject* parent, const std::string& roadLayer = {},
                            const std::string& foregroundLayer = {});
    // The road view template of the island's grid view.
    static std::function<GridObjectView*(Road& road, GameObject* parent)> Template(
        std::string roadLayer = {}, std::string foregroundLayer = {});

protected:
    void OnDestroy() override;
    void OnSortingOrderChanged(int sortingOrder) override;
    // Builds the renderers of a road view on `object`.
    static void AddRenderers(GameObject* object, RoadView& view, const std::string& roadLayer = {},
                             const std::string& foregroundLayer = {});

private:
    void UpdateSprite();

    WeakRef<SpriteRenderer> _foregroundRenderer;
    Road* _road = nullptr;
    // The road kind's entry in the road sprite collection (32 pictures: not
    // copied into each of thousands of views), valid while the collection is.
    WeakRef<Component> _roadSpritesCollection;
    const RoadSprites* _roadSprites = nullptr;
    Subscription _directionsSubscription;
};

}  // namespace Korv
