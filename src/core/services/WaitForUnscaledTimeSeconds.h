#pragma once
// Waits a number of trusted real seconds; time with the application closed
// counts once the trusted clock is confirmed again.
#include "core/services/Timing.h"
#include "core/services/TimedWaitClocks.h"

namespace Korv {

class WaitForUnscaledTimeSeconds final : public SleepingWait {
public:
    explicit WaitForUnscaledTimeSeconds(double timeToWait)
        : SleepingWait(TrustedUtcClock(), Timing::UtcNow() + timeToWait) {}
};

}  // namespace Korv
