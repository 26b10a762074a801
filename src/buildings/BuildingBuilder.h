#pragma once
// The island's placement mode: placing a new building, placing one out of
// the warehouse, or moving one that stands on the island. It finds a free
// spot near a hint, holds the preview the player drags and flips, and on
// confirmation buys and places the building through the island or moves
// the one being moved.
#include <functional>
#include <memory>
#include <string>

#include "buildings/BuildingPreview.h"
#include "buildings/types/BuildingSource.h"
#include "core/Event.h"
#include "economy/money/Currency.h"
#include "island/GridTile.h"
#include "island/BuildingPlacement.h"
#include "island/GridTileProperties.h"
#include "island/Island.h"

namespace Korv {

class Building;
class BuildingProperties;
class GameEventSequenceManager;

class BuildingBuilder : public BuildingPlacement {
public:
    enum class BuilderMode : std::int32_t { Idle = 0, Building = 1, Moving = 2 };
    using FinishCallback = std::function<void(const std::shared_ptr<Korv::Building>& building)>;

    BuildingBuilder(Island& island, GameEventSequenceManager* gameEventSequenceManager)
        : _island(island), _gameEventSequenceManager(gameEventSequenceManager) {}

    BuilderMode Mode() const { return _mode; }
    const BuildingPreviewPtr& Preview() const { return _buildingPreview; }

    // Ignored unless idle.
    void StartBuilding(std::shared_ptr<const BuildingProperties> buildingProperties, GridIndex hintIndex,
                       BuildingSource buildingSource, Currency cost, bool instant, bool isNewBuilding,
                       bool isCashBuilding, bool buildFromWarehouse, bool moveCameraToTarget);
    void StartMoving(const std::shared_ptr<Korv::Building>& building, bool moveCameraToTarget);
    void FlipPreviewBuilding();
    void CancelProcess();
    // The callback gets the placed or moved building, or null when nothing
    // was placed; then the mode stays on, so the player may try again.
    void FinishProcess(FinishCallback callback);

    // The free spot nearest the hint: strictly, then on locked land, then
    // anywhere; the hint itself when nothing fits at all.
    GridIndex FindOpenIndex(GridIndex hintIndex, GridSize size, SurfaceType surfaceType) const;
    bool TryFindSpaceOnGrid(GridIndex indexHint, GridSize size, SurfaceType surfaceType, bool ignoreLocked,
                            bool ignoreOccupied, GridIndex& index) const;
    bool CanBuildTile(GridIndex index, GridSize size, SurfaceType surfaceType, bool ignoreLocked,
                      bool ignoreOccupied) const;
    bool CanBuildTileOnElement(int u, int v, SurfaceType surfaceType, bool indexUnlocked, bool ignoreLocked) const;
    static bool IsElementTypeCompatible(SurfaceType type, SurfaceType required);

    // The tile of the properties with its far corner at index, or null when
    // the area is not open. A tile of another kind than T is logged and
    // destroyed.
    template <typename T>
    std::shared_ptr<T> CreateGridTile(const std::shared_ptr<const GridTileProperties>& gridTileProperties,
                                      GridIndex index) {
        return _island.template CreateGridTileAs<T>(gridTileProperties, index);
    }

    // Placement starts (with whether the camera should move to the spot),
    // places a building, and stops (placed or cancelled). The builder holds
    // the preview while its mode lasts.
    Event<BuildingPreview*, bool> StartBuildingEvent;
    Event<BuildingPreview*> StopBuildingEvent;
    Event<std::shared_ptr<Korv::Building>> FinishBuildingEvent;
    void FireStartBuildingEvent(BuildingPreview* preview, bool moveCameraToTarget) {
        StartBuildingEvent.Fire(preview, moveCameraToTarget);
        PlacementSurfaceEvent.Fire(preview ? preview->SurfaceType() : SurfaceType::None);
    }
    void FireStopBuildingEvent(BuildingPreview* preview) {
        StopBuildingEvent.Fire(preview);
        PlacementSurfaceEvent.Fire(SurfaceType::None);
    }
    void FireFinishBuildingEvent(const std::shared_ptr<Korv::Building>& building) { FinishBuildingEvent.Fire(building); }

private:
    void EndWith(const std::shared_ptr<Korv::Building>& building, const FinishCallback& callback);

    Island& _island;
    GameEventSequenceManager* _gameEventSequenceManager;
    BuilderMode _mode = BuilderMode::Idle;
    std::shared_ptr<Korv::Building> _originalBuilding;
    std::shared_ptr<const BuildingProperties> _buildingProperties;
    bool _buildFromWarehouse = false;
    BuildingPreviewPtr _buildingPreview;
};

}  // namespace Korv
