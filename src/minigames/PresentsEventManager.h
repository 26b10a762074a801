#pragma once
// The presents event. So far only the state other features read; the event
// itself (its assets, schedule and popups) comes with the minigames.
#include <cstdint>

#include "core/Event.h"

namespace Korv {

namespace PresentsEvent {
// The presents event's own currency, besides "Present".
inline constexpr const char* TicketCurrency = "Ticket";
enum class State : std::int32_t { None = 0, PreStart = 1, Enabled = 2, Expired = 3, Ended = 4, LoadingAssets = 5 };
}  // namespace PresentsEvent

// Until the minigames exist no presents event runs.
class PresentsEventManager {
public:
    virtual ~PresentsEventManager() = default;
    // None without an event, LoadingAssets while its assets load.
    virtual PresentsEvent::State CurrentState() const { return PresentsEvent::State::None; }
    bool AttentionRequired() const { return false; }

    // Previous and new state, after the state changed.
    Event<PresentsEvent::State, PresentsEvent::State> StateChangedEvent;
    void FireStateChangedEvent(PresentsEvent::State previousState, PresentsEvent::State newState) {
        StateChangedEvent.Fire(previousState, newState);
    }
};

}  // namespace Korv
