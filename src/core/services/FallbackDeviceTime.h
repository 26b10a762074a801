#pragma once
// The uptime source when the reboot check is unavailable: the engine's real
// time since the application started, and a restart reported once per run.
#include "core/IDeviceTime.h"

namespace Korv {

class FallbackDeviceTime final : public IDeviceTime {
public:
    std::int64_t GetTimeSinceBoot() override;
    bool SupportsRestartCheck() override { return true; }
    bool HasRestartedSinceLastCheck(std::int64_t lastTimeSinceBoot) override;

private:
    bool _hasRestarted = true;
};

}  // namespace Korv
