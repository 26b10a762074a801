/*
 * Numbers the ground kinds and pairs them with their names as text.
 */
#pragma once
// The ground kinds of grid cells.
#include <cstdint>

#include "core/EnumNames.h"

namespace Korv {

enum class SurfaceType : std::int32_t {
    None = 0,
    Grass = 1,
    Beach = 2,
    Water = 3,
    Sand = 4,
    Rock = 5,
    Mud = 6,
    Snow = 7,
    // A plain number, not a mask: 8 shares no bit with Grass (1) or Rock (5), so a bitwise test
    // matches neither.
    AnyTypeOfLand = 8,
};

KORV_ENUM_NAMES(SurfaceType, {SurfaceType::None, "None"}, {SurfaceType::Grass, "Grass"},
                {SurfaceType::Beach, "Beach"}, {SurfaceType::Water, "Water"}, {SurfaceType::Sand, "Sand"},
                {SurfaceType::Rock, "Rock"}, {SurfaceType::Mud, "Mud"}, {SurfaceType::Snow, "Snow"},
                {SurfaceType::AnyTypeOfLand, "AnyTypeOfLand"})

}  // namespace Korv
