#pragma once
// The wheel of fortune's window as far as the HUD names it: its class and
// the request that opens it. The window itself comes with the minigames;
// until then no builder is registered and the HUD's button stays hidden.
#include "ui/popups/Popup.h"
#include "ui/popups/PopupRequest.h"

namespace Korv {

class WheelOfFortunePopup : public Popup {};

class WheelOfFortunePopupRequest : public PopupRequest {
public:
    WheelOfFortunePopupRequest()
        : PopupRequest(typeid(WheelOfFortunePopup)) {}
};

}  // namespace Korv
