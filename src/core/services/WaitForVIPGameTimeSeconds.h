#pragma once
// Waits a number of seconds of the VIP game group's time: the end is a clock
// value, so a faster VIP clock ends a running wait sooner.
#include "core/services/Timing.h"
#include "core/services/TimedWaitClocks.h"

namespace Korv {

class WaitForVIPGameTimeSeconds final : public SleepingWait {
public:
    WaitForVIPGameTimeSeconds(const Timing& timing, double timeToWait)
        : SleepingWait(TimeGroupClock(timing.GetTimeGroup(DeltaTimeType::VIPGame)), timing.VIPGameTime() + timeToWait) {}
};

}  // namespace Korv
