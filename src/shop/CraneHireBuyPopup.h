#pragma once
// The popup a build or upgrade opens when too few cranes are free: hire one
// for this job for 1 gold, buy the crane pack ("crane_buy_2") for real
// money, or close, which counts as a refusal for the crane offers. While a
// purchase runs every way out is locked.
#include <functional>
#include <memory>

#include "economy/money/Currency.h"
#include "engine/WeakRef.h"
#include "shop/IAPPopup.h"

namespace Korv {

class GameStats;
class IAPStore;
class KorvButton;
class KorvText;
class Korv5StoreProduct;

class CraneHireBuyPopup : public IAPPopup {
public:
    static constexpr const char* IAPGameProductName = "crane_buy_2";
    static Currency HirePrice() { return Currency::GoldCurrency(1); }

    std::string AnalyticsScreenName() const override { return "crane_hire"; }
    void OnCloseClicked() override;
    void Initialize(Model* model, PopupViewModel* popupViewModel) override;
    void Open(const PopupRequestPtr& request) override;

    void OnHireClicked();
    void OnBuyIAPClicked();
    // The available crane pack, or none.
    std::shared_ptr<Korv5StoreProduct> StoreProduct() const;

    KorvButton* HireButton() const { return _hireButton.Get(); }
    KorvButton* BuyButton() const { return _buyButton.Get(); }
    KorvText* HeaderText() const { return _headerText.Get(); }
    KorvText* PriceText() const { return _priceText.Get(); }
    static CraneHireBuyPopup* Create(GameObject* parent);

private:
    void Forget();
    // Closes whether or not the buttons are locked.
    void Finish();

    IAPStore* _store = nullptr;
    GameStats* _gameStats = nullptr;
    std::function<void(Currency)> _onSuccess;
    std::function<void()> _onCancel;
    WeakRef<KorvButton> _hireButton;
    WeakRef<KorvButton> _buyButton;
    WeakRef<KorvText> _headerText;
    WeakRef<KorvText> _priceText;
};

}  // namespace Korv
