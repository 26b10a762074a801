#pragma once
// The kind of device the engine reports.
#include <cstdint>

#include "core/EnumNames.h"

namespace Korv {

enum class DeviceType : std::int32_t {
    Unknown = 0,
    Handheld = 1,
    Console = 2,
    Desktop = 3,
};

KORV_ENUM_NAMES(DeviceType,
                {DeviceType::Unknown, "Unknown"},
                {DeviceType::Handheld, "Handheld"},
                {DeviceType::Console, "Console"},
                {DeviceType::Desktop, "Desktop"})

}  // namespace Korv
