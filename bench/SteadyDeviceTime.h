#pragma once
// A device clock that never restarts, for benchmarks that run the trusted
// clock: an hour since boot, always.
#include <cstdint>

#include "core/IDeviceTime.h"

namespace Korv {

class SteadyDeviceTime final : public IDeviceTime {
public:
    std::int64_t GetTimeSinceBoot() override { return 3600; }
    bool SupportsRestartCheck() override { return true; }
    bool HasRestartedSinceLastCheck(std::int64_t) override { return false; }
};

}  // namespace Korv
