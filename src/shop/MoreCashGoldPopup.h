#pragma once
// The popup a spend short of cash or gold opens: it names the currency that
// is short and offers ways out, one button each: the smallest pack of the
// shop larger than the shortage (for real money), the missing cash paid in
// gold with all the cash held, or the whole price in gold; and, where
// allowed, the shop's bank. The spend's caller hears the outcome once,
// through the request's purchase callback: closing by any path without a
// purchase reports failure.
//
// A caller without a callback (a paid speed-up, a trader's offer) would get
// nothing for a spend made here, so it is offered only the pack and the
// bank, and a bought pack just closes the popup: the player taps again.
#include <memory>
#include <string>
#include <vector>

#include "economy/money/Currency.h"
#include "economy/PurchaseCallback.h"
#include "engine/WeakRef.h"
#include "shop/BuyMoreCurrencyButton.h"
#include "ui/popups/Popup.h"

namespace Korv {

class GameState;
class KorvButton;
class KorvText;
class Korv5StoreProduct;
class PurchaseHandler;
class ShopManager;

class MoreCashGoldPopup : public Popup {
public:
    using Option = BuyMoreCurrencyButton::BuyMoreCurrency;

    std::string AnalyticsScreenName() const override { return "more_cash_gold"; }
    void Initialize(Model* model, PopupViewModel* popupViewModel) override;
    void Open(const PopupRequestPtr& request) override;
    void Closed() override;
    // The shop on its gold tab when gold is short, else on its cash tab;
    // then every open popup closes, which reports failure to the caller.
    void OnGoToBankClicked();

    // The smallest active pack of the currency with strictly more of it than
    // missing; the earlier bundle on a tie. None without one.
    static std::shared_ptr<Korv5StoreProduct> FindStoreOffer(const ShopManager* shopManager,
                                                             const std::string& currency, std::int64_t missing);

    // What the opening found short; empty while closed.
    const CurrenciesPtr& Missing() const { return _missing; }
    KorvButton* BankButton() const { return _bankButton.Get(); }
    // The option buttons, in order.
    std::vector<BuyMoreCurrencyButton*> OptionButtons() const;
    static MoreCashGoldPopup* Create(GameObject* parent);

protected:
    void OnDestroy() override;

private:
    void BuildOptions(std::vector<Option> options);
    void OnStoreOptionPressed(const Option& option);
    void OnBalanceOptionPressed(const Option& option);
    // Reports the outcome once and closes. With `spend` the requested price
    // is paid now (after the close: the spend may open this popup again).
    void FinishAndClose(bool success, bool spend, const StorePurchasePtr& purchase = nullptr);

    GameState* _gameState = nullptr;
    ShopManager* _shopManager = nullptr;
    PurchaseHandler* _purchaseHandler = nullptr;
    PurchaseCallback _purchaseCallback;
    CurrenciesPtr _purchasePrice;
    CurrenciesPtr _spentByBalanceOption;
    std::shared_ptr<Korv5StoreProduct> _storeOffer;
    std::int32_t _maxGoldPrice = 0;
    bool _showBankButton = false;
    CurrenciesPtr _missing;
    WeakRef<KorvText> _title;
    WeakRef<KorvText> _body;
    WeakRef<GameObject> _optionsContainer;
    WeakRef<KorvButton> _bankButton;
    std::vector<WeakRef<BuyMoreCurrencyButton>> _optionButtons;
};

}  // namespace Korv
