#pragma once
// Putting live-ops events on a query manager's timeline, for tests of the
// features that follow them: the event becomes the active event of every
// query it matches, as a running event from the schedule would.
#include "liveops/LiveOpsEventQueryManager.h"
#include "liveops/types/LiveOpsEventType.h"

namespace Korv::Testing {

// Takes every event of the type off the timeline, then admits liveOpsEvent
// (none: the type has no event). An event built without times runs until a
// day from now.
void SetActiveEvent(LiveOpsEventQueryManager& queries, LiveOpsEventType type, const LiveOpsEventPtr& liveOpsEvent);
// liveOpsEvent's own type.
void SetActiveEvent(LiveOpsEventQueryManager& queries, const LiveOpsEventPtr& liveOpsEvent);

}  // namespace Korv::Testing
