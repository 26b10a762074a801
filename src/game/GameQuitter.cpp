/*
 * Announces one quit request at a time and quits the application once it is accepted.
 */
#include "game/GameQuitter.h"

#include "engine/Application.h"

namespace Korv {

void GameQuitter::RequestQuitGame() {
    if (_hasQuitGameRequest) return;
    // Set before the event fires, so a handler that asks again is turned away.
    _hasQuitGameRequest = true;
    FireRequestQuitGameEvent();
}

void GameQuitter::AcceptRequest() {
    _hasQuitGameRequest = false;
    Application::Quit();
}

}  // namespace Korv
