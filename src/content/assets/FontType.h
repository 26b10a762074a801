#pragma once
// Keys of the font collection.
#include <cstdint>

#include "core/EnumNames.h"

namespace Korv {

enum class FontType : std::int32_t {
    Default = 1,
    ThaiSupported = 2,
};

KORV_ENUM_NAMES(FontType, {FontType::Default, "Default"}, {FontType::ThaiSupported, "ThaiSupported"})

}  // namespace Korv
