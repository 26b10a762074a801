/*
 * Compares the end with a fresh trusted UTC reading at each check; an end already reached stops
 * the wait at the first one.
 */
#include "core/services/WaitUntilUTCDateTime.h"

#include "core/services/AntiCheatDateTime.h"
#include "core/Log.h"

namespace Korv {

WaitUntilUTCDateTime::WaitUntilUTCDateTime(DateTime endDateTime) : _endDateTime(endDateTime) {
    if (endDateTime.Kind() == DateTimeKind::Local)
        Log::Error("You are starting `WaitUntilUTCDateTime` with a `Local` `DateTimeKind`!");
}

bool WaitUntilUTCDateTime::KeepWaiting() { return _endDateTime > AntiCheatDateTime::UtcNow(); }

}  // namespace Korv
