#pragma once
// The look of the quit confirmation, shared by the game and welcome scenes:
// a window with a title, a line of text, a close button and a quit button.
// Built inactive under `parent`; the caller adds its popup component to the
// root and binds the two buttons.
#include <string>

#include "engine/GameObject.h"
#include "ui/KorvButton.h"

namespace Korv {

struct QuitGamePopupLayout {
    GameObject* root = nullptr;
    KorvButton* closeButton = nullptr;
    KorvButton* quitButton = nullptr;

    static QuitGamePopupLayout Build(GameObject* parent, const std::string& name);
};

}  // namespace Korv
