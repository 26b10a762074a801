#pragma once
// Asks for the buy popup of one buyable block, remembering the expansion
// sale that ran when the player asked.
#include <memory>

#include "island/BuyExpansionPopup.h"
#include "liveops/ExpansionSaleEvent.h"
#include "ui/popups/PopupRequest.h"

namespace Korv {

class ExpansionBlock;

class BuyExpansionPopupRequest : public PopupRequest {
public:
    BuyExpansionPopupRequest(ExpansionBlock* block, std::shared_ptr<Korv::ExpansionSaleEvent> expansionSaleEvent)
        : PopupRequest(typeid(BuyExpansionPopup), true, true, true, false, false, DefaultHiddenHudRegion),
          _block(block),
          _expansionSaleEvent(std::move(expansionSaleEvent)) {}

    ExpansionBlock* Block() const { return _block; }
    const std::shared_ptr<Korv::ExpansionSaleEvent>& ExpansionSaleEvent() const { return _expansionSaleEvent; }

private:
    ExpansionBlock* _block;
    std::shared_ptr<Korv::ExpansionSaleEvent> _expansionSaleEvent;
};

}  // namespace Korv
