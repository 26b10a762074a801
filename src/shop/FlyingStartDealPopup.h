/*
 * Declares the popup of the deal. It lives across openings: Create sets the widget references
 * once, while the manager and statistics pointers are looked up again by each Open, and the timer
 * handle is valid only from Open to Closed.
 */
#pragma once
// The flying start deal: the pack's gold and cash, its price beside the
// worth of a dearer pack, and the time left; Buy goes to the store.
#include "engine/Routine.h"
#include "engine/WeakRef.h"
#include "shop/IAPPopup.h"

namespace Korv {

class FlyingStartDealManager;
class GameStats;
class KorvButton;
class KorvText;

class FlyingStartDealPopup : public IAPPopup {
public:
    std::string AnalyticsScreenName() const override { return "flying_start_deal"; }
    void Initialize(Model* model, PopupViewModel* popupViewModel) override;
    void Open(const PopupRequestPtr& request) override;
    void OnBuyClicked();
    void Closed() override;

    KorvText* GoldAmountText() const { return _goldText.Get(); }
    KorvText* CashAmountText() const { return _cashText.Get(); }
    KorvText* BuyButtonText() const { return _buyText.Get(); }
    KorvText* TotalValueText() const { return _totalValueText.Get(); }
    KorvText* TimerText() const { return _timerText.Get(); }
    GameObject* TimerRoot() const { return _timerRoot.Get(); }
    KorvButton* BuyButton() const { return _buyButton.Get(); }
    static FlyingStartDealPopup* Create(GameObject* parent);

private:
    void Fill();
    // Static, with the popup as a parameter: the suspended routine works on that pointer, so it
    // has to be stopped when the popup closes.
    static Routine UpdateTimer(FlyingStartDealPopup* popup);

    PopupViewModel* _popupViewModel = nullptr;
    // Borrowed from the view model and null until the first opening.
    FlyingStartDealManager* _manager = nullptr;
    GameStats* _gameStats = nullptr;
    // The widgets belong to the scene tree, so the getters above can return null and their results
    // need a check.
    WeakRef<KorvText> _goldText;
    WeakRef<KorvText> _cashText;
    WeakRef<KorvText> _buyText;
    WeakRef<KorvText> _totalValueText;
    WeakRef<KorvText> _timerText;
    WeakRef<GameObject> _timerRoot;
    WeakRef<KorvButton> _buyButton;
    RoutineHandle _timer;
};

}  // namespace Korv
