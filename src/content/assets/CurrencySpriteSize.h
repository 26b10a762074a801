#pragma once
// The sizes in which every currency has a picture.
#include <cstdint>

#include "core/EnumNames.h"

namespace Korv {

enum class CurrencySpriteSize : std::int32_t {
    Smallest = 0,
    Medium = 1,
    Large = 2,
    Special = 3,
};

KORV_ENUM_NAMES(CurrencySpriteSize, {CurrencySpriteSize::Smallest, "Smallest"},
                {CurrencySpriteSize::Medium, "Medium"}, {CurrencySpriteSize::Large, "Large"},
                {CurrencySpriteSize::Special, "Special"})

}  // namespace Korv
