/*
 * Puts each frame from the base class on a linked UI image and enables the image again once a
 * frame is present.
 */
#include "ui/AnimatedSpriteImage.h"

#include "core/Log.h"
#include "core/StringFormat.h"

namespace Korv {

void AnimatedSpriteImage::Awake() {
    if (!_image) Log::Warning(Fmt("Did you forget to link the Image for '{0}'?", Name()));
}

void AnimatedSpriteImage::UpdateSprite(const SpritePtr& sprite) {
    UI::Image* image = _image.Get();
    if (!image) return;
    image->SetSprite(sprite);
    image->SetEnabled(sprite != nullptr);
}

}  // namespace Korv
