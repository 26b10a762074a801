#pragma once
// Paints the background sprites of the button styles from a short
// description (shape, size, fill and border colours), so the looks live in
// the style data instead of image files. The sprites are nine-sliced: the
// corners keep their size when a button is stretched.
#include <string>

#include "engine/math/Vector.h"
#include "engine/render/Color.h"
#include "engine/render/Sprite.h"

namespace Korv {

enum class ButtonShape {
    Rounded,     // pill-like ends
    Rectangle,   // slightly rounded corners
    Flat,        // one colour, no border
    Cut,         // corners cut at 45 degrees
    Tab,         // rounded on top, straight at the bottom
    Circle,      // round, with a cross (close buttons)
    Outline,     // a border on a light fill
};

struct ButtonSpriteLook {
    ButtonShape shape = ButtonShape::Rounded;
    Vector2 size{160, 64};
    Color top = Color::White();
    Color bottom = Color::White();
    Color border = Color::Black();
    float borderWidth = 3;
    friend bool operator==(const ButtonSpriteLook&, const ButtonSpriteLook&) = default;
};

class ButtonSpritePainter {
public:
    // Null (and an error logged) for a size that cannot be a texture.
    static SpritePtr Paint(const ButtonSpriteLook& look, const std::string& name);
};

}  // namespace Korv
