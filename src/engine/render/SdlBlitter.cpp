#include "engine/render/SdlBlitter.h"

#include <algorithm>
#include <cmath>

#include "engine/render/PixelKernels.h"
#include "engine/render/StretchCache.h"

namespace Korv {
namespace SdlBlitter {

using namespace PixelKernels;

// Quads this far out are left to SDL rather than converted to whole pixels.
constexpr float MaxBlitCoordinate = 16777216.0f;

bool QuadShaped(const int* g, int vertexCount) {
    if (g[3] != g[1] || g[5] != g[2]) return false;
    const int a = g[0], b = g[1], c = g[4], d = g[2];
    for (int i : {a, b, c, d})
        if (i < 0 || i >= vertexCount) return false;
    return a != b && a != c && a != d && b != c && b != d && c != d;
}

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

// static_cast<int>(std::round(x)) without the call into the maths library;
// the same for every x an int holds.
inline int RoundToInt(double x) {
    if (!(std::fabs(x) < 2147483647.0)) return static_cast<int>(std::round(x));
    const auto whole = static_cast<long long>(x);  // towards zero
    const double part = x - static_cast<double>(whole);  // exact
    return static_cast<int>(part >= 0.5 ? whole + 1 : part <= -0.5 ? whole - 1 : whole);
}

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

}  // namespace SdlBlitter

using namespace PixelKernels;
using namespace SdlBlitter;

// ---- direct blits -----------------------------------------------------------

// Draws a triangle list into a software surface. Quads that SDL's software
// renderer would copy as rectangles are copied here with SDL's own scalers
// and blitters, in the same steps, so the pixels come out as SDL draws them;
// what SDL only rasterises (rotated quads, vertex gradients) goes to SDL in
// order. False when the list is not made of quads: SDL draws all of it.
bool SdlGraphicsDevice::DrawDirect(const SoftTarget& t, const Texture* texture, BlendMode blend,
                                   const SDL_Vertex* vertices, int vertexCount, const int* indices, int indexCount,
                                   int rows, std::vector<int>& pending, const RectQuad* quads) {
    if (t.surface == nullptr || texture == nullptr || texture->IsRenderTarget() || blend == BlendMode::Opaque)
        return false;
    if (indices == nullptr || indexCount <= 0 || indexCount % 6 != 0) return false;
    if (quads == nullptr)  // found quads are quad-shaped
        for (int i = 0; i < indexCount; i += 6)
            if (!QuadShaped(indices + i, vertexCount)) return false;
    Uploaded* entry = Refresh(*t.cache, texture);
    if (entry == nullptr || entry->pixels == nullptr) return false;
    if (quads != nullptr && (entry->width != texture->Width() || entry->height != texture->Height())) quads = nullptr;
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
            // In back-buffer rows: a band's renderer draws on all of them.
            const SDL_Vertex* sdlVertices = vertices;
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
                    if (hi < static_cast<float>(t.y0) || lo > static_cast<float>(t.y0 + rows)) continue;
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
        if (quads != nullptr) {
            q = quads[i / 6];
        } else if (!AsRectQuad(vertices, g, entry->width, entry->height, q)) {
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
        // One colour, blended or added: drawn as a fill, with no picture of
        // the quad's size.
        const bool fillable = uniform && (sdlBlend == SDL_BLENDMODE_BLEND || sdlBlend == SDL_BLENDMODE_ADD);
        const auto fillUniform = [&](const SDL_Rect& cut, BlendSteps steps) {
            if (sdlBlend == SDL_BLENDMODE_ADD) AddUniform(t.surface, cut, entry->uniformTexel, q.color);
            else BlendUniform(t.surface, cut, entry->uniformTexel, q.color, steps);
        };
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
                    if (fillable) {
                        flushPending();
                        SDL_Rect cut;
                        if (Intersect(dst, visible, cut)) fillUniform(cut, BlendSteps::Exact);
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
        if (fillable) {
            // Stretched or not, mirrored or not, every texel is the same.
            flushPending();
            SDL_Rect cut;
            if (Intersect(dst, visible, cut)) fillUniform(cut, plain ? BlendSteps::Shift8 : BlendSteps::Exact);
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

}  // namespace Korv
