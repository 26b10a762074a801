/*
 * Numbers the chest kinds from 0 to 3 and pairs each with its name; a new kind needs an entry in
 * both lists.
 */
#pragma once
// The four kinds of treasure chest.
#include <cstdint>

#include "core/EnumNames.h"

namespace Korv {

enum class TreasureChestType : std::int32_t {
    Wooden = 0,
    Silver = 1,
    Gold = 2,
    Platinum = 3,
};

KORV_ENUM_NAMES(TreasureChestType, {TreasureChestType::Wooden, "Wooden"}, {TreasureChestType::Silver, "Silver"},
                {TreasureChestType::Gold, "Gold"}, {TreasureChestType::Platinum, "Platinum"})

}  // namespace Korv
