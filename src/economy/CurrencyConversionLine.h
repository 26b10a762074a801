#pragma once
// One conversion as "what you pay -> what you get": both amounts as
// localised integers beside their currencies' medium icons.
#include "economy/money/Currency.h"
#include "engine/Component.h"
#include "engine/WeakRef.h"
#include "engine/ui/Image.h"
#include "ui/KorvText.h"

namespace Korv {

class CurrencyConversionLine : public Component {
public:
    void Initialize(const Currency& fromCurrency, const Currency& toCurrency);

    // Design data.
    void SetFromText(KorvText* text) { _fromText = text; }
    void SetFromIcon(UI::Image* icon) { _fromIcon = icon; }
    void SetToText(KorvText* text) { _toText = text; }
    void SetToIcon(UI::Image* icon) { _toIcon = icon; }
    KorvText* FromText() const { return _fromText.Get(); }
    KorvText* ToText() const { return _toText.Get(); }

private:
    WeakRef<KorvText> _fromText;
    WeakRef<UI::Image> _fromIcon;
    WeakRef<KorvText> _toText;
    WeakRef<UI::Image> _toIcon;
};

}  // namespace Korv
