#pragma once
// A currency icon with an amount. Level-up amounts read as a number of
// levels ("5 levels"), every other currency as a plain number.
#include <cstdint>

#include "content/assets/CurrencySpriteSize.h"
#include "content/types/ILocalizedString.h"
#include "economy/money/Currency.h"
#include "economy/types/CurrencyType.h"
#include "engine/Component.h"
#include "engine/WeakRef.h"
#include "engine/ui/Image.h"
#include "ui/KorvText.h"

namespace Korv {

class CurrencyView : public Component {
public:
    void Initialize(const Currency& currency);
    // Shows the value at once and the type's sprite in the view's size.
    virtual void Initialize(CurrencyType currencyType, std::int64_t value);
    void SetAmount(std::int64_t amount);
    void SetText(Translation::ILocalizedStringPtr text);

    CurrencyType GetCurrencyType() const { return _currencyType; }

    // Design data.
    KorvText* AmountText() const { return _amountText.Get(); }
    void SetAmountText(KorvText* text) { _amountText = text; }
    UI::Image* Icon() const { return _icon.Get(); }
    void SetIcon(UI::Image* icon) { _icon = icon; }
    CurrencySpriteSize Size() const { return _size; }
    void SetSize(CurrencySpriteSize size) { _size = size; }

protected:
    static Translation::ILocalizedStringPtr GetText(CurrencyType currencyType, std::int64_t value);

    CurrencyType _currencyType = CurrencyType::Unknown;

private:
    WeakRef<KorvText> _amountText;
    WeakRef<UI::Image> _icon;
    CurrencySpriteSize _size = CurrencySpriteSize::Smallest;
};

}  // namespace Korv
