/*
 * Holds two colours and sets the shadow's effect colour from the one that matches the state
 * callback, skipping a shadow that is gone.
 */
#pragma once
// Colours a text's shadow by the button's interactable state.
#include "engine/ui/Graphic.h"
#include "ui/InteractableButtonComponent.h"

namespace Korv {

class InteractableButtonTextShadow : public InteractableButtonComponent {
public:
    void SetShadow(UI::Shadow* shadow) { _shadow = shadow; }
    // Stores the colours without repainting the shadow; the next state callback applies one. Until
    // this is called both are black.
    void SetColors(const Color& enabled, const Color& disabled) {
        _enabledColor = enabled;
        _disabledColor = disabled;
    }

    void OnInteractable() override {
        if (UI::Shadow* shadow = _shadow.Get()) shadow->SetEffectColor(_enabledColor);
    }
    void OnNonInteractable() override {
        if (UI::Shadow* shadow = _shadow.Get()) shadow->SetEffectColor(_disabledColor);
    }

private:
    WeakRef<UI::Shadow> _shadow;
    Color _enabledColor = Color::Black();
    Color _disabledColor = Color::Black();
};

}  // namespace Korv
