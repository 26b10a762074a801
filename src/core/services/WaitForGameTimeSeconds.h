#pragma once
// Waits a number of seconds of the game group's time.
#include "core/services/Timing.h"
#include "engine/Routine.h"

namespace Korv {

class WaitForGameTimeSeconds final : public YieldInstruction {
public:
    WaitForGameTimeSeconds(const Timing& timing, double timeToWait)
        : _timing(&timing), _endTime(timing.GameTime() + timeToWait) {}
    bool KeepWaiting() override { return _timing->GameTime() < _endTime; }

private:
    const Timing* _timing;
    double _endTime;
};

}  // namespace Korv
