#pragma once
// A three-state switch (inactive, in progress, active), each state shown
// through a tweener of its own.
#include <cstdint>

#include "engine/Component.h"
#include "engine/WeakRef.h"
#include "ui/tweening/Tweener.h"

namespace Korv {

class AnimatedProgressToggle : public Component {
public:
    enum class State : std::int32_t { InActive = 0, InProgress = 1, Active = 2 };

    void Toggle(State state, bool animated);
    // Nothing when the state is the current one.
    void ToggleAnimated(State state);
    // Also for the current state: its tweener is put at its end again.
    void ToggleInstant(State state);
    // In progress and active have their own; every other value the inactive one.
    Tweening::Tweener* GetTweenerForState(State state) const;

    State CurrentState() const { return _currentState; }
    // Design data.
    void SetTweeners(Tweening::Tweener* inActive, Tweening::Tweener* inProgress, Tweening::Tweener* active);

private:
    void StopAll();

    WeakRef<Tweening::Tweener> _inActiveTweener;
    WeakRef<Tweening::Tweener> _activeTweener;
    WeakRef<Tweening::Tweener> _inProgressTweener;
    State _currentState = State::InActive;
};

}  // namespace Korv
