/*
 * Turns a currency type and an amount into a text and an icon. Initialize stores the type, and
 * SetAmount later formats with it, leaving the icon as it is.
 */
#include "ui/widgets/CurrencyView.h"

#include "content/assets/CurrencySpriteAssetCollection.h"
#include "content/localization/Localization.h"

namespace Korv {

using Translation::Localization;

// The two-argument call is virtual, so a subclass's override runs from here too.
void CurrencyView::Initialize(const Currency& currency) { Initialize(currency.ToCurrencyType(), currency.Value); }

void CurrencyView::Initialize(CurrencyType currencyType, std::int64_t value) {
    _currencyType = currencyType;
    SetText(GetText(currencyType, value));
    if (UI::Image* icon = _icon.Get()) {
        // Without a sprite collection the icon keeps the sprite it has.
        if (auto* sprites = CurrencySpriteAssetCollection::Instance())
            icon->SetSprite(sprites->GetCurrencySprite(currencyType, _size));
    }
}

void CurrencyView::SetAmount(std::int64_t amount) { SetText(GetText(_currencyType, amount)); }

void CurrencyView::SetText(Translation::ILocalizedStringPtr text) {
    if (KorvText* amountText = _amountText.Get()) amountText->SetLocalizedString(std::move(text));
}

Translation::ILocalizedStringPtr CurrencyView::GetText(CurrencyType currencyType, std::int64_t value) {
    // The value is used twice: to choose the plural form and as the number put into it.
    if (currencyType == CurrencyType::LevelUp)
        return Localization::Format(Localization::PluralKey("iap.title.levels", value), Localization::Integer(value));
    return Localization::Integer(value);
}

}  // namespace Korv
