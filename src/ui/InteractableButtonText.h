/*
 * Holds two colours and gives the text the one that matches the state callback, skipping a text
 * that no longer exists.
 */
#pragma once
// Colours a text by the button's interactable state.
#include "engine/ui/Text.h"
#include "ui/InteractableButtonComponent.h"

namespace Korv {

class InteractableButtonText : public InteractableButtonComponent {
public:
    void SetText(UI::Text* text) { _text = text; }
    // Stores the colours without recolouring the text; the next state callback applies one. Until
    // this is called both are white.
    void SetColors(const Color& enabled, const Color& disabled) {
        _enabledColor = enabled;
        _disabledColor = disabled;
    }

    void OnInteractable() override {
        if (UI::Text* text = _text.Get()) text->SetColor(_enabledColor);
    }
    void OnNonInteractable() override {
        if (UI::Text* text = _text.Get()) text->SetColor(_disabledColor);
    }

private:
    WeakRef<UI::Text> _text;
    Color _enabledColor = Color::White();
    Color _disabledColor = Color::White();
};

}  // namespace Korv
