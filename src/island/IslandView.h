#pragma once
// The view of one of the player's own islands: the base wiring plus the grid
// view of its tiles, the building builder's view, the grid colours, the
// road builder's view, the fishing spots and the expansions' view.
#include "engine/WeakRef.h"
#include "island/BaseIslandView.h"

namespace Korv {

class AirshipState;
class BuildingBuilderView;
class CurrenciesTrader;
class ExpansionManagerView;
class FishingEvent;
class FishingLocationManagerView;
class GameState;
class GridColorManager;
class Island;
class IslandIsometricGridView;
class PopupManager;
class RoadBuilderView;
class RoutineRunner;
class VIPGameManager;

class IslandView : public BaseIslandView {
public:
    // Design data: the own island's parts of the template. Any may be missing.
    struct OwnParts {
        IslandIsometricGridView* islandIsometricGridView = nullptr;
        // Made by the buildings (IslandBuildingHooks), which know its type.
        WeakRef<BuildingBuilderView> buildingBuilderView;
        GridColorManager* gridColorManager = nullptr;
        RoadBuilderView* roadBuilderView = nullptr;
        FishingLocationManagerView* fishingLocationManagerView = nullptr;
        ExpansionManagerView* expansionManagerView = nullptr;
    };
    void SetOwnParts(const OwnParts& parts);

    void Initialize(Korv::Island* island, Timing* timing, RoutineRunner* routineRunner, GameState* gameState,
                    AirshipState* airshipState, VIPGameManager* vipGameManager, FishingEvent* fishingEvent,
                    PopupManager* popupManager, CurrenciesTrader* currenciesTrader);

    Korv::Island* OwnIsland() const;
    IslandIsometricGridView* GetIslandIsometricGridView() const { return _islandIsometricGridView.Get(); }
    BuildingBuilderView* GetBuildingBuilderView() const { return _buildingBuilderView.Get(); }
    GridColorManager* GetGridColorManager() const { return _gridColorManager.Get(); }
    RoadBuilderView* GetRoadBuilderView() const { return _roadBuilderView.Get(); }
    FishingLocationManagerView* FishingLocationManager() const { return _fishingLocationManagerView.Get(); }
    ExpansionManagerView* GetExpansionManagerView() const { return _expansionManagerView.Get(); }

private:
    WeakRef<IslandIsometricGridView> _islandIsometricGridView;
    WeakRef<BuildingBuilderView> _buildingBuilderView;
    WeakRef<GridColorManager> _gridColorManager;
    WeakRef<RoadBuilderView> _roadBuilderView;
    WeakRef<FishingLocationManagerView> _fishingLocationManagerView;
    WeakRef<ExpansionManagerView> _expansionManagerView;
};

}  // namespace Korv
