#pragma once
// The platform store's payment sheet on this machine: it names the product,
// what it grants, its price and, for a subscription, how often it renews,
// and asks Buy or Cancel. It opens over the purchase's loading popup. Every
// way out but Buy cancels; the answer goes once, after the sheet has closed,
// so whatever the answer opens comes after it.
#include <functional>
#include <string>

#include "content/types/ILocalizedString.h"
#include "engine/WeakRef.h"
#include "ui/popups/Popup.h"
#include "ui/popups/PopupRequest.h"

namespace Korv {

class KorvButton;
namespace Kit {
class Label;
}

class PaymentSheetPopupRequest : public PopupRequest {
public:
    using AnswerCallback = std::function<void(bool buy)>;
    struct Sheet {
        Translation::ILocalizedStringPtr product;
        // What the product grants; none for one that grants no currencies.
        Translation::ILocalizedStringPtr contents;
        std::string formattedPrice;
        // Days between renewals; 0 for a product bought once.
        int renewalDays = 0;
    };

    PaymentSheetPopupRequest(Sheet sheet, AnswerCallback answer);
    const Sheet& GetSheet() const { return _sheet; }
    // The answer, once; later calls do nothing.
    void Answer(bool buy);

private:
    Sheet _sheet;
    AnswerCallback _answer;
};

class PaymentSheetPopup : public Popup {
public:
    std::string AnalyticsScreenName() const override { return "payment_sheet"; }
    void Open(const PopupRequestPtr& request) override;
    void Closed() override;
    void OnBuyClicked();

    KorvButton* BuyButton() const { return _buy.Get(); }
    KorvButton* CancelButton() const { return _cancel.Get(); }
    Kit::Label* ProductText() const { return _product.Get(); }
    Kit::Label* ContentsText() const { return _contents.Get(); }
    Kit::Label* PriceText() const { return _price.Get(); }
    Kit::Label* RenewalText() const { return _renewal.Get(); }
    static PaymentSheetPopup* Create(GameObject* parent);

private:
    bool _buyChosen = false;
    WeakRef<Kit::Label> _product;
    WeakRef<Kit::Label> _contents;
    WeakRef<Kit::Label> _price;
    WeakRef<Kit::Label> _renewal;
    WeakRef<KorvButton> _buy;
    WeakRef<KorvButton> _cancel;
};

}  // namespace Korv
