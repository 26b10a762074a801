/*
 * Names the kinds of building with fixed numbers from 0 to 4 and pairs each value with its text,
 * so a new kind needs an entry in both lists.
 */
#pragma once
// The five kinds of building.
#include <cstdint>

#include "core/EnumNames.h"

namespace Korv {

enum class BuildingType : std::int32_t {
    Residential = 0,
    Commercial = 1,
    Community = 2,
    Decoration = 3,
    Landmark = 4,
};

KORV_ENUM_NAMES(BuildingType, {BuildingType::Residential, "Residential"}, {BuildingType::Commercial, "Commercial"},
                {BuildingType::Community, "Community"}, {BuildingType::Decoration, "Decoration"},
                {BuildingType::Landmark, "Landmark"})

}  // namespace Korv
