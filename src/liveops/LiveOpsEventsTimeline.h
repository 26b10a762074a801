#pragma once
// The player's live-ops events in order: one event per type at any time, a
// second arrival of an id resolved, additions and removals announced.
#include <cstdint>
#include <vector>

#include "core/Event.h"
#include "liveops/LiveOpsEvent.h"

namespace Korv {

class LiveOpsEventsTimeline {
public:
    LiveOpsEventsTimeline() = default;
    // Restored events are taken as they are, unchecked.
    explicit LiveOpsEventsTimeline(std::vector<LiveOpsEventPtr> liveOpsEvents) : _liveOpsEvents(std::move(liveOpsEvents)) {}

    const std::vector<LiveOpsEventPtr>& LiveOpsEvents() const { return _liveOpsEvents; }
    const std::vector<LiveOpsEventPtr>& Serialize() const { return _liveOpsEvents; }

    // True when the event was appended; removed names a pending copy of the
    // same id that it replaces (still listed; the manager retires it).
    bool TryAddLiveOpsEvent(const LiveOpsEventPtr& liveOpsEvent, LiveOpsEventPtr& removedLiveOpsEvent);
    void RemoveLiveOpsEvent(const LiveOpsEventPtr& liveOpsEvent);
    bool TryGetLiveOpsEventOfID(std::int64_t id, LiveOpsEventPtr& liveOpsEvent) const;
    bool DoesLiveOpsEventOverlap(const LiveOpsEvent& liveOpsEvent, const std::vector<const LiveOpsEvent*>& ignoreEvents) const;
    void Release();

    Event<const LiveOpsEventPtr&> LiveOpsEventAddedEvent;
    Event<const LiveOpsEventPtr&> LiveOpsEventRemovedEvent;

private:
    std::vector<LiveOpsEventPtr> _liveOpsEvents;
};

}  // namespace Korv
