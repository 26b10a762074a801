#pragma once
// Projection between grid coordinates and local positions of the island view.
// The forward projection gives a cell's bottom corner, which is also the top
// corner of the cell diagonally below it, so a round trip lands one cell
// further on: LocalPositionToGridIndex(GridIndexToLocalPosition(i)) == i + (1, 1).
#include <unordered_map>

#include "core/Event.h"
#include "engine/Component.h"
#include "engine/Vector.h"
#include "island/GridIndex.h"
#include "island/GridPoint.h"

namespace Korv {

class GridObjectView;
class IGridObject;
class IsometricGrid;

// The view of one island's grid. Until the island scene brings the whole
// view, this holds what the overlays, icons, colouring and road views use:
// the projection, the map from grid objects to their views, hiding and
// showing single views, and the magnifying-glass switch that hides tiles.
class IsometricGridView : public Component {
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

    // The magnifying-glass mode: tile sprites hidden. Setting a new value
    // raises the event; setting the same value does nothing.
    static bool TilesHidden() { return _tilesHidden; }
    static void SetTilesHidden(bool tilesHidden);
    static inline Event<bool> TilesHiddenChangedEvent;

    Korv::IsometricGrid* IsometricGrid() const { return _isometricGrid; }
    void SetIsometricGrid(Korv::IsometricGrid* grid) { _isometricGrid = grid; }

    // World positions: the view is neither rotated nor scaled.
    Vector3 GridPointToWorldPosition(const GridPoint& point) const;
    GridPoint WorldPositionToGridPoint(const Vector3& position) const;

    GridObjectView* GetGridObjectView(const IGridObject* gridObject) const;
    // Records the view of an object; an object that has one keeps it (error).
    void AddGridObject(IGridObject* gridObject, GridObjectView* view);
    void RemoveGridObject(IGridObject* gridObject);
    // Deactivates the view while a preview stands in for it.
    void HideGridObject(const IGridObject* gridObject);
    void ShowGridObject(const IGridObject* gridObject);

private:
    static inline bool _tilesHidden = false;
    Korv::IsometricGrid* _isometricGrid = nullptr;
    std::unordered_map<const IGridObject*, GridObjectView*> _gridObjectViews;
};

}  // namespace Korv
