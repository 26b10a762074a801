#pragma once
// The device's uptime (sleep included) and the reboot-checker plugin.
#include "core/IDeviceTime.h"

namespace Korv {

class AndroidDeviceTime final : public IDeviceTime {
public:
    static constexpr std::int64_t StartupBroadcastDelayTime = 120;

    std::int64_t GetTimeSinceBoot() override;
    bool SupportsRestartCheck() override;
    bool HasRestartedSinceLastCheck(std::int64_t lastTimeSinceBoot) override;
    bool HasDeviceRebootedBasedOnTime(std::int64_t lastTimeSinceBoot);
};

}  // namespace Korv
