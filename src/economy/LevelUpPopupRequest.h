#pragma once
// The level-up popup of one level with that level's reward. Not enqueued and
// not dismissable; it hides the whole HUD. The HUD that asks for it hands
// the game state (which grants the reward) and the balancing (which lists
// the unlocked kinds), as a popup here cannot reach the game root.
#include <cstdint>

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
};

}  // namespace Korv
