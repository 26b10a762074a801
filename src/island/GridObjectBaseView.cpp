/*
 * Places a view on the grid and hands its draw order to the sprite renderer; without a renderer
 * the order is dropped.
 */
#include "island/GridObjectBaseView.h"

#include "engine/GameObject.h"
#include "island/IsometricGridView.h"

namespace Korv {

const std::vector<ChildSpriteRenderer*>& GridObjectBaseView::ChildSpriteRenderers() const {
    // Shared and static, so the returned reference stays valid when there is no renderer.
    static const std::vector<ChildSpriteRenderer*> none;
    auto* r = _renderer.Get();
    return r ? r->ChildSpriteRenderers() : none;
}

void GridObjectBaseView::UpdatePosition(const GridArea& area) {
    GetGameObject()->SetLocalPosition(IsometricGridView::GridIndexToLocalPosition(area.Index));
    // An area at (5, 3) with a u extent of 2 gets (5 + 3 - 2) * 10 = 60.
    OnSortingOrderChanged(GetSortingOrder(area.Index, area.Size));
}

void GridObjectBaseView::UpdatePosition(const GridPoint& point, const GridSize& size) {
    GetGameObject()->SetLocalPosition(IsometricGridView::GridPointToLocalPosition(point) +
                                      Vector3{0, IsometricGridView::ElementSize.y, 0});
    OnSortingOrderChanged(GetSortingOrder(point, size));
}

void GridObjectBaseView::OnSortingOrderChanged(int sortingOrder) {
    if (auto* r = _renderer.Get()) r->SetSortingOrder(sortingOrder);
}

}  // namespace Korv
