#pragma once
// Has a button style view show one style while the button is interactable
// and another while it is not.
#include "ui/ButtonStyleType.h"
#include "ui/ButtonStyleView.h"
#include "ui/InteractableButtonComponent.h"

namespace Korv {

class InteractableButtonStyle : public InteractableButtonComponent {
public:
    void SetButtonStyleView(ButtonStyleView* view) { _buttonStyle = view; }
    // Keeps both and shows the one of the current state.
    void SetButtonStyles(ButtonStyleType enabledStyle, ButtonStyleType disabledStyle) {
        _enabledStyle = enabledStyle;
        _disabledStyle = disabledStyle;
        UpdateComponent();
    }

    void OnInteractable() override {
        if (ButtonStyleView* view = _buttonStyle.Get()) view->ApplyStyle(_enabledStyle);
    }
    void OnNonInteractable() override {
        if (ButtonStyleView* view = _buttonStyle.Get()) view->ApplyStyle(_disabledStyle);
    }

private:
    WeakRef<ButtonStyleView> _buttonStyle;
    ButtonStyleType _enabledStyle = ButtonStyleType::None;
    ButtonStyleType _disabledStyle = ButtonStyleType::None;
};

}  // namespace Korv
