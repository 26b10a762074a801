/*
 * Maps a rarity to its shop button style. A new rarity needs its own case here; until then it is
 * logged and its button looks like a Common one.
 */
#include "buildings/BuildingEnumExtensions.h"

namespace Korv::EnumExtensions {

ButtonStyleType ToShopButtonStyle(BuildingRarity rarity) {
    switch (rarity) {
        case BuildingRarity::Common: return ButtonStyleType::ShopGreen;
        case BuildingRarity::Rare: return ButtonStyleType::ShopGold;
        case BuildingRarity::Legendary: return ButtonStyleType::ShopPurple;
        default:
            LogCannotConvert("BuildingRarity", "ButtonStyleType", rarity);
            return ButtonStyleType::ShopGreen;
    }
}

}  // namespace Korv::EnumExtensions
