/*
 * Binds a view to one grid object. Initialize names the view, subscribes to the object's moves and
 * flips, and then applies its present area and flip state, as the events report only later
 * changes. From then on the events drive position and mirroring until the view is destroyed.
 */
#include "island/GridObjectView.h"

#include <cmath>
#include <string>

#include "engine/GameObject.h"
#include "island/IsometricGridView.h"

namespace Korv {

IsometricGridView* GridObjectView::GridView() const {
    // The cast relies on the field holding nothing but an IsometricGridView, as Initialize sets
    // it.
    return static_cast<IsometricGridView*>(_isometricGridView.Get());
}

void GridObjectView::Initialize(IGridObject* gridObject, IsometricGridView* isometricGridView) {
    _gridObject = gridObject;
    _isometricGridView = isometricGridView;
    // Thousands of views are made at once: joined directly, not formatted.
    std::string name(gridObject->BaseKey());
    name += ' ';
    name += gridObject->Area().Index.ToString();
    GetGameObject()->SetName(std::move(name));
    _movedSubscription = gridObject->MovedEvent().Subscribe([this](IGridObject* moved) {
        UpdatePosition(moved->Area());
    });
    _flippedSubscription = gridObject->FlippedEvent().Subscribe([this](IGridObject* flipped) { OnFlipped(flipped); });
    UpdatePosition(gridObject->Area());
    UpdateFlip();
}

void GridObjectView::UpdateFlip() {
    if (_gridObject == nullptr) return;
    GameObject* node = _renderer.Get() ? _renderer.Get()->GetGameObject() : GetGameObject();
    Vector3 scale = node->LocalScale();
    // The sign is set from the absolute width, so repeated calls are harmless: 0.5 becomes -0.5
    // when flipped and 0.5 again afterwards.
    scale.x = _gridObject->IsFlipped() ? -std::fabs(scale.x) : std::fabs(scale.x);
    node->SetLocalScale(scale);
}

void GridObjectView::OnFlipped(IGridObject*) { UpdateFlip(); }

void GridObjectView::OnGridObjectViewRemoved() { GameObject::Destroy(GetGameObject()); }

void GridObjectView::OnRemovedFromGridView(IsometricGridView* gridView) {
    if (gridView == GridView()) OnGridObjectViewRemoved();
}

void GridObjectView::Unbind() {
    // The callbacks capture this view, so they must end before it does.
    _movedSubscription.Reset();
    _flippedSubscription.Reset();
}

void GridObjectView::OnDestroy() { Unbind(); }

}  // namespace Korv
