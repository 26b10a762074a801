#include "engine/render/GraphicsDevice.h"

#include "engine/SystemInfo.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <atomic>
#include <condition_variable>
#include <mutex>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#include <thread>

#include "core/Log.h"
#include "core/StringFormat.h"

namespace Korv {

namespace {

// The offscreen target's format; textures are kept in it too, since SDL's
// blitters and scalers have fast paths only between equal formats.
constexpr Uint32 TargetFormat = SDL_PIXELFORMAT_ARGB8888;
// Scaled sprite pictures kept from frame to frame; past this budget they
// are made for one draw and dropped.
constexpr std::size_t MaxStretchBytes = std::size_t{64} << 20;
// A recorded frame is split into bands once it covers this many screens of
// pixels (measured on the island benchmark: below it the threads' hand-off
// costs more than they save).
constexpr double MinSplitScreens = 0.5;
// And one more thread joins for each this many screens of pixels.
constexpr double PixelsPerThreadScreens = 0.25;
// Quads this far out are left to SDL rather than converted to whole pixels.
constexpr float MaxBlitCoordinate = 16777216.0f;

SDL_BlendMode ToSdl(BlendMode blend) {
    switch (blend) {
        case BlendMode::Alpha: return SDL_BLENDMODE_BLEND;
        case BlendMode::Additive: return SDL_BLENDMODE_ADD;
        case BlendMode::Multiply: return SDL_BLENDMODE_MOD;
        case BlendMode::Opaque: return SDL_BLENDMODE_NONE;
    }
    return SDL_BLENDMODE_BLEND;
}

// Two triangles (a, b, d) and (b, c, d) over four distinct vertices: the
// layout the draw list gives every quad (a bottom-left, b bottom-right,
// c top-right, d top-left once it is axis-aligned).
bool QuadShaped(const int* g, int vertexCount) {
    if (g[3] != g[1] || g[5] != g[2]) return false;
    const int a = g[0], b = g[1], c = g[4], d = g[2];
    for (int i : {a, b, c, d})
        if (i < 0 || i >= vertexCount) return false;
    return a != b && a != c && a != d && b != c && b != d && c != d;
}

bool SameColor(const SDL_Color& x, const SDL_Color& y) {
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

// A quad that SDL's software renderer copies as a rectangle instead of
// rasterising it, in the terms of that copy.
struct RectQuad {
    SDL_Rect src;  // texels
    SDL_Rect dst;  // target pixels
    bool flipX = false, flipY = false;
    SDL_Color color;
};

// True for the quads SDL's software renderer blits: corners in screen order
// split along the top-left to bottom-right diagonal, one colour, texture
// points along the axes. The copy is worked out as SDL does it: the texture
// points of the top-left and bottom-right corners truncated to texels (a
// reversed span mirrors), the corners truncated to pixels. Anything else,
// or any copy SDL would clamp to the texture, stays with SDL.
bool AsRectQuad(const SDL_Vertex* v, const int* g, int texW, int texH, RectQuad& q) {
    const SDL_Vertex& bl = v[g[0]];
    const SDL_Vertex& br = v[g[1]];
    const SDL_Vertex& tr = v[g[4]];
    const SDL_Vertex& tl = v[g[2]];
    if (!(tl.position.x < br.position.x && tl.position.y < br.position.y)) return false;
    if (bl.position.x != tl.position.x || bl.position.y != br.position.y || tr.position.x != br.position.x ||
        tr.position.y != tl.position.y)
        return false;
    if (!SameColor(tl.color, br.color) || !SameColor(tl.color, bl.color) || !SameColor(tl.color, tr.color))
        return false;
    if (bl.tex_coord.x != tl.tex_coord.x || bl.tex_coord.y != br.tex_coord.y || tr.tex_coord.x != br.tex_coord.x ||
        tr.tex_coord.y != tl.tex_coord.y)
        return false;
    for (float c : {tl.position.x, tl.position.y, br.position.x, br.position.y})
        if (!(std::fabs(c) < MaxBlitCoordinate)) return false;
    for (float t : {tl.tex_coord.x, tl.tex_coord.y, br.tex_coord.x, br.tex_coord.y})
        if (!(std::fabs(t) < 2.0f)) return false;
    const float w = static_cast<float>(texW), h = static_cast<float>(texH);
    int sx = static_cast<int>(tl.tex_coord.x * w);
    int sy = static_cast<int>(tl.tex_coord.y * h);
    int sw = static_cast<int>(br.tex_coord.x * w - static_cast<float>(sx));
    int sh = static_cast<int>(br.tex_coord.y * h - static_cast<float>(sy));
    q.flipX = sw < 0;
    if (q.flipX) {
        sw = -sw;
        sx -= sw;
    }
    q.flipY = sh < 0;
    if (q.flipY) {
        sh = -sh;
        sy -= sh;
    }
    if (sw == 0 || sh == 0 || sx < 0 || sy < 0 || sx + sw > texW || sy + sh > texH) return false;
    q.src = {sx, sy, sw, sh};
    const float dx = tl.position.x, dy = tl.position.y;
    q.dst = {static_cast<int>(dx), static_cast<int>(dy), static_cast<int>(br.position.x - dx),
             static_cast<int>(br.position.y - dy)};
    q.color = tl.color;
    return true;
}

// Row-by-row copy of equal-sized pictures, optionally mirrored.
void CopyMirrored(const SDL_Surface* from, const SDL_Rect& area, SDL_Surface* to, bool flipX, bool flipY) {
    for (int y = 0; y < area.h; ++y) {
        const auto* in = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(from->pixels) +
                                                         static_cast<std::ptrdiff_t>(area.y + y) * from->pitch) +
                         area.x;
        auto* out = reinterpret_cast<Uint32*>(static_cast<Uint8*>(to->pixels) +
                                              static_cast<std::ptrdiff_t>(flipY ? area.h - 1 - y : y) * to->pitch);
        if (flipX) {
            for (int x = 0; x < area.w; ++x) out[area.w - 1 - x] = in[x];
        } else {
            std::memcpy(out, in, static_cast<std::size_t>(area.w) * 4);
        }
    }
}

// static_cast<int>(std::round(x)) without the call into the maths library;
// the same for every x an int holds.
inline int RoundToInt(double x) {
    if (!(std::fabs(x) < 2147483647.0)) return static_cast<int>(std::round(x));
    const auto whole = static_cast<long long>(x);  // towards zero
    const double part = x - static_cast<double>(whole);  // exact
    return static_cast<int>(part >= 0.5 ? whole + 1 : part <= -0.5 ? whole - 1 : whole);
}

// Where SDL puts a scaled copy that a clip rectangle cuts: it cuts the
// source in proportion and rounds both rectangles (so the visible part is
// resampled on its own). False when nothing is left.
bool ClipScaled(const SDL_Rect& src, const SDL_Rect& dst, const SDL_Rect& clip, int texW, int texH, SDL_Rect& finalSrc,
                SDL_Rect& finalDst) {
    const double scaleW = static_cast<double>(dst.w) / src.w, scaleH = static_cast<double>(dst.h) / src.h;
    double sx0 = src.x, sy0 = src.y, sx1 = sx0 + src.w, sy1 = sy0 + src.h;
    double dx0 = dst.x - clip.x, dy0 = dst.y - clip.y;
    double dx1 = dx0 + dst.w, dy1 = dy0 + dst.h;
    if (dx0 < 0) {
        sx0 -= dx0 / scaleW;
        dx0 = 0;
    }
    if (dx1 > clip.w) {
        sx1 -= (dx1 - clip.w) / scaleW;
        dx1 = clip.w;
    }
    if (dy0 < 0) {
        sy0 -= dy0 / scaleH;
        dy0 = 0;
    }
    if (dy1 > clip.h) {
        sy1 -= (dy1 - clip.h) / scaleH;
        dy1 = clip.h;
    }
    dx0 += clip.x;
    dx1 += clip.x;
    dy0 += clip.y;
    dy1 += clip.y;
    finalSrc = {RoundToInt(sx0), RoundToInt(sy0), RoundToInt(sx1 - sx0), RoundToInt(sy1 - sy0)};
    finalDst = {RoundToInt(dx0), RoundToInt(dy0), RoundToInt(dx1 - dx0), RoundToInt(dy1 - dy0)};
    SDL_Rect texels{0, 0, texW, texH};
    if (!Intersect(texels, finalSrc, finalSrc)) return false;
    if (!Intersect(clip, finalDst, finalDst)) return false;
    return finalSrc.w > 0 && finalSrc.h > 0 && finalDst.w > 0 && finalDst.h > 0;
}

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
                        int firstRow, int endRow) {
    static thread_local std::vector<int> columns;
    const int incx = (src.w << 16) / dst.w, incy = (src.h << 16) / dst.h;
    columns.resize(static_cast<std::size_t>(dst.w));
    Uint32 posx = static_cast<Uint32>(incx / 2);
    for (int x = 0; x < dst.w; ++x, posx += static_cast<Uint32>(incx))
        columns[static_cast<std::size_t>(x)] = src.x + static_cast<int>(posx >> 16);
    const int* column = columns.data();
    // Unsigned steps wrap as SDL's do, so skipping rows is one product.
    Uint32 posy = static_cast<Uint32>(incy / 2) + static_cast<Uint32>(firstRow) * static_cast<Uint32>(incy);
    for (int y = firstRow; y < endRow; ++y, posy += static_cast<Uint32>(incy)) {
        const auto* in = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(from->pixels) +
                                                         static_cast<std::ptrdiff_t>(src.y + static_cast<int>(posy >> 16)) *
                                                             from->pitch);
        auto* out = reinterpret_cast<Uint32*>(static_cast<Uint8*>(to->pixels) +
                                              static_cast<std::ptrdiff_t>(dst.y + y) * to->pitch) +
                    dst.x;
        for (int x = 0; x < dst.w; ++x) {
            const Uint32 s = in[column[x]];
            const Uint32 a = s >> 24;
            if (a == 255) {
                out[x] = s;
            } else if (a != 0) {
                // Premultiplied, then over the target, each step truncated.
                const Uint32 d = out[x], k = 255 - a;
                const Uint32 r = ((s >> 16) & 255) * a / 255 + k * ((d >> 16) & 255) / 255;
                const Uint32 g = ((s >> 8) & 255) * a / 255 + k * ((d >> 8) & 255) / 255;
                const Uint32 b = (s & 255) * a / 255 + k * (d & 255) / 255;
                const Uint32 da = a + k * (d >> 24) / 255;
                out[x] = (da << 24) | (r << 16) | (g << 8) | b;
            }
        }
    }
}

// SDL's unscaled blit with alpha blending between two ARGB8888 surfaces,
// uncoloured, as its MMX blitter does it (each channel s*a/256 +
// d*(255-a)/256, alpha with 255 for a), clipped as SDL clips: the source
// rectangle's size is what is copied, cut by the destination's clip
// rectangle. Four pixels at a time: all opaque are copied, all clear
// skipped, the rest blended one by one.
inline Uint32 BlendOver(Uint32 s, Uint32 d) {
    const Uint32 a = s >> 24, k = 255 - a;
    const Uint32 r = (((s >> 16) & 255) * a >> 8) + (((d >> 16) & 255) * k >> 8);
    const Uint32 g = (((s >> 8) & 255) * a >> 8) + (((d >> 8) & 255) * k >> 8);
    const Uint32 b = ((s & 255) * a >> 8) + ((d & 255) * k >> 8);
    const Uint32 da = (a * 255 >> 8) + ((d >> 24) * k >> 8);
    return (da << 24) | (r << 16) | (g << 8) | b;
}

#if defined(__SSE2__)
// BlendOver on four pixels at once, in the MMX blitter's own 16-bit steps.
inline __m128i BlendOver4(__m128i s, __m128i d) {
    const __m128i zero = _mm_setzero_si128();
    const __m128i alphaLane = _mm_set_epi16(0xFF, 0, 0, 0, 0xFF, 0, 0, 0);
    const __m128i full = _mm_set1_epi16(0xFF);
    auto half = [&](__m128i s16, __m128i d16) {
        __m128i a = _mm_shufflehi_epi16(_mm_shufflelo_epi16(s16, 0xFF), 0xFF);
        __m128i mult = _mm_or_si128(a, alphaLane);
        __m128i inv = _mm_xor_si128(a, full);
        return _mm_add_epi16(_mm_srli_epi16(_mm_mullo_epi16(s16, mult), 8),
                             _mm_srli_epi16(_mm_mullo_epi16(d16, inv), 8));
    };
    __m128i lo = half(_mm_unpacklo_epi8(s, zero), _mm_unpacklo_epi8(d, zero));
    __m128i hi = half(_mm_unpackhi_epi8(s, zero), _mm_unpackhi_epi8(d, zero));
    return _mm_packus_epi16(lo, hi);
}
#endif

#if defined(__x86_64__) && defined(__GNUC__)
#define HF_WIDE_BLENDS 1
#include <immintrin.h>
// BlendOver4 on eight pixels: the same 16-bit steps, two lanes at a time
// (unpacking and packing stay within each lane, so the order holds).
__attribute__((target("avx2"))) inline __m256i BlendOverHalf8(__m256i s16, __m256i d16) {
    const __m256i alphaLane = _mm256_set_epi16(0xFF, 0, 0, 0, 0xFF, 0, 0, 0, 0xFF, 0, 0, 0, 0xFF, 0, 0, 0);
    const __m256i full = _mm256_set1_epi16(0xFF);
    const __m256i a = _mm256_shufflehi_epi16(_mm256_shufflelo_epi16(s16, 0xFF), 0xFF);
    const __m256i mult = _mm256_or_si256(a, alphaLane);
    const __m256i inv = _mm256_xor_si256(a, full);
    return _mm256_add_epi16(_mm256_srli_epi16(_mm256_mullo_epi16(s16, mult), 8),
                            _mm256_srli_epi16(_mm256_mullo_epi16(d16, inv), 8));
}

__attribute__((target("avx2"))) inline __m256i BlendOver8(__m256i s, __m256i d) {
    const __m256i zero = _mm256_setzero_si256();
    const __m256i lo = BlendOverHalf8(_mm256_unpacklo_epi8(s, zero), _mm256_unpacklo_epi8(d, zero));
    const __m256i hi = BlendOverHalf8(_mm256_unpackhi_epi8(s, zero), _mm256_unpackhi_epi8(d, zero));
    return _mm256_packus_epi16(lo, hi);
}

// A row, eight pixels at a time where the processor can; the number done.
__attribute__((target("avx2"), always_inline)) inline int BlendRowWide(const Uint32* in, Uint32* out, int w) {
    const __m256i alpha = _mm256_set1_epi32(static_cast<int>(0xFF000000u));
    const __m256i zero = _mm256_setzero_si256();
    int x = 0;
    for (; x + 8 <= w; x += 8) {
        const __m256i s = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(in + x));
        const __m256i a = _mm256_and_si256(s, alpha);
        const __m256i opaque = _mm256_cmpeq_epi32(a, alpha), clear = _mm256_cmpeq_epi32(a, zero);
        const int opaqueBits = _mm256_movemask_epi8(opaque);
        if (opaqueBits == -1) {
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + x), s);
        } else if (_mm256_movemask_epi8(clear) != -1) {
            __m256i* at = reinterpret_cast<__m256i*>(out + x);
            const __m256i d = _mm256_loadu_si256(at);
            const __m256i blended = BlendOver8(s, d);
            const __m256i kept = _mm256_blendv_epi8(blended, d, clear);
            _mm256_storeu_si256(at, _mm256_blendv_epi8(kept, s, opaque));
        }
    }
    if (x < w) {
        // The last one to seven pixels (a sprite's soft edge, mostly) in one
        // masked step: the lanes past the row are neither read nor written.
        const __m256i lanes = _mm256_set_epi32(7, 6, 5, 4, 3, 2, 1, 0);
        const __m256i mask = _mm256_cmpgt_epi32(_mm256_set1_epi32(w - x), lanes);
        const __m256i s = _mm256_maskload_epi32(reinterpret_cast<const int*>(in + x), mask);
        const __m256i d = _mm256_maskload_epi32(reinterpret_cast<const int*>(out + x), mask);
        const __m256i a = _mm256_and_si256(s, alpha);
        const __m256i opaque = _mm256_cmpeq_epi32(a, alpha), clear = _mm256_cmpeq_epi32(a, zero);
        const __m256i kept = _mm256_blendv_epi8(BlendOver8(s, d), d, clear);
        _mm256_maskstore_epi32(reinterpret_cast<int*>(out + x), mask, _mm256_blendv_epi8(kept, s, opaque));
        x = w;
    }
    return x;
}

__attribute__((target("avx2"))) int BlendRowWideCall(const Uint32* in, Uint32* out, int w) {
    return BlendRowWide(in, out, w);
}

// Rows of a copy, each cut to its span when there are spans (see BlendCopy):
// one call for a sprite's rows rather than two a row.
struct RowSpan;
__attribute__((target("avx2"))) void BlendRowsWide(const Uint8* in, int inPitch, Uint8* out, int outPitch, int w,
                                                   int h, const RowSpan* rows, int sx, int sy);

// Asked once, at load: a function's own static costs a guard check per row.
const bool wideBlends = [] {
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx2") != 0;
}();
#endif

void BlendRow(const Uint32* in, Uint32* out, int w) {
    int x = 0;
#if defined(HF_WIDE_BLENDS)
    if (wideBlends) x = BlendRowWideCall(in, out, w);
#endif
#if defined(__SSE2__)
    const __m128i alpha = _mm_set1_epi32(static_cast<int>(0xFF000000u));
    const __m128i zero = _mm_setzero_si128();
    for (; x + 4 <= w; x += 4) {
        const __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + x));
        const __m128i a = _mm_and_si128(s, alpha);
        const __m128i opaque = _mm_cmpeq_epi32(a, alpha), clear = _mm_cmpeq_epi32(a, zero);
        if (_mm_movemask_epi8(opaque) == 0xFFFF) {
            _mm_storeu_si128(reinterpret_cast<__m128i*>(out + x), s);
        } else if (_mm_movemask_epi8(clear) != 0xFFFF) {
            // Opaque texels are copied, clear ones keep the target.
            __m128i* at = reinterpret_cast<__m128i*>(out + x);
            const __m128i d = _mm_loadu_si128(at);
            const __m128i blended = BlendOver4(s, d);
            const __m128i kept = _mm_or_si128(_mm_and_si128(clear, d), _mm_andnot_si128(clear, blended));
            _mm_storeu_si128(at, _mm_or_si128(_mm_and_si128(opaque, s), _mm_andnot_si128(opaque, kept)));
        }
    }
#endif
    for (; x < w; ++x) {
        const Uint32 p = in[x], pa = p >> 24;
        if (pa == 255) out[x] = p;
        else if (pa != 0) out[x] = BlendOver(p, out[x]);
    }
}

// The columns of one row of a picture that are not clear: [first, end),
// empty when first == end.
struct RowSpan {
    int first = 0, end = 0;
};

// Each row's span. A sprite's rows are mostly clear at both ends (the
// corners of an isometric picture), and a clear texel leaves the target as
// it is, so blits may skip the ends.
std::vector<RowSpan> RowSpans(const SDL_Surface* s) {
    std::vector<RowSpan> rows(static_cast<std::size_t>(std::max(0, s->h)));
    for (int y = 0; y < s->h; ++y) {
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) +
                                                          static_cast<std::ptrdiff_t>(y) * s->pitch);
        int first = 0, end = s->w;
        while (first < end && (row[first] >> 24) == 0) ++first;
        while (end > first && (row[end - 1] >> 24) == 0) --end;
        rows[static_cast<std::size_t>(y)] = {first, end};
    }
    return rows;
}

// `rows`, when given, are the spans of `from`'s rows: only those are blended.
void BlendCopy(const SDL_Surface* from, const SDL_Rect& src, SDL_Surface* to, const SDL_Rect& at,
               const RowSpan* rows = nullptr) {
    SDL_Rect area{at.x, at.y, src.w, src.h};
    SDL_Rect cut;
    if (!Intersect(area, to->clip_rect, cut)) return;
    const int sx = src.x + cut.x - at.x, sy = src.y + cut.y - at.y;
    const auto* in = static_cast<const Uint8*>(from->pixels) + static_cast<std::ptrdiff_t>(sy) * from->pitch +
                     static_cast<std::ptrdiff_t>(sx) * 4;
    auto* out = static_cast<Uint8*>(to->pixels) + static_cast<std::ptrdiff_t>(cut.y) * to->pitch +
                static_cast<std::ptrdiff_t>(cut.x) * 4;
#if defined(HF_WIDE_BLENDS)
    if (wideBlends) {
        BlendRowsWide(in, from->pitch, out, to->pitch, cut.w, cut.h, rows, sx, sy);
        return;
    }
#endif
    if (rows == nullptr) {
        for (int y = 0; y < cut.h; ++y, in += from->pitch, out += to->pitch)
            BlendRow(reinterpret_cast<const Uint32*>(in), reinterpret_cast<Uint32*>(out), cut.w);
        return;
    }
    for (int y = 0; y < cut.h; ++y, in += from->pitch, out += to->pitch) {
        const RowSpan& span = rows[sy + y];
        const int first = std::max(span.first - sx, 0), end = std::min(span.end - sx, cut.w);
        if (first < end)
            BlendRow(reinterpret_cast<const Uint32*>(in) + first, reinterpret_cast<Uint32*>(out) + first, end - first);
    }
}

#if defined(HF_WIDE_BLENDS)
__attribute__((target("avx2"))) void BlendRowsWide(const Uint8* in, int inPitch, Uint8* out, int outPitch, int w,
                                                   int h, const RowSpan* rows, int sx, int sy) {
    for (int y = 0; y < h; ++y, in += inPitch, out += outPitch) {
        int first = 0, end = w;
        if (rows != nullptr) {
            const RowSpan& span = rows[sy + y];
            first = std::max(span.first - sx, 0);
            end = std::min(span.end - sx, w);
        }
        if (first < end)
            BlendRowWide(reinterpret_cast<const Uint32*>(in) + first, reinterpret_cast<Uint32*>(out) + first,
                         end - first);
    }
}
#endif

// True when every pixel of the surface is the same, which it gives.
bool IsUniform(const SDL_Surface* s, Uint32& pixel) {
    if (s->w <= 0 || s->h <= 0) return false;
    pixel = *static_cast<const Uint32*>(s->pixels);
    for (int y = 0; y < s->h; ++y) {
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) +
                                                          static_cast<std::ptrdiff_t>(y) * s->pitch);
        for (int x = 0; x < s->w; ++x)
            if (row[x] != pixel) return false;
    }
    return true;
}

// The two ways SDL's blitters blend: its general and scaling blitters in
// exact steps (colour and alpha modulation, premultiplying, then the target
// times 255 - alpha over 255), its unscaled blend of uncoloured copies in
// steps of 256 (see BlendOver).
enum class BlendSteps { Exact, Shift8 };

// One texel, modulated, blended over a rectangle of the target exactly as
// SDL's blitter would blend each copy of it: a picture whose texels are all
// the same (an untextured quad) is drawn as a fill, however it is scaled.
void BlendUniform(SDL_Surface* to, const SDL_Rect& area, Uint32 texel, SDL_Color mod, BlendSteps steps) {
    Uint32 a = texel >> 24, r = (texel >> 16) & 255, g = (texel >> 8) & 255, b = texel & 255;
    Uint32 ca, cr, cg, cb, k;
    if (steps == BlendSteps::Exact) {
        r = r * mod.r / 255;
        g = g * mod.g / 255;
        b = b * mod.b / 255;
        a = a * mod.a / 255;
        if (a < 255) {
            r = r * a / 255;
            g = g * a / 255;
            b = b * a / 255;
        }
        ca = a, cr = r, cg = g, cb = b;
    } else {
        ca = a * 255 >> 8, cr = r * a >> 8, cg = g * a >> 8, cb = b * a >> 8;
    }
    if (a == 0 || area.w <= 0 || area.h <= 0) return;
    auto row = [&](int y) {
        return reinterpret_cast<Uint32*>(static_cast<Uint8*>(to->pixels) +
                                         static_cast<std::ptrdiff_t>(area.y + y) * to->pitch) +
               area.x;
    };
    if (a == 255) {
        // Opaque: SDL copies the texel itself (alpha 255, colour modulated).
        const Uint32 pixel = steps == BlendSteps::Exact ? (255u << 24) | (r << 16) | (g << 8) | b : texel;
        for (int y = 0; y < area.h; ++y) std::fill_n(row(y), area.w, pixel);
        return;
    }
    k = 255 - a;
    // What the target keeps of each channel value.
    Uint32 kept[256];
    for (Uint32 d = 0; d < 256; ++d) kept[d] = steps == BlendSteps::Exact ? k * d / 255 : d * k >> 8;
    for (int y = 0; y < area.h; ++y) {
        Uint32* out = row(y);
        for (int x = 0; x < area.w; ++x) {
            const Uint32 d = out[x];
            out[x] = ((ca + kept[d >> 24]) << 24) | ((cr + kept[(d >> 16) & 255]) << 16) |
                     ((cg + kept[(d >> 8) & 255]) << 8) | (cb + kept[d & 255]);
        }
    }
}

void MirrorInPlace(SDL_Surface* s, bool flipX, bool flipY) {
    auto row = [s](int y) {
        return reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + static_cast<std::ptrdiff_t>(y) * s->pitch);
    };
    if (flipX)
        for (int y = 0; y < s->h; ++y) std::reverse(row(y), row(y) + s->w);
    if (flipY)
        for (int y = 0; y < s->h / 2; ++y) std::swap_ranges(row(y), row(y) + s->w, row(s->h - 1 - y));
}

}  // namespace

// SDL's software renderer draws a scaled sprite by stretching its texels into
// a fresh picture of the sprite's size (mirrored after stretching when
// flipped) and blitting that: one allocation, one cleared picture and one
// full resampling per sprite and frame. The same stretched picture serves
// every sprite of equal texture, texels, size and mirroring, from frame to
// frame, so it is made once and reused until it goes unused.
//
// One cache serves all parallel bands, so a zoom stretches each picture once
// rather than once per band. Its pixels are only read while drawing; the
// colour, alpha and blend settings a blit changes live on the surface, so
// each band (a "slot") blits through a surface of its own over the shared
// pixels. Each slot remembers the pictures it found, so a frame at a steady
// zoom takes no lock at all (thousands of band threads' lookups on one lock
// stall every band whenever its holder waits for a core); the table is
// locked to find a picture a slot has not used yet and to insert one.
// Pictures are made outside the lock and dropped only between frames.
struct SdlGraphicsDevice::Stretches {
    struct Key {
        std::uint64_t texture = 0, version = 0;
        int sx = 0, sy = 0, sw = 0, sh = 0, w = 0, h = 0;
        int mode = 0;  // 1 mirrored in x, 2 in y, 4 bilinear
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& k) const {
            std::uint64_t h = k.texture * 0x9E3779B97F4A7C15ull ^ k.version;
            for (int v : {k.sx, k.sy, k.sw, k.sh, k.w, k.h, k.mode})
                h = (h ^ static_cast<std::uint32_t>(v)) * 0x100000001B3ull;
            return static_cast<std::size_t>(h ^ (h >> 29));
        }
    };
    struct Entry {
        SDL_Surface* image = nullptr;  // slot 0 blits through the picture itself
        std::vector<RowSpan> rows;     // the picture's row spans
        std::atomic<std::uint64_t> lastUsed{0};  // slots mark it without the lock
        std::vector<SDL_Surface*> views;  // one per further slot, made on first use (by that slot only)
    };
    std::mutex lock;
    std::unordered_map<Key, Entry, KeyHash> entries;
    // Per slot, the entries it has found; only that slot reads or writes its
    // own, and they are forgotten whenever an entry goes.
    std::vector<std::unordered_map<Key, Entry*, KeyHash>> known{1};
    // Per slot, the entry of its last lookup: runs of equal sprites (ground
    // tiles) find it without hashing.
    std::vector<std::pair<Key, Entry*>> last{1};
    std::size_t budget = MaxStretchBytes;
    std::size_t bytes = 0;
    std::uint64_t frame = 0;
    // Over budget: per slot, the one picture made for its last draw.
    std::vector<SDL_Surface*> transient{nullptr};

    explicit Stretches(std::size_t budgetBytes) : budget(budgetBytes) {}
    Stretches(const Stretches&) = delete;
    Stretches& operator=(const Stretches&) = delete;
    ~Stretches() { Clear(); }

    // Between frames only: forgets every picture and sets the slot count.
    void SetSlots(int slots) {
        Clear();
        transient.assign(static_cast<std::size_t>(std::max(1, slots)), nullptr);
        known.assign(transient.size(), {});
        last.assign(transient.size(), {Key{}, nullptr});
    }

    static std::size_t SizeOf(const SDL_Surface* image) {
        return static_cast<std::size_t>(image->pitch) * static_cast<std::size_t>(image->h);
    }

    static void Free(Entry& entry) {
        for (SDL_Surface* view : entry.views)
            if (view != nullptr) SDL_FreeSurface(view);
        SDL_FreeSurface(entry.image);
    }

    // The surface `slot` blits the entry's picture through.
    SDL_Surface* ForSlot(Entry& entry, int slot) {
        if (slot == 0) return entry.image;
        SDL_Surface*& view = entry.views[static_cast<std::size_t>(slot - 1)];
        if (view == nullptr)
            view = SDL_CreateRGBSurfaceWithFormatFrom(entry.image->pixels, entry.image->w, entry.image->h, 32,
                                                      entry.image->pitch, TargetFormat);
        return view;
    }

    SDL_Surface* Make(SDL_Surface* source, const Key& key) {
        SDL_Surface* image = SDL_CreateRGBSurfaceWithFormat(0, key.w, key.h, 32, TargetFormat);
        if (image == nullptr) return nullptr;
        bool flipX = (key.mode & 1) != 0, flipY = (key.mode & 2) != 0;
        SDL_Rect texels{key.sx, key.sy, key.sw, key.sh};
        if (key.sw == key.w && key.sh == key.h) {
            CopyMirrored(source, texels, image, flipX, flipY);
        } else {
            int failed = (key.mode & 4) != 0 ? SDL_SoftStretchLinear(source, &texels, image, nullptr)
                                             : SDL_SoftStretch(source, &texels, image, nullptr);
            if (failed != 0) {
                SDL_FreeSurface(image);
                return nullptr;
            }
            MirrorInPlace(image, flipX, flipY);
        }
        return image;
    }

    struct Found {
        SDL_Surface* image = nullptr;
        const RowSpan* rows = nullptr;  // none for a picture made for one draw
    };
    Found FoundFor(Entry& entry, int slot) { return {ForSlot(entry, slot), entry.rows.data()}; }

    // The texels `key` names from `source`, stretched to w x h with the
    // texture's filter and then mirrored, as a surface only `slot` blits
    // through, with its row spans; no image when it cannot be made.
    Found Get(SDL_Surface* source, const Key& key, int slot) {
        auto& previous = last[static_cast<std::size_t>(slot)];
        if (previous.second != nullptr && previous.first == key) {
            previous.second->lastUsed.store(frame, std::memory_order_relaxed);
            return FoundFor(*previous.second, slot);
        }
        auto& mine = known[static_cast<std::size_t>(slot)];
        if (auto it = mine.find(key); it != mine.end()) {
            it->second->lastUsed.store(frame, std::memory_order_relaxed);
            previous = {key, it->second};
            return FoundFor(*it->second, slot);
        }
        {
            std::lock_guard guard(lock);
            if (auto it = entries.find(key); it != entries.end()) {
                it->second.lastUsed.store(frame, std::memory_order_relaxed);
                mine.emplace(key, &it->second);
                return FoundFor(it->second, slot);
            }
        }
        SDL_Surface* image = Make(source, key);
        if (image == nullptr) return {};
        std::lock_guard guard(lock);
        if (auto it = entries.find(key); it != entries.end()) {
            // Another band made it meanwhile.
            SDL_FreeSurface(image);
            it->second.lastUsed.store(frame, std::memory_order_relaxed);
            mine.emplace(key, &it->second);
            return FoundFor(it->second, slot);
        }
        const std::size_t size = SizeOf(image);
        if (bytes + size <= budget) {
            Entry& entry = entries[key];
            entry.image = image;
            entry.rows = RowSpans(image);
            entry.lastUsed.store(frame, std::memory_order_relaxed);
            entry.views.assign(transient.size() - 1, nullptr);
            bytes += size;
            mine.emplace(key, &entry);
            return FoundFor(entry, slot);
        }
        SDL_Surface*& made = transient[static_cast<std::size_t>(slot)];
        if (made != nullptr) SDL_FreeSurface(made);
        made = image;
        return {image, nullptr};
    }

    // Pictures unused for two frames go (a zoom makes new sizes every frame).
    void EndFrame() {
        std::lock_guard guard(lock);
        ++frame;
        bool dropped = false;
        for (auto it = entries.begin(); it != entries.end();) {
            if (it->second.lastUsed.load(std::memory_order_relaxed) + 2 < frame) {
                bytes -= SizeOf(it->second.image);
                Free(it->second);
                it = entries.erase(it);
                dropped = true;
            } else {
                ++it;
            }
        }
        if (dropped) ForgetKnown();
        FreeTransients();
    }

private:
    void ForgetKnown() {
        for (auto& slotEntries : known) slotEntries.clear();
        for (auto& entry : last) entry.second = nullptr;
    }
    void FreeTransients() {
        for (SDL_Surface*& t : transient) {
            if (t != nullptr) SDL_FreeSurface(t);
            t = nullptr;
        }
    }
    void Clear() {
        std::lock_guard guard(lock);
        for (auto& [key, entry] : entries) Free(entry);
        entries.clear();
        ForgetKnown();
        bytes = 0;
        FreeTransients();
    }
};

int GraphicsDevice::TargetWidth() const { return target_ ? target_->Width() : Width(); }
int GraphicsDevice::TargetHeight() const { return target_ ? target_->Height() : Height(); }

bool GraphicsDevice::SaveScreenshot(const std::string& path, const TexturePtr& target) {
    SDL_Surface* pixels = ReadPixels(target);
    if (pixels == nullptr) {
        Log::Error(Fmt("Cannot save screenshot {0}: the frame cannot be read", path));
        return false;
    }
    bool ok = SaveSurfacePng(pixels, path);
    SDL_FreeSurface(pixels);
    return ok;
}

namespace {

std::vector<GraphicsDevice*>& LiveDevices() {
    static std::vector<GraphicsDevice*> devices;
    return devices;
}

}  // namespace

GraphicsDevice::GraphicsDevice() { LiveDevices().push_back(this); }

GraphicsDevice::~GraphicsDevice() { std::erase(LiveDevices(), this); }

std::size_t GraphicsDevice::ReleaseUnusedTexturesOnAllDevices() {
    std::size_t dropped = 0;
    for (GraphicsDevice* device : LiveDevices()) dropped += device->ReleaseUnusedTextures();
    return dropped;
}

// ---- SDL device -------------------------------------------------------------

void SdlGraphicsDevice::ReportMaxTextureSize() const {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer_, &info) != 0) return;
    // The software renderer reports 0: no limit of its own.
    SystemInfo::SetMaxTextureSize(std::min(info.max_texture_width, info.max_texture_height));
}

std::size_t SdlGraphicsDevice::ReleaseUnusedTextures() {
    std::size_t before = cache_.size();
    for (auto& band : bands_) before += band.cache.size();
    DropReleasedTextures();
    std::size_t after = cache_.size();
    for (auto& band : bands_) after += band.cache.size();
    return before - after;
}

std::unique_ptr<SdlGraphicsDevice> SdlGraphicsDevice::CreateOffscreen(int width, int height) {
    if (width <= 0 || height <= 0) {
        Log::Error(Fmt("Cannot create an offscreen target of {0} x {1} pixels", width, height));
        return nullptr;
    }
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, TargetFormat);
    if (surface == nullptr) {
        Log::Error(Fmt("Cannot create an offscreen target: {0}", SDL_GetError()));
        return nullptr;
    }
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    if (renderer == nullptr) {
        Log::Error(Fmt("Cannot create the software renderer: {0}", SDL_GetError()));
        SDL_FreeSurface(surface);
        return nullptr;
    }
    std::unique_ptr<SdlGraphicsDevice> device(new SdlGraphicsDevice());
    device->renderer_ = renderer;
    device->surface_ = surface;
    device->stretches_ = new Stretches(MaxStretchBytes);
    device->ReportMaxTextureSize();
    return device;
}

std::unique_ptr<SdlGraphicsDevice> SdlGraphicsDevice::CreateForWindow(SDL_Window* window, bool vsync) {
    if (window == nullptr) return nullptr;
    Uint32 flags = SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE | (vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, flags);
    if (renderer == nullptr) {
        // No GPU (a plain X server, a VM): draw in software onto the window.
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
    }
    if (renderer == nullptr) {
        Log::Error(Fmt("Cannot create a renderer for the window: {0}", SDL_GetError()));
        return nullptr;
    }
    std::unique_ptr<SdlGraphicsDevice> device(new SdlGraphicsDevice());
    device->renderer_ = renderer;
    device->window_ = window;
    device->ReportMaxTextureSize();
    return device;
}

SdlGraphicsDevice::~SdlGraphicsDevice() {
    FreeBands();
    FreeCache(cache_);
    delete stretches_;
    if (renderer_ != nullptr) SDL_DestroyRenderer(renderer_);
    if (surface_ != nullptr) SDL_FreeSurface(surface_);
}

const char* SdlGraphicsDevice::DriverName() const {
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer_, &info) != 0) return "unknown";
    return info.name;
}

int SdlGraphicsDevice::Width() const {
    if (surface_ != nullptr) return surface_->w;
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return w;
}

int SdlGraphicsDevice::Height() const {
    if (surface_ != nullptr) return surface_->h;
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return h;
}

// ---- textures ---------------------------------------------------------------

// The texture's entry (`found`, or a new one) with no pixels left in it; one
// of another size is replaced, as nothing of it can be reused.
SdlGraphicsDevice::Uploaded& SdlGraphicsDevice::EmptiedEntry(Cache& cache, Cache::iterator found,
                                                             const Texture* texture, int width, int height) {
    if (found != cache.end() && (found->second.width != width || found->second.height != height)) {
        FreeEntry(found->second);
        cache.erase(found);
        found = cache.end();
    }
    if (found == cache.end()) {
        Uploaded entry;
        entry.width = width;
        entry.height = height;
        found = cache.emplace(texture->Id(), entry).first;
    }
    FreePixels(found->second);
    return found->second;
}

SdlGraphicsDevice::Uploaded* SdlGraphicsDevice::Refresh(Cache& cache, const Texture* texture) {
    if (texture == nullptr) return nullptr;
    if (&cache != &cache_ && !texture->IsRenderTarget()) return RefreshBandView(cache, texture);
    auto it = cache.find(texture->Id());
    if (texture->IsRenderTarget()) {
        // A render target this device never drew into: nothing to show yet.
        return it == cache.end() ? nullptr : &it->second;
    }
    if (it != cache.end() && (it->second.version == texture->Version() || replaying_) &&
        !it->second.source.expired()) {
        return &it->second;
    }
    SDL_Surface* pixels = texture->Surface();
    if (pixels == nullptr) return nullptr;
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(pixels, TargetFormat, 0);
    if (converted == nullptr) {
        Log::Error(Fmt("Cannot upload texture {0}: {1}", texture->Name(), SDL_GetError()));
        return nullptr;
    }
    Uploaded& entry = EmptiedEntry(cache, it, texture, pixels->w, pixels->h);
    entry.pixels = converted;
    entry.uniform = IsUniform(converted, entry.uniformTexel);
    // Made here, not on a band's thread, like everything a band reads.
    entry.scalingView = SDL_CreateRGBSurfaceWithFormatFrom(converted->pixels, converted->w, converted->h, 32,
                                                           converted->pitch, TargetFormat);
    entry.textureStale = true;
    entry.version = texture->Version();
    entry.source = texture->weak_from_this();
    ++stats_.textureUploads;
    return &entry;
}

// A band's entry shows the device's own converted pixels through surfaces of
// its own (a blit changes the settings of the surface it reads): one copy of
// every picture in memory, however many bands draw it. Called for each band
// on the recording thread before the bands start, so on their threads it
// only finds what is there.
SdlGraphicsDevice::Uploaded* SdlGraphicsDevice::RefreshBandView(Cache& cache, const Texture* texture) {
    auto it = cache.find(texture->Id());
    if (it != cache.end() && it->second.version == texture->Version() && !it->second.source.expired())
        return &it->second;
    Uploaded* own = Refresh(cache_, texture);
    if (own == nullptr || own->pixels == nullptr) return nullptr;
    Uploaded& entry = EmptiedEntry(cache, it, texture, own->width, own->height);
    SDL_Surface* pixels = own->pixels;
    entry.pixels = SDL_CreateRGBSurfaceWithFormatFrom(pixels->pixels, pixels->w, pixels->h, 32, pixels->pitch,
                                                      TargetFormat);
    entry.scalingView = SDL_CreateRGBSurfaceWithFormatFrom(pixels->pixels, pixels->w, pixels->h, 32, pixels->pitch,
                                                           TargetFormat);
    if (entry.pixels == nullptr || entry.scalingView == nullptr) {
        FreePixels(entry);
        return nullptr;
    }
    entry.sharedPixels = pixels->pixels;
    entry.uniform = own->uniform;
    entry.uniformTexel = own->uniformTexel;
    entry.textureStale = true;
    entry.version = own->version;
    entry.source = own->source;
    return &entry;
}

SDL_Texture* SdlGraphicsDevice::Resolve(const Texture* texture) { return Resolve(renderer_, cache_, texture); }

SDL_Texture* SdlGraphicsDevice::Resolve(SDL_Renderer* renderer, Cache& cache, const Texture* texture) {
    Uploaded* entry = Refresh(cache, texture);
    if (entry == nullptr) return nullptr;
    if (texture->IsRenderTarget()) return entry->texture;
    if (entry->texture == nullptr) {
        entry->texture = SDL_CreateTexture(renderer, TargetFormat, SDL_TEXTUREACCESS_STATIC, entry->width, entry->height);
        if (entry->texture == nullptr) {
            Log::Error(Fmt("Cannot upload texture {0}: {1}", texture->Name(), SDL_GetError()));
            return nullptr;
        }
        entry->textureStale = true;
    }
    if (entry->textureStale && entry->pixels != nullptr) {
        SDL_UpdateTexture(entry->texture, nullptr, entry->pixels->pixels, entry->pixels->pitch);
        entry->textureStale = false;
    }
    // A window's renderer has the texture; only software targets blit from the pixels.
    if (surface_ == nullptr) FreePixels(*entry);
    return entry->texture;
}

bool SdlGraphicsDevice::SetRenderTarget(const TexturePtr& target) {
    if (target && Recording()) FlushRecorded();
    if (!target) {
        const bool resumes = target_ != nullptr;
        target_.reset();
        if (resumes && Recording()) {
            // Recording resumes: with the clip the device has now.
            Command c;
            c.kind = clipped_ ? Command::Kind::Clip : Command::Kind::NoClip;
            c.rect = clip_;
            commands_.push_back(std::move(c));
        }
        return SDL_SetRenderTarget(renderer_, nullptr) == 0;
    }
    if (!target->IsRenderTarget()) {
        Log::Error(Fmt("Texture {0} is not a render target", target->Name()));
        return false;
    }
    auto it = cache_.find(target->Id());
    if (it == cache_.end()) {
        SDL_Texture* created = SDL_CreateTexture(renderer_, TargetFormat, SDL_TEXTUREACCESS_TARGET, target->Width(),
                                                 target->Height());
        if (created == nullptr) {
            Log::Error(Fmt("Cannot create render target {0}: {1}", target->Name(), SDL_GetError()));
            return false;
        }
        SDL_SetTextureBlendMode(created, SDL_BLENDMODE_BLEND);
        Uploaded entry;
        entry.texture = created;
        entry.version = target->Version();
        entry.source = target;
        entry.width = target->Width();
        entry.height = target->Height();
        it = cache_.emplace(target->Id(), entry).first;
    }
    if (SDL_SetRenderTarget(renderer_, it->second.texture) != 0) {
        Log::Error(Fmt("Cannot draw into {0}: {1}", target->Name(), SDL_GetError()));
        return false;
    }
    target_ = target;
    return true;
}

void SdlGraphicsDevice::SetClip(const PixelRect* rect) {
    clipped_ = rect != nullptr;
    if (rect != nullptr) clip_ = *rect;
    if (Recording()) {
        Command c;
        c.kind = rect ? Command::Kind::Clip : Command::Kind::NoClip;
        if (rect) c.rect = *rect;
        commands_.push_back(std::move(c));
        return;
    }
    if (rect == nullptr) {
        SDL_RenderSetClipRect(renderer_, nullptr);
        return;
    }
    SDL_Rect r{rect->x, rect->y, rect->w, rect->h};
    SDL_RenderSetClipRect(renderer_, &r);
}

void SdlGraphicsDevice::Clear(const Color& color) {
    if (Deferring() && !clipped_ && !commands_.empty()) {
        // Everything before an unclipped clear is covered: forget it unread.
        bool sawFrame = false;
        for (const Command& c : commands_) sawFrame = sawFrame || c.kind == Command::Kind::Geometry;
        if (sawFrame) ++framesSkipped_;
        commands_.clear();
        recordedVertices_.clear();
        recordedIndices_.clear();
        binRanges_.clear();
        recordedPixels_ = 0;
        replayClipped_ = false;
    }
    if (Recording()) {
        Command cmd;
        cmd.kind = Command::Kind::Clear;
        cmd.color = color;
        commands_.push_back(std::move(cmd));
        return;
    }
    if (surface_ != nullptr && !target_) {
        clearWaits_ = true;
        waitingClear_ = color;
        return;
    }
    Color32 c = color.ToColor32();
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    SDL_RenderClear(renderer_);
}

void SdlGraphicsDevice::DrawWaitingClear() {
    if (!clearWaits_) return;
    clearWaits_ = false;
    ClearSoft(SoftTarget{renderer_, surface_, &cache_, stretches_, clip_, clipped_, 0, true, surface_->w, surface_->h},
              waitingClear_);
}

void SdlGraphicsDevice::DrawWaitingClear(SoftTarget& t) {
    if (!t.clearWaits) return;
    t.clearWaits = false;
    ClearSoft(t, t.waitingClear);
}

namespace {

#if defined(HF_WIDE_BLENDS)
__attribute__((target("avx2"))) void FillPixelsWide(SDL_Surface* s, const SDL_Rect& area, Uint32 pixel) {
    const __m256i eight = _mm256_set1_epi32(static_cast<int>(pixel));
    for (int y = 0; y < area.h; ++y) {
        Uint32* out = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) +
                                                static_cast<std::ptrdiff_t>(area.y + y) * s->pitch) +
                      area.x;
        int x = 0;
        for (; x + 8 <= area.w; x += 8) _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + x), eight);
        for (; x < area.w; ++x) out[x] = pixel;
    }
}
#endif

void FillPixels(SDL_Surface* s, const SDL_Rect& area, Uint32 pixel) {
#if defined(HF_WIDE_BLENDS)
    if (wideBlends) {
        FillPixelsWide(s, area, pixel);
        return;
    }
#endif
#if defined(__SSE2__)
    const __m128i four = _mm_set1_epi32(static_cast<int>(pixel));
#endif
    for (int y = 0; y < area.h; ++y) {
        Uint32* out = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) +
                                                static_cast<std::ptrdiff_t>(area.y + y) * s->pitch) +
                      area.x;
        int x = 0;
#if defined(__SSE2__)
        for (; x + 4 <= area.w; x += 4) _mm_storeu_si128(reinterpret_cast<__m128i*>(out + x), four);
#endif
        for (; x < area.w; ++x) out[x] = pixel;
    }
}

}  // namespace

// SDL's software renderer clears the whole surface, whatever the clip, and
// fills a rectangle cut by the clip with the colour as the surface stores
// it. Doing that here (after whatever SDL has queued) saves SDL's general
// fill, which costs about ten instructions a pixel.
void SdlGraphicsDevice::ClearSoft(const SoftTarget& t, const Color& color) {
    SDL_RenderFlush(t.renderer);
    const Color32 c = color.ToColor32();
    FillPixels(t.surface, {0, 0, t.surface->w, t.surface->h}, SDL_MapRGBA(t.surface->format, c.r, c.g, c.b, c.a));
}

namespace {

// What FillSoft fills of `rect`: the target's pixels in the clip; false when none.
bool SoftFillArea(SDL_Surface* surface, bool clipped, const PixelRect& clipRect, int y0, const PixelRect& rect,
                  SDL_Rect& r) {
    SDL_Rect area{0, 0, surface->w, surface->h};
    if (clipped) {
        const SDL_Rect clip{clipRect.x, clipRect.y - y0, clipRect.w, clipRect.h};
        if (!SDL_IntersectRect(&area, &clip, &area)) return false;
    }
    r = {rect.x, rect.y - y0, rect.w, rect.h};
    return SDL_IntersectRect(&r, &area, &r) == SDL_TRUE;
}

}  // namespace

bool SdlGraphicsDevice::FillSoft(const SoftTarget& t, const PixelRect& rect, const Color& color) {
    // SDL widens an empty rectangle to one pixel: left to SDL.
    if (rect.w <= 0 || rect.h <= 0) return false;
    SDL_RenderFlush(t.renderer);
    SDL_Rect r;
    if (!SoftFillArea(t.surface, t.clipped, t.clip, t.y0, rect, r)) return true;
    const Color32 c = color.ToColor32();
    FillPixels(t.surface, r, SDL_MapRGBA(t.surface->format, c.r, c.g, c.b, c.a));
    return true;
}

bool SdlGraphicsDevice::FillsAll(const SoftTarget& t, const PixelRect& rect) {
    SDL_Rect r;
    return rect.w > 0 && rect.h > 0 && SoftFillArea(t.surface, t.clipped, t.clip, t.y0, rect, r) && r.x == 0 &&
           r.y == 0 && r.w == t.surface->w && r.h == t.surface->h;
}

void SdlGraphicsDevice::FillRect(const PixelRect& rect, const Color& color) {
    if (Recording()) {
        Command cmd;
        cmd.kind = Command::Kind::Fill;
        cmd.rect = rect;
        cmd.color = color;
        commands_.push_back(std::move(cmd));
        return;
    }
    if (surface_ != nullptr && !target_) {
        SoftTarget t{renderer_, surface_, &cache_, stretches_, clip_, clipped_, 0, true, surface_->w, surface_->h};
        if (clearWaits_ && FillsAll(t, rect)) clearWaits_ = false;  // covered
        DrawWaitingClear();
        if (FillSoft(t, rect, color)) return;
    }
    DrawWaitingClear();
    Color32 c = color.ToColor32();
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    SDL_Rect r{rect.x, rect.y, rect.w, rect.h};
    SDL_RenderFillRect(renderer_, &r);
}

// ---- direct blits -----------------------------------------------------------

// Draws a triangle list into a software surface. Quads that SDL's software
// renderer would copy as rectangles are copied here with SDL's own scalers
// and blitters, in the same steps, so the pixels come out as SDL draws them;
// what SDL only rasterises (rotated quads, vertex gradients) goes to SDL in
// order. False when the list is not made of quads: SDL draws all of it.
bool SdlGraphicsDevice::DrawDirect(const SoftTarget& t, const Texture* texture, BlendMode blend,
                                   const SDL_Vertex* vertices, int vertexCount, const int* indices, int indexCount,
                                   std::vector<SDL_Vertex>* shifted, int rows, std::vector<int>& pending) {
    if (t.surface == nullptr || texture == nullptr || texture->IsRenderTarget() || blend == BlendMode::Opaque)
        return false;
    if (indices == nullptr || indexCount <= 0 || indexCount % 6 != 0) return false;
    for (int i = 0; i < indexCount; i += 6)
        if (!QuadShaped(indices + i, vertexCount)) return false;
    Uploaded* entry = Refresh(*t.cache, texture);
    if (entry == nullptr || entry->pixels == nullptr) return false;
    SDL_Surface* source = entry->pixels;
    // Stretched pictures are keyed by the pixels they were made from.
    const std::uint64_t textureId = texture->Id(), version = entry->version;
    const SDL_BlendMode sdlBlend = ToSdl(blend);
    const bool linear = texture->Filter() == FilterMode::Bilinear;

    // What the surface shows of the clip rectangle, in surface rows.
    SDL_Rect visible{0, 0, t.surface->w, t.surface->h};
    if (t.clipped) {
        SDL_Rect clip{t.clip.x, t.clip.y - t.y0, t.clip.w, t.clip.h};
        if (!SDL_IntersectRect(&visible, &clip, &visible)) visible = {0, 0, 0, 0};
    }
    // The same for the whole back buffer, in its rows.
    SDL_Rect wholeVisible{0, 0, t.fullWidth, t.fullHeight};
    if (t.clipped) {
        SDL_Rect clip{t.clip.x, t.clip.y, t.clip.w, t.clip.h};
        if (!SDL_IntersectRect(&wholeVisible, &clip, &wholeVisible)) wholeVisible = {0, 0, 0, 0};
    }
    auto applyClip = [&] { SDL_SetClipRect(t.surface, &visible); };
    auto flushPending = [&] {
        if (pending.empty()) return;
        // Band threads only use the SDL textures made for them beforehand.
        SDL_Texture* sdlTexture = nullptr;
        if (t.mayCreateTextures) sdlTexture = Resolve(t.renderer, *t.cache, texture);
        else if (!entry->textureStale) sdlTexture = entry->texture;
        if (sdlTexture != nullptr) {
            const SDL_Vertex* sdlVertices = vertices;
            if (t.y0 != 0 && shifted != nullptr) {
                if (shifted->empty()) {
                    shifted->assign(vertices, vertices + vertexCount);
                    for (auto& v : *shifted) v.position.y -= static_cast<float>(t.y0);
                }
                sdlVertices = shifted->data();
            }
            if (rows > 0) {
                // A band draws only what reaches into its rows.
                std::size_t kept = 0;
                for (std::size_t i = 0; i + 6 <= pending.size(); i += 6) {
                    float lo = 1e30f, hi = -1e30f;
                    for (std::size_t k = 0; k < 6; ++k) {
                        float y = sdlVertices[pending[i + k]].position.y;
                        lo = std::min(lo, y);
                        hi = std::max(hi, y);
                    }
                    if (hi < 0 || lo > static_cast<float>(rows)) continue;
                    std::copy(pending.begin() + static_cast<std::ptrdiff_t>(i),
                              pending.begin() + static_cast<std::ptrdiff_t>(i + 6),
                              pending.begin() + static_cast<std::ptrdiff_t>(kept));
                    kept += 6;
                }
                pending.resize(kept);
            }
            if (!pending.empty()) {
                SDL_SetTextureBlendMode(sdlTexture, sdlBlend);
                SDL_SetTextureScaleMode(sdlTexture, linear ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
                SDL_RenderGeometry(t.renderer, sdlTexture, sdlVertices, vertexCount, pending.data(),
                                   static_cast<int>(pending.size()));
                SDL_RenderFlush(t.renderer);
            }
        }
        pending.clear();
        applyClip();
    };

    // Whatever SDL still has queued goes first.
    SDL_RenderFlush(t.renderer);
    applyClip();
    pending.clear();
    for (int i = 0; i < indexCount; i += 6) {
        const int* g = indices + i;
        RectQuad q;
        if (!AsRectQuad(vertices, g, entry->width, entry->height, q)) {
            pending.insert(pending.end(), g, g + 6);
            continue;
        }
        SDL_Rect dst{q.dst.x, q.dst.y - t.y0, q.dst.w, q.dst.h};
        SDL_Rect seen;
        if (!Intersect(dst, visible, seen)) continue;
        const bool scaled = q.src.w != q.dst.w || q.src.h != q.dst.h;
        // Uncoloured alpha blending, the common case, has blitters of its own.
        const bool plain = sdlBlend == SDL_BLENDMODE_BLEND && q.color.r == 255 && q.color.g == 255 &&
                           q.color.b == 255 && q.color.a == 255;
        const bool uniform = entry->uniform;
        SDL_Surface* image = source;
        const RowSpan* rows = nullptr;
        SDL_Rect from = q.src;
        if (scaled && !q.flipX && !q.flipY && q.dst.x >= 0 && q.dst.y >= 0 && q.dst.x + q.dst.w <= t.fullWidth &&
            q.dst.y + q.dst.h <= t.fullHeight) {
            // Inside the target SDL scales straight into it, cutting the
            // source at the clip rectangle.
            if (!linear) {
                if (dst.y >= 0 && dst.y + dst.h <= t.surface->h) {
                    // Point sampling is one pass of SDL's scaling blitter.
                    // It marks the surface it reads as scaled (which changes
                    // how later unscaled copies round), so it reads a view
                    // of its own.
                    if (plain && dst.x >= visible.x && dst.y >= visible.y && dst.x + dst.w <= visible.x + visible.w &&
                        dst.y + dst.h <= visible.y + visible.h) {
                        flushPending();
                        if (uniform) BlendUniform(t.surface, dst, entry->uniformTexel, q.color, BlendSteps::Exact);
                        else BlendScaledNearest(source, from, t.surface, dst, 0, dst.h);
                        continue;
                    }
                    if (uniform && sdlBlend == SDL_BLENDMODE_BLEND) {
                        flushPending();
                        SDL_Rect cut;
                        if (Intersect(dst, visible, cut))
                            BlendUniform(t.surface, cut, entry->uniformTexel, q.color, BlendSteps::Exact);
                        continue;
                    }
                    if (entry->scalingView != nullptr) {
                        flushPending();
                        SDL_SetSurfaceColorMod(entry->scalingView, q.color.r, q.color.g, q.color.b);
                        SDL_SetSurfaceAlphaMod(entry->scalingView, q.color.a);
                        SDL_SetSurfaceBlendMode(entry->scalingView, sdlBlend);
                        SDL_BlitScaled(entry->scalingView, &from, t.surface, &dst);
                        continue;
                    }
                } else if (plain && Inside(q.dst, wholeVisible)) {
                    // A band's rows of a sprite one thread would draw whole:
                    // the same steps, from the same first row.
                    flushPending();
                    const int firstRow = std::max(0, -dst.y), endRow = std::min(dst.h, t.surface->h - dst.y);
                    if (firstRow < endRow) {
                        if (uniform) {
                            BlendUniform(t.surface, {dst.x, dst.y + firstRow, dst.w, endRow - firstRow},
                                         entry->uniformTexel, q.color, BlendSteps::Exact);
                        } else {
                            BlendScaledNearest(source, from, t.surface, dst, firstRow, endRow);
                        }
                    }
                    continue;
                }
            } else {
                SDL_Rect fullClip{0, 0, t.fullWidth, t.fullHeight};
                if (t.clipped) {
                    SDL_Rect c{t.clip.x, t.clip.y, t.clip.w, t.clip.h};
                    if (!SDL_IntersectRect(&fullClip, &c, &fullClip)) continue;
                }
                SDL_Rect finalSrc, finalDst;
                if (!ClipScaled(q.src, q.dst, fullClip, entry->width, entry->height, finalSrc, finalDst)) continue;
                q.src = finalSrc;
                dst = {finalDst.x, finalDst.y - t.y0, finalDst.w, finalDst.h};
            }
        }
        if (uniform && sdlBlend == SDL_BLENDMODE_BLEND) {
            // Stretched or not, mirrored or not, every texel is the same.
            flushPending();
            SDL_Rect cut;
            if (Intersect(dst, visible, cut))
                BlendUniform(t.surface, cut, entry->uniformTexel, q.color,
                             plain ? BlendSteps::Shift8 : BlendSteps::Exact);
            continue;
        }
        if (q.flipX || q.flipY || q.src.w != dst.w || q.src.h != dst.h) {
            // Elsewhere (and when mirrored) SDL stretches the whole source
            // into a picture of the quad's size and blits that.
            Stretches::Key key{textureId, version, q.src.x, q.src.y, q.src.w, q.src.h, dst.w, dst.h,
                               (q.flipX ? 1 : 0) | (q.flipY ? 2 : 0) | (linear ? 4 : 0)};
            const Stretches::Found stretched = t.stretches->Get(source, key, t.slot);
            image = stretched.image;
            rows = stretched.rows;
            if (image == nullptr) {
                pending.insert(pending.end(), g, g + 6);
                continue;
            }
            from = {0, 0, dst.w, dst.h};
        } else {
            from = q.src;
        }
        flushPending();
        if (plain) {
            BlendCopy(image, from, t.surface, dst, rows);
            continue;
        }
        SDL_SetSurfaceColorMod(image, q.color.r, q.color.g, q.color.b);
        SDL_SetSurfaceAlphaMod(image, q.color.a);
        SDL_SetSurfaceBlendMode(image, sdlBlend);
        SDL_BlitSurface(image, &from, t.surface, &dst);
    }
    flushPending();
    return true;
}

void SdlGraphicsDevice::DrawGeometry(const Texture* texture, BlendMode blend, const SDL_Vertex* vertices,
                                     int vertexCount, const int* indices, int indexCount) {
    if (vertexCount <= 0) return;
    if (!Recording()) DrawWaitingClear();
    if (Recording()) {
        if (Deferring() && texture != nullptr && !texture->IsRenderTarget()) KeepForReplay(texture);
        Command c;
        c.kind = Command::Kind::Geometry;
        if (texture != nullptr) c.texture = texture->weak_from_this().lock();
        c.blend = blend;
        c.firstVertex = recordedVertices_.size();
        c.vertexCount = static_cast<std::size_t>(vertexCount);
        c.firstIndex = recordedIndices_.size();
        c.indexCount = indices != nullptr ? static_cast<std::size_t>(indexCount) : 0;
        // Only bands need to know what is blitted (and where).
        if (!bands_.empty()) Bin(c, vertices, vertexCount, indices, indexCount);
        recordedVertices_.insert(recordedVertices_.end(), vertices, vertices + vertexCount);
        if (indices != nullptr) recordedIndices_.insert(recordedIndices_.end(), indices, indices + indexCount);
        commands_.push_back(std::move(c));
        ++stats_.drawCalls;
        stats_.triangles += (indices != nullptr ? indexCount : vertexCount) / 3;
        return;
    }
    if (surface_ != nullptr && !target_) {
        SoftTarget t{renderer_, surface_, &cache_, stretches_, clip_, clipped_, 0, true, surface_->w, surface_->h};
        if (DrawDirect(t, texture, blend, vertices, vertexCount, indices, indexCount, nullptr, 0, pending_)) {
            ++stats_.drawCalls;
            stats_.triangles += indexCount / 3;
            return;
        }
    }
    SDL_Texture* sdlTexture = Resolve(texture);
    if (texture != nullptr && sdlTexture == nullptr) return;
    if (sdlTexture != nullptr) {
        SDL_SetTextureBlendMode(sdlTexture, ToSdl(blend));
        SDL_SetTextureScaleMode(sdlTexture,
                                texture->Filter() == FilterMode::Point ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
    } else {
        SDL_SetRenderDrawBlendMode(renderer_, ToSdl(blend));
    }
    if (SDL_RenderGeometry(renderer_, sdlTexture, vertices, vertexCount, indices, indexCount) != 0) {
        Log::Error(Fmt("Drawing failed: {0}", SDL_GetError()));
        return;
    }
    ++stats_.drawCalls;
    stats_.triangles += (indices != nullptr ? indexCount : vertexCount) / 3;
}

void SdlGraphicsDevice::Bin(Command& c, const SDL_Vertex* vertices, int vertexCount, const int* indices,
                            int indexCount) {
    const int width = surface_->w, height = surface_->h;
    auto area = [&](float x0, float y0, float x1, float y1) {
        const float cx0 = std::max(x0, 0.0f), cy0 = std::max(y0, 0.0f);
        const float cx1 = std::min(x1, static_cast<float>(width)), cy1 = std::min(y1, static_cast<float>(height));
        return cx1 > cx0 && cy1 > cy0 ? static_cast<std::uint64_t>((cx1 - cx0) * (cy1 - cy0)) : 0;
    };
    const Texture* texture = c.texture.get();
    c.allBlitted = texture != nullptr && !texture->IsRenderTarget() && c.blend != BlendMode::Opaque &&
                   indices != nullptr && indexCount > 0 && indexCount % 6 == 0;
    const int bandCount = static_cast<int>(bands_.size());
    const int bandHeight = bands_.size() > 1 ? bands_[1].y0 : height;
    std::uint64_t pixels = 0;
    if (c.allBlitted) {
        // One pass finds whether every quad is blitted and bins them; a quad
        // that is not undoes the bins.
        c.bins = binRanges_.size();
        for (Band& band : bands_) binRanges_.emplace_back(band.binned.size(), band.binned.size());
        const int texW = texture->Width(), texH = texture->Height();
        for (int i = 0; i < indexCount; i += 6) {
            RectQuad q;
            if (!QuadShaped(indices + i, vertexCount) || !AsRectQuad(vertices, indices + i, texW, texH, q)) {
                c.allBlitted = false;
                break;
            }
            const SDL_Rect& d = q.dst;
            if (d.x >= width || d.x + d.w <= 0) continue;
            pixels += area(static_cast<float>(d.x), static_cast<float>(d.y), static_cast<float>(d.x + d.w),
                           static_cast<float>(d.y + d.h));
            // A row of margin: a sprite cut by the target is placed by rounding.
            const int top = std::max(0, d.y - 1), bottom = std::min(height, d.y + d.h + 1);
            if (top >= bottom) continue;
            const int first = top / bandHeight, last = std::min(bandCount - 1, (bottom - 1) / bandHeight);
            for (int b = first; b <= last; ++b) {
                Band& band = bands_[static_cast<std::size_t>(b)];
                band.binned.insert(band.binned.end(), indices + i, indices + i + 6);
                binRanges_[c.bins + static_cast<std::size_t>(b)].second = band.binned.size();
            }
        }
        if (c.allBlitted) {
            recordedPixels_ += pixels;
            return;
        }
        for (int b = 0; b < bandCount; ++b)
            bands_[static_cast<std::size_t>(b)].binned.resize(binRanges_[c.bins + static_cast<std::size_t>(b)].first);
        binRanges_.resize(c.bins);
        c.bins = static_cast<std::size_t>(-1);
    }
    {
        // Drawn by SDL in every band: only its size counts.
        float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
        for (int i = 0; i < vertexCount; ++i) {
            x0 = std::min(x0, vertices[i].position.x);
            x1 = std::max(x1, vertices[i].position.x);
            y0 = std::min(y0, vertices[i].position.y);
            y1 = std::max(y1, vertices[i].position.y);
        }
        recordedPixels_ += area(x0, y0, x1, y1);
    }
}

void SdlGraphicsDevice::KeepForReplay(const Texture* texture) {
    auto it = cache_.find(texture->Id());
    if (it != cache_.end() && it->second.version != texture->Version()) FlushRecorded();
    Refresh(cache_, texture);
}

void SdlGraphicsDevice::SetDrawOnlyWhenRead(bool on) {
    DrawWaitingClear();
    if (!on) FlushRecorded();
    deferred_ = on;
}

void SdlGraphicsDevice::Present() {
    DrawWaitingClear();
    if (!Deferring()) FlushRecorded();
    if (window_ != nullptr) SDL_RenderPresent(renderer_);
    else SDL_RenderFlush(renderer_);
    DropReleasedTextures();
    if (stretches_ != nullptr) stretches_->EndFrame();
}

void SdlGraphicsDevice::FreePixels(Uploaded& entry) {
    if (entry.scalingView != nullptr) SDL_FreeSurface(entry.scalingView);
    if (entry.pixels != nullptr) SDL_FreeSurface(entry.pixels);
    entry.scalingView = nullptr;
    entry.pixels = nullptr;
}

void SdlGraphicsDevice::FreeEntry(Uploaded& entry) {
    if (entry.texture != nullptr) SDL_DestroyTexture(entry.texture);
    entry.texture = nullptr;
    FreePixels(entry);
}

void SdlGraphicsDevice::FreeCache(Cache& cache) {
    for (auto& [id, entry] : cache) FreeEntry(entry);
    cache.clear();
}

void SdlGraphicsDevice::DropReleased(Cache& cache) {
    for (auto it = cache.begin(); it != cache.end();) {
        if (it->second.source.expired()) {
            FreeEntry(it->second);
            it = cache.erase(it);
        } else {
            ++it;
        }
    }
}

void SdlGraphicsDevice::DropReleasedTextures() {
    DropReleased(cache_);
    for (auto& band : bands_) DropReleased(band.cache);
}

// ---- parallel bands ---------------------------------------------------------

// The band threads wait between frames rather than being started for each:
// starting six threads costs more than a small frame's drawing. Each thread
// of a frame, the calling one too, takes the next band nobody has begun, so
// a thread that waits for a core (the machine is shared) holds up only the
// band it has, and the calling thread draws on while the others wake.
struct SdlGraphicsDevice::Workers {
    explicit Workers(SdlGraphicsDevice& device) : device(device) {
        for (std::size_t helper = 1; helper < device.bands_.size(); ++helper)
            threads.emplace_back([this, helper] { Loop(helper); });
    }
    Workers(const Workers&) = delete;
    Workers& operator=(const Workers&) = delete;
    ~Workers() {
        {
            std::lock_guard guard(lock);
            stop = true;
        }
        wake.notify_all();
        for (auto& thread : threads) thread.join();
    }

    // Draws every band, with up to `helpers` threads beside the calling one;
    // returns when all are drawn.
    void Run(std::size_t helpers) {
        const std::size_t bands = device.bands_.size();
        finished.store(0, std::memory_order_relaxed);
        // Everything the bands read is ready: from here a thread that takes
        // a band sees it.
        next.store(0, std::memory_order_release);
        if (helpers > 0) {
            {
                std::lock_guard guard(lock);
                active = helpers;
                ++generation;
            }
            wake.notify_all();
        }
        Help();
        std::unique_lock guard(lock);
        done.wait(guard, [&] { return finished.load(std::memory_order_acquire) == bands; });
    }

private:
    void Help() {
        const std::size_t bands = device.bands_.size();
        for (std::size_t band; (band = next.fetch_add(1, std::memory_order_acq_rel)) < bands;) {
            device.RunBand(device.bands_[band]);
            if (finished.fetch_add(1, std::memory_order_acq_rel) + 1 == bands) {
                std::lock_guard guard(lock);
                done.notify_one();
            }
        }
    }

    void Loop(std::size_t helper) {
        std::uint64_t seen = 0;
        for (;;) {
            {
                std::unique_lock guard(lock);
                wake.wait(guard, [&] { return stop || generation != seen; });
                if (stop) return;
                seen = generation;
                if (helper > active) continue;
            }
            Help();
        }
    }

    SdlGraphicsDevice& device;
    std::mutex lock;
    std::condition_variable wake, done;
    std::uint64_t generation = 0;
    std::size_t active = 0;
    bool stop = false;
    // The next band to take (at or past the count: all taken), bands drawn.
    std::atomic<std::size_t> next{0}, finished{0};
    std::vector<std::thread> threads;
};

void SdlGraphicsDevice::FreeBands() {
    delete workers_;
    workers_ = nullptr;
    for (auto& band : bands_) {
        FreeCache(band.cache);
        if (band.renderer != nullptr) SDL_DestroyRenderer(band.renderer);
        if (band.view != nullptr) SDL_FreeSurface(band.view);
    }
    bands_.clear();
    if (stretches_ != nullptr) stretches_->SetSlots(1);
}

int SdlGraphicsDevice::SuggestedBands() {
    unsigned cores = std::thread::hardware_concurrency();
    return static_cast<int>(std::clamp(cores / 2, 1u, 8u));
}

void SdlGraphicsDevice::SetParallelBands(int bands) {
    if (surface_ == nullptr) return;
    FlushRecorded();
    FreeBands();
    int h = surface_->h;
    bands = std::clamp(bands, 1, std::max(1, h / 32));
    if (bands <= 1) return;
    int bandHeight = (h + bands - 1) / bands;
    for (int y0 = 0; y0 < h; y0 += bandHeight) {
        Band band;
        band.y0 = y0;
        int rows = std::min(bandHeight, h - y0);
        // A view into the shared surface: each band's renderer writes only
        // its own rows.
        band.view = SDL_CreateRGBSurfaceWithFormatFrom(static_cast<std::uint8_t*>(surface_->pixels) + y0 * surface_->pitch,
                                                       surface_->w, rows, 32, surface_->pitch, TargetFormat);
        band.renderer = band.view ? SDL_CreateSoftwareRenderer(band.view) : nullptr;
        if (band.renderer == nullptr) {
            Log::Error(Fmt("Cannot split the offscreen target: {0}", SDL_GetError()));
            if (band.view != nullptr) SDL_FreeSurface(band.view);
            FreeBands();
            return;
        }
        band.slot = static_cast<int>(bands_.size());
        bands_.push_back(std::move(band));
    }
    // The bands share one cache of stretched pictures, each with a slot.
    stretches_->SetSlots(static_cast<int>(bands_.size()));
    workers_ = new Workers(*this);
}

void SdlGraphicsDevice::Execute(SoftTarget& t, const Command& c, int rows, std::vector<SDL_Vertex>& scratch,
                                std::vector<int>& bandIndices, const Band* band) {
    SDL_Renderer* renderer = t.renderer;
    const int y0 = t.y0;
    switch (c.kind) {
        case Command::Kind::Clip: {
            t.clip = c.rect;
            t.clipped = true;
            SDL_Rect r{c.rect.x, c.rect.y - y0, c.rect.w, c.rect.h};
            SDL_RenderSetClipRect(renderer, &r);
            break;
        }
        case Command::Kind::NoClip:
            t.clipped = false;
            SDL_RenderSetClipRect(renderer, nullptr);
            break;
        case Command::Kind::Clear:
            // SDL's clear ignores the clip: drawn with the next command, or not at all.
            t.clearWaits = true;
            t.waitingClear = c.color;
            break;
        case Command::Kind::Fill: {
            if (t.clearWaits && FillsAll(t, c.rect)) t.clearWaits = false;  // covered
            DrawWaitingClear(t);
            if (FillSoft(t, c.rect, c.color)) break;
            Color32 k = c.color.ToColor32();
            SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
            SDL_SetRenderDrawColor(renderer, k.r, k.g, k.b, k.a);
            SDL_Rect r{c.rect.x, c.rect.y - y0, c.rect.w, c.rect.h};
            SDL_RenderFillRect(renderer, &r);
            break;
        }
        case Command::Kind::Geometry: {
            DrawWaitingClear(t);
            const SDL_Vertex* source = recordedVertices_.data() + c.firstVertex;
            const int* indices = c.indexCount > 0 ? recordedIndices_.data() + c.firstIndex : nullptr;
            int indexCount = static_cast<int>(c.indexCount);
            if (band != nullptr && c.bins != static_cast<std::size_t>(-1)) {
                // Only the quads binned for this band's rows.
                const auto& range = binRanges_[c.bins + static_cast<std::size_t>(band->slot)];
                if (range.first == range.second) break;
                indices = band->binned.data() + range.first;
                indexCount = static_cast<int>(range.second - range.first);
            }
            scratch.clear();
            // Quads are placed by their back-buffer corners, so a band draws
            // its rows of them exactly as one thread would.
            if (DrawDirect(t, c.texture.get(), c.blend, source, static_cast<int>(c.vertexCount), indices, indexCount,
                           &scratch, rows, bandIndices))
                break;
            // Its pictures could not be read: a band leaves the device's
            // cache to the recording thread.
            if (band != nullptr && c.allBlitted) break;
            scratch.assign(source, source + c.vertexCount);
            if (y0 != 0)
                for (auto& v : scratch) v.position.y -= static_cast<float>(y0);
            SDL_Texture* tex = Resolve(renderer, *t.cache, c.texture.get());
            if (c.texture && tex == nullptr) break;
            if (tex != nullptr) {
                SDL_SetTextureBlendMode(tex, ToSdl(c.blend));
                SDL_SetTextureScaleMode(tex, c.texture->Filter() == FilterMode::Point ? SDL_ScaleModeNearest
                                                                                       : SDL_ScaleModeLinear);
            } else {
                SDL_SetRenderDrawBlendMode(renderer, ToSdl(c.blend));
            }
            if (indexCount == 0 || rows <= 0) {
                SDL_RenderGeometry(renderer, tex, scratch.data(), static_cast<int>(scratch.size()), indices, indexCount);
                break;
            }
            // A band draws only the quads (or triangles) that reach into its
            // rows, keeping each quad's six indices together so SDL still
            // sees it as a rectangle.
            const int* all = indices;
            const auto count = static_cast<std::size_t>(indexCount);
            std::size_t group = count % 6 == 0 ? 6 : 3;
            bandIndices.clear();
            for (std::size_t i = 0; i + group <= count; i += group) {
                float lo = 1e30f, hi = -1e30f;
                for (std::size_t k = 0; k < group; ++k) {
                    float y = scratch[static_cast<std::size_t>(all[i + k])].position.y;
                    lo = std::min(lo, y);
                    hi = std::max(hi, y);
                }
                if (hi < 0 || lo > static_cast<float>(rows)) continue;
                bandIndices.insert(bandIndices.end(), all + i, all + i + group);
            }
            if (!bandIndices.empty())
                SDL_RenderGeometry(renderer, tex, scratch.data(), static_cast<int>(scratch.size()), bandIndices.data(),
                                   static_cast<int>(bandIndices.size()));
            break;
        }
    }
}

void SdlGraphicsDevice::RunBand(Band& band) {
    std::vector<SDL_Vertex> scratch;
    std::vector<int> indices;
    int rows = band.view->h;
    SoftTarget t{band.renderer,  band.view,   &band.cache, stretches_,  replayClip_,
                 replayClipped_, band.y0,     false,       surface_->w, surface_->h, band.slot};
    if (t.clipped) {
        SDL_Rect r{t.clip.x, t.clip.y - band.y0, t.clip.w, t.clip.h};
        SDL_RenderSetClipRect(band.renderer, &r);
    } else {
        SDL_RenderSetClipRect(band.renderer, nullptr);
    }
    for (const Command& c : commands_) Execute(t, c, rows, scratch, indices, &band);
    DrawWaitingClear(t);
    SDL_RenderFlush(band.renderer);
}

void SdlGraphicsDevice::FlushRecorded() {
    DrawWaitingClear();
    if (commands_.empty()) return;
    bool usesTargets = false;
    for (const Command& c : commands_)
        usesTargets = usesTargets || (c.texture && c.texture->IsRenderTarget());
    // Deferred commands draw with the pixels uploaded when they were recorded.
    replaying_ = Deferring();
    // Splitting pays once each band has a good share of pixels to blend;
    // below that the hand-off to the threads costs more than it saves.
    const std::uint64_t splitFrom =
        static_cast<std::uint64_t>(MinSplitScreens * static_cast<double>(surface_->w) * surface_->h);
    const bool split = !bands_.empty() && !usesTargets && recordedPixels_ >= splitFrom;
    if (!bands_.empty() && !usesTargets) ++(split ? framesSplit_ : framesNotSplit_);
    if (!split) {
        // Render targets live on the main renderer only: draw this frame there.
        std::vector<SDL_Vertex> scratch;
        std::vector<int> indices;
        // The clip carries over from one flush to the next, as it would have
        // had each command been drawn when it came.
        SoftTarget t{renderer_, surface_, &cache_, stretches_, replayClip_, replayClipped_, 0, true, surface_->w,
                     surface_->h};
        if (replayClipped_) {
            SDL_Rect r{replayClip_.x, replayClip_.y, replayClip_.w, replayClip_.h};
            SDL_RenderSetClipRect(renderer_, &r);
        } else {
            SDL_RenderSetClipRect(renderer_, nullptr);
        }
        for (const Command& c : commands_) Execute(t, c, 0, scratch, indices);
        DrawWaitingClear(t);
        SDL_RenderFlush(renderer_);
        replayClip_ = t.clip;
        replayClipped_ = t.clipped;
    } else {
        // Uploads happen here, on one thread; the bands then only draw.
        // Each picture once (a frame's thousands of draws use a few dozen),
        // with an SDL texture where SDL draws with it.
        frameTextures_.clear();
        for (const Command& c : commands_)
            if (c.texture) frameTextures_[c.texture.get()] |= !c.allBlitted;
        for (Band& band : bands_) {
            for (const auto& [texture, sdlDraws] : frameTextures_) {
                if (sdlDraws) Resolve(band.renderer, band.cache, texture);
                else Refresh(band.cache, texture);
            }
        }
        // A thread for each share of pixels worth handing off, at most one per band.
        const auto shares = static_cast<std::size_t>(static_cast<double>(recordedPixels_) /
                                                     (PixelsPerThreadScreens * surface_->w * surface_->h));
        workers_->Run(std::min(bands_.size(), std::max<std::size_t>(shares, 1)) - 1);
        // Every band ends under the last clip recorded.
        for (auto it = commands_.rbegin(); it != commands_.rend(); ++it) {
            if (it->kind == Command::Kind::Clip || it->kind == Command::Kind::NoClip) {
                replayClipped_ = it->kind == Command::Kind::Clip;
                if (replayClipped_) replayClip_ = it->rect;
                break;
            }
        }
    }
    replaying_ = false;
    commands_.clear();
    recordedVertices_.clear();
    recordedIndices_.clear();
    binRanges_.clear();
    for (Band& band : bands_) band.binned.clear();
    recordedPixels_ = 0;
}

SDL_Surface* SdlGraphicsDevice::ReadPixels(const TexturePtr& target) {
    FlushRecorded();
    TexturePtr previous = target_;
    if (target && target != previous && !SetRenderTarget(target)) return nullptr;
    if (!target && previous) SetRenderTarget(nullptr);
    SDL_RenderFlush(renderer_);
    int w = TargetWidth(), h = TargetHeight();
    SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    if (out != nullptr) {
        SDL_RenderSetClipRect(renderer_, nullptr);
        if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, out->pixels, out->pitch) != 0) {
            Log::Error(Fmt("Cannot read the frame: {0}", SDL_GetError()));
            SDL_FreeSurface(out);
            out = nullptr;
        }
    }
    if (target_ != previous) SetRenderTarget(previous);
    return out;
}

// ---- null device ------------------------------------------------------------

bool NullGraphicsDevice::SetRenderTarget(const TexturePtr& target) {
    if (target && !target->IsRenderTarget()) return false;
    target_ = target;
    return true;
}

void NullGraphicsDevice::DrawGeometry(const Texture* texture, BlendMode blend, const SDL_Vertex* vertices,
                                      int vertexCount, const int* indices, int indexCount) {
    if (vertexCount <= 0) return;
    Call call;
    if (texture != nullptr) {
        call.textureId = texture->Id();
        call.textureName = texture->Name();
    }
    call.blend = blend;
    call.vertexCount = vertexCount;
    call.indexCount = indexCount;
    if (recordVertices_) call.vertices.assign(vertices, vertices + vertexCount);
    calls_.push_back(std::move(call));
    ++stats_.drawCalls;
    stats_.triangles += (indices != nullptr ? indexCount : vertexCount) / 3;
}

}  // namespace Korv
