#pragma once
// Asks for the crane offer's popup. Least form: the popup comes with the
// crane offers, so no builder answers it yet and the HUD keeps its button
// hidden.
#include <memory>

#include "ui/popups/PopupRequest.h"

namespace Korv {

class CraneOffer;

class CraneOfferPopupRequest : public PopupRequest {
    // Stands for the crane offer popup until it exists.
    struct CraneOfferPopup {};

public:
    explicit CraneOfferPopupRequest(std::shared_ptr<Korv::CraneOffer> craneOffer)
        : PopupRequest(typeid(CraneOfferPopup)), _craneOffer(std::move(craneOffer)) {}
    const std::shared_ptr<Korv::CraneOffer>& CraneOffer() const { return _craneOffer; }

private:
    std::shared_ptr<Korv::CraneOffer> _craneOffer;
};

}  // namespace Korv
