/*
 * Gives one image either of two stored colours, depending on which state callback runs; the
 * setters only store values, so a new image or colour shows at the next callback.
 */
#pragma once
// Colours an image by the button's interactable state.
#include "engine/ui/Image.h"
#include "ui/KorvButtonComponent.h"

namespace Korv {

class KorvButtonColor : public KorvButtonComponent {
public:
    void SetImage(UI::Image* image) { _image = image; }
    void SetColors(const Color& interactable, const Color& nonInteractable) {
        _interactableColor = interactable;
        _nonInteractableColor = nonInteractable;
    }

    void OnInteractable() override {
        if (UI::Image* image = _image.Get()) image->SetColor(_interactableColor);
    }
    void OnNonInteractable() override {
        if (UI::Image* image = _image.Get()) image->SetColor(_nonInteractableColor);
    }

private:
    WeakRef<UI::Image> _image;
    // Both states are white until SetColors is called.
    Color _interactableColor = Color::White();
    Color _nonInteractableColor = Color::White();
};

}  // namespace Korv
