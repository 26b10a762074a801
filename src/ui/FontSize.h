#pragma once
// The fixed text sizes of the game's texts; button styles name them too.
// None keeps a text's own size.
#include <cstdint>

#include "core/EnumNames.h"

namespace Korv {

enum class FontSize : std::int32_t {
    None = 0,
    Size18 = 18,
    Size22 = 22,
    Size30 = 30,
    Size40 = 40,
    Size50 = 50,
    Size60 = 60,
    Size96 = 96,
    Size150 = 150,
};

KORV_ENUM_NAMES(FontSize, {FontSize::None, "None"}, {FontSize::Size18, "Size18"}, {FontSize::Size22, "Size22"},
                {FontSize::Size30, "Size30"}, {FontSize::Size40, "Size40"}, {FontSize::Size50, "Size50"},
                {FontSize::Size60, "Size60"}, {FontSize::Size96, "Size96"}, {FontSize::Size150, "Size150"})

}  // namespace Korv
