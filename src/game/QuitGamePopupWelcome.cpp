/*
 * Does for the welcome scene what the game scene's quit popup does, but on WelcomePopup, whose
 * Initialize takes a modal background and a canvas scaler. The answer again goes to the model's
 * GameQuitter.
 */
#include "game/QuitGamePopupWelcome.h"

#include "game/constants/GameQuitter.h"
#include "game/Model.h"
#include "game/QuitGamePopupLayout.h"

namespace Korv {

void QuitGamePopupWelcome::Initialize(Model* model, ModalBackground* modalBackground,
                                      const KorvCanvasScaler* canvasScaler) {
    WelcomePopup::Initialize(model, modalBackground, canvasScaler);
    _gameQuitter = model ? &model->GameQuitter() : nullptr;
}

void QuitGamePopupWelcome::OnCloseClicked() {
    // Only an open popup may deny, so a repeated close sends no second answer.
    if (!IsOpen()) return;
    if (_gameQuitter) _gameQuitter->DenyRequest();
    WelcomePopup::OnCloseClicked();
}

void QuitGamePopupWelcome::OnQuitClicked() {
    if (_gameQuitter) _gameQuitter->AcceptRequest();
}

QuitGamePopupWelcome* QuitGamePopupWelcome::Create(GameObject* parent) {
    GameObject* root = QuitGamePopupLayout::Root(parent, "QuitGamePopupWelcome");
    auto* popup = root->AddComponent<QuitGamePopupWelcome>();
    // The component has to exist before this call, because the window is built for that popup.
    QuitGamePopupLayout layout = QuitGamePopupLayout::Build(root, popup);
    layout.quitButton->OnClick.Add([popup] { popup->OnQuitClicked(); }, popup);
    return popup;
}

}  // namespace Korv
