#include "ui/popups/Popup.h"

#include "ui/audio/AudioManager.h"
#include "ui/popups/GamePopupManager.h"
#include "ui/popups/PopupManager.h"
#include "ui/popups/PopupViewModel.h"

namespace Korv {

void Popup::Initialize(Model* model, PopupViewModel* popupViewModel) {
    _popupManager = GamePopupManager(model);
    BasePopup::Initialize(popupViewModel ? popupViewModel->CanvasScaler() : nullptr);
}

void Popup::Open(const PopupRequestPtr& request) {
    _request = request;
    OpenInternal();
}

void Popup::Close(bool instant) { CloseInternal(instant); }

void Popup::Refresh(const PopupRequestPtr& request) {
    Close(true);
    Open(request);
}

void Popup::OnCloseClicked() {
    if (!IsOpen()) return;
    if (AudioManager::IsAvailable()) AudioManager::Instance()->PlayClip(Clip::PopupClose);
    // Closing clears the request; keep it for the call.
    const PopupRequestPtr request = _request;
    if (_popupManager) _popupManager->ClosePopup(request, !CanPlayCloseAnimation());
}

void Popup::OnModalBackgroundClicked() {
    if (IsOpen() && _request->Dismissable()) BasePopup::OnModalBackgroundClicked();
}

void Popup::OnBackButtonPressed() {
    if (IsOpen() && _request->Dismissable()) BasePopup::OnBackButtonPressed();
}

void Popup::Closed() {
    _request = nullptr;
    BasePopup::Closed();
}

void Popup::OnDestroy() {
    _request = nullptr;
    BasePopup::OnDestroy();
}

}  // namespace Korv
