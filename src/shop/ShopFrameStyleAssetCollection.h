#pragma once
// The shop's frame styles by ShopFrameStyleType: how a shop-like frame of a
// currency is drawn (frame picture and gradient, header colour, header and
// subtitle text styles). A scene may hold a collection of them; without
// one the shop's own styles serve (ShopFrameStyles).
#include <cstdint>

#include "content/assets/DictionaryAssetCollection.h"
#include "content/assets/SerializableDictionaryEntry.h"
#include "core/EnumNames.h"
#include "engine/render/Color.h"
#include "engine/render/Sprite.h"
#include "ui/FrameGradientType.h"
#include "ui/types/TextStyleType.h"

namespace Korv {

enum class ShopFrameStyleType : std::int32_t {
    None = -1,
    Cash = 0,
    Gold = 1,
    Cranes = 2,
    SilverKeys = 3,
    GoldKeys = 4,
    XP = 5,
    Tokens = 6,
    DiamondKeys = 7,
};

KORV_ENUM_NAMES(ShopFrameStyleType, {ShopFrameStyleType::None, "None"}, {ShopFrameStyleType::Cash, "Cash"},
                {ShopFrameStyleType::Gold, "Gold"}, {ShopFrameStyleType::Cranes, "Cranes"},
                {ShopFrameStyleType::SilverKeys, "SilverKeys"}, {ShopFrameStyleType::GoldKeys, "GoldKeys"},
                {ShopFrameStyleType::XP, "XP"}, {ShopFrameStyleType::Tokens, "Tokens"},
                {ShopFrameStyleType::DiamondKeys, "DiamondKeys"})

class ShopFrameStyle {
public:
    ShopFrameStyle() = default;
    explicit ShopFrameStyle(SpritePtr frameSprite) : _frameSprite(std::move(frameSprite)) {}
    ShopFrameStyle(SpritePtr frameSprite, FrameGradientType frameGradient, Color headerColor,
                   TextStyleType headerTextStyle, TextStyleType subtitleTextStyle)
        : _frameSprite(std::move(frameSprite)),
          _frameGradient(frameGradient),
          _headerColor(headerColor),
          _headerTextStyle(headerTextStyle),
          _subtitleTextStyle(subtitleTextStyle) {}
    // Null: the frame keeps the picture it was built with.
    const SpritePtr& FrameSprite() const { return _frameSprite; }
    // The kit's colouring of the frame; None keeps the frame's own.
    FrameGradientType FrameGradient() const { return _frameGradient; }
    const Color& HeaderColor() const { return _headerColor; }
    TextStyleType HeaderTextStyle() const { return _headerTextStyle; }
    TextStyleType SubtitleTextStyle() const { return _subtitleTextStyle; }

private:
    SpritePtr _frameSprite;
    FrameGradientType _frameGradient = FrameGradientType::None;
    Color _headerColor = Color::White();
    TextStyleType _headerTextStyle = TextStyleType::WhiteHeaderSh;
    TextStyleType _subtitleTextStyle = TextStyleType::WhiteHeaderSh;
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

// The shop's own style of each type, in the kit's gradients.
struct ShopFrameStyles {
    static ShopFrameStyle Of(ShopFrameStyleType type);
};

}  // namespace Korv
