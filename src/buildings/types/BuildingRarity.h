#pragma once
// How rare a building is; the shop frames and buttons follow it.
#include <cstdint>

#include "core/EnumNames.h"

namespace Korv {

enum class BuildingRarity : std::int32_t {
    Common = 0,
    Rare = 1,
    Legendary = 2,
};

KORV_ENUM_NAMES(BuildingRarity, {BuildingRarity::Common, "Common"}, {BuildingRarity::Rare, "Rare"},
                {BuildingRarity::Legendary, "Legendary"})

}  // namespace Korv
