#pragma once
// The view of one of the player's own islands: the base wiring plus the grid
// view of its tiles, the grid colours, the road builder's view and the
// expansions' view. The building builder's view and the fishing spots join
// with their features.
#include "engine/WeakRef.h"
#include "island/BaseIslandView.h"

namespace Korv {

class AirshipState;
class CurrenciesTrader;
class ExpansionManagerView;
class FishingEvent;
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
        GridColorManager* gridColorManager = nullptr;
        RoadBuilderView* roadBuilderView = nullptr;
        ExpansionManagerView* expansionManagerView = nullptr;
    };
    void SetOwnParts(const OwnParts& parts);

    void Initialize(Korv::Island* island, Timing* timing, RoutineRunner* routineRunner, GameState* gameState,
                    AirshipState* airshipState, VIPGameManager* vipGameManager, FishingEvent* fishingEvent,
                    PopupManager* popupManager, CurrenciesTrader* currenciesTrader);

    Korv::Island* OwnIsland() const;
    IslandIsometricGridView* GetIslandIsometricGridView() const { return _islandIsometricGridView.Get(); }
    GridColorManager* GetGridColorManager() const { return _gridColorManager.Get(); }
    RoadBuilderView* GetRoadBuilderView() const { return _roadBuilderView.Get(); }
    ExpansionManagerView* GetExpansionManagerView() const { return _expansionManagerView.Get(); }

private:
    WeakRef<IslandIsometricGridView> _islandIsometricGridView;
    WeakRef<GridColorManager> _gridColorManager;
    WeakRef<RoadBuilderView> _roadBuilderView;
    WeakRef<ExpansionManagerView> _expansionManagerView;
};

}  // namespace Korv
