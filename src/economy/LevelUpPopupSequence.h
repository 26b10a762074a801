#pragma once
// The popup sequence of the level-up popups the HUD shows one after another.
// Only the type so far: the game state recognises it (no bank button in the
// more-cash-or-gold popup while it runs); its queue rules come with the
// level-up popup.
#include "ui/popups/PopupSequence.h"

namespace Korv {

class LevelUpPopupSequence : public PopupSequence {};

}  // namespace Korv
