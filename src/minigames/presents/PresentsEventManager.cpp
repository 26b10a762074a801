// The manager's following of the live-ops query; declared below the
// live-ops features in minigames/PresentsEventManager.h so its readers see it.
#include "minigames/PresentsEventManager.h"

#include "liveops/LiveOpsEventQuery.h"
#include "liveops/LiveOpsEventQueryManager.h"
#include "minigames/presents/PresentsLiveOpsEvent.h"

namespace Korv {

using State = PresentsEvent::State;

PresentsEventManager::PresentsEventManager(LiveOpsEventQueryManager& liveOpsEventQueryManager)
    : Givens(liveOpsEventQueryManager) {
    LiveOpsEventQuery& query = liveOpsEventQueryManager.GetQuery(LiveOpsEventType::Presents);
    _trackedEventChanged =
        query.TrackedEventChangedEvent.Subscribe([this](const LiveOpsEventPtr& e) { OnTrackedEventChanged(e); });
    // The event already being tracked goes through the same handler as later changes, so a manager
    // made in the middle of an event picks it up at once.
    OnTrackedEventChanged(query.TrackedEvent());
}

PresentsEventManager::~PresentsEventManager() = default;

// Holds one presents event at a time. A null or differently typed event becomes a null candidate
// and ends the current one, as does a candidate with an earlier pre-start. A candidate with the
// same or a later pre-start is ignored while one is held.
void PresentsEventManager::OnTrackedEventChanged(const std::shared_ptr<LiveOpsEvent>& liveOpsEvent) {
    auto candidate = std::dynamic_pointer_cast<PresentsLiveOpsEvent>(liveOpsEvent);
    if (_currentLiveOpsEvent &&
        (!candidate || candidate->PreStartDateTime() < _currentLiveOpsEvent->PreStartDateTime()))
        EndEvent();
    if (_currentLiveOpsEvent || !candidate) return;
    _currentLiveOpsEvent = std::move(candidate);
    if (_currentLiveOpsEvent->HasPreStarted()) {
        StartEvent();
        return;
    }
    // Whichever of the three fires first starts the event; StartEvent drops all three
    // subscriptions, so the others can't start it again.
    auto start = [this](LiveOpsEvent*) { StartEvent(); };
    _preStarted = _currentLiveOpsEvent->LiveOpsEventPreStartedEvent.Subscribe(start);
    _started = _currentLiveOpsEvent->LiveOpsEventStartedEvent.Subscribe(start);
    _expired = _currentLiveOpsEvent->LiveOpsEventExpiredEvent.Subscribe(start);
}

void PresentsEventManager::StartEvent() {
    _preStarted.Reset();
    _started.Reset();
    _expired.Reset();
    if (!_currentLiveOpsEvent || _currentPresentsEvent) return;
    _currentPresentsEvent = _currentLiveOpsEvent->PresentsEvent();
    if (!_currentPresentsEvent) return;
    PresentsEvent& e = *_currentPresentsEvent;
    _stateChanged = e.StateChangedEvent.Subscribe([this](State p, State n) { OnPresentsEventStateChanged(p, n); });
    _canCollectChanged =
        e.CanCollectMilestoneChangedEvent.Subscribe([this](bool) { AttentionRequiredChangedEvent.Fire(AttentionRequired()); });
    _assetsLoaded = e.AssetsLoadedEvent.Subscribe([this](const PresentsEventAssetsPtr&) {
        LoadedAssetsChangedEvent.Fire(LoadedAssets());
    });
    // Reports the state the event is already in as a change from None. If that state is Ended, the
    // call runs EndEvent and clears _currentPresentsEvent, hence the check that follows.
    OnPresentsEventStateChanged(State::None, e.CurrentState());
    if (!_currentPresentsEvent) return;
    AttentionRequiredChangedEvent.Fire(AttentionRequired());
    if (_currentPresentsEvent->Assets()) LoadedAssetsChangedEvent.Fire(LoadedAssets());
}

void PresentsEventManager::OnPresentsEventStateChanged(State previousState, State newState) {
    FireStateChangedEvent(previousState, newState);
    if (newState == State::Ended) EndEvent();
}

// Also drops an event that was still waiting to start, in which case None is reported as both
// states. The members are cleared before the change is fired, so a listener that queries the
// manager in response finds no event held.
void PresentsEventManager::EndEvent() {
    State previous = State::None;
    if (_currentPresentsEvent) {
        previous = _currentPresentsEvent->CurrentState();
        _stateChanged.Reset();
        _canCollectChanged.Reset();
        _assetsLoaded.Reset();
        _currentPresentsEvent = nullptr;
    }
    if (_currentLiveOpsEvent) {
        _preStarted.Reset();
        _started.Reset();
        _expired.Reset();
        _currentLiveOpsEvent = nullptr;
    }
    FireStateChangedEvent(previous, State::None);
}

}  // namespace Korv
