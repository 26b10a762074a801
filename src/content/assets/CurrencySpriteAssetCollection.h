#pragma once
// The pictures of every currency by CurrencyType. Events replace an entry
// at run time with downloaded art.
#include <memory>
#include <optional>
#include <string>

#include "content/assets/CurrencySpriteSize.h"
#include "content/assets/CurrencySprites.h"
#include "content/assets/DictionaryAssetCollection.h"
#include "content/assets/SerializableDictionaryEntry.h"
#include "economy/types/CurrencyType.h"
#include "engine/render/Sprite.h"

namespace Korv {

struct Currency;

class CurrencySpriteDictionary : public SerializableDictionaryEntry<CurrencyType, std::shared_ptr<CurrencySprites>> {
public:
    using SerializableDictionaryEntry::SerializableDictionaryEntry;
};

class CurrencySpriteAssetCollection
    : public DictionaryAssetCollection<CurrencySpriteDictionary, CurrencyType, std::shared_ptr<CurrencySprites>,
                                       CurrencySpriteAssetCollection> {
public:
    using DictionaryAssetCollection::DictionaryAssetCollection;

    // The picture of that size; Unknown or an unknown size is logged and
    // gives none, as does a type without an entry.
    SpritePtr GetCurrencySprite(CurrencyType currencyType, CurrencySpriteSize size) const;
    SpritePtr GetCurrencySprite(const Currency& currency, CurrencySpriteSize size) const;
    // The pack picture or pack title key at index (clamped); none for a type
    // without an entry.
    SpritePtr GetCurrencyPackSprite(CurrencyType currencyType, int index) const;
    std::optional<std::string> GetCurrencyPackLocalization(CurrencyType currencyType, int index) const;

    // Adds or replaces the table entry; the authored list is left untouched.
    void ReplaceAsset(CurrencyType currencyType, std::shared_ptr<CurrencySprites> sprites) {
        SetCachedAsset(currencyType, std::move(sprites));
    }
};

}  // namespace Korv
