#pragma once
// Direction-dependent pictures of moving things: one entry per heading
// sector, the first sector starting at 0 degrees; each entry holds the
// animation frames for that heading, one frame list per child layer, and
// whether to draw them mirrored.
#include <cmath>
#include <vector>

#include "engine/render/Sprite.h"

namespace Korv {

struct DirectionalSprite {
    struct ChildSprite {
        std::vector<SpritePtr> _sprites;
    };
    std::vector<SpritePtr> _sprites;
    std::vector<ChildSprite> _childSprites;
    bool _flipped = false;

    bool IsFlipped() const { return _flipped; }
};

struct DirectionalSprites {
    std::vector<DirectionalSprite> _directionalSprites;

    // The entry of the sector the heading falls into; angles are reduced to [0, 360).
    // An empty set is never used; it answers an empty entry.
    const DirectionalSprite& GetDirectionalSprite(float angle) const {
        static const DirectionalSprite none;
        const int n = static_cast<int>(_directionalSprites.size());
        if (n == 0) return none;
        float sector = 90.0f / (n * 0.25f);
        float a = std::fmod(angle, 360.0f);
        if (a < 0) a += 360.0f;
        int index = static_cast<int>(std::floor(a / sector)) % n;
        return _directionalSprites[index];
    }
};

}  // namespace Korv
