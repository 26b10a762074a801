/*
 * Fills one line of a conversion display by handing the paid and the received currency to the same
 * helper, each with its own text and icon.
 */
#include "economy/CurrencyConversionLine.h"

#include "content/assets/CurrencySpriteAssetCollection.h"
#include "content/localization/Localization.h"

namespace Korv {

namespace {

// Text and icon are independent: a missing one is skipped and the other is still filled.
void Show(KorvText* text, UI::Image* icon, const Currency& currency) {
    if (text) text->SetLocalizedString(Translation::Localization::Integer(currency.Value));
    if (!icon) return;
    // Without a sprite collection the icon keeps whatever sprite it already has.
    if (auto* sprites = CurrencySpriteAssetCollection::Instance())
        icon->SetSprite(sprites->GetCurrencySprite(currency, CurrencySpriteSize::Medium));
}

}  // namespace

void CurrencyConversionLine::Initialize(const Currency& fromCurrency, const Currency& toCurrency) {
    Show(_fromText.Get(), _fromIcon.Get(), fromCurrency);
    Show(_toText.Get(), _toIcon.Get(), toCurrency);
}

}  // namespace Korv
