#pragma once
// The game state's one scene view: the spend sound on every successful spend.
#include "core/Event.h"
#include "engine/Component.h"

namespace Korv {

class GameState;

class GameStateView : public Component {
public:
    // Called once by the game scene's set-up.
    void Initialize(GameState* gameState);

protected:
    void OnDestroy() override;

private:
    void OnCurrenciesSpent();

    GameState* _gameState = nullptr;
    EventToken _spentToken = 0;
};

}  // namespace Korv
