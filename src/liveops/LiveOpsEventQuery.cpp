/*
 * Keeps the best matching event of a timeline up to date. Events from the first scan, from later
 * additions and from the rescan after a removal all go through Offer, which picks the tracked one.
 * OnTrackedEventStarted then makes it the active one, at once or when it starts.
 */
#include "liveops/LiveOpsEventQuery.h"

namespace Korv {

LiveOpsEventQuery::LiveOpsEventQuery(LiveOpsEventsTimeline& timeline, Predicate eventPredicate)
    : _timeline(timeline), _eventPredicate(std::move(eventPredicate)) {
    _added = _timeline.LiveOpsEventAddedEvent.Subscribe([this](const LiveOpsEventPtr& e) { Offer(e); });
    _removed = _timeline.LiveOpsEventRemovedEvent.Subscribe([this](const LiveOpsEventPtr& e) { OnRemoved(e); });
    // Runs before anyone can subscribe to this query, so a new owner reads the first answer from
    // the getters.
    EvaluateTimeline();
}

void LiveOpsEventQuery::EvaluateTimeline() {
    const auto events = _timeline.LiveOpsEvents();
    for (const auto& e : events) Offer(e);
}

void LiveOpsEventQuery::Offer(const LiveOpsEventPtr& liveOpsEvent) {
    if (!liveOpsEvent || !liveOpsEvent->IsValid() || !_eventPredicate(*liveOpsEvent)) return;
    if (_trackedEvent) {
        // Equal start times go to the offered event.
        if (_trackedEvent->HasPreStarted() || _trackedEvent->StartDateTime() < liveOpsEvent->StartDateTime()) return;
        // The handler promotes whatever is tracked at that moment, so a replaced event's start
        // would otherwise activate its successor too early.
        _trackedStarted.Reset();
    }
    _trackedEvent = liveOpsEvent;
    TrackedEventChangedEvent.Fire(_trackedEvent);
    if (_trackedEvent->IsActive()) {
        OnTrackedEventStarted();
    } else {
        _trackedStarted = _trackedEvent->LiveOpsEventStartedEvent.Subscribe([this](LiveOpsEvent*) { OnTrackedEventStarted(); });
    }
}

void LiveOpsEventQuery::OnTrackedEventStarted() {
    _trackedStarted.Reset();
    if (_activeEvent == _trackedEvent) return;
    _activeEvent = _trackedEvent;
    ActiveEventChangedEvent.Fire(_activeEvent);
}

void LiveOpsEventQuery::OnRemoved(const LiveOpsEventPtr& liveOpsEvent) {
    // Equals also matches another instance of the same event.
    if (!_trackedEvent || !liveOpsEvent || !(_trackedEvent == liveOpsEvent || _trackedEvent->Equals(liveOpsEvent.get())))
        return;
    _trackedStarted.Reset();
    _trackedEvent = nullptr;
    _activeEvent = nullptr;
    // Both are cleared before either event fires, so listeners never see half a removal.
    TrackedEventChangedEvent.Fire(_trackedEvent);
    ActiveEventChangedEvent.Fire(_activeEvent);
    EvaluateTimeline();
}

}  // namespace Korv
