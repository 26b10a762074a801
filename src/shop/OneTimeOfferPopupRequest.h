#pragma once
// The one-time offer's request, as the level-up sequence queues it after the
// level-up popups: the offer it shows (owned by the offers' manager).
#include "ui/popups/PopupRequest.h"

namespace Korv {

class OneTimeOfferBase;

class OneTimeOfferPopupRequest : public PopupRequest {
public:
    OneTimeOfferPopupRequest(OneTimeOfferBase* oneTimeOffer, bool enqueue);
    OneTimeOfferBase* OneTimeOffer() const { return _oneTimeOffer; }

private:
    OneTimeOfferBase* _oneTimeOffer;
};

}  // namespace Korv
