#pragma once
// The moving agents of an island, one per base road kind.
#include <cstdint>

#include "core/EnumNames.h"

namespace Korv {

enum class WalkerType : std::int32_t {
    Pedestrian = 0,
    Car = 1,
    Boat = 2,
};

KORV_ENUM_NAMES(WalkerType, {WalkerType::Pedestrian, "Pedestrian"}, {WalkerType::Car, "Car"},
                {WalkerType::Boat, "Boat"})

}  // namespace Korv
