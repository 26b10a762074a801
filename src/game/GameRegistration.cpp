#include "game/GameRegistration.h"

#include "game/QuitGamePopupGame.h"

namespace Korv {

void RegisterGame(FeatureRegistry& registry) {
    registry.popups.Add<QuitGamePopupGame>([](GameObject* p) { return QuitGamePopupGame::Create(p); });
}

}  // namespace Korv
