#pragma once
// The popup manager of the game a model belongs to: null without a model or
// while the model has no game. The model is the game's root, above the ui,
// so the game defines this (game/GameRegistration.cpp).
namespace Korv {

class Model;
class PopupManager;

PopupManager* GamePopupManager(Model* model);

}  // namespace Korv
