/*
 * Tells whether the device has restarted since an earlier uptime reading. The platform's reboot
 * checker is asked first and uptimes are compared when it does not report a restart. Exceptions
 * from the checker are logged and do not reach the caller.
 */
#include "core/services/AndroidDeviceTime.h"

#include <exception>

#include "core/DeviceClock.h"
#include "core/Log.h"
#include "core/StringFormat.h"
#include "platform/RebootChecker.h"

namespace Korv {

namespace {
// Native failures carry no stack trace here; the slot of the message stays.
constexpr const char* kNoStackTrace = "(not available)";
}

std::int64_t AndroidDeviceTime::GetTimeSinceBoot() {
    const std::int64_t ms = DeviceClock::Current().UptimeSinceBoot().Ticks() / TimeSpan::TicksPerMillisecond;
    // Both divisions drop the remainder, so 1999 ms counts as 1 second.
    return ms / 1000;
}

bool AndroidDeviceTime::SupportsRestartCheck() {
    try {
        return Platform::RebootChecker::supportsRebootCheck();
    } catch (const std::exception& e) {
        Log::Error(Fmt("[AndroidDeviceTime] Failed to check if device support restart check. Reason: {0}{1}Stacktrace:{1}{2}",
                       e.what(), "\n", kNoStackTrace));
        return false;
    }
}

bool AndroidDeviceTime::HasRestartedSinceLastCheck(std::int64_t lastTimeSinceBoot) {
    try {
        // Only a yes is final; a no or an exception goes on to the uptime comparison.
        if (Platform::RebootChecker::getHasRebootedSinceLastCheck()) return true;
    } catch (const std::exception& e) {
        Log::Error(Fmt("[AndroidDeviceTime] Failed to check if device has restarted since last check. Reason: {0}{1}Stacktrace:{1}{2}",
                       e.what(), "\n", kNoStackTrace));
    }
    return HasDeviceRebootedBasedOnTime(lastTimeSinceBoot);
}

bool AndroidDeviceTime::HasDeviceRebootedBasedOnTime(std::int64_t lastTimeSinceBoot) {
    const std::int64_t uptime = GetTimeSinceBoot();
    // Uptime only falls through a restart: 300 after a stored 5000 means one. A very short uptime
    // counts as well, even when it is above the stored value.
    return uptime < lastTimeSinceBoot || uptime < StartupBroadcastDelayTime;
}

}  // namespace Korv
