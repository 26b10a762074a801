#pragma once
// The running crane offer, opened from the HUD: its cranes, its price (a
// store price or an in-game one) and a timer to its end. A tap on the buy
// button or the card buys it.
#include <memory>

#include "engine/WeakRef.h"
#include "shop/IAPPopup.h"

namespace Korv {

class CraneOffer;
class CraneOfferManager;
class CurrencyView;
class DateTimeTimerView;
class GameState;
class GameStats;
class KorvButton;
class KorvText;

class CraneOfferPopup : public IAPPopup {
public:
    std::string AnalyticsScreenName() const override { return "crane_offer"; }
    void Closed() override;
    void Initialize(Model* model, PopupViewModel* popupViewModel) override;
    void Open(const PopupRequestPtr& request) override;
    // The buy button and the card.
    void OnItemClicked();

    const std::shared_ptr<CraneOffer>& ShownOffer() const { return _offer; }
    KorvButton* BuyButton() const { return _buyButton.Get(); }
    KorvButton* BackgroundButton() const { return _backgroundButton.Get(); }
    KorvText* CraneCountText() const { return _craneCountText.Get(); }
    KorvText* IAPPriceText() const { return _iapPriceText.Get(); }
    CurrencyView* PriceCurrencyView() const { return _currencyView.Get(); }
    GameObject* ManyCranesContainer() const { return _manyCranes.Get(); }
    DateTimeTimerView* Timer() const { return _timer.Get(); }
    static CraneOfferPopup* Create(GameObject* parent);

private:
    PopupViewModel* _popupViewModel = nullptr;
    CraneOfferManager* _craneOfferManager = nullptr;
    GameState* _gameState = nullptr;
    GameStats* _gameStats = nullptr;
    std::shared_ptr<CraneOffer> _offer;
    WeakRef<KorvButton> _buyButton;
    WeakRef<KorvButton> _backgroundButton;
    WeakRef<KorvText> _craneCountText;
    WeakRef<KorvText> _iapPriceText;
    WeakRef<CurrencyView> _currencyView;
    WeakRef<GameObject> _manyCranes;
    WeakRef<DateTimeTimerView> _timer;
};

}  // namespace Korv
