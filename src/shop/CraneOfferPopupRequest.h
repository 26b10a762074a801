#pragma once
// Asks for the crane offer's popup, which shows the running offer.
#include <memory>

#include "ui/popups/PopupRequest.h"

namespace Korv {

class CraneOffer;

class CraneOfferPopupRequest : public PopupRequest {
public:
    explicit CraneOfferPopupRequest(std::shared_ptr<Korv::CraneOffer> craneOffer);
    const std::shared_ptr<Korv::CraneOffer>& CraneOffer() const { return _craneOffer; }

private:
    std::shared_ptr<Korv::CraneOffer> _craneOffer;
};

}  // namespace Korv
