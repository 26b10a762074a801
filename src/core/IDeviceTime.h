#pragma once
// The uptime source of the trusted clock.
#include <cstdint>

namespace Korv {

class IDeviceTime {
public:
    virtual ~IDeviceTime() = default;
    // Whole seconds.
    virtual std::int64_t GetTimeSinceBoot() = 0;
    virtual bool SupportsRestartCheck() = 0;
    virtual bool HasRestartedSinceLastCheck(std::int64_t lastTimeSinceBoot) = 0;
};

}  // namespace Korv
