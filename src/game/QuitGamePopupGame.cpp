/*
 * Passes the player's choice in the quit popup on to the model's GameQuitter: closing denies the
 * request, quitting accepts it. Initialize must run first, as it fetches the quitter; without a
 * model both choices skip it.
 */
#include "game/QuitGamePopupGame.h"

#include "game/constants/GameQuitter.h"
#include "game/Model.h"
#include "game/QuitGamePopupLayout.h"

namespace Korv {

void QuitGamePopupGame::Initialize(Model* model, PopupViewModel* popupViewModel) {
    Popup::Initialize(model, popupViewModel);
    _gameQuitter = model ? &model->GameQuitter() : nullptr;
}

void QuitGamePopupGame::OnCloseClicked() {
    // Keeps a second click on an already closed popup from denying the request again.
    if (!IsOpen()) return;
    if (_gameQuitter) _gameQuitter->DenyRequest();
    Popup::OnCloseClicked();
}

void QuitGamePopupGame::OnQuitClicked() {
    if (_gameQuitter) _gameQuitter->AcceptRequest();
}

QuitGamePopupGame* QuitGamePopupGame::Create(GameObject* parent) {
    GameObject* root = QuitGamePopupLayout::Root(parent, "QuitGamePopupGame");
    auto* popup = root->AddComponent<QuitGamePopupGame>();
    QuitGamePopupLayout layout = QuitGamePopupLayout::Build(root, popup);
    layout.quitButton->OnClick.Add([popup] { popup->OnQuitClicked(); }, popup);
    return popup;
}

}  // namespace Korv
