#pragma once
// The chests' enumerations in the game-wide EnumExtensions.

#include "chests/TreasureChestType.h"
#include "core/EnumExtensions.h"
#include "ui/TextStyleType.h"

namespace Korv::EnumExtensions {

TextStyleType ToHeaderStyle(TreasureChestType type);

}  // namespace Korv::EnumExtensions
