#pragma once
// The trader's two popups. The trade popup shows the current offer: a
// greeting on the first visit of a save, then the deal (what the player
// pays, in red where the balance falls short, what the player gets, the time
// left) with trade and refuse buttons, and the missing-currencies view when
// the player cannot pay. While it is open the offer cannot expire. The
// unavailable popup is a title and a body. The requests carry the trader and
// the game state, as a popup here cannot reach the game root.
#include <memory>
#include <string>
#include <vector>

#include "content/types/ILocalizedString.h"
#include "core/Event.h"
#include "economy/CurrenciesTraderOffer.h"
#include "engine/Routine.h"
#include "engine/WeakRef.h"
#include "ui/popups/Popup.h"
#include "ui/popups/PopupRequest.h"

namespace Tweening {
class Tweener;
}

namespace Korv {

class CurrenciesTrader;
class DateTimeTimerView;
class GameObject;
class GameState;
class KorvButton;
class KorvText;

class CurrenciesTraderPopupRequest : public PopupRequest {
public:
    CurrenciesTraderPopupRequest(CurrenciesTrader* currenciesTrader, GameState* gameState);
    CurrenciesTrader* Trader;
    GameState* State;
};

class CurrenciesTraderUnavailablePopupRequest : public PopupRequest {
public:
    CurrenciesTraderUnavailablePopupRequest(Translation::ILocalizedStringPtr titleText,
                                            Translation::ILocalizedStringPtr bodyText);
    Translation::ILocalizedStringPtr TitleText;
    Translation::ILocalizedStringPtr BodyText;
};

class CurrenciesTraderUnavailablePopup : public Popup {
public:
    static constexpr const char* ScreenName = "currency_trader_unavailable";
    std::string AnalyticsScreenName() const override { return ScreenName; }
    void Open(const PopupRequestPtr& request) override;
    static CurrenciesTraderUnavailablePopup* Create(GameObject* parent);

    KorvText* TitleText() const { return _titleText.Get(); }
    KorvText* BodyText() const { return _bodyText.Get(); }

private:
    WeakRef<KorvText> _titleText, _bodyText;
};

class CurrenciesTraderPopup : public Popup {
public:
    static constexpr const char* ScreenName = "currency_trader";
    static constexpr float ClickVolumeScale = 0.8f;
    static constexpr float ClickDelay = 0.06f;
    static constexpr float FogHornVolumeScale = 0.25f;
    static constexpr float ForHornDelay = 0.8f;
    static constexpr float DealSeconds = 1.0f;

    std::string AnalyticsScreenName() const override { return ScreenName; }
    void Open(const PopupRequestPtr& request) override;
    void Closed() override;

    void OnPurchaseClicked();
    void OnRefuseClicked();
    void OnContinueToDealClicked();
    void OnCloseClicked() override;
    void OnCurrentOfferChanged(const CurrenciesTraderOfferPtr& offer);

    static CurrenciesTraderPopup* Create(GameObject* parent);

    // What the view shows (tests, scripted input).
    GameObject* GreetingsView() const { return _greetingsView.Get(); }
    GameObject* DealView() const { return _dealView.Get(); }
    GameObject* MissingCurrencyView() const { return _missingCurrencyView.Get(); }
    const std::vector<WeakRef<GameObject>>& CostViews() const { return _costViews; }
    const std::vector<WeakRef<GameObject>>& OfferedViews() const { return _offeredViews; }
    const std::vector<WeakRef<GameObject>>& MissingViews() const { return _missingViews; }
    const std::vector<WeakRef<KorvButton>>& Buttons() const { return _buttons; }
    KorvButton* PurchaseButton() const { return _purchaseButton.Get(); }
    // The deal's time left, counting down while the deal shows.
    DateTimeTimerView* TimerView() const { return _timerView.Get(); }
    bool IsDealRunning() const { return _dealRoutine.IsValid(); }

protected:
    void OnDestroy() override;

private:
    void OpenGreetingsView();
    void OpenDealView();
    void OpenMissingView();
    void CloseDealView();
    void ReleaseViews();
    void SetButtonsInteractable(bool interactable);
    void Unsubscribe();
    static Routine DealRoutine(CurrenciesTraderPopup* popup);

    CurrenciesTrader* _currenciesTrader = nullptr;
    GameState* _gameState = nullptr;
    CurrenciesTraderOfferPtr _currenciesTraderOffer;
    Subscription _offerChanged, _balanceChanged;
    RoutineHandle _dealRoutine;
    std::vector<WeakRef<GameObject>> _costViews, _offeredViews, _missingViews;
    std::vector<WeakRef<KorvText>> _costAmounts;

    std::vector<WeakRef<KorvButton>> _buttons;
    WeakRef<KorvButton> _purchaseButton;
    WeakRef<GameObject> _greetingsView, _dealView, _missingCurrencyView;
    WeakRef<KorvText> _greetingsText;
    WeakRef<DateTimeTimerView> _timerView;
    WeakRef<GameObject> _offeredCurrenciesParent, _costCurrenciesParent, _missingCurrencyContainer;
    WeakRef<::Tweening::Tweener> _dealTweener;
};

}  // namespace Korv
