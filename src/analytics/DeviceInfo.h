#pragma once
// A description of the device as analytics reports it: model, name, type,
// graphics device, processor, memory and screen size.
#include <cstdint>
#include <string>

#include "analytics/DeviceType.h"

namespace Korv {

struct DeviceInfo {
    std::string DeviceModel;
    std::string DeviceName;
    Korv::DeviceType DeviceType = Korv::DeviceType::Unknown;
    std::int32_t GraphicsDeviceID = -1;
    std::string GraphicsDeviceName;
    std::int32_t GraphicsMemorySize = -1;  // megabytes
    std::string ProcessorType;
    std::int32_t SystemMemorySize = -1;  // megabytes
    std::int32_t ScreenHeight = -1;
    std::int32_t ScreenWidth = -1;
};

}  // namespace Korv
