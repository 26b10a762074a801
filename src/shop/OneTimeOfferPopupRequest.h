#pragma once
// The one-time offer's request, as the level-up sequence queues it after the
// level-up popups. Only its type so far; the offer popup comes with the shop.
#include "ui/popups/Popup.h"
#include "ui/popups/PopupRequest.h"

namespace Korv {

class OneTimeOfferPopup : public Popup {};

class OneTimeOfferPopupRequest : public PopupRequest {
public:
    OneTimeOfferPopupRequest() : PopupRequest(typeid(OneTimeOfferPopup)) {}
};

}  // namespace Korv
