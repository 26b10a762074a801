#include "engine/render/PixelKernels.h"

#include <algorithm>
#include <cstring>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace Korv::PixelKernels {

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
               const RowSpan* rows) {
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

namespace {
// A texel's channels modulated and premultiplied as SDL's general blitter
// takes a source pixel for blending or adding.
void Modulated(Uint32 texel, SDL_Color mod, Uint32& a, Uint32& r, Uint32& g, Uint32& b) {
    a = (texel >> 24) * mod.a / 255;
    r = ((texel >> 16) & 255) * mod.r / 255;
    g = ((texel >> 8) & 255) * mod.g / 255;
    b = (texel & 255) * mod.b / 255;
    if (a < 255) {
        r = r * a / 255;
        g = g * a / 255;
        b = b * a / 255;
    }
}
}  // namespace

// One texel, modulated, blended over a rectangle of the target exactly as
// SDL's blitter would blend each copy of it: a picture whose texels are all
// the same (an untextured quad) is drawn as a fill, however it is scaled.
void BlendUniform(SDL_Surface* to, const SDL_Rect& area, Uint32 texel, SDL_Color mod, BlendSteps steps) {
    Uint32 a = texel >> 24, r = (texel >> 16) & 255, g = (texel >> 8) & 255, b = texel & 255;
    Uint32 ca, cr, cg, cb, k;
    if (steps == BlendSteps::Exact) {
        Modulated(texel, mod, a, r, g, b);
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

void AddUniform(SDL_Surface* to, const SDL_Rect& area, Uint32 texel, SDL_Color mod) {
    Uint32 a, r, g, b;
    Modulated(texel, mod, a, r, g, b);
    if ((r | g | b) == 0 || area.w <= 0 || area.h <= 0) return;
    // What each channel value becomes.
    Uint32 addR[256], addG[256], addB[256];
    for (Uint32 d = 0; d < 256; ++d) {
        addR[d] = std::min<Uint32>(255, d + r) << 16;
        addG[d] = std::min<Uint32>(255, d + g) << 8;
        addB[d] = std::min<Uint32>(255, d + b);
    }
    for (int y = 0; y < area.h; ++y) {
        Uint32* out = reinterpret_cast<Uint32*>(static_cast<Uint8*>(to->pixels) +
                                                static_cast<std::ptrdiff_t>(area.y + y) * to->pitch) +
                      area.x;
        for (int x = 0; x < area.w; ++x) {
            const Uint32 d = out[x];
            out[x] = (d & 0xFF000000u) | addR[(d >> 16) & 255] | addG[(d >> 8) & 255] | addB[d & 255];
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

}  // namespace Korv::PixelKernels
