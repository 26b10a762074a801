/*
 * Reports a restart on the first check only, because this uptime begins anew with each start of
 * the application.
 */
#include "core/services/FallbackDeviceTime.h"

#include "engine/Time.h"

namespace Korv {

std::int64_t FallbackDeviceTime::GetTimeSinceBoot() {
    return static_cast<std::int64_t>(Time::RealtimeSinceStartup());
}

bool FallbackDeviceTime::HasRestartedSinceLastCheck(std::int64_t) {
    const bool restarted = _hasRestarted;
    _hasRestarted = false;
    return restarted;
}

}  // namespace Korv
