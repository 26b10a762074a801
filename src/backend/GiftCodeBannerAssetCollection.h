/*
 * Ties each GiftCodeBannerType to a SpritePtr: an entry pairs one type with its picture, and the
 * collection of entries is filled by GiftCodePopup::Create and asked by type when the popup opens.
 */
#pragma once
// The gift-code popup's banner picture for each banner type.
#include "backend/GiftCodeIssuer.h"
#include "content/assets/DictionaryAssetCollection.h"
#include "content/assets/SerializableDictionaryEntry.h"
#include "engine/render/Sprite.h"

namespace Korv {

class GiftCodeBanner : public SerializableDictionaryEntry<GiftCodeBannerType, SpritePtr> {
public:
    using SerializableDictionaryEntry::SerializableDictionaryEntry;
};

class GiftCodeBannerAssetCollection
    : public DictionaryAssetCollection<GiftCodeBanner, GiftCodeBannerType, SpritePtr, GiftCodeBannerAssetCollection> {
public:
    using DictionaryAssetCollection::DictionaryAssetCollection;
};

}  // namespace Korv
