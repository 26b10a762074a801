#pragma once
// A nine-slice border as the asset manifest gives it: x = Left, y = Right,
// z = Top, w = Bottom. The engine's SpriteBorder orders its members
// differently; ToSpriteBorder maps them by name.
#include "engine/render/Sprite.h"

namespace Korv {

struct SliceBorder {
    float x = 0;  // Left
    float y = 0;  // Right
    float z = 0;  // Top
    float w = 0;  // Bottom

    SpriteBorder ToSpriteBorder() const {
        SpriteBorder border;
        border.left = x;
        border.right = y;
        border.top = z;
        border.bottom = w;
        return border;
    }

    friend bool operator==(const SliceBorder&, const SliceBorder&) = default;
};

}  // namespace Korv
