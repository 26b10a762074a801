#pragma once
// The software device's pixel kernels: blends, fills, copies and mirrors on
// ARGB8888 surfaces, each in the exact steps of the SDL blitter it stands in
// for, so that a picture drawn here is the one SDL would draw.
#include <SDL.h>

#include <cstdint>
#include <vector>

namespace Korv::PixelKernels {

// The offscreen target's format; textures are kept in it too, since SDL's
// blitters and scalers have fast paths only between equal formats.
constexpr Uint32 TargetFormat = SDL_PIXELFORMAT_ARGB8888;

inline bool SameColor(const SDL_Color& x, const SDL_Color& y) {
    return x.r == y.r && x.g == y.g && x.b == y.b && x.a == y.a;
}

inline bool Inside(const SDL_Rect& r, const SDL_Rect& area) {
    return r.x >= area.x && r.y >= area.y && r.x + r.w <= area.x + area.w && r.y + r.h <= area.y + area.h;
}

// SDL_IntersectRect, inline: the per-sprite paths call it several times.
inline bool Intersect(const SDL_Rect& a, const SDL_Rect& b, SDL_Rect& out) {
    if (a.w <= 0 || a.h <= 0 || b.w <= 0 || b.h <= 0) {
        out.w = out.h = 0;
        return false;
    }
    const int x0 = std::max(a.x, b.x), x1 = std::min(a.x + a.w, b.x + b.w);
    const int y0 = std::max(a.y, b.y), y1 = std::min(a.y + a.h, b.y + b.h);
    out = {x0, y0, x1 - x0, y1 - y0};
    return out.w > 0 && out.h > 0;
}

// The columns of one row of a picture that are not clear: [first, end),
// empty when first == end.
struct RowSpan {
    int first = 0, end = 0;
};


// Each row's span. A sprite's rows are mostly clear at both ends (the
// corners of an isometric picture), and a clear texel leaves the target as
// it is, so blits may skip the ends.
std::vector<RowSpan> RowSpans(const SDL_Surface* s);

// Row-by-row copy of equal-sized pictures, optionally mirrored.
void CopyMirrored(const SDL_Surface* from, const SDL_Rect& area, SDL_Surface* to, bool flipX, bool flipY);

// SDL's nearest-neighbour scaled blit with alpha blending between two
// ARGB8888 surfaces, uncoloured, done as its generic blitter does it: the
// same 16.16 texel stepping and the same integer arithmetic, so the pixels
// are identical. The destination must lie wholly inside the target's clip
// rectangle (SDL would cut the source in proportion otherwise). SDL's
// blitter tests its copy flags for every pixel and blends every texel; this
// one looks the columns up once per blit, skips clear texels and copies
// opaque ones, which are most of a sprite. Only the rows firstRow to
// endRow - 1 of `dst` are drawn (a band's share), stepped as the whole.
void BlendScaledNearest(const SDL_Surface* from, const SDL_Rect& src, SDL_Surface* to, const SDL_Rect& dst,
                        int firstRow, int endRow);

// SDL's unscaled blit with alpha blending between two ARGB8888 surfaces,
// uncoloured, as its MMX blitter does it (each channel s*a/256 +
// d*(255-a)/256, alpha with 255 for a), clipped as SDL clips: the source
// rectangle's size is what is copied, cut by the destination's clip
// rectangle. Four pixels at a time: all opaque are copied, all clear
// skipped, the rest blended one by one.
// `rows`, when given, are the spans of `from`'s rows: only those are blended.
void BlendCopy(const SDL_Surface* from, const SDL_Rect& src, SDL_Surface* to, const SDL_Rect& at,
               const RowSpan* rows = nullptr);

// True when every pixel of the surface is the same, which it gives.
bool IsUniform(const SDL_Surface* s, Uint32& pixel);

// The two ways SDL's blitters blend: its general and scaling blitters in
// exact steps (colour and alpha modulation, premultiplying, then the target
// times 255 - alpha over 255), its unscaled blend of uncoloured copies in
// steps of 256 (see BlendOver).
enum class BlendSteps { Exact, Shift8 };

// One texel, modulated, blended over a rectangle of the target exactly as
// SDL's blitter would blend each copy of it: a picture whose texels are all
// the same (an untextured quad) is drawn as a fill, however it is scaled.
void BlendUniform(SDL_Surface* to, const SDL_Rect& area, Uint32 texel, SDL_Color mod, BlendSteps steps);

// The same texel added over the rectangle as SDL's blitter adds each copy
// of it (colour and alpha modulated, premultiplied, each channel added and
// held at 255, the target's alpha kept): additive untextured quads, such as
// sparks, drawn as a fill without SDL's stretched pictures.
void AddUniform(SDL_Surface* to, const SDL_Rect& area, Uint32 texel, SDL_Color mod);

void MirrorInPlace(SDL_Surface* s, bool flipX, bool flipY);

// Fills a rectangle of the surface with one stored pixel value.
void FillPixels(SDL_Surface* s, const SDL_Rect& area, Uint32 pixel);

}  // namespace Korv::PixelKernels
