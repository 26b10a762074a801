/*
 * Gives each single direction its own bit (1, 2, 4, 8), so a set of directions is the sum of its
 * members and all sixteen sets from 0 to 15 have a named value.
 */
#pragma once
// The four grid directions as compass flags, and their combinations.
#include <cstdint>

#include "core/EnumNames.h"

namespace Korv {

// SE_SW is 2 + 4 = 6, and NW_SW_SE_NE is 8 + 4 + 2 + 1 = 15. Changing a single direction's bit
// means recomputing the combinations that contain it.
enum class Direction : std::int32_t {
    None = 0,
    NE = 1,
    SE = 2,
    SE_NE = 3,
    SW = 4,
    SW_NE = 5,
    SE_SW = 6,
    SW_SE_NE = 7,
    NW = 8,
    NW_NE = 9,
    NW_SE = 10,
    NW_SE_NE = 11,
    NW_SW = 12,
    NW_SW_NE = 13,
    NW_SW_SE = 14,
    NW_SW_SE_NE = 15,
};

KORV_ENUM_NAMES(Direction, {Direction::None, "None"}, {Direction::NE, "NE"}, {Direction::SE, "SE"},
                {Direction::SE_NE, "SE_NE"}, {Direction::SW, "SW"}, {Direction::SW_NE, "SW_NE"},
                {Direction::SE_SW, "SE_SW"}, {Direction::SW_SE_NE, "SW_SE_NE"}, {Direction::NW, "NW"},
                {Direction::NW_NE, "NW_NE"}, {Direction::NW_SE, "NW_SE"}, {Direction::NW_SE_NE, "NW_SE_NE"},
                {Direction::NW_SW, "NW_SW"}, {Direction::NW_SW_NE, "NW_SW_NE"}, {Direction::NW_SW_SE, "NW_SW_SE"},
                {Direction::NW_SW_SE_NE, "NW_SW_SE_NE"})

}  // namespace Korv
