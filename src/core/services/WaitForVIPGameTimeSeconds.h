#pragma once
// Waits a number of seconds of the VIP game group's time: the end is a clock
// value, so a faster VIP clock ends a running wait sooner.
#include "core/services/Timing.h"
#include "engine/Routine.h"

namespace Korv {

class WaitForVIPGameTimeSeconds final : public YieldInstruction {
public:
    WaitForVIPGameTimeSeconds(const Timing& timing, double timeToWait)
        : _timing(&timing), _endTime(timing.VIPGameTime() + timeToWait) {}
    bool KeepWaiting() override { return _timing->VIPGameTime() < _endTime; }

private:
    const Timing* _timing;
    double _endTime;
};

}  // namespace Korv
