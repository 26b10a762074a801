#include "island/IslandView.h"

#include "island/Island.h"

namespace Korv {

void IslandView::Initialize(Korv::Island* island, Timing* timing, RoutineRunner* routineRunner, GameState* gameState,
                            AirshipState* airshipState, VIPGameManager* vipGameManager, FishingEvent* fishingEvent,
                            PopupManager* popupManager, CurrenciesTrader* currenciesTrader) {
    (void)routineRunner, (void)gameState, (void)airshipState, (void)vipGameManager, (void)fishingEvent,
        (void)popupManager, (void)currenciesTrader;
    // 1. The island.
    BaseIslandView::Initialize(island);
    // 2. The grid view of the tiles and roads joins here with the grid views.
    // 3. The base wiring.
    BaseIslandView::Initialize(timing, nullptr, island ? &island->ExpansionManager() : nullptr);
    // 4.-7. The building builder's view, the grid colours, the road builder's
    // view and the fishing spots join here with their features.
    // 8. The expansions' view is wired with the grid view (ExpansionManagerView).
}

Korv::Island* IslandView::OwnIsland() const { return dynamic_cast<Korv::Island*>(_island); }

}  // namespace Korv
