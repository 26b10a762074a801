#pragma once
// Waits until a trusted UTC date-time; the date-time's ticks are compared,
// whatever its kind (a local one is logged once as a mistake).
#include "core/DateTime.h"
#include "engine/Routine.h"

namespace Korv {

class WaitUntilUTCDateTime final : public YieldInstruction {
public:
    explicit WaitUntilUTCDateTime(DateTime endDateTime);
    bool KeepWaiting() override;

private:
    DateTime _endDateTime;
};

}  // namespace Korv
