/*
 * Decides which live-ops events may stand in the list. An arrival is matched by id first: a known
 * id can extend, replace or leave the listed event, while a new id must still be running or ahead
 * and must not collide with its own type. Listeners hear of an addition after the list has
 * changed. The caller finishes a replacement by removing the old copy.
 */
#include "liveops/LiveOpsEventsTimeline.h"

#include <algorithm>

#include "core/Log.h"
#include "core/StringFormat.h"

namespace Korv {

namespace {
// Windows run from the pre-start (inclusive) to the end (exclusive).
bool Overlap(const LiveOpsEvent& a, const LiveOpsEvent& b) {
    // Both comparisons are strict, so events may follow each other directly: one ending on day 5
    // and one pre-starting on day 5 do not overlap, but a pre-start on day 4 does.
    return a.PreStartDateTime() < b.EndDateTime() && b.PreStartDateTime() < a.EndDateTime();
}
}  // namespace

bool LiveOpsEventsTimeline::DoesLiveOpsEventOverlap(const LiveOpsEvent& liveOpsEvent,
                                                    const std::vector<const LiveOpsEvent*>& ignoreEvents) const {
    for (const auto& listed : _liveOpsEvents) {
        // Ignored events are matched by address, not by id.
        if (std::find(ignoreEvents.begin(), ignoreEvents.end(), listed.get()) != ignoreEvents.end()) continue;
        if (listed->LiveOpsEventType() == liveOpsEvent.LiveOpsEventType() && Overlap(*listed, liveOpsEvent)) return true;
    }
    return false;
}

bool LiveOpsEventsTimeline::TryAddLiveOpsEvent(const LiveOpsEventPtr& liveOpsEvent, LiveOpsEventPtr& removedLiveOpsEvent) {
    removedLiveOpsEvent = nullptr;
    LiveOpsEventPtr old;
    if (TryGetLiveOpsEventOfID(liveOpsEvent->Id(), old)) {
        // The listed copy is ignored here, otherwise an event whose dates moved slightly would
        // collide with itself.
        if (DoesLiveOpsEventOverlap(*liveOpsEvent, {old.get()})) {
            Log::Warning(Fmt("Liveops event {0}, ({1} -> {2}) overlaps with another event of the same type!",
                             EnumNames<LiveOpsEventType>::Name(liveOpsEvent->LiveOpsEventType()),
                             liveOpsEvent->StartDateTime().ToString(), liveOpsEvent->EndDateTime().ToString()));
            return false;
        }
        // The listed object is kept, with its state and subscriptions. The result is false even
        // when the end time changed, as nothing was added.
        if (old->HasPreStarted() || old->Equals(liveOpsEvent.get())) {
            // A running event only takes a new end time from the server.
            if (old->EndDateTime() != liveOpsEvent->EndDateTime()) old->UpdateEndTime(liveOpsEvent->EndDateTime());
            return false;
        }
        removedLiveOpsEvent = old;
    } else if (liveOpsEvent->HasEnded() || DoesLiveOpsEventOverlap(*liveOpsEvent, {})) {
        return false;
    }
    // Appended, so the list follows arrival and not start time.
    _liveOpsEvents.push_back(liveOpsEvent);
    // Listeners run before the manager starts the event, and a replaced copy is still listed at
    // this point.
    LiveOpsEventAddedEvent.Fire(liveOpsEvent);
    return true;
}

// The caller must hold its own reference: one taken from inside the list would dangle after the
// erase, before the event is fired.
void LiveOpsEventsTimeline::RemoveLiveOpsEvent(const LiveOpsEventPtr& liveOpsEvent) {
    auto found = std::find(_liveOpsEvents.begin(), _liveOpsEvents.end(), liveOpsEvent);
    if (found != _liveOpsEvents.end()) _liveOpsEvents.erase(found);
    LiveOpsEventRemovedEvent.Fire(liveOpsEvent);
}

bool LiveOpsEventsTimeline::TryGetLiveOpsEventOfID(std::int64_t id, LiveOpsEventPtr& liveOpsEvent) const {
    for (const auto& listed : _liveOpsEvents) {
        if (listed->Id() == id) {
            liveOpsEvent = listed;
            return true;
        }
    }
    liveOpsEvent = nullptr;
    return false;
}

void LiveOpsEventsTimeline::Release() {
    // A copy: a release may retire its event.
    const auto events = _liveOpsEvents;
    for (const auto& e : events) e->Release();
}

}  // namespace Korv
