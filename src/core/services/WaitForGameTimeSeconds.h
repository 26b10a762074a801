#pragma once
// Waits a number of seconds of the game group's time.
#include "core/services/Timing.h"
#include "core/services/TimedWaitClocks.h"

namespace Korv {

class WaitForGameTimeSeconds final : public SleepingWait {
public:
    WaitForGameTimeSeconds(const Timing& timing, double timeToWait)
        : SleepingWait(TimeGroupClock(timing.GetTimeGroup(DeltaTimeType::Game)), timing.GameTime() + timeToWait) {}
};

}  // namespace Korv
