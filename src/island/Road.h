#pragma once
// A one-cell road of an island: a car road, a walkway, a river or a crossing
// of two of them. It keeps its tile (what stands next to it and where it
// connects) and, per base kind it contains, the paths agents follow through
// it; it recomputes both when a neighbouring road comes or goes.
#include <memory>
#include <vector>

#include "core/Event.h"
#include "island/GridTile.h"
#include "island/RoadGrid.h"
#include "island/RoadProperties.h"
#include "island/RoadTile.h"

namespace Korv {

class BaseIsland;

class Road : public GridTile {
public:
    // The base kinds, in the order a crossing builds its road grids.
    static constexpr std::array<Korv::RoadType, 3> BaseRoadTypes = {Korv::RoadType::Road, Korv::RoadType::Path,
                                                                   Korv::RoadType::River};

    Road(StorageDictionary storage, std::shared_ptr<const Korv::RoadProperties> properties, IsometricGrid& isometricGrid,
         GridIndex index, BaseIsland& island);
    ~Road() override;

    virtual Korv::RoadType RoadType() const { return _roadProperties->RoadType(); }
    virtual Korv::RoadType InteractionMask() const { return _roadProperties->InteractionMask(); }
    // Rebuilds the paths of every road grid from the current tile.
    virtual void UpdateRoadAgentPaths();

    const std::shared_ptr<const Korv::RoadProperties>& RoadProperties() const { return _roadProperties; }
    const RoadTile& Tile() const { return _tile; }
    const std::vector<RoadGrid>& RoadGrids() const { return _roadGrids; }
    // Exactly one base kind: statistics count it once, a crossing twice.
    bool IsNormalRoad() const;
    BaseIsland& Island() const { return *_island; }
    Road* AsRoad() final { return this; }
    const Road* AsRoad() const final { return this; }

    // Recomputes this road's tile only; its neighbours are left alone.
    void UpdateWithNeighbours() { UpdateTile(); }
    bool HasNeighbour(Korv::RoadType roadType) const { return _tile.HasNeighbour(roadType); }
    // Append into the caller's list, which is not cleared, so choosing a next
    // path allocates nothing.
    std::vector<RoadAgentPathPtr>& GetPathsNonAlloc(Korv::RoadType roadType, std::vector<RoadAgentPathPtr>& list) const;
    std::vector<RoadAgentPathPtr>& GetPathsFromDirectionNonAlloc(Korv::RoadType roadType, Direction entry,
                                                                 std::vector<RoadAgentPathPtr>& list) const;
    // Stops listening to the island's road events.
    void Release();

    // Raised after every change of the tile, once the paths are rebuilt.
    Event<> DirectionsChanged;

    // The island's road events, as this road hears them.
    void OnRoadAdded(Road* road);
    void OnRoadRemoved(Road* road);

private:
    void UpdateTile();
    bool IsDirectNeighbour(const Road* road) const;

    BaseIsland* _island;
    std::shared_ptr<const Korv::RoadProperties> _roadProperties;
    RoadTile _tile;
    std::vector<RoadGrid> _roadGrids;
    bool _listening = false;
};

using RoadPtr = std::shared_ptr<Road>;

}  // namespace Korv
