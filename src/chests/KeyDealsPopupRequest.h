#pragma once
// Asks for the key deals popup: queued, dismissable, over the modal
// background; the HUD keeps the level, the currency, population and
// presents bars.
#include "chests/KeyDealsPopup.h"
#include "ui/popups/PopupRequest.h"

namespace Korv {

class KeyDealsPopupRequest : public PopupRequest {
public:
    KeyDealsPopupRequest();
};

}  // namespace Korv
