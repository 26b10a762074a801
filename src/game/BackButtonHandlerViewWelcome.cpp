#include "game/BackButtonHandlerViewWelcome.h"

#include "game/Model.h"

namespace Korv {

void BackButtonHandlerViewWelcome::Initialize(Model* model, const KorvCanvasScaler* canvasScaler) {
    // The background and the popup are set up before the quitter is
    // followed: a quit request already pending opens the popup at once, and
    // setting it up afterwards would hide it again while it counts as open.
    if (ModalBackground* background = _modalBackground.Get()) background->Initialize();
    if (QuitGamePopupWelcome* popup = _quitGamePopup.Get())
        popup->Initialize(model, _modalBackground.Get(), canvasScaler);
    BackButtonHandlerViewBase::Initialize(model ? &model->GameQuitter() : nullptr);
}

IBackButtonReceiver* BackButtonHandlerViewWelcome::GetTopReceiver() {
    QuitGamePopupWelcome* popup = _quitGamePopup.Get();
    return popup && popup->IsOpen() ? popup : nullptr;
}

void BackButtonHandlerViewWelcome::OpenQuitGamePopup() {
    QuitGamePopupWelcome* popup = _quitGamePopup.Get();
    if (!popup || popup->IsOpen()) return;
    popup->Open();
    popup->PushScreenView();
}

}  // namespace Korv
