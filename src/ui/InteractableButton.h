#pragma once
// The toolkit's button that reports when its interactable state changes,
// for part components to follow (no looks of its own).
#include "core/Event.h"
#include "engine/ui/Selectable.h"

namespace Korv {

class InteractableButton : public UI::Button {
public:
    using InteractableChangedEventHandler = Event<bool>::Handler;

    Event<bool> InteractableChangedEvent;
    void FireInteractableChangedEvent(bool interactable) { InteractableChangedEvent.Fire(interactable); }

protected:
    void Awake() override;
    void DoStateTransition(UI::SelectionState state, bool instant) override;

private:
    bool _wasInteractable = false;
};

}  // namespace Korv
