#pragma once
// Waits until a trusted local date-time; the date-time's ticks are compared,
// whatever its kind (a UTC one is logged once as a mistake).
#include "core/DateTime.h"
#include "engine/Routine.h"

namespace Korv {

class WaitUntilLocalDateTime final : public YieldInstruction {
public:
    explicit WaitUntilLocalDateTime(DateTime endDateTime);
    bool KeepWaiting() override;

private:
    DateTime _endDateTime;
};

}  // namespace Korv
