/*
 * Turns the toolkit's state transitions into one event per flip of interactability, by comparing
 * with the value remembered at waking or at the last flip.
 */
#include "ui/InteractableButton.h"

namespace Korv {

void InteractableButton::Awake() {
    UI::Button::Awake();
    _wasInteractable = IsInteractable();
}

void InteractableButton::DoStateTransition(UI::SelectionState state, bool instant) {
    UI::Button::DoStateTransition(state, instant);
    const bool interactable = IsInteractable();
    if (interactable == _wasInteractable) return;
    FireInteractableChangedEvent(interactable);
    _wasInteractable = interactable;
}

}  // namespace Korv
