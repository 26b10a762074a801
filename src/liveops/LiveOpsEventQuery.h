#pragma once
// The shared view of one kind of live-ops event: its event once active.
// The event schedule that sets it comes with the live-ops features.
#include "core/Event.h"
#include "liveops/LiveOpsEvent.h"

namespace Korv {

class LiveOpsEventQuery {
public:
    const LiveOpsEventPtr& ActiveEvent() const { return _activeEvent; }
    void SetActiveEvent(LiveOpsEventPtr activeEvent) {
        if (activeEvent == _activeEvent) return;
        _activeEvent = std::move(activeEvent);
        ActiveEventChangedEvent.Fire();
    }

    Event<> ActiveEventChangedEvent;

private:
    LiveOpsEventPtr _activeEvent;
};

}  // namespace Korv
