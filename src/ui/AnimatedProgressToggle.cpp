/*
 * Switches between three looks by stopping all three tweeners and then playing, or putting at its
 * end, the one that belongs to the new state. The state is recorded before the tweeners are
 * touched, so it changes even when no tweener is linked for it.
 */
#include "ui/AnimatedProgressToggle.h"

namespace Korv {

void AnimatedProgressToggle::SetTweeners(Tweening::Tweener* inActive, Tweening::Tweener* inProgress,
                                         Tweening::Tweener* active) {
    _inActiveTweener = inActive;
    _inProgressTweener = inProgress;
    _activeTweener = active;
}

void AnimatedProgressToggle::Toggle(State state, bool animated) {
    if (animated)
        ToggleAnimated(state);
    else
        ToggleInstant(state);
}

Tweening::Tweener* AnimatedProgressToggle::GetTweenerForState(State state) const {
    switch (state) {
        case State::InProgress:
            return _inProgressTweener.Get();
        case State::Active:
            return _activeTweener.Get();
        default:
            return _inActiveTweener.Get();
    }
}

void AnimatedProgressToggle::StopAll() {
    for (const auto* ref : {&_inActiveTweener, &_activeTweener, &_inProgressTweener})
        if (Tweening::Tweener* tweener = ref->Get()) tweener->StopIfPlaying();
}

void AnimatedProgressToggle::ToggleAnimated(State state) {
    if (state == _currentState) return;
    _currentState = state;
    // Stopping comes before Play, so a tweener still running for the old state does not go on
    // alongside the new one.
    StopAll();
    if (Tweening::Tweener* tweener = GetTweenerForState(state)) tweener->Play();
}

void AnimatedProgressToggle::ToggleInstant(State state) {
    _currentState = state;
    StopAll();
    if (Tweening::Tweener* tweener = GetTweenerForState(state)) tweener->Reset(true);
}

}  // namespace Korv
