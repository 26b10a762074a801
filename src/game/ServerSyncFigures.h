#pragma once
// The play figures that the in-game web sync sends after the device fields:
// the game root gathers them, since the web service may not see the economy
// or the islands.
#include "engine/http/WebRequest.h"

namespace Korv {

class Device;
class GameState;
class GameStats;
class IslandsManager;

// Every figure, in the order the server reads them; the signed-in player's
// fields are added by the web service itself.
Http::FormFields ExtendedSyncFigures(const GameState& gameState, const GameStats& gameStats,
                                     const IslandsManager& islandsManager, const Device& device);

}  // namespace Korv
