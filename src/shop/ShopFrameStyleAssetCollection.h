#pragma once
// The shop's frame styles by ShopFrameStyleType: the frame sprite a shop
// item (or a picture standing for one) is drawn in. Only the cranes style
// is used outside the shop so far.
#include <cstdint>

#include "content/assets/DictionaryAssetCollection.h"
#include "content/assets/SerializableDictionaryEntry.h"
#include "core/EnumNames.h"
#include "engine/render/Sprite.h"

namespace Korv {

enum class ShopFrameStyleType : std::int32_t {
    Cranes = 0,
};

KORV_ENUM_NAMES(ShopFrameStyleType, {ShopFrameStyleType::Cranes, "Cranes"})

class ShopFrameStyle {
public:
    ShopFrameStyle() = default;
    explicit ShopFrameStyle(SpritePtr frameSprite) : _frameSprite(std::move(frameSprite)) {}
    const SpritePtr& FrameSprite() const { return _frameSprite; }

private:
    SpritePtr _frameSprite;
};

class ShopFrameStyleEntry : public SerializableDictionaryEntry<ShopFrameStyleType, ShopFrameStyle> {
public:
    using SerializableDictionaryEntry::SerializableDictionaryEntry;
};

class ShopFrameStyleAssetCollection
    : public DictionaryAssetCollection<ShopFrameStyleEntry, ShopFrameStyleType, ShopFrameStyle,
                                       ShopFrameStyleAssetCollection> {
public:
    using DictionaryAssetCollection::DictionaryAssetCollection;
};

}  // namespace Korv
