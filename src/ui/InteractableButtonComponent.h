#pragma once
// Base of the parts that follow an InteractableButton's interactable state.
#include "ui/ButtonStateFollower.h"
#include "ui/InteractableButton.h"

namespace Korv {

class InteractableButtonComponent : public ButtonStateFollower<InteractableButton> {
public:
    InteractableButton* GetInteractableButton() const { return _button.Get(); }
    void SetInteractableButton(InteractableButton* button) { _button = button; }
};

}  // namespace Korv
