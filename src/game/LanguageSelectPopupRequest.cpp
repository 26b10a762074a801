/*
 * Ties the request to LanguageSelectPopup by its type and fixes the options it opens with.
 */
#include "game/LanguageSelectPopupRequest.h"

#include "game/LanguageSelectPopup.h"

namespace Korv::Translation {

LanguageSelectPopupRequest::LanguageSelectPopupRequest()
    : PopupRequest(typeid(LanguageSelectPopup), false, true, true, false, false, DefaultHiddenHudRegion) {}

}  // namespace Korv::Translation
