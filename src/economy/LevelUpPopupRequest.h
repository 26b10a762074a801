#pragma once
// The level-up popup of one level with that level's reward. Not enqueued and
// not dismissable; it hides the whole HUD. The HUD that asks for it hands
// the game state (which grants the reward) and the balancing (which lists
// the unlocked kinds), as a popup here cannot reach the game root.
#include <cstdint>
#include <typeinfo>

#include "economy/money/Currency.h"
#include "ui/popups/PopupRequest.h"

namespace Korv {

class GameState;
class Properties;

class LevelUpPopupRequest : public PopupRequest {
public:
    LevelUpPopupRequest(std::int32_t level, CurrenciesPtr reward, GameState* gameState = nullptr,
                        const Properties* properties = nullptr);

    std::int32_t Level;
    CurrenciesPtr Reward;
    GameState* GameStateService;
    const Properties* PropertiesService;

    // The popup that shows these requests shows the unlocked buildings, so
    // it sits above them (economy/city) and names itself when its files load.
    static void SetPopupType(const std::type_info& popupType) { PopupTypeSlot() = &popupType; }

private:
    static const std::type_info*& PopupTypeSlot();
};

}  // namespace Korv
