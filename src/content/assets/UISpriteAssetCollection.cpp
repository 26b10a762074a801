/*
 * Turns a chest type, or a building's rarity and display place, into a UISpriteType key and
 * fetches its sprite through GetAsset. The two look-ups treat a miss differently: an unmapped
 * chest type is logged as an error, while a building without an outline is an ordinary case and
 * quietly gives null.
 */
#include "content/assets/UISpriteAssetCollection.h"

#include <optional>

#include "core/Log.h"
#include "core/StringFormat.h"

namespace Korv {

SpritePtr UISpriteAssetCollection::GetChestSprite(TreasureChestType type) const {
    switch (type) {
        case TreasureChestType::Wooden: return GetAsset(UISpriteType::WoodenChest);
        case TreasureChestType::Silver: return GetAsset(UISpriteType::SilverChest);
        case TreasureChestType::Gold: return GetAsset(UISpriteType::GoldChest);
        case TreasureChestType::Platinum: return GetAsset(UISpriteType::PlatinumChest);
    }
    // Reached only by a value outside the four cases, since each of them returns.
    Log::Error(Fmt("No sprite available for {0} '{1}'.", "TreasureChestType", EnumNames<TreasureChestType>::Name(type)));
    return nullptr;
}

SpritePtr UISpriteAssetCollection::GetBuildingOutline(BuildingRarity rarity, OutlineType outlineType) const {
    std::optional<UISpriteType> key;
    if (rarity == BuildingRarity::Legendary) {
        switch (outlineType) {
            // Shop1 takes a background outline; Shop2 and Storage take frame outlines.
            case OutlineType::Shop1: key = UISpriteType::LandmarkBackgroundOutlineShop1; break;
            case OutlineType::Shop2: key = UISpriteType::LandmarkFrameOutlineShop2; break;
            case OutlineType::Storage: key = UISpriteType::LandmarkFrameOutlineStorage; break;
        }
    } else if (rarity == BuildingRarity::Rare) {
        switch (outlineType) {
            case OutlineType::Shop1: key = UISpriteType::GoldBackgroundOutlineShop1; break;
            case OutlineType::Shop2: key = UISpriteType::GoldFrameOutlineShop2; break;
            case OutlineType::Storage: key = UISpriteType::GoldFrameOutlineStorage; break;
        }
    }
    return key ? GetAsset(*key) : nullptr;
}

}  // namespace Korv
