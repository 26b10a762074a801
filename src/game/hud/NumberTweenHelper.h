#pragma once
// A counting number in a popup (profits, discounts, caught fish, trader
// values), clicking as the shown integer rises or falls when asked to; and
// the small owned-versus-required view of a missing currency.
#include "core/Decimal.h"
#include "content/assets/CurrencySpriteSize.h"
#include "economy/types/CurrencyType.h"
#include "engine/Component.h"
#include "engine/WeakRef.h"
#include "ui/TweenHelper.h"

namespace Korv {

namespace UI {
class Image;
}
class KorvText;

class NumberTweenHelper : public TweenHelper {
public:
    void Setup(KorvText* text, bool playIncrementSound, bool playReduceSound) {
        _text = text;
        _playIncrementSound = playIncrementSound;
        _playReduceSound = playReduceSound;
    }
    void UpdateValue(Decimal value) override;

private:
    WeakRef<KorvText> _text;
    bool _playIncrementSound = false;
    bool _playReduceSound = false;
    Decimal _previousValue;
};

class MissingCurrencyView : public Component {
public:
    void Initialize(CurrencyType currencyType, Decimal value, Decimal required);
    void Setup(KorvText* amountText, KorvText* requiredText, UI::Image* icon, CurrencySpriteSize size) {
        _amountText = amountText;
        _requiredText = requiredText;
        _icon = icon;
        _size = size;
    }

private:
    WeakRef<KorvText> _amountText;
    WeakRef<KorvText> _requiredText;
    WeakRef<UI::Image> _icon;
    CurrencySpriteSize _size = CurrencySpriteSize::Smallest;
};

}  // namespace Korv
