#pragma once
// One island's ground and everything placed on it: the ground of every cell
// (fixed by the layout), which object covers each cell, every object by its
// identifier, and the share of each ground kind. It answers the placement
// questions of the game, keeps its cells consistent as objects are added,
// removed and moved, and raises its events once it is consistent again.
// Main thread only.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/Event.h"
#include "core/OrderedMap.h"
#include "core/storage/StorageDictionary.h"
#include "engine/math/Vector.h"
#include "island/Direction.h"
#include "island/GridArea.h"
#include "island/IGridObject.h"
#include "island/types/IslandId.h"
#include "island/types/IslandSetup.h"
#include "island/types/SurfaceType.h"

namespace Korv {

class IsometricGrid : public IStorable {
public:
    static constexpr std::string_view GridTileIndexKey = "Index";
    static constexpr std::string_view MirroredKey = "Mirrored";
    static constexpr std::string_view BaseKeyKey = "PrefabName";
    static constexpr std::string_view GridTileKey = "GridTile";

    using GridObjectAddedEventHandler = Event<IGridObject*>;
    using GridObjectRemovedEventHandler = Event<IGridObject*>;
    using GridObjectMovedEventHandler = Event<IGridObject*>;
    using Predicate = std::function<bool(IGridObject*)>;

    explicit IsometricGrid(const IslandSetup& islandSetup);
    ~IsometricGrid() override;
    IsometricGrid(const IsometricGrid&) = delete;
    IsometricGrid& operator=(const IsometricGrid&) = delete;

    GridSize Size() const { return _size; }
    IslandId GetIslandId() const { return _islandId; }
    // Each ground kind's share of the non-empty cells, in steps of 0.05.
    const OrderedMap<SurfaceType, float>& SurfaceTypePercentages() const { return _surfaceTypePercentages; }

    bool IsWithinBounds(int u, int v) const { return u >= 0 && u < _size.u && v >= 0 && v < _size.v; }
    bool IsWithinBounds(const GridIndex& index) const { return IsWithinBounds(index.u, index.v); }
    // Every cell inside; an area without cells is inside.
    bool IsWithinBounds(const GridArea& area) const;

    SurfaceType GetSurfaceType(int u, int v) const {
        return IsWithinBounds(u, v) ? _surfaceTypes[Cell(u, v)] : SurfaceType::None;
    }
    SurfaceType GetSurfaceType(const GridIndex& index) const { return GetSurfaceType(index.u, index.v); }
    bool HasSurfaceType(SurfaceType surfaceType) const;
    bool IsBuildable(int u, int v, SurfaceType surfaceType) const;
    // Inside, buildable for the ground and free; cells of ignoreObject count as free.
    bool IsOpenArea(const GridArea& area, SurfaceType surfaceType, const IGridObject* ignoreObject) const;

    IGridObject* FindGridObject(int u, int v) const { return IsWithinBounds(u, v) ? _grid[Cell(u, v)] : nullptr; }
    IGridObject* FindGridObject(const GridIndex& index) const { return FindGridObject(index.u, index.v); }
    IGridObject* FindGridObject(Vector2Int index) const { return FindGridObject(index.x, index.y); }
    // Truncates toward zero, unlike GridIndex(GridPoint): (-0.5, 3.2) looks at (0, 3).
    IGridObject* FindGridObject(const GridPoint& point) const {
        return FindGridObject(static_cast<int>(point.U), static_cast<int>(point.V));
    }
    IGridObject* FindGridObject(std::string_view uniqueIdentifier) const;
    // The first placed object the predicate accepts; none for an absent predicate.
    IGridObject* FindGridObject(const Predicate& predicate) const;
    // Every placed object the predicate accepts; empty for an absent predicate.
    std::vector<IGridObject*> FindGridObjects(const Predicate& predicate) const;
    // Every placed T the predicate accepts; an absent predicate accepts every T.
    template <typename T>
    std::vector<T*> FindGridObjects(const std::function<bool(T*)>& predicate = nullptr) const {
        std::vector<T*> found;
        for (const auto& object : _order) {
            if (auto* t = dynamic_cast<T*>(object.get()); t && (!predicate || predicate(t))) found.push_back(t);
        }
        return found;
    }
    // Every placed object, in placing order.
    template <typename F>
    void ForEachGridObject(F&& visit) const {
        for (const auto& object : _order) visit(object.get());
    }
    std::size_t GridObjectCount() const { return _order.size(); }

    bool ContainsGridObject(int u, int v) const { return FindGridObject(u, v) != nullptr; }
    bool ContainsGridObject(const GridIndex& index) const { return ContainsGridObject(index.u, index.v); }
    // An object with the same identifier is placed.
    bool ContainsGridObject(const IGridObject& gridObject) const;

    // The distinct objects over the area's cells, in the order first met.
    std::vector<IGridObject*> GetInArea(const GridArea& area) const;

    // The distinct objects on the four sides of an area (NE, SE, SW, NW, each
    // from its first cell to its last), in the order first met.
    std::vector<IGridObject*> GetDirectNeighbours(const GridArea& area, const Predicate& predicate = nullptr) const;
    std::vector<IGridObject*> GetDirectNeighbours(const IGridObject& gridObject,
                                                  const Predicate& predicate = nullptr) const {
        return GetDirectNeighbours(gridObject.Area(), predicate);
    }
    // Whether an object on a side satisfies the predicate; allocates nothing.
    template <typename P>
    bool ContainsDirectNeighbour(const GridArea& area, P&& predicate) const {
        bool found = false;
        ForEachSideCell(area, [&](IGridObject* object) {
            if (object != nullptr && predicate(object)) found = true;
            return !found;
        });
        return found;
    }
    template <typename P>
    bool ContainsDirectNeighbour(const IGridObject& gridObject, P&& predicate) const {
        return ContainsDirectNeighbour(gridObject.Area(), std::forward<P>(predicate));
    }

    // Places the object when its area is inside and open for its ground; the
    // grid shares ownership while it is placed. False, with an error logged
    // and nothing changed, when it is refused.
    bool AddGridObject(std::shared_ptr<IGridObject> gridObject);
    // False, with an error logged, for an object that is not placed.
    bool RemoveGridObject(IGridObject& gridObject);
    // Room for this many objects in all, so a load placing thousands does
    // not regrow the indexes again and again.
    void Reserve(std::size_t objects);

    // One entry per placed object under its far corner's text, in placing order.
    StorageDictionary Serialize() const override;
    // The same, given the grid's map as the island holds it (from its load
    // or the last save; null for none): its entries are rewritten in place
    // where they are exactly what a new entry would hold, and the map itself
    // is the save while it lists every object in order.
    StorageDictionary Serialize(const MapPtr& previous) const;

    GridObjectAddedEventHandler GridObjectAddedEvent;
    GridObjectRemovedEventHandler GridObjectRemovedEvent;
    GridObjectMovedEventHandler GridObjectMovedEvent;
    void FireGridObjectAddedEvent(IGridObject* gridObject) { GridObjectAddedEvent.Fire(gridObject); }
    void FireGridObjectRemovedEvent(IGridObject* gridObject) { GridObjectRemovedEvent.Fire(gridObject); }
    void FireGridObjectMovedEvent(IGridObject* gridObject) { GridObjectMovedEvent.Fire(gridObject); }

private:
    struct Placement {
        GridArea area;
        EventToken movedToken = 0;
        std::list<std::shared_ptr<IGridObject>>::iterator order;
        // The object's save entry, kept between saves and rewritten in place
        // so a save allocates nothing for an unchanged object.
        mutable std::optional<StorageDictionary> entry;
    };

    std::size_t Cell(int u, int v) const {
        return static_cast<std::size_t>(u) * static_cast<std::size_t>(_size.v) + static_cast<std::size_t>(v);
    }
    void WriteCells(const GridArea& area, IGridObject* value);
    void OnGridObjectMoved(IGridObject* gridObject);

    // Calls visit(object or null) for each cell of the four sides until it
    // answers false. Sides whose first cell is outside the grid are skipped.
    template <typename F>
    void ForEachSideCell(const GridArea& area, F&& visit) const {
        static constexpr Direction Sides[] = {Direction::NE, Direction::SE, Direction::SW, Direction::NW};
        for (Direction side : Sides) {
            int u = 0, v = 0, du = 0, dv = 0, count = 0;
            if (!CalcDirectNeighboursUVCN(area, side, u, v, du, dv, count)) continue;
            if (!IsWithinBounds(u, v)) continue;
            for (int i = 0; i < count; ++i, u += du, v += dv) {
                if (!visit(FindGridObject(u, v))) return;
            }
        }
    }
    // The first cell, step and cell count of one side of an area.
    static bool CalcDirectNeighboursUVCN(const GridArea& area, Direction side, int& u, int& v, int& du, int& dv,
                                         int& count);

    IslandId _islandId;
    GridSize _size;
    std::vector<SurfaceType> _surfaceTypes;
    std::vector<IGridObject*> _grid;
    // Placing order, the identifier index and the recorded areas: the three
    // views of the placed set, kept in step by AddGridObject and RemoveGridObject.
    std::list<std::shared_ptr<IGridObject>> _order;
    // Keyed by a view of each object's own identifier, which stays put while
    // the grid holds the object.
    std::unordered_map<std::string_view, IGridObject*> _gridObjects;
    std::unordered_map<const IGridObject*, Placement> _gridAreas;
    // The last save's map and each entry's placement, in placing order:
    // while no object joins, leaves or moves, the next save rewrites the
    // entries in place instead of building the map and its index again.
    // Each holds what the steady save reads, so it walks this array alone
    // and never the placing list or the placements' nodes.
    struct SavedEntry {
        const Placement* placement;
        IGridObject* object;
        StoredMap* entry;  // the placement's entry map
        const void* entryValues;  // where the entry map kept its entries then
        // The entry's layout stamp while its flip and the object's map sit at
        // their places in a new entry's order (0 for unknown): the steady
        // save then writes both without looking their keys up.
        std::uint64_t entryLayout;
        GridIndex index;  // the entry's key
    };
    mutable std::optional<StorageDictionary> _saved;
    mutable std::vector<SavedEntry> _savedEntries;
    bool _containsLand = false;
    OrderedMap<SurfaceType, float> _surfaceTypePercentages;
};

}  // namespace Korv
