#pragma once
// What a spend short of cash or gold asks for: the popup that offers the
// missing amount. It carries the whole price of the failed spend and the
// spend's callback, which the popup calls after a purchase made there.
#include <cstdint>
#include <typeinfo>

#include "economy/money/Currency.h"
#include "economy/PurchaseCallback.h"
#include "ui/popups/PopupRequest.h"

namespace Korv {

class MoreCashGoldPopupRequest : public PopupRequest {
public:
    MoreCashGoldPopupRequest(CurrenciesPtr purchasePrice, std::int32_t maxGoldPrice, bool showBankButton,
                             PurchaseCallback purchaseCallback);

    const CurrenciesPtr& PurchasePrice() const { return _purchasePrice; }
    std::int32_t MaxGoldPrice() const { return _maxGoldPrice; }
    bool ShowBankButton() const { return _showBankButton; }
    const PurchaseCallback& GetPurchaseCallback() const { return _purchaseCallback; }

    // The popup that shows these requests is the shop's: the shop names it
    // when its files load, so the economy need not include it.
    static void SetPopupType(const std::type_info& popupType) { PopupTypeSlot() = &popupType; }

private:
    static const std::type_info*& PopupTypeSlot();

    CurrenciesPtr _purchasePrice;
    std::int32_t _maxGoldPrice;
    bool _showBankButton;
    PurchaseCallback _purchaseCallback;
};

}  // namespace Korv
