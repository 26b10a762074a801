#include "economy/MoreCashGoldPopupRequest.h"

#include "ui/popups/Popup.h"

namespace Korv {

const std::type_info*& MoreCashGoldPopupRequest::PopupTypeSlot() {
    // The plain popup until the shop names its own.
    static const std::type_info* popupType = &typeid(Popup);
    return popupType;
}

// Not enqueued, dismissable, modal, not first in queue, no fast disappear;
// the level, currency, population and presents bars stay in view.
MoreCashGoldPopupRequest::MoreCashGoldPopupRequest(CurrenciesPtr purchasePrice, std::int32_t maxGoldPrice,
                                                   bool showBankButton, PurchaseCallback purchaseCallback)
    : PopupRequest(*PopupTypeSlot(), false, true, true, false, false,
                   static_cast<HUDRegionType>(2147319800)),
      _purchasePrice(std::move(purchasePrice)),
      _maxGoldPrice(maxGoldPrice),
      _showBankButton(showBankButton),
      _purchaseCallback(std::move(purchaseCallback)) {}

}  // namespace Korv
