/*
 * Feeds numbers into popup labels: a tweened value that can click when its rounded integer moves,
 * and an owned amount beside a required one with the currency's sprite. Labels and icon are held
 * by weak references, so one that is unset or already destroyed is skipped.
 */
#include "game/hud/NumberTweenHelper.h"

#include "content/assets/CurrencySpriteAssetCollection.h"
#include "content/localization/Localization.h"
#include "engine/ui/Image.h"
#include "ui/KorvText.h"
#include "ui/audio/AudioManager.h"

namespace Korv {

using Translation::Localization;

void NumberTweenHelper::UpdateValue(Decimal value) {
    if (KorvText* text = _text.Get()) text->SetLocalizedString(Localization::Integer(value));
    const Decimal rounded = Decimal::Round(value);
    // Rounded values are compared, so a step from 3.1 to 3.4 is silent while 3.4 to 3.6 counts as
    // a rise from 3 to 4.
    const bool rose = Decimal::Compare(rounded, _previousValue) > 0;
    const bool fell = Decimal::Compare(rounded, _previousValue) < 0;
    if (((_playIncrementSound && rose) || (_playReduceSound && fell)) && AudioManager::IsAvailable())
        AudioManager::Instance()->PlayClip(Clip::Click, false, 1.0f, 0.0f);
    // Kept even when no click played, so the next step is measured from this one.
    _previousValue = rounded;
}

namespace {
Translation::ILocalizedStringPtr AmountText(CurrencyType type, const Decimal& amount) {
    if (type == CurrencyType::LevelUp) {
        // One whole number picks the plural form and fills it in, so wording and figure agree.
        const std::int64_t levels = amount.ToInt64();
        return Localization::Format(Localization::PluralKey("iap.title.levels", levels), Localization::Integer(levels));
    }
    return Localization::Integer(amount);
}
}  // namespace

void MissingCurrencyView::Initialize(CurrencyType currencyType, Decimal value, Decimal required) {
    if (KorvText* text = _amountText.Get()) text->SetLocalizedString(AmountText(currencyType, value));
    if (KorvText* text = _requiredText.Get()) text->SetLocalizedString(AmountText(currencyType, required));
    if (UI::Image* icon = _icon.Get(); icon && CurrencySpriteAssetCollection::IsAvailable())
        icon->SetSprite(CurrencySpriteAssetCollection::Instance()->GetCurrencySprite(currencyType, _size));
}

}  // namespace Korv
