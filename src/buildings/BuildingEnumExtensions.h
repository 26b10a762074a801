#pragma once
// The buildings' enumerations in the game-wide EnumExtensions.

#include "buildings/types/BuildingRarity.h"
#include "core/EnumExtensions.h"
#include "ui/ButtonStyleType.h"

namespace Korv::EnumExtensions {

// A value outside the mapping logs "Cannot convert {0} to {1}: {2}" and
// gives ShopGreen.
ButtonStyleType ToShopButtonStyle(BuildingRarity rarity);

}  // namespace Korv::EnumExtensions
