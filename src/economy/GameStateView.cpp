/*
 * Plays the coin sound whenever the game state fires its spend event, from Initialize until
 * OnDestroy.
 */
#include "economy/GameStateView.h"

#include "economy/GameState.h"
#include "ui/audio/AudioManager.h"

namespace Korv {

void GameStateView::Initialize(GameState* gameState) {
    _gameState = gameState;
    if (_gameState) _spentToken = _gameState->CurrenciesSpentEvent.Add([this](CurrenciesPtr) { OnCurrenciesSpent(); });
}

void GameStateView::OnCurrenciesSpent() {
    if (AudioManager::IsAvailable()) AudioManager::Instance()->PlayClip(Clip::CoinsCashSpent, false, 1.0f, 0.0f);
}

void GameStateView::OnDestroy() {
    // The handler captures this, so it has to be removed before the view goes away.
    if (_gameState && _spentToken) _gameState->CurrenciesSpentEvent.Remove(_spentToken);
    _spentToken = 0;
    _gameState = nullptr;
}

}  // namespace Korv
