/*
 * Routes a back key press to the topmost receiver or, when there is none, into the quitter's
 * request, whose event leads back here to the quit popup.
 */
#include "ui/popups/BackButtonHandlerViewBase.h"

#include "engine/input/Input.h"
#include "game/constants/GameQuitter.h"
#include "ui/popups/IBackButtonReceiver.h"

namespace Korv {

// May call OpenQuitGamePopup before it returns, so a derived class must be able to show that popup
// by then. Calling it again replaces the followed quitter; null leaves just the receivers served.
void BackButtonHandlerViewBase::Initialize(GameQuitter* gameQuitter) {
    Unsubscribe();
    _gameQuitter = gameQuitter;
    if (!_gameQuitter) return;
    _requestQuitGameSubscription = _gameQuitter->RequestQuitGameEvent.Subscribe([this] { OnRequestQuitGame(); });
    if (_gameQuitter->HasQuitGameRequest()) OpenQuitGamePopup();
}

void BackButtonHandlerViewBase::Update() {
    if (Input::BackButtonPressed()) HandleBackButton();
}

void BackButtonHandlerViewBase::HandleBackButton() {
    if (IBackButtonReceiver* receiver = GetTopReceiver()) {
        receiver->OnBackButtonPressed();
        return;
    }
    if (!_gameQuitter) return;
    // Shows the quit popup again when it was closed without an answer.
    if (_gameQuitter->HasQuitGameRequest())
        OpenQuitGamePopup();
    else
        _gameQuitter->RequestQuitGame();
}

void BackButtonHandlerViewBase::Unsubscribe() {
    _requestQuitGameSubscription.Reset();
}

void BackButtonHandlerViewBase::OnDestroy() {
    Unsubscribe();
    _gameQuitter = nullptr;
}

}  // namespace Korv
