#pragma once
// Base of everything drawn on an island grid: it owns the sprite renderer,
// places itself from grid coordinates and keeps its draw order. Draw order:
// nearer the viewer (larger u + v) draws in front; only the u extent is
// subtracted.
#include <vector>

#include "engine/Component.h"
#include "engine/WeakRef.h"
#include "island/GridArea.h"
#include "island/GridPoint.h"
#include "island/GridSize.h"
#include "island/GridObjectSpriteRenderer.h"

namespace Korv {

class GridObjectBaseView : public Component {
public:
    // Truncated toward zero, not rounded down: (-0.25, 0) with no size gives -2.
    static constexpr int GetSortingOrder(const GridPoint& point, const GridSize& size) {
        return static_cast<int>((point.U + point.V - static_cast<float>(size.u)) * 10.0f);
    }
    static constexpr int GetSortingOrder(const GridIndex& index, const GridSize& size) {
        return GetSortingOrder(GridPoint(index), size);
    }

    // Design data: the renderer on the template.
    void SetRenderer(GridObjectSpriteRenderer* renderer) { _renderer = renderer; }
    GridObjectSpriteRenderer* Renderer() const { return _renderer.Get(); }
    SpriteRenderer* MainSpriteRenderer() const {
        auto* r = _renderer.Get();
        return r ? r->GetSpriteRenderer() : nullptr;
    }
    const std::vector<ChildSpriteRenderer*>& ChildSpriteRenderers() const;

    // At the area's far corner, ordered by the area.
    void UpdatePosition(const GridArea& area);
    // Moving things: at the point, one cell's height up, ordered by the point.
    void UpdatePosition(const GridPoint& point, const GridSize& size);

protected:
    virtual void OnSortingOrderChanged(int sortingOrder);

    WeakRef<GridObjectSpriteRenderer> _renderer;
};

}  // namespace Korv
