#include "economy/MoreCashGoldPopupRequest.h"

#include "shop/MoreCashGoldPopup.h"

namespace Korv {

// Not enqueued, dismissable, modal, not first in queue, no fast disappear;
// the level, currency, population and presents bars stay in view.
MoreCashGoldPopupRequest::MoreCashGoldPopupRequest(CurrenciesPtr purchasePrice, std::int32_t maxGoldPrice,
                                                   bool showBankButton, PurchaseCallback purchaseCallback)
    : PopupRequest(typeid(MoreCashGoldPopup), false, true, true, false, false,
                   static_cast<HUDRegionType>(2147319800)),
      _purchasePrice(std::move(purchasePrice)),
      _maxGoldPrice(maxGoldPrice),
      _showBankButton(showBankButton),
      _purchaseCallback(std::move(purchaseCallback)) {}

}  // namespace Korv
