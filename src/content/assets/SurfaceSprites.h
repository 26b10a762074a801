#pragma once
// The three pictures of one grid surface: its icon, its frame and its floor.
#include "engine/render/Sprite.h"

namespace Korv {

class SurfaceSprites {
public:
    SurfaceSprites() = default;
    SurfaceSprites(SpritePtr icon, SpritePtr frame, SpritePtr floor)
        : _icon(std::move(icon)), _frame(std::move(frame)), _floor(std::move(floor)) {}

    const SpritePtr& Icon() const { return _icon; }
    const SpritePtr& Frame() const { return _frame; }
    const SpritePtr& Floor() const { return _floor; }

private:
    SpritePtr _icon;
    SpritePtr _frame;
    SpritePtr _floor;
};

}  // namespace Korv
