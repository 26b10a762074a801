#pragma once
// A frame animation shown on a UI image; a missing frame hides the image.
#include "engine/WeakRef.h"
#include "engine/ui/Image.h"
#include "ui/AnimatedSpriteBase.h"

namespace Korv {

class AnimatedSpriteImage : public AnimatedSpriteBase {
public:
    UI::Image* Image() const { return _image.Get(); }
    // Design data: the image that shows the frames.
    void SetImage(UI::Image* image) { _image = image; }

protected:
    void Awake() override;
    void UpdateSprite(const SpritePtr& sprite) override;

private:
    WeakRef<UI::Image> _image;
};

}  // namespace Korv
