/*
 * Keeps balance and crane labels in step with animated gains and spends. Both bars hold two
 * numbers: _currentValue is what the label shows now, and _endValue is the total that the counting
 * heads for. Landed icons and spends move _endValue and TweenTo counts towards it, with
 * UpdateValue drawing the steps. The real balance or crane count is copied in only when nothing is
 * in flight, since it may already include amounts whose icons haven't landed.
 */
#include "game/hud/HUDCurrencyBar.h"

#include <algorithm>

#include "buildings/CraneManager.h"
#include "content/assets/CurrencySpriteAssetCollection.h"
#include "content/localization/LocalizedStrings.h"
#include "content/localization/Localization.h"
#include "economy/GameState.h"
#include "engine/ui/Image.h"
#include "ui/KorvText.h"
#include "ui/tweening/Tweener.h"

namespace Korv {

using Translation::Localization;

void HUDCurrencyBar::Setup(CurrencyType currencyType, KorvText* currencyLabel, Tweening::Tweener* iconTweener) {
    _currencyType = currencyType;
    _currencyLabel = currencyLabel;
    _iconTweener = iconTweener;
}

// Needs Setup first, as the currency type and icon tweener are read here. The opening balance is
// shown without counting.
void HUDCurrencyBar::Initialize(GameState* gameState, LiveOpsEventQueryManager* /*liveOpsEventQueryManager*/) {
    _gameState = gameState;
    HUDCurrencyTweenHelper::Initialize(_iconTweener.Get());
    if (gameState)
        _balanceChanged = gameState->BalanceChangedEvent.Subscribe(
            [this](CurrenciesPtr oldBalance, CurrenciesPtr newBalance, FlyingCurrenciesData) {
                OnBalanceChanged(oldBalance, newBalance);
            });
    _endValue = Balance();
    UpdateValue(_endValue);
}

Decimal HUDCurrencyBar::Balance() const {
    return _gameState && _gameState->Balance() ? Decimal(_gameState->Balance()->GetValue(_currencyType)) : Decimal();
}

void HUDCurrencyBar::OnBalanceChanged(const CurrenciesPtr& oldBalance, const CurrenciesPtr& newBalance) {
    const std::int64_t before = oldBalance ? oldBalance->GetValue(_currencyType) : 0;
    const std::int64_t after = newBalance ? newBalance->GetValue(_currencyType) : 0;
    const std::int64_t diff = after - before;
    // A rise waits for its icons.
    if (diff >= 0) return;
    // Adds the difference instead of taking the new balance, which may include gains still in
    // flight. Showing 100 with 50 in flight, a spend of 30 counts down to 70, and the landing then
    // brings it to 120, the true balance.
    _endValue = _endValue + Decimal(diff);
    TweenTo(_currentValue, _endValue);
}

void HUDCurrencyBar::FlyingCurrencyFinishedPlaying(FlyingCurrency* flyingCurrency, const Currency& earnedCurrency,
                                                   bool animateHudElement) {
    _endValue = _endValue + Decimal(earnedCurrency.Value);
    if (animateHudElement) {
        TweenTo(_currentValue, _endValue);
    } else {
        // A count still running would overwrite the value set next.
        StopTweening();
        UpdateValue(_endValue);
    }
    HUDCurrencyTweenHelper::FlyingCurrencyFinishedPlaying(flyingCurrency, earnedCurrency, animateHudElement);
}

void HUDCurrencyBar::UpdateValue(Decimal value) {
    // Keeps the fraction so that counting stays smooth, while the label gets the truncated number:
    // 12.9 shows as 12.
    _currentValue = value;
    // The text changes only when the shown whole number does.
    const std::int64_t whole = Decimal::Truncate(value).ToInt64();
    if (_shown == whole) return;
    // Empty until the first call, so even an opening 0 is drawn.
    _shown = whole;
    if (KorvText* label = _currencyLabel.Get()) {
        if (!_shownText) _shownText = std::make_shared<Translation::CountedIntegerString>();
        _shownText->SetValue(whole);
        label->SetLocalizedString(_shownText);
    }
}

void HUDCurrencyBar::FinishedTweening() {
    TweenHelper::FinishedTweening();
    // With icons still in flight the balance would run ahead, and their landing would then add the
    // same amount again.
    if (FlyingCurrenciesPlaying() <= 0) {
        _endValue = Balance();
        UpdateValue(_endValue);
    }
}

void HUDCurrencyBar::OnEnable() {
    // Skipped before Initialize, when there is no balance to show, and during flights, whose
    // landings will still add their amounts.
    if (!IsInitialized() || FlyingCurrenciesPlaying() > 0) return;
    StopTweening();
    _endValue = Balance();
    UpdateValue(_endValue);
}

void HUDCurrencyBar::OnDestroy() {
    // The handler captures this object, so the subscription ends before the base is torn down.
    _balanceChanged.Reset();
    HUDCurrencyTweenHelper::OnDestroy();
}

void HUDPresentsEventCurrencyBar::UpdateIcon() {
    UI::Image* icon = _icon.Get();
    // Leaves the present sprite alone while the collection isn't available, so the call has to be
    // repeated once it is.
    if (!icon || !CurrencySpriteAssetCollection::IsAvailable()) return;
    icon->SetSprite(CurrencySpriteAssetCollection::Instance()->GetCurrencySprite(CurrencyType::Present,
                                                                                 CurrencySpriteSize::Smallest));
}

// ---- cranes ----

void CraneCurrencyBarHUD::Setup(KorvText* currencyLabel, Tweening::Tweener* iconTweener) {
    _currencyLabel = currencyLabel;
    _iconTweener = iconTweener;
}

void CraneCurrencyBarHUD::Initialize(CraneManager* craneManager) {
    _craneManager = craneManager;
    HUDCurrencyTweenHelper::Initialize(_iconTweener.Get());
    if (craneManager)
        _buildCountChanged =
            craneManager->BuildCountChangedEvent.Subscribe([this](int used, int total) { OnBuildCountChanged(used, total); });
    // The value this bar counts is the total number of cranes; the available number is worked out
    // from it when drawn.
    _endValue = Decimal(craneManager ? craneManager->TotalCraneCount() : 0);
    UpdateValue(_endValue);
}

void CraneCurrencyBarHUD::UpdateValue(Decimal value) {
    _currentValue = value;
    KorvText* label = _currencyLabel.Get();
    if (!label) return;
    const std::int64_t total = Decimal::Truncate(value).ToInt64();
    const std::int64_t occupied = _craneManager ? _craneManager->OccupiedCraneCount() : 0;
    // The floor matters while the total is still counting up: with 4 cranes occupied and the count
    // at 3 of 5, the label reads 0/3 and not -1/3, and ends at 1/5.
    const std::int64_t available = std::max<std::int64_t>(total - occupied, 0);
    // The text changes only when one of its numbers does.
    if (_shown == std::make_pair(available, total)) return;
    _shown = std::make_pair(available, total);
    // The two numbers are built once and placed in the format, so later updates only change their
    // values.
    if (!_shownText) {
        _shownAvailable = std::make_shared<Translation::CountedIntegerString>();
        _shownTotal = std::make_shared<Translation::CountedIntegerString>();
        _shownText = Localization::Format("{0}/{1}", _shownAvailable, _shownTotal);
    }
    _shownAvailable->SetValue(available);
    _shownTotal->SetValue(total);
    label->SetLocalizedString(_shownText);
}

// Ignores the event's numbers and redraws with the total shown so far, so a new crane doesn't
// appear before its icon lands; only the occupied count is read afresh.
void CraneCurrencyBarHUD::OnBuildCountChanged(int, int) { UpdateValue(_currentValue); }

void CraneCurrencyBarHUD::FlyingCurrencyFinishedPlaying(FlyingCurrency* flyingCurrency, const Currency& earnedCurrency,
                                                        bool animateHudElement) {
    _endValue = _endValue + Decimal(earnedCurrency.Value);
    if (animateHudElement) {
        TweenTo(_currentValue, _endValue);
    } else {
        // Stopped first, as a running count would replace the new total with an older step.
        StopTweening();
        UpdateValue(_endValue);
    }
    HUDCurrencyTweenHelper::FlyingCurrencyFinishedPlaying(flyingCurrency, earnedCurrency, animateHudElement);
}

// Cranes that arrive without a flight (no crane icon, or while visiting)
// would otherwise leave the bar wrong for the whole session.
void CraneCurrencyBarHUD::Resync() {
    _endValue = Decimal(_craneManager ? _craneManager->TotalCraneCount() : 0);
    UpdateValue(_endValue);
}

void CraneCurrencyBarHUD::FinishedTweening() {
    TweenHelper::FinishedTweening();
    // Waits for the last flight, because the crane count may already include cranes that are still
    // on their way.
    if (FlyingCurrenciesPlaying() <= 0) Resync();
}

void CraneCurrencyBarHUD::OnEnable() {
    if (!IsInitialized() || FlyingCurrenciesPlaying() > 0) return;
    // Ends any leftover count before the true total is written.
    StopTweening();
    Resync();
}

void CraneCurrencyBarHUD::OnDestroy() {
    _buildCountChanged.Reset();
    HUDCurrencyTweenHelper::OnDestroy();
}

}  // namespace Korv
