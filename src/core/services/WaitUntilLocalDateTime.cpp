/*
 * Asks the trusted local clock anew at each check, so the wait ends on the first check at or after
 * the end time.
 */
#include "core/services/WaitUntilLocalDateTime.h"

#include "core/services/AntiCheatDateTime.h"
#include "core/Log.h"

namespace Korv {

WaitUntilLocalDateTime::WaitUntilLocalDateTime(DateTime endDateTime) : _endDateTime(endDateTime) {
    if (endDateTime.Kind() == DateTimeKind::Utc)
        Log::Error("You are starting `WaitUntilLocalDateTime` with a `Utc` `DateTimeKind`!");
}

bool WaitUntilLocalDateTime::KeepWaiting() { return _endDateTime > AntiCheatDateTime::Now(); }

}  // namespace Korv
