/*
 * Ties the back button to the popups: the top popup is offered as the receiver, and quitting goes
 * through a popup request.
 */
#include "game/BackButtonHandlerViewGame.h"

#include "ui/popups/PopupManager.h"

namespace Korv {

void BackButtonHandlerViewGame::Initialize(GameQuitter* gameQuitter, PopupManagerView* popupManagerView) {
    _popupManagerView = popupManagerView;
    _popupManager = popupManagerView ? popupManagerView->GetPopupManager() : nullptr;
    BackButtonHandlerViewBase::Initialize(gameQuitter);
}

IBackButtonReceiver* BackButtonHandlerViewGame::GetTopReceiver() {
    PopupManagerView* view = _popupManagerView.Get();
    return view ? view->TopPopup() : nullptr;
}

void BackButtonHandlerViewGame::OpenQuitGamePopup() {
    if (!_popupManager) return;
    // While the last request is still pending, another call adds no second popup; after that a
    // fresh request is made.
    if (_popupRequest && _popupManager->IsPopupRequested(_popupRequest)) return;
    _popupRequest = std::make_shared<QuitGamePopupRequest>();
    _popupManager->RequestSinglePopup(_popupRequest);
}

}  // namespace Korv
