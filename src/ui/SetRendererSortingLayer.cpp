/*
 * Writes the stored layer and order to the renderer at Start; UpdateSortingOrder stores its value
 * even without a renderer, so Start applies the latest order.
 */
#include "ui/SetRendererSortingLayer.h"

#include "engine/render/SortingLayers.h"

namespace Korv {

void SetRendererSortingLayer::Start() {
    Renderer* renderer = _renderer.Get();
    if (!renderer) return;
    renderer->SetSortingLayerName(SortingLayers::NameOf(_sortingLayer));
    renderer->SetSortingOrder(_sortingOrder);
}

void SetRendererSortingLayer::UpdateSortingOrder(int sortingOrder) {
    _sortingOrder = sortingOrder;
    if (Renderer* renderer = _renderer.Get()) renderer->SetSortingOrder(sortingOrder);
}

}  // namespace Korv
