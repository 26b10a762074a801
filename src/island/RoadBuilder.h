#pragma once
// The road-building mode of one of the player's islands. While it is
// active each tap toggles a pending change of a cell (a preview): a new
// road of the selected kind, a changed crossing, or a demolition. Previews
// show at once and the roads around them connect to them, but the island
// changes only when the player confirms (all previews applied together) or
// not at all when they cancel. Roads cost nothing.
#include <memory>
#include <vector>

#include "core/Event.h"
#include "core/OrderedMap.h"
#include "island/GridIndex.h"
#include "island/RoadPreview.h"
#include "island/types/RoadType.h"
#include "island/types/SurfaceType.h"

namespace Korv {

class GameEventSequenceManager;
class Island;
class IsometricGrid;
class Properties;
class RoadProperties;

class RoadBuilder {
public:
    RoadBuilder(IsometricGrid& isometricGrid, Korv::Properties& properties, Island& island,
                GameEventSequenceManager* gameEventSequenceManager);
    ~RoadBuilder();
    RoadBuilder(const RoadBuilder&) = delete;
    RoadBuilder& operator=(const RoadBuilder&) = delete;

    bool IsActive() const { return _isActive; }
    bool HasChanges() const { return !_roadPreviews.empty(); }
    // None selects demolishing.
    Korv::RoadType CurrentRoadType() const { return _currentRoadType; }

    // Activates the mode when needed, then selects the kind.
    void BeginRoad(Korv::RoadType roadType);
    // A tap on a cell; ignored outside the grid, on a blocked cell, for a
    // third layer or for a kind without balancing entry.
    void PlaceRoad(GridIndex index);
    void ApplyRoads();
    void CancelRoads();
    // The pending preview at the cell; null while inactive.
    RoadPreview* GetPreviewRoad(const GridIndex& index) const;
    // The kind a tap with the selected kind would give the cell: shown XOR
    // selected, None when demolishing. Any means a third layer.
    static Korv::RoadType TargetRoadType(Korv::RoadType shown, Korv::RoadType selected);

    Event<bool> IsActiveChanged;
    Event<GridIndex, RoadPreview*> RoadPreviewBuilt;
    Event<GridIndex, RoadPreview*> RoadPreviewUpdated;
    Event<GridIndex, RoadPreview*> RoadPreviewRemoved;
    Event<int, int> RoadsApplied;

private:
    void CreateRoadPreview(GridIndex index, Korv::RoadType target, Road* existing, const RoadPreviewPtr& pending);
    std::shared_ptr<const Korv::RoadProperties> GetRoadProperties(Korv::RoadType roadType) const;
    bool CanBuildTile(SurfaceType surfaceType, GridIndex index, const Road* ignored) const;
    // The index and its neighbours NE, NW, SE, SW, in the reused list.
    const std::vector<GridIndex>& GetIndicesAroundNonAlloc(GridIndex index);
    void UpdateRoadsAround(GridIndex index);
    void UpdatePlacedRoads(const std::vector<GridIndex>& cells);
    void StopBuilding();

    IsometricGrid& _isometricGrid;
    Korv::Properties& _properties;
    Island& _island;
    GameEventSequenceManager* _gameEventSequenceManager;
    OrderedMap<GridIndex, RoadPreviewPtr> _roadPreviews;
    std::vector<GridIndex> _indicesAround;
    Korv::RoadType _currentRoadType = Korv::RoadType::None;
    bool _isActive = false;
};

}  // namespace Korv
