#pragma once
// The banner colour gradients, keys of the banner gradient collection. None
// applies nothing.
#include <cstdint>

#include "core/EnumNames.h"

namespace Korv {

enum class BannerGradientType : std::int32_t {
    None = -1,
    Blue = 0,
    Pink = 1,
    Red = 2,
    Yellow = 3,
};

KORV_ENUM_NAMES(BannerGradientType, {BannerGradientType::None, "None"}, {BannerGradientType::Blue, "Blue"},
                {BannerGradientType::Pink, "Pink"}, {BannerGradientType::Red, "Red"},
                {BannerGradientType::Yellow, "Yellow"})

}  // namespace Korv
