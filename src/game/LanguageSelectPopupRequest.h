#pragma once
// Opens the language selection (not enqueued, dismissable, with the modal
// background and the default hidden HUD regions).
#include "ui/popups/PopupRequest.h"

namespace Korv::Translation {

class LanguageSelectPopupRequest : public PopupRequest {
public:
    LanguageSelectPopupRequest();
};

}  // namespace Korv::Translation
