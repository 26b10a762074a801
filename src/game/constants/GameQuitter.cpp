/*
 * Records a quit request before announcing it, so a handler that asks again raises no second
 * event.
 */
#include "game/constants/GameQuitter.h"

#include "game/services/KorvApp.h"

namespace Korv {

void GameQuitter::RequestQuitGame() {
    if (_hasQuitGameRequest) return;
    _hasQuitGameRequest = true;
    FireRequestQuitGameEvent();
}

void GameQuitter::AcceptRequest() {
    _hasQuitGameRequest = false;
    KorvApp::Quit();
}

}  // namespace Korv
