#include "island/IslandIsometricGridView.h"

#include "content/assets/BuildingsAssetCollection.h"
#include "core/Log.h"
#include "core/StringFormat.h"
#include "island/GridTileView.h"
#include "island/Island.h"

namespace Korv {

void IslandIsometricGridView::Initialize(Island* island, Timing* timing, RoutineRunner* routineRunner,
                                         GameState* gameState, AirshipState* airshipState,
                                         VIPGameManager* vipGameManager, CurrenciesTrader* currenciesTrader,
                                         OverlayManager* overlayManager, IslandView* islandView,
                                         IslandInput* islandInput) {
    _island = island;
    _timing = timing;
    _routineRunner = routineRunner;
    _gameState = gameState;
    _airshipState = airshipState;
    _vipGameManager = vipGameManager;
    _currenciesTrader = currenciesTrader;
    _overlayManager = overlayManager;
    _islandView = islandView;
    IsometricGridView::Initialize(island, islandInput);
}

GridObjectView* IslandIsometricGridView::CreateBuildingView(GridTile* gridTile) {
    BuildingsAssetCollection* templates = BuildingsAssetCollection::Instance();
    // Called in place: a copy of the builder (and of what it holds) per view
    // costs more than many a view's parts.
    const GridTileViewBuilder* build = templates ? templates->FindAsset(gridTile->BaseKey()) : nullptr;
    if (build == nullptr || !*build) {
        Log::Error(Fmt("No tile view template for '{0}' in the buildings asset collection", gridTile->BaseKey()));
        return nullptr;
    }
    GridTileView* view = (*build)(GetGameObject());
    if (view == nullptr) return nullptr;
    // Building, airship platform and trader views take more services; they
    // override this initialisation with their own once they exist.
    view->Initialize(gridTile, _timing, this, _overlayManager);
    return view;
}

}  // namespace Korv
