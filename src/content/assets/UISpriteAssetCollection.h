#pragma once
// The shared UI pictures by UISpriteType, with the chest and building
// outline look-ups.
#include <cstdint>

#include "buildings/types/BuildingRarity.h"
#include "chests/types/TreasureChestType.h"
#include "content/assets/DictionaryAssetCollection.h"
#include "content/assets/SerializableDictionaryEntry.h"
#include "content/assets/UISpriteType.h"
#include "core/EnumNames.h"
#include "engine/render/Sprite.h"

namespace Korv {

class UISprite : public SerializableDictionaryEntry<UISpriteType, SpritePtr> {
public:
    using SerializableDictionaryEntry::SerializableDictionaryEntry;
};

class UISpriteAssetCollection
    : public DictionaryAssetCollection<UISprite, UISpriteType, SpritePtr, UISpriteAssetCollection> {
public:
    enum class OutlineType : std::int32_t {
        Shop1 = 0,
        Shop2 = 1,
        Storage = 2,
    };
    KORV_ENUM_NAMES_FRIEND(OutlineType, {OutlineType::Shop1, "Shop1"}, {OutlineType::Shop2, "Shop2"},
                           {OutlineType::Storage, "Storage"})

    using DictionaryAssetCollection::DictionaryAssetCollection;

    // The picture of a chest kind; another value is logged and gives none.
    SpritePtr GetChestSprite(TreasureChestType type) const;
    // The outline of a rare or legendary building for the place it is shown
    // in; any other rarity or place gives none.
    SpritePtr GetBuildingOutline(BuildingRarity rarity, OutlineType outlineType) const;
};

}  // namespace Korv
