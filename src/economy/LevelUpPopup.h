/*
 * Gives level-up popups a distinct type that adds nothing to Popup.
 */
#pragma once
#include "ui/popups/Popup.h"
namespace Korv {
class LevelUpPopup : public Popup {};
}  // namespace Korv
