#pragma once
// Popups promoting the maker's other games. Until cross-promotion exists none
// is scheduled; the "CrossPromo" entry stays as saved.
#include "core/Givens.h"
#include "core/storage/UntouchedEntry.h"

namespace Korv {

class CrossPromo;
class CrossPromoProperties;
class GameState;
class PopupManager;
class WorldMap;

class CrossPromoPopupScheduler
    : public UntouchedEntry,
      public Givens<PopupManager, WorldMap, GameState, CrossPromo, CrossPromoProperties> {
public:
    CrossPromoPopupScheduler(StorageDictionary storage, PopupManager& popupManager, WorldMap& worldMap,
                             GameState& gameState, CrossPromo& crossPromo, CrossPromoProperties& crossPromoProperties)
        : UntouchedEntry(std::move(storage)),
          Givens(popupManager, worldMap, gameState, crossPromo, crossPromoProperties) {}
};

}  // namespace Korv
