/*
 * Keeps an on/off state and drives one tweener to match; the state changes even when no tweener is
 * linked.
 */
#include "ui/AnimatedToggle.h"

namespace Korv {

void AnimatedToggle::Toggle(bool active, bool animated) {
    if (animated)
        ToggleAnimated(active);
    else
        ToggleInstant(active);
}

void AnimatedToggle::ToggleAnimated(bool active) {
    if (active == _isActive) return;
    _isActive = active;
    Tweening::Tweener* tweener = _tweener.Get();
    if (!tweener) return;
    // Puts the tweener at the state being left, so the run starts from there.
    tweener->StopAndReset(!active);
    if (active)
        tweener->Play();
    else
        tweener->PlayReverse();
}

void AnimatedToggle::ToggleInstant(bool active) {
    _isActive = active;
    if (Tweening::Tweener* tweener = _tweener.Get()) tweener->StopAndReset(active);
}

}  // namespace Korv
