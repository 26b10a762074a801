#pragma once
// The presents event. So far only the state other features read; the event
// itself (its assets, schedule and popups) comes with the minigames.
#include <cstdint>
#include <memory>

#include "core/DateTime.h"
#include "core/Event.h"
#include "core/Givens.h"

namespace Korv {

class PresentsEvent {
public:
    // The presents event's own currency, besides "Present".
    static constexpr const char* TicketCurrency = "Ticket";
    enum class State : std::int32_t { None = 0, PreStart = 1, Enabled = 2, Expired = 3, Ended = 4, LoadingAssets = 5 };

    // LoadingAssets while its assets are not loaded.
    State CurrentState() const { return _state; }
    bool AssetsLoaded() const { return _assetsLoaded; }
    // Trusted UTC.
    DateTime StartTime() const { return _startTime; }

    // Raised with the previous and the new state.
    Event<State, State> StateChangedEvent;

    // What the event's schedule sets; the minigames drive it.
    void SetState(State state) {
        if (state == _state) return;
        const State previous = _state;
        _state = state;
        StateChangedEvent.Fire(previous, state);
    }
    void SetStartTime(DateTime startTime) { _startTime = startTime; }
    void SetAssetsLoaded(bool loaded) { _assetsLoaded = loaded; }

private:
    State _state = State::None;
    bool _assetsLoaded = false;
    DateTime _startTime;
};

class LiveOpsEventQueryManager;

class PresentsEventManager : public Givens<LiveOpsEventQueryManager> {
public:
    // Outside a session (tests): following no events.
    PresentsEventManager() = default;
    // Follows the presents live-ops events the query manager answers.
    explicit PresentsEventManager(LiveOpsEventQueryManager& liveOpsEventQueryManager)
        : Givens(liveOpsEventQueryManager) {}
    virtual ~PresentsEventManager() = default;
    // None without an event, LoadingAssets while its assets load.
    // Until the minigames exist no presents event runs.
    virtual PresentsEvent::State CurrentState() const { return PresentsEvent::State::None; }
    bool AttentionRequired() const { return false; }
    // The event of the running presents live-ops event, or null.
    virtual std::shared_ptr<PresentsEvent> CurrentPresentsEvent() const { return nullptr; }

    // Previous and new state, after the state changed.
    Event<PresentsEvent::State, PresentsEvent::State> StateChangedEvent;
    void FireStateChangedEvent(PresentsEvent::State previousState, PresentsEvent::State newState) {
        StateChangedEvent.Fire(previousState, newState);
    }
};

}  // namespace Korv
