/*
 * Gives one image either of two stored sprites, depending on which state callback runs; SetImage
 * and SetSprites change nothing on screen until the next callback.
 */
#pragma once
// Swaps an image's sprite by the button's interactable state.
#include "engine/ui/Image.h"
#include "ui/KorvButtonComponent.h"

namespace Korv {

class KorvButtonImage : public KorvButtonComponent {
public:
    void SetImage(UI::Image* image) { _image = image; }
    void SetSprites(SpritePtr enabled, SpritePtr disabled) {
        // The parameters are already this method's own copies, so moving them avoids copying
        // again.
        _enabledImage = std::move(enabled);
        _disabledImage = std::move(disabled);
    }

    void OnInteractable() override {
        if (UI::Image* image = _image.Get()) image->SetSprite(_enabledImage);
    }
    void OnNonInteractable() override {
        if (UI::Image* image = _image.Get()) image->SetSprite(_disabledImage);
    }

private:
    WeakRef<UI::Image> _image;
    SpritePtr _enabledImage;
    SpritePtr _disabledImage;
};

}  // namespace Korv
