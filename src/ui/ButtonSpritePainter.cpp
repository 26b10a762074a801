/*
 * Draws a button background pixel by pixel from a signed distance to the shape's outline. Paint
 * asks Distance about each pixel centre, turns the answer into soft edge coverage, and blends
 * fill, light, cross and border before writing the pixel. SliceBorder then gives the margins that
 * keep their size; its fractions must cover the corner sizes used in Distance, so change them
 * together.
 */
#include "ui/ButtonSpritePainter.h"

#include <algorithm>
#include <cmath>

#include "core/Log.h"
#include "engine/render/Texture.h"

namespace Korv {

namespace {

// Signed distance from a point to the shape's outline, negative inside.
float RoundedBoxDistance(float x, float y, float w, float h, float radius) {
    // Symmetry folds the point into one quarter, measured from the centre of the corner arc. For a
    // 100 by 40 box with radius 18, the point (100, 20) gives qx = 18 and qy = -2, so the distance
    // is 18 - 18 = 0, on the outline.
    const float qx = std::fabs(x - w * 0.5f) - (w * 0.5f - radius);
    const float qy = std::fabs(y - h * 0.5f) - (h * 0.5f - radius);
    const float outside = std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f));
    return outside + std::min(std::max(qx, qy), 0.0f) - radius;
}

float CutBoxDistance(float x, float y, float w, float h, float cut) {
    const float dx = std::fabs(x - w * 0.5f) - w * 0.5f;
    const float dy = std::fabs(y - h * 0.5f) - h * 0.5f;
    const float box = std::max(dx, dy);
    // The corner triangles: |x'| + |y'| beyond the chamfer line.
    const float corner = (dx + dy + cut) / std::sqrt(2.0f);
    // The larger distance wins, so a point must be inside both the box and the chamfer. With a cut
    // of 12 the box's own corner is 12 / sqrt(2), about 8.5, outside.
    return std::max(box, corner);
}

float Distance(const ButtonSpriteLook& look, float x, float y) {
    const float w = look.size.x, h = look.size.y;
    switch (look.shape) {
        case ButtonShape::Rounded: return RoundedBoxDistance(x, y, w, h, std::min(w, h) * 0.45f);
        case ButtonShape::Rectangle:
        case ButtonShape::Outline: return RoundedBoxDistance(x, y, w, h, std::min(w, h) * 0.16f);
        case ButtonShape::Flat: return RoundedBoxDistance(x, y, w, h, std::min(w, h) * 0.08f);
        case ButtonShape::Cut: return CutBoxDistance(x, y, w, h, std::min(w, h) * 0.3f);
        case ButtonShape::Tab: {
            // Rounded top corners: the box reaches below the picture, so its
            // lower corners are cut off.
            const float r = std::min(w, h) * 0.3f;
            // Height 60 and a width no smaller give r = 18: the picture covers 36 to 96 of a box
            // 96 high, clear of the lower arcs, which end at 18.
            return RoundedBoxDistance(x, y + 2 * r, w, h + 2 * r, r);
        }
        case ButtonShape::Circle: return std::hypot(x - w * 0.5f, y - h * 0.5f) - std::min(w, h) * 0.5f;
    }
    return 0;
}

// Spreads the edge over one pixel: distance -0.5 gives 1, 0 gives 0.5 and 0.5 gives 0.
float Coverage(float distance) { return std::clamp(0.5f - distance, 0.0f, 1.0f); }

Color Over(const Color& top, const Color& under) {
    const float a = top.a + under.a * (1 - top.a);
    if (a <= 0) return Color::Clear();
    // Colours are weighted by their alpha and divided by the total, which the check above keeps
    // from being zero.
    auto mix = [&](float t, float u) { return (t * top.a + u * under.a * (1 - top.a)) / a; };
    return {mix(top.r, under.r), mix(top.g, under.g), mix(top.b, under.b), a};
}

float SliceBorder(const ButtonSpriteLook& look) {
    const float w = look.size.x, h = look.size.y;
    switch (look.shape) {
        // A 160 by 64 look has a radius of 28.8 and gets 28 + 2 = 30, so the whole curve stays in
        // the unstretched corner.
        case ButtonShape::Rounded: return std::floor(std::min(w, h) * 0.45f) + 2;
        case ButtonShape::Cut: return std::floor(std::min(w, h) * 0.3f) + look.borderWidth + 2;
        case ButtonShape::Circle: return 0;
        default: return std::floor(std::min(w, h) * 0.3f) + look.borderWidth;
    }
}

}  // namespace

SpritePtr ButtonSpritePainter::Paint(const ButtonSpriteLook& look, const std::string& name) {
    const int width = static_cast<int>(std::lround(look.size.x));
    const int height = static_cast<int>(std::lround(look.size.y));
    TexturePtr texture = Texture::Create(width, height, Color::Clear(), name);
    if (!texture) return nullptr;
    const float w = static_cast<float>(width), h = static_cast<float>(height);
    const bool flat = look.shape == ButtonShape::Flat;
    const float border = flat ? 0.0f : look.borderWidth;
    for (int py = 0; py < height; ++py) {
        // Row 0 is the top of the picture.
        const float y = h - (static_cast<float>(py) + 0.5f);
        const float t = h > 1 ? y / h : 0.0f;
        Color fill = flat ? look.top : Color::Lerp(look.bottom, look.top, t);
        if (look.shape == ButtonShape::Outline) fill = Color::Lerp(look.bottom, look.top, t).WithAlpha(1);
        for (int px = 0; px < width; ++px) {
            const float x = static_cast<float>(px) + 0.5f;
            const float d = Distance(look, x, y);
            const float outer = Coverage(d);
            // Pixels outside the shape keep the clear colour the texture was created with.
            if (outer <= 0) continue;
            // Adding the border width moves the outline inwards. With a width of 3, distance -1
            // gives 0, all border, and -5 gives 1, all fill.
            const float inner = Coverage(d + border);
            Color c = fill;
            // A soft light along the upper part makes the raised buttons read as buttons.
            if (!flat && y > h * 0.62f) c = Over(Color(1, 1, 1, 0.12f), c);
            if (look.shape == ButtonShape::Circle) {
                const float cx = x - w * 0.5f, cy = y - h * 0.5f;
                const float arm = std::min(w, h) * 0.22f;
                const float thickness = std::max(2.0f, std::min(w, h) * 0.07f);
                // Distances to the two diagonals; the nearer one decides whether the pixel lies on
                // the cross.
                const float d1 = std::fabs(cx - cy) / std::sqrt(2.0f), d2 = std::fabs(cx + cy) / std::sqrt(2.0f);
                const bool onArm = std::max(std::fabs(cx), std::fabs(cy)) <= arm;
                const float cross = onArm ? Coverage(std::min(d1, d2) - thickness * 0.5f) : 0.0f;
                c = Over(Color::White().WithAlpha(cross), c);
            }
            if (!flat) c = Over(look.border.WithAlpha(look.border.a * (1 - inner)), c.WithAlpha(c.a * inner));
            // The outer edge fades only the alpha, after the mixing, so the colour itself does not
            // change there.
            c.a *= outer;
            texture->SetPixel(px, py, c);
        }
    }
    texture->Apply();
    const float slice = SliceBorder(look);
    SpriteBorder sliceBorder{slice, slice, slice, slice};
    // The tab's bottom is straight, with no corner to protect.
    if (look.shape == ButtonShape::Tab) sliceBorder.bottom = 2;
    return Sprite::Create(texture, RectF{0, 0, w, h}, {0.5f, 0.5f}, Sprite::DefaultPixelsPerUnit, sliceBorder, name);
}

}  // namespace Korv
