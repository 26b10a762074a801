/*
 * Ties the popup's opening and closing to the modal background, and skips the background when it
 * no longer exists.
 */
#include "game/WelcomePopup.h"

namespace Korv {

void WelcomePopup::Initialize(Model*, ModalBackground* modalBackground, const KorvCanvasScaler* canvasScaler) {
    _modalBackground = modalBackground;
    BasePopup::Initialize(canvasScaler);
}

void WelcomePopup::Open() {
    if (ModalBackground* background = _modalBackground.Get()) background->Show(this);
    _isOpen = true;
    OpenInternal();
}

void WelcomePopup::Close(bool instant) {
    if (ModalBackground* background = _modalBackground.Get()) background->Hide(this);
    _isOpen = false;
    CloseInternal(instant);
}

void WelcomePopup::OnCloseClicked() {
    // Once Close has cleared the flag, another click cannot hide the background twice.
    if (_isOpen) Close(false);
}

}  // namespace Korv
