#pragma once
// The scene component that shows one island's grid: a view for every road
// and tile, kept by grid object, with events as views come and go; the
// conversions between world positions and grid coordinates; hiding single
// views; the global magnifying-glass switch; and the lowest-priority island
// pointer handler, which passes a tap or drag to the view under the pointer.
//
// Projection: the forward projection gives a cell's bottom corner, which is
// also the top corner of the cell diagonally below it, so a round trip lands
// one cell further on: LocalPositionToGridIndex(GridIndexToLocalPosition(i)) == i + (1, 1).
#include <functional>
#include <unordered_map>

#include "core/Event.h"
#include "engine/Component.h"
#include "engine/BlockPool.h"
#include "engine/math/Vector.h"
#include "engine/WeakRef.h"
#include "island/GridIndex.h"
#include "island/GridPoint.h"
#include "island/IIslandPointerHandler.h"
#include "island/IGridObject.h"

namespace Korv {

class BaseIsland;
class GridObjectView;
class GridTile;
class IsometricGrid;
class IslandInput;
class Road;

class IsometricGridView : public Component, public IIslandPointerHandler {
public:
    // Width and height of one cell's diamond in local units.
    static constexpr Vector2 ElementSize{100.0f, 50.0f};

    static constexpr Vector3 GridIndexToLocalPosition(int u, int v) {
        return GridPointToLocalPosition(static_cast<float>(u), static_cast<float>(v));
    }
    static constexpr Vector3 GridIndexToLocalPosition(const GridIndex& index) {
        return GridIndexToLocalPosition(index.u, index.v);
    }
    static constexpr Vector3 GridPointToLocalPosition(float u, float v) {
        return {ElementSize.x * (u - v) * 0.5f, ElementSize.y * (u + v) * -0.5f - ElementSize.y, 0.0f};
    }
    static constexpr Vector3 GridPointToLocalPosition(const GridPoint& point) {
        return GridPointToLocalPosition(point.U, point.V);
    }
    static constexpr GridPoint LocalPositionToGridPoint(float x, float y) {
        return {x / ElementSize.x - y / ElementSize.y, -y / ElementSize.y - x / ElementSize.x};
    }
    static GridIndex LocalPositionToGridIndex(float x, float y);

    // The road view template: builds a road's view under the given parent.
    using RoadViewTemplate = std::function<GridObjectView*(Road& road, GameObject* parent)>;
    void SetRoadViewTemplate(RoadViewTemplate roadViewTemplate) { _roadViewTemplate = std::move(roadViewTemplate); }

    ~IsometricGridView() override;

    // Binds the island: views for its tiles (in list order), then its roads;
    // follows the grid from then on; registers as a pointer handler.
    void Initialize(BaseIsland* baseIsland, IslandInput* islandInput);

    Korv::IsometricGrid* IsometricGrid() const { return _isometricGrid; }
    void SetIsometricGrid(Korv::IsometricGrid* grid) { _isometricGrid = grid; }
    BaseIsland* GetBaseIsland() const { return _baseIsland; }

    // The magnifying-glass mode, shared by every grid view.
    static bool TilesHidden();
    static void SetTilesHidden(bool hidden);
    static Event<bool>& TilesHiddenChangedEvent();

    Event<GridObjectView*> GridObjectViewAddedEvent;
    Event<GridObjectView*> GridObjectViewRemovedEvent;

    void AddGridObject(IGridObject* gridObject, GridObjectView* view);
    void RemoveGridObject(IGridObject* gridObject);
    GridObjectView* GetGridObjectView(const IGridObject* gridObject) const;
    std::size_t ViewCount() const { return _gridObjectViews.size(); }
    void HideGridObject(const IGridObject* gridObject);
    void ShowGridObject(const IGridObject* gridObject);

    Vector3 GridIndexToWorldPosition(const GridIndex& index) const;
    Vector3 GridPointToWorldPosition(const GridPoint& point) const;
    GridIndex WorldPositionToGridIndex(Vector3 position) const;
    GridPoint WorldPositionToGridPoint(Vector3 position) const;
    IGridObject* FindGridObject(const GridPoint& gridPoint) const;
    GridObjectView* FindGridObjectViewFromWorldSpace(Vector3 position) const;

    IslandPointerHandlerPriority Priority() const override { return IslandPointerHandlerPriority::IslandIsometricGrid; }
    bool AllowWhileBlocked() const override { return false; }
    bool HandlePointerClick(UI::PointerEventData& eventData) override;
    bool HandlePointerDown(UI::PointerEventData& eventData) override;
    bool HandlePointerUp(UI::PointerEventData& eventData) override;
    bool HandleDrag(UI::PointerEventData& eventData) override;

protected:
    void OnDestroy() override;
    virtual GridObjectView* CreateBuildingView(GridTile* gridTile) = 0;

private:
    void OnGridObjectAdded(IGridObject* gridObject);
    void AddRoadView(Road* road);
    void AddTileView(GridTile* tile);
    template <typename Handler>
    bool PassToView(UI::PointerEventData& eventData, void (Handler::*call)(UI::PointerEventData&));
    void Unbind();

    RoadViewTemplate _roadViewTemplate;
    // A node per view, made by the thousand when an island is bound.
    std::unordered_map<const IGridObject*, WeakRef<GridObjectView>, std::hash<const IGridObject*>,
                       std::equal_to<const IGridObject*>,
                       BlockPool::Allocator<std::pair<const IGridObject* const, WeakRef<GridObjectView>>>>
        _gridObjectViews;
    BaseIsland* _baseIsland = nullptr;
    WeakRef<IslandInput> _islandInput;
    Korv::IsometricGrid* _isometricGrid = nullptr;
    Subscription _addedSubscription, _removedSubscription, _movedSubscription;
};

}  // namespace Korv
