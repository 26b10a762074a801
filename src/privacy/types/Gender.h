#pragma once
// The player's gender as entered in the consent flow; held as an optional
// value, "no value" being distinct from every member.
#include <cstdint>

#include "core/EnumNames.h"

namespace Korv {

enum class Gender : std::int32_t {
    NotProvided = -1,
    None = 0,
    Male = 1,
    Female = 2,
};

KORV_ENUM_NAMES(Gender, {Gender::NotProvided, "NotProvided"}, {Gender::None, "None"}, {Gender::Male, "Male"},
                {Gender::Female, "Female"})

}  // namespace Korv
