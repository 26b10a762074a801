#pragma once
// Asks for the wheel of fortune popup: queued, dismissable, over the modal
// background, hiding every HUD region. Declared here so the HUD's minigames
// button can ask for it; the popup lives in minigames/wheel.
#include "ui/popups/PopupRequest.h"

namespace Korv {

class WheelOfFortunePopupRequest : public PopupRequest {
public:
    WheelOfFortunePopupRequest();
};

}  // namespace Korv
