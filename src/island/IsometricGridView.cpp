/*
 * Keeps a map from grid objects to their views and converts between world positions and grid
 * coordinates. Initialize fills the map from the island's lists and then subscribes to the grid,
 * so later additions and removals go through the same add and remove paths. A pointer event
 * travels from its raycast position to a grid point, then to the grid object there, then to that
 * object's view. Unbind ends the subscriptions and the input registration, after which position
 * lookups find nothing. The hidden-tiles flag and its event are shared by all instances.
 */
#include "island/IsometricGridView.h"

#include <cmath>

#include "core/GlobalState.h"
#include "core/Log.h"
#include "core/StringFormat.h"
#include "engine/GameObject.h"
#include "island/BaseIsland.h"
#include "island/GridObjectView.h"
#include "island/IslandInput.h"
#include "island/IsometricGrid.h"
#include "island/Road.h"

namespace Korv {

namespace {
bool tilesHidden = false;
// Built on first use, so a static initializer elsewhere can subscribe before this file's own
// statics exist.
Event<bool>& HiddenEvent() {
    static Event<bool> event;
    return event;
}
// The reset writes the flag directly, so listeners of the event are not told.
const bool registeredReset = GlobalState::Register("IsometricGridView", [] { tilesHidden = false; });
}  // namespace

// Inverts the projection for a cell twice as wide as high: x * 0.5 / 50 equals x / 100, so this
// agrees with LocalPositionToGridPoint only while ElementSize keeps that ratio. For x = 50, y =
// -125 it gives (3, 2). Flooring matters below zero: -0.5 must become -1, where a plain cast would
// give 0 and merge two cells.
GridIndex IsometricGridView::LocalPositionToGridIndex(float x, float y) {
    return {static_cast<int>(std::floor((x * 0.5f - y) / ElementSize.y)),
            static_cast<int>(std::floor((-y - x * 0.5f) / ElementSize.y))};
}

bool IsometricGridView::TilesHidden() { return tilesHidden; }

// The flag changes before the event fires, so a listener that reads TilesHidden sees the new
// value. Setting the same value again fires nothing.
void IsometricGridView::SetTilesHidden(bool hidden) {
    if (tilesHidden == hidden) return;
    tilesHidden = hidden;
    HiddenEvent().Fire(hidden);
}

Event<bool>& IsometricGridView::TilesHiddenChangedEvent() { return HiddenEvent(); }

IsometricGridView::~IsometricGridView() { Unbind(); }

// The island must not be null; the input may be, and then the view takes no pointer events.
void IsometricGridView::Initialize(BaseIsland* baseIsland, IslandInput* islandInput) {
    _baseIsland = baseIsland;
    _islandInput = islandInput;
    _isometricGrid = &baseIsland->IsometricGrid();
    _gridObjectViews.reserve(_isometricGrid->GridObjectCount());
    // The island's lists say what each object is: no casts for thousands of them.
    for (int i = 0; i < baseIsland->BuildingCount(); ++i) AddTileView(baseIsland->GetBuilding(i));
    for (int i = 0; i < baseIsland->RoadCount(); ++i) AddRoadView(baseIsland->GetRoad(i));
    _addedSubscription =
        _isometricGrid->GridObjectAddedEvent.Subscribe([this](IGridObject* o) { OnGridObjectAdded(o); });
    _removedSubscription =
        _isometricGrid->GridObjectRemovedEvent.Subscribe([this](IGridObject* o) { RemoveGridObject(o); });
    // A moved building's view is switched on again, which undoes an earlier HideGridObject.
    _movedSubscription = baseIsland->BuildingMovedEvent.Subscribe(
        [this](Building* building, GridIndex, IslandId) {
            if (const GridTile* tile = _baseIsland->TileOf(building)) ShowGridObject(tile);
        });
    if (islandInput) islandInput->RegisterPointerHandler(this);
}

// Runs from both OnDestroy and the destructor, so it must bear a second call. The input is held
// weakly because it may go first, and the IsRegistered check keeps a handler from being
// unregistered twice.
void IsometricGridView::Unbind() {
    _movedSubscription.Reset();
    _addedSubscription.Reset();
    _removedSubscription.Reset();
    _isometricGrid = nullptr;
    if (auto* input = _islandInput.Get(); input && input->IsRegistered(this)) input->UnregisterPointerHandler(this);
    _islandInput = nullptr;
}

void IsometricGridView::OnDestroy() { Unbind(); }

// The grid's event carries only the base type, so the kind has to be found by casting here.
void IsometricGridView::OnGridObjectAdded(IGridObject* gridObject) {
    if (auto* road = dynamic_cast<Road*>(gridObject))
        AddRoadView(road);
    else if (auto* tile = dynamic_cast<GridTile*>(gridObject))
        AddTileView(tile);
    else
        Log::Error("Unexpected IGridObject implementation encountered");
}

void IsometricGridView::AddRoadView(Road* road) {
    GridObjectView* view = _roadViewTemplate ? _roadViewTemplate(*road, GetGameObject()) : nullptr;
    if (view == nullptr) return;
    // A template may bind its view already; binding again would change nothing.
    if (view->GridObject() != road || view->GridView() != this) view->Initialize(road, this);
    AddGridObject(road, view);
}

// A null from CreateBuildingView leaves the tile without a view. Unlike a road's view, the result
// is not initialized here.
void IsometricGridView::AddTileView(GridTile* tile) {
    if (GridObjectView* view = CreateBuildingView(tile)) AddGridObject(tile, view);
}

void IsometricGridView::AddGridObject(IGridObject* gridObject, GridObjectView* view) {
    // The first view wins: a second one for the same object is refused and no added event fires.
    if (_gridObjectViews.count(gridObject)) {
        Log::Error(Fmt("GridObject {0} was already added!", gridObject->ToString()));
        return;
    }
    _gridObjectViews.emplace(gridObject, view);
    GridObjectViewAddedEvent.Fire(view);
}

void IsometricGridView::RemoveGridObject(IGridObject* gridObject) {
    auto it = _gridObjectViews.find(gridObject);
    if (it == _gridObjectViews.end()) {
        Log::Error(Fmt("GridObject {0} has no View!", gridObject ? gridObject->ToString() : std::string("null")));
        return;
    }
    GridObjectView* view = it->second.Get();
    // Erased before the event, so a listener that looks the object up no longer finds a view. The
    // view itself hears of it last, and is null here if it was destroyed earlier.
    _gridObjectViews.erase(it);
    GridObjectViewRemovedEvent.Fire(view);
    if (view) view->OnRemovedFromGridView(this);
}

// Null means either an unknown object or a view that has since been destroyed. Hidden views are
// still found.
GridObjectView* IsometricGridView::GetGridObjectView(const IGridObject* gridObject) const {
    if (gridObject == nullptr) return nullptr;
    auto it = _gridObjectViews.find(gridObject);
    return it == _gridObjectViews.end() ? nullptr : it->second.Get();
}

void IsometricGridView::HideGridObject(const IGridObject* gridObject) {
    GridObjectView* view = GetGridObjectView(gridObject);
    if (view == nullptr) {
        Log::Error(Fmt("GridObject {0} has no View!", gridObject ? gridObject->ToString() : std::string("null")));
        return;
    }
    view->GetGameObject()->SetActive(false);
}

// Silent when there is no view, unlike HideGridObject.
void IsometricGridView::ShowGridObject(const IGridObject* gridObject) {
    if (GridObjectView* view = GetGridObjectView(gridObject)) view->GetGameObject()->SetActive(true);
}

// Only the grid object's position is added, so the conversions hold while it is neither rotated
// nor scaled.
Vector3 IsometricGridView::GridIndexToWorldPosition(const GridIndex& index) const {
    return GetGameObject()->WorldPosition() + GridIndexToLocalPosition(index);
}

Vector3 IsometricGridView::GridPointToWorldPosition(const GridPoint& point) const {
    return GetGameObject()->WorldPosition() + GridPointToLocalPosition(point);
}

GridIndex IsometricGridView::WorldPositionToGridIndex(Vector3 position) const {
    const Vector3 local = position - GetGameObject()->WorldPosition();
    return LocalPositionToGridIndex(local.x, local.y);
}

GridPoint IsometricGridView::WorldPositionToGridPoint(Vector3 position) const {
    const Vector3 local = position - GetGameObject()->WorldPosition();
    return LocalPositionToGridPoint(local.x, local.y);
}

IGridObject* IsometricGridView::FindGridObject(const GridPoint& gridPoint) const {
    return _isometricGrid ? _isometricGrid->FindGridObject(gridPoint) : nullptr;
}

GridObjectView* IsometricGridView::FindGridObjectViewFromWorldSpace(Vector3 position) const {
    return GetGridObjectView(FindGridObject(WorldPositionToGridPoint(position)));
}

// Returns true only when a view took the event. Hidden or disabled views are passed over, and so
// are views that do not implement the wanted handler interface, so a view opts in to each kind of
// event by inheriting it.
template <typename Handler>
bool IsometricGridView::PassToView(UI::PointerEventData& eventData, void (Handler::*call)(UI::PointerEventData&)) {
    if (!eventData.pointerCurrentRaycast.IsValid()) return false;
    GridObjectView* view = FindGridObjectViewFromWorldSpace(eventData.pointerCurrentRaycast.worldPosition);
    if (view == nullptr || !view->IsActiveAndEnabled()) return false;
    auto* handler = dynamic_cast<Handler*>(view);
    if (handler == nullptr) return false;
    (handler->*call)(eventData);
    return true;
}

bool IsometricGridView::HandlePointerClick(UI::PointerEventData& eventData) {
    return PassToView<UI::IPointerClickHandler>(eventData, &UI::IPointerClickHandler::OnPointerClick);
}
bool IsometricGridView::HandlePointerDown(UI::PointerEventData& eventData) {
    return PassToView<UI::IPointerDownHandler>(eventData, &UI::IPointerDownHandler::OnPointerDown);
}
bool IsometricGridView::HandlePointerUp(UI::PointerEventData& eventData) {
    return PassToView<UI::IPointerUpHandler>(eventData, &UI::IPointerUpHandler::OnPointerUp);
}
// The view is looked up afresh for each event, so a drag goes to whatever view is under the
// pointer now, not to the one where it began.
bool IsometricGridView::HandleDrag(UI::PointerEventData& eventData) {
    return PassToView<UI::IDragHandler>(eventData, &UI::IDragHandler::OnDrag);
}

}  // namespace Korv
