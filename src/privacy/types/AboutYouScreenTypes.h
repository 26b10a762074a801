#pragma once
// Which input screens the about-you popup shows, and which questions it asks.
#include <cstdint>

#include "core/EnumNames.h"

namespace Korv {

enum class AgeScreenType : std::int32_t {
    None = -1,
    Numpad1 = 0,
    Numpad2 = 1,
    Spinners = 2,
    Slider = 3,
};

KORV_ENUM_NAMES(AgeScreenType, {AgeScreenType::None, "None"}, {AgeScreenType::Numpad1, "Numpad1"},
                {AgeScreenType::Numpad2, "Numpad2"}, {AgeScreenType::Spinners, "Spinners"},
                {AgeScreenType::Slider, "Slider"})

enum class GenderScreenType : std::int32_t {
    None = -1,
    Buttons = 0,
    Carousel = 1,
};

KORV_ENUM_NAMES(GenderScreenType, {GenderScreenType::None, "None"}, {GenderScreenType::Buttons, "Buttons"},
                {GenderScreenType::Carousel, "Carousel"})

// A bit set of the questions asked.
enum class AgeGenderPopupRegions : std::int32_t {
    Age = 1,
    Gender = 2,
    All = 3,
};

inline bool Contains(AgeGenderPopupRegions regions, AgeGenderPopupRegions region) {
    return (static_cast<std::int32_t>(regions) & static_cast<std::int32_t>(region)) != 0;
}

}  // namespace Korv
