/*
 * Converts between shop tabs and the currencies or building types they sell; a value without a
 * counterpart is logged and replaced by a fallback.
 */
#include "shop/ShopEnumExtensions.h"

namespace Korv::EnumExtensions {

CurrencyType ToCurrencyType(ShopMenuTabs tab) {
    switch (tab) {
        case ShopMenuTabs::Gold: return CurrencyType::Gold;
        case ShopMenuTabs::Cash: return CurrencyType::Cash;
        default:
            LogCannotConvert("ShopMenuTabs", "CurrencyType", tab);
            return CurrencyType::Unknown;
    }
}

BuildingType ToBuildingType(ShopMenuTabs tab) {
    switch (tab) {
        case ShopMenuTabs::Residential: return BuildingType::Residential;
        case ShopMenuTabs::Commercial: return BuildingType::Commercial;
        case ShopMenuTabs::Community: return BuildingType::Community;
        case ShopMenuTabs::Decorations: return BuildingType::Decoration;
        case ShopMenuTabs::Landmarks: return BuildingType::Landmark;
        // Residential is also a valid answer, so only the log tells a failed conversion apart,
        // unlike Unknown for currencies.
        default:
            LogCannotConvert("ShopMenuTabs", "BuildingType", tab);
            return BuildingType::Residential;
    }
}

ShopMenuTabs ToShopMenuTab(BuildingType type) {
    switch (type) {
        case BuildingType::Residential:
        case BuildingType::Commercial:
        case BuildingType::Community:
        case BuildingType::Decoration:
        case BuildingType::Landmark:
            // Relies on both enumerations listing these five in the same order, three apart: a
            // type of value 1 gives tab 4. Reordering either one breaks the match with
            // ToBuildingType.
            return static_cast<ShopMenuTabs>(static_cast<int>(type) + 3);
        default:
            LogCannotConvert("BuildingType", "ShopMenuTabs", type);
            return ShopMenuTabs::Residential;
    }
}

}  // namespace Korv::EnumExtensions
