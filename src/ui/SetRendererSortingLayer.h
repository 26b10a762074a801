#pragma once
// Puts a world renderer on a chosen sorting layer and order when it starts.
#include "engine/WeakRef.h"
#include "engine/render/Renderer.h"
#include "ui/SortingLayerSelection.h"

namespace Korv {

class SetRendererSortingLayer : public Component {
public:
    // Keeps the order and gives it to the renderer.
    void UpdateSortingOrder(int sortingOrder);

    // Authored settings: the layer is a sorting-layer value (its place in
    // the draw order).
    void SetRenderer(Renderer* renderer) { _renderer = renderer; }
    void SetSortingLayer(int sortingLayer) { _sortingLayer.value = sortingLayer; }
    void SetSortingOrder(int sortingOrder) { _sortingOrder = sortingOrder; }

protected:
    void Start() override;

private:
    WeakRef<Renderer> _renderer;
    SortingLayerSelection<int> _sortingLayer;
    int _sortingOrder = 0;
};

}  // namespace Korv
