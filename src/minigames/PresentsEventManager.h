#pragma once
// The game's one entry to the presents event. It follows the live-ops
// query for presents events, takes the chosen event's presents event from
// its pre-start on, forwards that event's changes as its own, and lets go
// when it ends. Every other feature asks this, never the live-ops event;
// the presents event counts as enabled when CurrentState is Enabled (which
// also needs its content).
#include <memory>

#include "core/Event.h"
#include "core/Givens.h"
#include "minigames/PresentsEvent.h"

namespace Korv {

class LiveOpsEvent;
class LiveOpsEventQueryManager;
class PresentsLiveOpsEvent;

class PresentsEventManager : public Givens<LiveOpsEventQueryManager> {
public:
    // Outside a session (tests of other features): following nothing.
    PresentsEventManager() = default;
    explicit PresentsEventManager(LiveOpsEventQueryManager& liveOpsEventQueryManager);
    virtual ~PresentsEventManager();
    PresentsEventManager(const PresentsEventManager&) = delete;
    PresentsEventManager& operator=(const PresentsEventManager&) = delete;

    // None without a current event, else its state.
    virtual PresentsEvent::State CurrentState() const {
        return _currentPresentsEvent ? _currentPresentsEvent->CurrentState() : PresentsEvent::State::None;
    }
    bool AttentionRequired() const { return _currentPresentsEvent && _currentPresentsEvent->CanCollectMilestone(); }
    virtual std::shared_ptr<PresentsEvent> CurrentPresentsEvent() const { return _currentPresentsEvent; }
    PresentsEventAssetsPtr LoadedAssets() const {
        return _currentPresentsEvent ? _currentPresentsEvent->Assets() : nullptr;
    }

    // Previous and new state; (previous, None) when the manager lets go.
    Event<PresentsEvent::State, PresentsEvent::State> StateChangedEvent;
    Event<bool> AttentionRequiredChangedEvent;
    Event<PresentsEventAssetsPtr> LoadedAssetsChangedEvent;

protected:
    void FireStateChangedEvent(PresentsEvent::State previousState, PresentsEvent::State newState) {
        StateChangedEvent.Fire(previousState, newState);
    }

private:
    void OnTrackedEventChanged(const std::shared_ptr<LiveOpsEvent>& liveOpsEvent);
    void StartEvent();
    void EndEvent();
    void OnPresentsEventStateChanged(PresentsEvent::State previousState, PresentsEvent::State newState);

    Subscription _trackedEventChanged;
    std::shared_ptr<PresentsLiveOpsEvent> _currentLiveOpsEvent;
    std::shared_ptr<PresentsEvent> _currentPresentsEvent;
    Subscription _preStarted, _started, _expired;
    Subscription _stateChanged, _canCollectChanged, _assetsLoaded;
};

}  // namespace Korv
