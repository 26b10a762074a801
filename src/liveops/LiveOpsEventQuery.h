#pragma once
// How the rest of the game follows one kind of event: the tracked event
// (the next or current match on the timeline) and the active event (the
// tracked one once it has started; it stays through Expired until the event
// leaves the timeline). Answers are kept, never searched on read.
#include <functional>

#include "core/Event.h"
#include "liveops/LiveOpsEvent.h"
#include "liveops/LiveOpsEventsTimeline.h"
#include "liveops/types/LiveOpsEventType.h"

namespace Korv {

class LiveOpsEventQuery {
public:
    using Predicate = std::function<bool(const LiveOpsEvent&)>;

    LiveOpsEventQuery(LiveOpsEventsTimeline& timeline, Predicate eventPredicate);
    virtual ~LiveOpsEventQuery() = default;
    LiveOpsEventQuery(const LiveOpsEventQuery&) = delete;
    LiveOpsEventQuery& operator=(const LiveOpsEventQuery&) = delete;

    const LiveOpsEventPtr& TrackedEvent() const { return _trackedEvent; }
    const LiveOpsEventPtr& ActiveEvent() const { return _activeEvent; }

    Event<const LiveOpsEventPtr&> TrackedEventChangedEvent;
    Event<const LiveOpsEventPtr&> ActiveEventChangedEvent;

private:
    void Offer(const LiveOpsEventPtr& liveOpsEvent);
    void OnTrackedEventStarted();
    void OnRemoved(const LiveOpsEventPtr& liveOpsEvent);
    void EvaluateTimeline();

    LiveOpsEventsTimeline& _timeline;
    Predicate _eventPredicate;
    LiveOpsEventPtr _trackedEvent;
    LiveOpsEventPtr _activeEvent;
    Subscription _added;
    Subscription _removed;
    Subscription _trackedStarted;
};

// The events of one type.
class LiveOpsEventTypeQuery : public LiveOpsEventQuery {
public:
    LiveOpsEventTypeQuery(LiveOpsEventsTimeline& timeline, LiveOpsEventType type)
        : LiveOpsEventQuery(timeline, [type](const LiveOpsEvent& e) { return e.LiveOpsEventType() == type; }) {}
};

}  // namespace Korv
