#pragma once
// The look of the quit confirmation, shared by the game and welcome scenes:
// the kit's window with its banner title and round close button bound to
// the popup's close, a line of text and a red quit button. The caller makes
// the root, adds its popup component and binds the quit button.
#include <string>

#include "engine/GameObject.h"
#include "ui/KorvButton.h"

namespace Korv {

class BasePopup;

struct QuitGamePopupLayout {
    GameObject* root = nullptr;
    KorvButton* closeButton = nullptr;
    KorvButton* quitButton = nullptr;

    // The popup's root under `parent`, stretched and inactive until opened.
    static GameObject* Root(GameObject* parent, const std::string& name);
    static QuitGamePopupLayout Build(GameObject* root, BasePopup* popup);
};

}  // namespace Korv
