/*
 * Passes each frame chosen by the base class to a linked world renderer; without one the frame is
 * dropped.
 */
#include "ui/AnimatedSprite.h"

#include "core/Log.h"
#include "core/StringFormat.h"

namespace Korv {

void AnimatedSprite::Awake() {
    if (!_spriteRenderer) Log::Warning(Fmt("Did you forget to link the SpriteRenderer for '{0}'?", Name()));
}

void AnimatedSprite::UpdateSprite(const SpritePtr& sprite) {
    if (auto* renderer = _spriteRenderer.Get()) renderer->SetSprite(sprite);
}

}  // namespace Korv
