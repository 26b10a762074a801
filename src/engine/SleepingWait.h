#pragma once
// A timed wait on a clock that only moves forward in the ordinary case: it
// ends once the clock reads its wake time. The routine pass keeps such waits
// in a queue per clock ordered by wake time, reads each clock once a frame
// (and again after a routine ran, as that may move it) and looks only at the
// waits that are due, instead of asking each wait every frame.
#include "engine/Routine.h"

namespace Korv {

// A clock is what `read` answers for `key`; waits with the same key share a
// queue. The key must outlive the waits on it, as the wait's owner must.
struct WaitClock {
    const void* key = nullptr;
    double (*read)(const void* key) = nullptr;

    double Now() const { return read(key); }
};

class SleepingWait : public YieldInstruction {
public:
    SleepingWait(WaitClock clock, double wakeAt) : clock_(clock), wakeAt_(wakeAt) {}
    bool KeepWaiting() final { return clock_.Now() < wakeAt_; }

    const WaitClock& Clock() const { return clock_; }
    double WakeAt() const { return wakeAt_; }

private:
    WaitClock clock_;
    double wakeAt_;
};

}  // namespace Korv
