#pragma once
// Which way a two-colour gradient runs.
#include <cstdint>

#include "core/EnumNames.h"

namespace Korv {

enum class GradientStyle : std::int32_t {
    Vertical = 0,
    Horizontal = 1,
};

KORV_ENUM_NAMES(GradientStyle, {GradientStyle::Vertical, "Vertical"}, {GradientStyle::Horizontal, "Horizontal"})

}  // namespace Korv
