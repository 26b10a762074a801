#pragma once
// The floor and hole pictures of placement previews on one kind of ground.
#include "engine/render/Sprite.h"
#include "island/types/SurfaceType.h"

namespace Korv {

class GroundSprites {
public:
    GroundSprites() = default;
    GroundSprites(Korv::SurfaceType surfaceType, SpritePtr floorSprite, SpritePtr holeSprite)
        : _surfaceType(surfaceType), _floorSprite(std::move(floorSprite)), _holeSprite(std::move(holeSprite)) {}

    Korv::SurfaceType SurfaceType() const { return _surfaceType; }
    const SpritePtr& FloorSprite() const { return _floorSprite; }
    const SpritePtr& HoleSprite() const { return _holeSprite; }

private:
    Korv::SurfaceType _surfaceType = Korv::SurfaceType::None;
    SpritePtr _floorSprite;
    SpritePtr _holeSprite;
};

}  // namespace Korv
