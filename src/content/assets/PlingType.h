#pragma once
// Keys of the pling template collection.
#include <cstdint>

#include "core/EnumNames.h"

namespace Korv {

enum class PlingType : std::int32_t {
    Currency = 0,
    Worker = 1,
    Citizen = 2,
    ExtraXP = 3,
};

KORV_ENUM_NAMES(PlingType, {PlingType::Currency, "Currency"}, {PlingType::Worker, "Worker"},
                {PlingType::Citizen, "Citizen"}, {PlingType::ExtraXP, "ExtraXP"})

}  // namespace Korv
