#pragma once
// A picture being painted: straight-alpha RGBA in floats, filled with
// anti-aliased polygons. Everything the art generator draws is built from
// FillPolygon, so the look stays flat-shaded and the output repeats exactly
// for the same input (no clocks, no random seeds from the device).
#include <cstdint>
#include <functional>
#include <vector>

namespace ArtGen {

struct Rgba {
    float r = 0, g = 0, b = 0, a = 0;
    constexpr Rgba() = default;
    constexpr Rgba(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}
    // 0xRRGGBB with full opacity.
    static constexpr Rgba Hex(std::uint32_t rgb, float a = 1) {
        return {((rgb >> 16) & 255) / 255.0f, ((rgb >> 8) & 255) / 255.0f, (rgb & 255) / 255.0f, a};
    }
    // Multiplies the colour (not the alpha): 1 keeps it, below 1 darkens.
    Rgba Shade(float k) const { return {Clamp01(r * k), Clamp01(g * k), Clamp01(b * k), a}; }
    // Blends toward another colour by t.
    Rgba Mix(const Rgba& o, float t) const {
        return {r + (o.r - r) * t, g + (o.g - g) * t, b + (o.b - b) * t, a + (o.a - a) * t};
    }
    Rgba WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    static constexpr float Clamp01(float v) { return v < 0 ? 0 : v > 1 ? 1 : v; }
};

struct Pt {
    float x = 0, y = 0;
};

// Colour of a pixel centre; lets one polygon carry a gradient.
using Paint = std::function<Rgba(float x, float y)>;

class Canvas {
public:
    Canvas() = default;
    Canvas(int width, int height);

    int Width() const { return width_; }
    int Height() const { return height_; }
    bool Empty() const { return width_ == 0 || height_ == 0; }

    Rgba At(int x, int y) const { return px_[static_cast<std::size_t>(y) * width_ + x]; }
    void Set(int x, int y, Rgba c) { px_[static_cast<std::size_t>(y) * width_ + x] = c; }

    // Blends c over the pixel with the given coverage (0..1).
    void Blend(int x, int y, const Rgba& c, float coverage);

    // Non-zero fill, y down, 4 sub-scanlines per row with exact horizontal coverage.
    void FillPolygon(const std::vector<Pt>& points, const Rgba& color);
    void FillPolygon(const std::vector<Pt>& points, const Paint& paint);
    void FillEllipse(float cx, float cy, float rx, float ry, const Rgba& color);
    void FillEllipse(float cx, float cy, float rx, float ry, const Paint& paint);
    void FillRect(float x, float y, float w, float h, const Rgba& color);
    void FillRoundRect(float x, float y, float w, float h, float radius, const Rgba& color);
    void FillRoundRect(float x, float y, float w, float h, float radius, const Paint& paint);
    // A stroke of the given width between two points, with round ends.
    void Line(Pt a, Pt b, float width, const Rgba& color);
    // A closed ring of the polygon's outline.
    void Outline(const std::vector<Pt>& points, float width, const Rgba& color);

    // Another canvas drawn over this one at an integer offset, optionally mirrored
    // and multiplied by a tint.
    void Draw(const Canvas& other, int dx, int dy, bool mirror = false, Rgba tint = {1, 1, 1, 1});
    // Scaled copy (box filter down, bilinear up) for thumbnails.
    Canvas Scaled(int width, int height) const;
    // A soft drop shadow of every opaque pixel, blurred and offset.
    void DropShadow(float dx, float dy, int radius, float opacity);

    // 8-bit RGBA, rows top to bottom; fully transparent pixels become 0,0,0,0
    // so hidden colours never bloat the files.
    std::vector<std::uint8_t> ToRgba8() const;

private:
    void Fill(const std::vector<Pt>& points, const Rgba* solid, const Paint* paint);

    int width_ = 0, height_ = 0;
    std::vector<Rgba> px_;
};

// Circle-ish polygon helpers.
std::vector<Pt> EllipsePoints(float cx, float cy, float rx, float ry, int segments = 48);
std::vector<Pt> RoundRectPoints(float x, float y, float w, float h, float radius);

}  // namespace ArtGen
