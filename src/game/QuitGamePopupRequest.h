#pragma once
// The game scene's quit confirmation (enqueued, dismissable, with the modal
// background and the default hidden HUD regions).
#include "ui/popups/PopupRequest.h"

namespace Korv {

class QuitGamePopupRequest : public PopupRequest {
public:
    QuitGamePopupRequest();
};

}  // namespace Korv
