#pragma once
// Waits a number of seconds of the animation group's time.
#include "core/services/Timing.h"
#include "engine/Routine.h"

namespace Korv {

class WaitForAnimationTimeSeconds final : public YieldInstruction {
public:
    WaitForAnimationTimeSeconds(const Timing& timing, double timeToWait)
        : _timing(&timing), _endTime(timing.AnimationTime() + timeToWait) {}
    bool KeepWaiting() override { return _timing->AnimationTime() < _endTime; }

private:
    const Timing* _timing;
    double _endTime;
};

}  // namespace Korv
