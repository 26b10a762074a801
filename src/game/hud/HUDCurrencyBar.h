#pragma once
// The HUD's balance bars. A rise waits for its flying icons and counts up
// when the last lands; a spend counts down at once. When a count ends with
// nothing in flight, and when the bar is shown again, it shows exactly the
// balance, absorbing any change that never reached it.
#include <cstdint>
#include <memory>
#include <optional>
#include <utility>

#include "content/types/ILocalizedString.h"
#include "core/Decimal.h"
#include "core/Event.h"
#include "economy/money/Currency.h"
#include "economy/types/CurrencyType.h"
#include "engine/WeakRef.h"
#include "game/hud/HUDCurrencyTweenHelper.h"

namespace Korv {

namespace UI {
class Image;
}
class CraneManager;
class GameState;
class KorvText;
namespace Translation {
class CountedIntegerString;
}
class LiveOpsEventQueryManager;

class HUDCurrencyBar : public HUDCurrencyTweenHelper {
public:
    void Initialize(GameState* gameState, LiveOpsEventQueryManager* liveOpsEventQueryManager);
    void FlyingCurrencyFinishedPlaying(FlyingCurrency* flyingCurrency, const Currency& earnedCurrency,
                                       bool animateHudElement) override;

    Decimal ShownValue() const { return _currentValue; }
    Decimal EndValue() const { return _endValue; }
    CurrencyType GetCurrencyType() const { return _currencyType; }

    // Scene data.
    void Setup(CurrencyType currencyType, KorvText* currencyLabel, Tweening::Tweener* iconTweener);
    KorvText* Label() const { return _currencyLabel.Get(); }

protected:
    void UpdateValue(Decimal value) override;
    void FinishedTweening() override;
    void OnEnable() override;
    void OnDestroy() override;
    void OnBalanceChanged(const CurrenciesPtr& oldBalance, const CurrenciesPtr& newBalance);
    Decimal Balance() const;

    CurrencyType _currencyType = CurrencyType::Cash;
    GameState* _gameState = nullptr;

private:
    WeakRef<KorvText> _currencyLabel;
    WeakRef<Tweening::Tweener> _iconTweener;
    Decimal _currentValue;
    Decimal _endValue;
    std::optional<std::int64_t> _shown;
    // The label's number, changed in place as the bar counts.
    std::shared_ptr<Translation::CountedIntegerString> _shownText;
    Subscription _balanceChanged;
};

// The presents event's bar: its icon is the event's downloaded present art.
class HUDPresentsEventCurrencyBar : public HUDCurrencyBar {
public:
    void UpdateIcon();
    void SetIcon(UI::Image* icon) { _icon = icon; }

private:
    WeakRef<UI::Image> _icon;
};

// Available cranes over all cranes. Cranes reach it through the crane
// flight; it resyncs with the crane count like the currency bars.
class CraneCurrencyBarHUD : public HUDCurrencyTweenHelper {
public:
    void Initialize(CraneManager* craneManager);
    void FlyingCurrencyFinishedPlaying(FlyingCurrency* flyingCurrency, const Currency& earnedCurrency,
                                       bool animateHudElement) override;
    void OnBuildCountChanged(int used, int total);

    Decimal ShownValue() const { return _currentValue; }
    Decimal EndValue() const { return _endValue; }

    // Scene data.
    void Setup(KorvText* currencyLabel, Tweening::Tweener* iconTweener);
    KorvText* Label() const { return _currencyLabel.Get(); }

protected:
    void UpdateValue(Decimal value) override;
    void FinishedTweening() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    void Resync();

    WeakRef<KorvText> _currencyLabel;
    WeakRef<Tweening::Tweener> _iconTweener;
    CraneManager* _craneManager = nullptr;
    Decimal _currentValue;
    Decimal _endValue;
    std::optional<std::pair<std::int64_t, std::int64_t>> _shown;
    // "available/total", its numbers changed in place as the bar counts.
    std::shared_ptr<Translation::CountedIntegerString> _shownAvailable, _shownTotal;
    Translation::ILocalizedStringPtr _shownText;
    Subscription _buildCountChanged;
};

}  // namespace Korv
