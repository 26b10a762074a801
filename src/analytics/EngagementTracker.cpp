/*
 * Turns each pause or resume call into one analytics event, without parameters.
 */
#include "analytics/EngagementTracker.h"

#include "analytics/Analytics.h"

namespace Korv {

void EngagementTracker::ApplicationPaused(bool paused) {
    Analytics::LogEvent(paused ? AppToBackgroundEvent : AppToForegroundEvent);
}

}  // namespace Korv
