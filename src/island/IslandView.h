#pragma once
// The view of one of the player's own islands: the base wiring plus, as they
// join, the grid view of its tiles, the grid colours, the fishing spots and
// the views of the building builder, the road builder and the expansions.
#include "island/BaseIslandView.h"

namespace Korv {

class AirshipState;
class CurrenciesTrader;
class ExpansionManagerView;
class FishingEvent;
class GameState;
class Island;
class PopupManager;
class RoutineRunner;
class VIPGameManager;

class IslandView : public BaseIslandView {
public:
    void Initialize(Korv::Island* island, Timing* timing, RoutineRunner* routineRunner, GameState* gameState,
                    AirshipState* airshipState, VIPGameManager* vipGameManager, FishingEvent* fishingEvent,
                    PopupManager* popupManager, CurrenciesTrader* currenciesTrader);

    Korv::Island* OwnIsland() const;
    void SetExpansionManagerView(ExpansionManagerView* view) { _expansionManagerView = view; }
    ExpansionManagerView* GetExpansionManagerView() const { return _expansionManagerView; }

private:
    ExpansionManagerView* _expansionManagerView = nullptr;
};

}  // namespace Korv
