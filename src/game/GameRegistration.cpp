#include "game/GameRegistration.h"

#include "game/LanguageSelectPopup.h"
#include "game/QuitGamePopupGame.h"

namespace Korv {

void RegisterGame(FeatureRegistry& registry) {
    registry.popups.Add<QuitGamePopupGame>([](GameObject* p) { return QuitGamePopupGame::Create(p); });
    // The language popup's code sits with the localisation, but it reloads
    // the game scene, so it belongs to the game's layer.
    registry.popups.Add<Translation::LanguageSelectPopup>(
        [](GameObject* p) { return Translation::LanguageSelectPopup::Create(p); });
}

}  // namespace Korv
