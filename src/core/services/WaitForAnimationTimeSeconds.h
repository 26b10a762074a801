#pragma once
// Waits a number of seconds of the animation group's time.
#include "core/services/Timing.h"
#include "core/services/TimedWaitClocks.h"

namespace Korv {

class WaitForAnimationTimeSeconds final : public SleepingWait {
public:
    WaitForAnimationTimeSeconds(const Timing& timing, double timeToWait)
        : SleepingWait(TimeGroupClock(timing.GetTimeGroup(DeltaTimeType::Animation)), timing.AnimationTime() + timeToWait) {}
};

}  // namespace Korv
