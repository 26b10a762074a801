#pragma once
// The pieces of a construction yard: floor tiles over the footprint and the
// scaffolding around it, each one sprite on its own sorting order.
#include <vector>

#include "engine/Component.h"
#include "engine/WeakRef.h"
#include "engine/render/Sprite.h"

namespace Korv {

class SpriteRenderer;

class BaseConstructionTile : public Component {
public:
    // Design data: the piece's renderer.
    void SetSpriteRenderer(SpriteRenderer* renderer) { _spriteRenderer = renderer; }
    SpriteRenderer* GetSpriteRenderer() const { return _spriteRenderer.Get(); }

    void Initialize(int sortingOrder);

protected:
    WeakRef<SpriteRenderer> _spriteRenderer;
};

class ConstructionFloorTile : public BaseConstructionTile {
public:
    void Initialize(const SpritePtr& sprite, int sortingOrder);
};

class ConstructionScaffolding : public BaseConstructionTile {
public:
    // Frame k is the look of stage k.
    void Initialize(const std::vector<SpritePtr>& sprites, int sortingOrder);
    // Outside the frames the first or last frame shows.
    void SetStage(int stage);
    int Stage() const { return _stage; }

private:
    std::vector<SpritePtr> _sprites;
    int _stage = 0;
};

}  // namespace Korv
