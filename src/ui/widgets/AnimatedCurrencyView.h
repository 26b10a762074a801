#pragma once
// A currency view that counts its amount up or down to a new value through
// a number tween; without one it shows the new value at once. Level-up
// amounts never count.
#include <cstdint>

#include "engine/WeakRef.h"
#include "ui/TweenHelper.h"
#include "ui/widgets/CurrencyView.h"

namespace Korv {

class AnimatedCurrencyView : public CurrencyView {
public:
    using CurrencyView::Initialize;

    // The base initialisation (the value at once), then the text update.
    void Initialize(CurrencyType currencyType, std::int64_t value) override;
    // With instant the shown value jumps to the value, so nothing counts.
    void Initialize(CurrencyType currencyType, std::int64_t value, bool instant);
    void UpdateValue(std::int64_t value);

    // The value last shown.
    std::int64_t CurrentValue() const { return _currentValue; }

    // Design data (optional): the number tween the amount counts through.
    TweenHelper* NumberTweenHelper() const { return _numberTweenHelper.Get(); }
    void SetNumberTweenHelper(TweenHelper* helper) { _numberTweenHelper = helper; }

private:
    void UpdateText(std::int64_t value);

    WeakRef<TweenHelper> _numberTweenHelper;
    std::int64_t _currentValue = 0;
};

}  // namespace Korv
