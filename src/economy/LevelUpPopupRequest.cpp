/*
 * Builds the request for a level-up popup, taking the popup's type from a shared slot that
 * SetPopupType can redirect.
 */
#include "economy/LevelUpPopupRequest.h"

#include <utility>

#include "ui/popups/Popup.h"

namespace Korv {

// Being local to the function, the slot is initialised on first use, even when SetPopupType runs
// during static initialisation.
const std::type_info*& LevelUpPopupRequest::PopupTypeSlot() {
    // The plain popup until the level-up popup names itself.
    static const std::type_info* popupType = &typeid(Popup);
    return popupType;
}

// The slot is read here, so a later SetPopupType affects only requests built afterwards.
LevelUpPopupRequest::LevelUpPopupRequest(std::int32_t level, CurrenciesPtr reward, GameState* gameState,
                                         const Properties* properties)
    : PopupRequest(*PopupTypeSlot(), false, false, true, false, false, HUDRegionType::All),
      Level(level),
      Reward(std::move(reward)),
      GameStateService(gameState),
      PropertiesService(properties) {}

}  // namespace Korv
