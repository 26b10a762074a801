/*
 * Turns a currency type plus a size or pack index into a picture or a title key. Each lookup first
 * fetches the CurrencySprites entry through GetAsset and then lets that object choose, so art set
 * by ReplaceAsset is meant to reach callers through the same path.
 */
#include "content/assets/CurrencySpriteAssetCollection.h"

#include "core/Log.h"
#include "economy/money/Currency.h"

namespace Korv {

SpritePtr CurrencySpriteAssetCollection::GetCurrencySprite(CurrencyType currencyType, CurrencySpriteSize size) const {
    if (currencyType == CurrencyType::Unknown) {
        Log::Error("No currency sprite available for currencyType: " + EnumNames<CurrencyType>::Name(currencyType));
        return nullptr;
    }
    std::shared_ptr<CurrencySprites> sprites = GetAsset(currencyType);
    // Covers a type without an entry and also an entry stored with a none value.
    if (!sprites) return nullptr;
    switch (size) {
        case CurrencySpriteSize::Smallest: return sprites->SmallestSprite();
        case CurrencySpriteSize::Medium: return sprites->MediumSprite();
        case CurrencySpriteSize::Large: return sprites->LargeSprite();
        case CurrencySpriteSize::Special: return sprites->SpecialSprite();
    }
    // The switch has no default, so a size outside the enum, such as a cast 7, falls through to
    // here.
    Log::Error("No currency sprite available for size: " + EnumNames<CurrencySpriteSize>::Name(size));
    return nullptr;
}

SpritePtr CurrencySpriteAssetCollection::GetCurrencySprite(const Currency& currency, CurrencySpriteSize size) const {
    return GetCurrencySprite(currency.ToCurrencyType(), size);
}

// Has no check of its own for Unknown; index is clamped by CurrencySprites.
SpritePtr CurrencySpriteAssetCollection::GetCurrencyPackSprite(CurrencyType currencyType, int index) const {
    std::shared_ptr<CurrencySprites> sprites = GetAsset(currencyType);
    return sprites ? sprites->GetPackSprite(index) : nullptr;
}

std::optional<std::string> CurrencySpriteAssetCollection::GetCurrencyPackLocalization(CurrencyType currencyType,
                                                                                      int index) const {
    std::shared_ptr<CurrencySprites> sprites = GetAsset(currencyType);
    if (!sprites) return std::nullopt;
    return sprites->GetPackTitleLocalizationKey(index);
}

}  // namespace Korv
