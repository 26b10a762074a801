#pragma once
// The chests' enumerations in the game-wide EnumExtensions.

#include "chests/types/TreasureChestType.h"
#include "core/EnumExtensions.h"
#include "ui/types/TextStyleType.h"

namespace Korv::EnumExtensions {

TextStyleType ToHeaderStyle(TreasureChestType type);

}  // namespace Korv::EnumExtensions
