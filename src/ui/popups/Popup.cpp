#include "ui/popups/Popup.h"

#include <algorithm>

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

void Popup::Close(bool instant) {
    if (!_hostClosing && _request && _popupManager) {
        const auto& open = _popupManager->OpenedPopupRequests();
        if (std::find(open.begin(), open.end(), _request) != open.end()) {
            // Kept: the host's close clears it.
            const PopupRequestPtr request = _request;
            _popupManager->ClosePopup(request, instant);
            // No host showed it (a tool, a test without a view): the window
            // still closes.
            if (_request == request && !IsClosing()) CloseInternal(instant);
            return;
        }
    }
    CloseInternal(instant);
}

void Popup::HostClose(bool instant) {
    const bool was = _hostClosing;
    _hostClosing = true;
    Close(instant);
    _hostClosing = was;
}

void Popup::Refresh(const PopupRequestPtr& request) {
    // The window shows another request: the manager's list is not touched.
    HostClose(true);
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
