/*
 * Gives a construction yard's pieces their sorting order and sprite; a piece without a live
 * renderer skips the drawing calls.
 */
#include "buildings/BaseConstructionTile.h"

#include <algorithm>

#include "engine/render/Renderer.h"

namespace Korv {

void BaseConstructionTile::Initialize(int sortingOrder) {
    if (auto* r = _spriteRenderer.Get()) r->SetSortingOrder(sortingOrder);
}

void ConstructionFloorTile::Initialize(const SpritePtr& sprite, int sortingOrder) {
    BaseConstructionTile::Initialize(sortingOrder);
    if (auto* r = _spriteRenderer.Get()) r->SetSprite(sprite);
}

void ConstructionScaffolding::Initialize(const std::vector<SpritePtr>& sprites, int sortingOrder) {
    BaseConstructionTile::Initialize(sortingOrder);
    _sprites = sprites;
    SetStage(0);
}

void ConstructionScaffolding::SetStage(int stage) {
    if (_sprites.empty()) return;
    // With four frames, stage 7 shows frame 3 and stage -2 frame 0; an empty list has already
    // returned, as it has no valid upper bound.
    _stage = std::clamp(stage, 0, static_cast<int>(_sprites.size()) - 1);
    if (auto* r = _spriteRenderer.Get()) r->SetSprite(_sprites[static_cast<std::size_t>(_stage)]);
}

}  // namespace Korv
