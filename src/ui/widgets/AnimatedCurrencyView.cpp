/*
 * Routes each new amount through UpdateText, which counts from the last stored amount to the new
 * one.
 */
#include "ui/widgets/AnimatedCurrencyView.h"

#include "content/localization/Localization.h"
#include "core/Decimal.h"

namespace Korv {

void AnimatedCurrencyView::Initialize(CurrencyType currencyType, std::int64_t value) {
    CurrencyView::Initialize(currencyType, value);
    UpdateText(value);
}

void AnimatedCurrencyView::Initialize(CurrencyType currencyType, std::int64_t value, bool instant) {
    CurrencyView::Initialize(currencyType, value);
    // Start and end are then equal: an instant 250 tweens from 250 to 250.
    if (instant) _currentValue = value;
    UpdateText(value);
}

void AnimatedCurrencyView::UpdateValue(std::int64_t value) { UpdateText(value); }

void AnimatedCurrencyView::UpdateText(std::int64_t value) {
    // Returns before the amount is stored, so the level text leaves the counting start alone.
    if (_currencyType == CurrencyType::LevelUp) {
        SetText(GetText(CurrencyType::LevelUp, value));
        return;
    }
    if (TweenHelper* tween = _numberTweenHelper.Get())
        tween->TweenTo(Decimal(static_cast<long long>(_currentValue)), Decimal(static_cast<long long>(value)));
    else
        SetText(Translation::Localization::Integer(value));
    // Stored at once, not when the count ends: 150 followed by 180 counts from 150, even midway.
    _currentValue = value;
}

}  // namespace Korv
