#pragma once
// The popup a spend short of cash or gold opens: it names the currency that
// is short and how much of it is missing, and, where allowed, leads to the
// shop's bank. Its offers (packs, gold for the missing cash) come with the
// shop's store. The spend's caller hears the outcome once, through the
// request's purchase callback: closing by any path without a purchase
// reports failure.
#include <string>
#include <vector>

#include "economy/money/Currency.h"
#include "economy/PurchaseCallback.h"
#include "engine/WeakRef.h"
#include "ui/popups/Popup.h"

namespace Korv {

class CurrencyView;
class GameState;
class KorvButton;
class KorvText;

class MoreCashGoldPopup : public Popup {
public:
    std::string AnalyticsScreenName() const override { return "more_cash_gold"; }
    void Initialize(Model* model, PopupViewModel* popupViewModel) override;
    void Open(const PopupRequestPtr& request) override;
    void Closed() override;
    // The shop on its gold tab when gold is short, else on its cash tab;
    // then every open popup closes, which reports failure to the caller.
    void OnGoToBankClicked();

    // What the opening found short; empty while closed.
    const CurrenciesPtr& Missing() const { return _missing; }
    KorvButton* BankButton() const { return _bankButton.Get(); }
    static MoreCashGoldPopup* Create(GameObject* parent);

protected:
    void OnDestroy() override;

private:
    void Finish(bool success);

    GameState* _gameState = nullptr;
    PurchaseCallback _purchaseCallback;
    CurrenciesPtr _missing;
    WeakRef<KorvText> _title;
    WeakRef<KorvText> _body;
    WeakRef<KorvButton> _bankButton;
    // One row per currency that can be short: cash, then gold.
    std::vector<WeakRef<CurrencyView>> _missingViews;
};

}  // namespace Korv
