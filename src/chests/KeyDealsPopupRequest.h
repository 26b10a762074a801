#pragma once
// Asks for the key deals popup.
#include "chests/KeyDealsPopup.h"
#include "ui/popups/PopupRequest.h"

namespace Korv {

class KeyDealsPopupRequest : public PopupRequest {
public:
    KeyDealsPopupRequest() : PopupRequest(typeid(KeyDealsPopup)) {}
};

}  // namespace Korv
