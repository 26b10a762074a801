#pragma once
// How a decimal amount becomes a whole one.
#include <cstdint>

#include "core/EnumNames.h"

namespace Korv {

enum class RoundingMethod : std::int32_t {
    Nearest = 0,  // to the nearest integer, a half to the even neighbour
    Floor = 1,    // towards minus infinity
    Ceiling = 2,  // towards plus infinity
    None = 3,     // no rounding
};

KORV_ENUM_NAMES(RoundingMethod, {RoundingMethod::Nearest, "Nearest"}, {RoundingMethod::Floor, "Floor"},
                {RoundingMethod::Ceiling, "Ceiling"}, {RoundingMethod::None, "None"})

}  // namespace Korv
