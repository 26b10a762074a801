#pragma once
// Waits a number of trusted real seconds; time with the application closed
// counts once the trusted clock is confirmed again.
#include "core/services/Timing.h"
#include "engine/Routine.h"

namespace Korv {

class WaitForUnscaledTimeSeconds final : public YieldInstruction {
public:
    explicit WaitForUnscaledTimeSeconds(double timeToWait) : _endTime(Timing::UtcNow() + timeToWait) {}
    bool KeepWaiting() override { return Timing::UtcNow() < _endTime; }

private:
    double _endTime;
};

}  // namespace Korv
