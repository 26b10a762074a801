#include "island/IsometricGridView.h"

#include <cmath>

#include "core/Log.h"
#include "core/StringFormat.h"
#include "engine/GameObject.h"
#include "island/GridObjectView.h"
#include "island/IGridObject.h"

namespace Korv {

GridIndex IsometricGridView::LocalPositionToGridIndex(float x, float y) {
    return {static_cast<int>(std::floor((x * 0.5f - y) / ElementSize.y)),
            static_cast<int>(std::floor((-y - x * 0.5f) / ElementSize.y))};
}

void IsometricGridView::SetTilesHidden(bool tilesHidden) {
    if (_tilesHidden == tilesHidden) return;
    _tilesHidden = tilesHidden;
    TilesHiddenChangedEvent.Fire(tilesHidden);
}

Vector3 IsometricGridView::GridPointToWorldPosition(const GridPoint& point) const {
    return GetGameObject()->WorldPosition() + GridPointToLocalPosition(point);
}

GridPoint IsometricGridView::WorldPositionToGridPoint(const Vector3& position) const {
    const Vector3 local = position - GetGameObject()->WorldPosition();
    return LocalPositionToGridPoint(local.x, local.y);
}

GridObjectView* IsometricGridView::GetGridObjectView(const IGridObject* gridObject) const {
    auto it = _gridObjectViews.find(gridObject);
    return it == _gridObjectViews.end() ? nullptr : it->second;
}

void IsometricGridView::AddGridObject(IGridObject* gridObject, GridObjectView* view) {
    if (_gridObjectViews.count(gridObject)) {
        Log::Error(Fmt("GridObject {0} was already added!", gridObject->ToString()));
        return;
    }
    _gridObjectViews.emplace(gridObject, view);
}

void IsometricGridView::RemoveGridObject(IGridObject* gridObject) {
    if (_gridObjectViews.erase(gridObject) == 0) Log::Error(Fmt("GridObject {0} has no View!", gridObject->ToString()));
}

void IsometricGridView::HideGridObject(const IGridObject* gridObject) {
    GridObjectView* view = GetGridObjectView(gridObject);
    if (!view) {
        Log::Error(Fmt("GridObject {0} has no View!", gridObject ? gridObject->ToString() : std::string("null")));
        return;
    }
    view->GetGameObject()->SetActive(false);
}

void IsometricGridView::ShowGridObject(const IGridObject* gridObject) {
    if (GridObjectView* view = GetGridObjectView(gridObject)) view->GetGameObject()->SetActive(true);
}

}  // namespace Korv
