#pragma once
// A frame animation shown on a sprite renderer in the world.
#include "engine/WeakRef.h"
#include "engine/render/Renderer.h"
#include "ui/AnimatedSpriteBase.h"

namespace Korv {

class AnimatedSprite : public AnimatedSpriteBase {
public:
    AnimatedSprite() = default;
    // Linked at construction, so the animation wakes knowing its renderer.
    explicit AnimatedSprite(SpriteRenderer* renderer) : _spriteRenderer(renderer) {}

    SpriteRenderer* GetSpriteRenderer() const { return _spriteRenderer.Get(); }
    // Design data: the renderer that shows the frames.
    void SetSpriteRenderer(SpriteRenderer* renderer) { _spriteRenderer = renderer; }

protected:
    void Awake() override;
    void UpdateSprite(const SpritePtr& sprite) override;

private:
    WeakRef<SpriteRenderer> _spriteRenderer;
};

}  // namespace Korv
