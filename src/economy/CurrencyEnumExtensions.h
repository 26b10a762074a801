#pragma once
// The currency enumeration in the game-wide EnumExtensions.

#include <string>
#include <string_view>

#include "core/EnumExtensions.h"
#include "economy/types/CurrencyType.h"

namespace Korv::EnumExtensions {

// The member name ("Invalid" outside 0..18), and back by exact name (VIP
// chest names included; anything else gives Unknown).
std::string ToCurrencyString(CurrencyType type);
CurrencyType ToCurrencyType(std::string_view currencyName);

}  // namespace Korv::EnumExtensions
