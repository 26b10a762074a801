/*
 * Finds the popup manager of the model's game, or null without one.
 */
#include "ui/popups/GamePopupManager.h"

#include "game/Model.h"

namespace Korv {

PopupManager* GamePopupManager(Model* model) {
    return (model && model->Game()) ? &model->Game()->PopupManager() : nullptr;
}

}  // namespace Korv
