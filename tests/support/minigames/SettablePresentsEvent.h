#pragma once
// A presents event manager whose state a test sets: each change is
// announced as the real manager announces it.
#include "minigames/PresentsEventManager.h"

namespace Korv::Testing {

struct SettablePresentsEvent : PresentsEventManager {
    explicit SettablePresentsEvent(PresentsEvent::State initial = PresentsEvent::State::None) : state(initial) {}
    PresentsEvent::State CurrentState() const override { return state; }
    void Set(PresentsEvent::State next) {
        const PresentsEvent::State previous = state;
        state = next;
        FireStateChangedEvent(previous, next);
    }
    PresentsEvent::State state;
};

}  // namespace Korv::Testing
