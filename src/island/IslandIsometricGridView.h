#pragma once
// The grid view of the player's own island: it knows the services each kind
// of tile view needs and builds tile views from the templates of the
// buildings asset collection.
#include "island/IsometricGridView.h"

namespace Korv {

class AirshipState;
class CurrenciesTrader;
class GameState;
class Island;
class IslandView;
class OverlayManager;
class RoutineRunner;
class Timing;
class VIPGameManager;

class IslandIsometricGridView : public IsometricGridView {
public:
    void Initialize(Island* island, Timing* timing, RoutineRunner* routineRunner, GameState* gameState,
                    AirshipState* airshipState, VIPGameManager* vipGameManager, CurrenciesTrader* currenciesTrader,
                    OverlayManager* overlayManager, IslandView* islandView, IslandInput* islandInput);

    // The services the island's tile views take beyond the grid's own.
    RoutineRunner* GetRoutineRunner() const { return _routineRunner; }
    GameState* GetGameState() const { return _gameState; }
    VIPGameManager* GetVIPGameManager() const { return _vipGameManager; }
    OverlayManager* GetOverlayManager() const { return _overlayManager; }

protected:
    GridObjectView* CreateBuildingView(GridTile* gridTile) override;

private:
    Island* _island = nullptr;
    Timing* _timing = nullptr;
    RoutineRunner* _routineRunner = nullptr;
    GameState* _gameState = nullptr;
    AirshipState* _airshipState = nullptr;
    VIPGameManager* _vipGameManager = nullptr;
    CurrenciesTrader* _currenciesTrader = nullptr;
    OverlayManager* _overlayManager = nullptr;
    IslandView* _islandView = nullptr;
};

}  // namespace Korv
