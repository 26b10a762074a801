#pragma once
// The shop's enumerations in the game-wide EnumExtensions.

#include "buildings/types/BuildingType.h"
#include "core/EnumExtensions.h"
#include "economy/types/CurrencyType.h"
#include "shop/ShopMenuTabs.h"

namespace Korv::EnumExtensions {

// A value outside the mapping logs "Cannot convert {0} to {1}: {2}" and
// gives the fallback.
CurrencyType ToCurrencyType(ShopMenuTabs tab);
BuildingType ToBuildingType(ShopMenuTabs tab);
ShopMenuTabs ToShopMenuTab(BuildingType type);

}  // namespace Korv::EnumExtensions
