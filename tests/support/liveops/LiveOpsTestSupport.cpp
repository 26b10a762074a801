/*
 * Swaps the event of one type on a query manager's timeline for another; the shorter overload
 * reads the type from the event itself, so it needs a non-null one.
 */
#include "support/liveops/LiveOpsTestSupport.h"

#include "core/services/AntiCheatDateTime.h"

namespace Korv::Testing {

void SetActiveEvent(LiveOpsEventQueryManager& queries, LiveOpsEventType type, const LiveOpsEventPtr& liveOpsEvent) {
    LiveOpsEventsTimeline& timeline = queries.Timeline();
    // `auto` drops a reference, so removals don't disturb this walk.
    const auto listed = timeline.LiveOpsEvents();
    for (const auto& e : listed)
        if (e->LiveOpsEventType() == type) timeline.RemoveLiveOpsEvent(e);
    if (!liveOpsEvent) return;
    const DateTime now = AntiCheatDateTime::UtcNow();
    // An end equal to now counts as over; a later end stays.
    if (liveOpsEvent->EndDateTime() <= now) liveOpsEvent->UpdateEndTime(now + TimeSpan::FromDays(1));
    LiveOpsEventPtr removed;
    timeline.TryAddLiveOpsEvent(liveOpsEvent, removed);
}

void SetActiveEvent(LiveOpsEventQueryManager& queries, const LiveOpsEventPtr& liveOpsEvent) {
    SetActiveEvent(queries, liveOpsEvent->LiveOpsEventType(), liveOpsEvent);
}

}  // namespace Korv::Testing
