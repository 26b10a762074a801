#pragma once
// The generated art set and the isometric drawing kit the painters share.
//
// World pictures follow the island grid: one cell is a 100 x 50 pixel
// diamond, u runs right-down, v left-down, and a grid object's picture is
// pinned at the bottom corner of its footprint (where the island view
// anchors it). Light comes from the upper left: tops are brightest, faces
// turned south-west (left) are lit, faces turned south-east (right) shaded.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "Canvas.h"
#include "Catalogue.h"

namespace ArtGen {

struct SpriteArt {
    std::string name;   // path below the art folder without ".png", e.g. "Roads/Road_05"
    std::string group;  // contact-sheet section
    Canvas image;
    float pivotX = 0.5f, pivotY = 0.5f;    // normalised from the bottom-left
    std::array<int, 4> border{0, 0, 0, 0};  // nine-slice left, bottom, right, top in pixels
};

class ArtSet {
public:
    // Crop: trim transparent borders (world pictures) and keep the pivot on
    // the same pixel. pivotPx is in pixels from the top-left.
    void AddWorld(std::string group, std::string name, Canvas image, Pt pivotPx, bool crop = true);
    // Fixed-size pictures (icons, tiles, UI) with a normalised pivot.
    void AddFixed(std::string group, std::string name, Canvas image, Pt pivot = {0.5f, 0.5f},
                  std::array<int, 4> border = {0, 0, 0, 0});
    const std::vector<SpriteArt>& Sprites() const { return sprites_; }
    void SetPivot(const std::string& name, float x, float y) {
        for (SpriteArt& s : sprites_)
            if (s.name == name) s.pivotX = x, s.pivotY = y;
    }
    // The kinds the pictures were painted for (listed in the manifest).
    Catalogue catalogue;

private:
    std::vector<SpriteArt> sprites_;
};

// A small deterministic generator, so variations (leaf clusters, stones)
// repeat exactly between runs.
class Hash {
public:
    explicit Hash(std::uint32_t seed) : s_(seed * 2654435761u + 12345u) {}
    std::uint32_t Next() {
        s_ ^= s_ << 13;
        s_ ^= s_ >> 17;
        s_ ^= s_ << 5;
        return s_;
    }
    float Unit() { return (Next() & 0xFFFFFF) / 16777216.0f; }
    float Range(float a, float b) { return a + (b - a) * Unit(); }

private:
    std::uint32_t s_;
};
std::uint32_t HashText(const std::string& text);

// Grid-to-pixel projection with the footprint's top corner at (ox, oy).
struct Iso {
    float ox = 0, oy = 0;
    static constexpr float HalfW = 50, HalfH = 25;
    Pt P(float u, float v, float h = 0) const { return {ox + HalfW * (u - v), oy + HalfH * (u + v) - h}; }
};

// Face shades relative to a base colour.
struct Shades {
    static constexpr float Top = 1.08f, Lit = 0.92f, Dark = 0.70f;
};

// Painting kit. u0 < u1, v0 < v1 in cells, heights in pixels.
void Box(Canvas& c, const Iso& iso, float u0, float v0, float u1, float v1, float h0, float h1, Rgba color);
// A box with only its two visible faces given their own colours.
void BoxColors(Canvas& c, const Iso& iso, float u0, float v0, float u1, float v1, float h0, float h1, Rgba top,
               Rgba sw, Rgba se);
// Gable roof with the ridge along u (alongU) or along v.
void GableRoof(Canvas& c, const Iso& iso, float u0, float v0, float u1, float v1, float h, float rise, Rgba roof,
               Rgba gable, bool alongU);
void HipRoof(Canvas& c, const Iso& iso, float u0, float v0, float u1, float v1, float h, float rise, Rgba roof);
// Windows on the south-west face (v = v fixed) between u0..u1, or on the
// south-east face (u fixed) between v0..v1.
void WindowSW(Canvas& c, const Iso& iso, float v, float u0, float u1, float h0, float h1, Rgba color);
void WindowSE(Canvas& c, const Iso& iso, float u, float v0, float v1, float h0, float h1, Rgba color);
// Upright cylinder centred on (u, v) with radius r in cells.
void Cylinder(Canvas& c, const Iso& iso, float u, float v, float r, float h0, float h1, Rgba color);
void Cone(Canvas& c, const Iso& iso, float u, float v, float r, float h, float rise, Rgba color);
void Dome(Canvas& c, const Iso& iso, float u, float v, float r, float h, Rgba color);
// A translucent ground shadow of a footprint, cast toward the lower right.
void GroundShadow(Canvas& c, const Iso& iso, float u0, float v0, float u1, float v1, float height);
// The diamond of a cell area on the ground.
std::vector<Pt> Diamond(const Iso& iso, float u0, float v0, float u1, float v1, float h = 0);
// A dark rim around everything painted so far: readable silhouettes.
void Silhouette(Canvas& c, Rgba color, float strength = 1);

}  // namespace ArtGen
