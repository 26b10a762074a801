#pragma once
// How SDL's software renderer tells a quad it copies as a rectangle from one
// it rasterises, and where it puts a scaled copy that a clip cuts: the
// device's direct blits follow these to draw what SDL would draw.
#include <SDL.h>

#include "engine/render/GraphicsDevice.h"

namespace Korv::SdlBlitter {

inline SDL_BlendMode ToSdl(BlendMode blend) {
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
bool QuadShaped(const int* g, int vertexCount);

// RectQuad (in GraphicsDevice.h, where the bands keep them): a quad SDL's
// software renderer copies as a rectangle.

// True for the quads SDL's software renderer blits: corners in screen order
// split along the top-left to bottom-right diagonal, one colour, texture
// points along the axes. The copy is worked out as SDL does it: the texture
// points of the top-left and bottom-right corners truncated to texels (a
// reversed span mirrors), the corners truncated to pixels. Anything else,
// or any copy SDL would clamp to the texture, stays with SDL.
bool AsRectQuad(const SDL_Vertex* v, const int* g, int texW, int texH, RectQuad& q);

// Where SDL puts a scaled copy that a clip rectangle cuts: it cuts the
// source in proportion and rounds both rectangles (so the visible part is
// resampled on its own). False when nothing is left.
bool ClipScaled(const SDL_Rect& src, const SDL_Rect& dst, const SDL_Rect& clip, int texW, int texH, SDL_Rect& finalSrc,
                SDL_Rect& finalDst);

}  // namespace Korv::SdlBlitter
