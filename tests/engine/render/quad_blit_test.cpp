// The offscreen device copies axis-aligned quads into its surface itself
// instead of handing them to SDL's renderer. Whatever it draws must come out
// exactly as SDL's software renderer draws the same triangles: each case is
// drawn both ways over the same background and compared pixel for pixel.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "engine/render/GraphicsDevice.h"
#include "engine/render/RenderSystem.h"
#include "support/render/RenderTestSupport.h"

namespace Korv::Testing {
namespace {

constexpr int W = 160;
constexpr int H = 120;

using SurfacePtr = std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)>;

// Texels of every kind: opaque, clear and translucent, all colours different.
TexturePtr NoiseTexture(int w, int h, unsigned seed, FilterMode filter) {
    auto t = Texture::Create(w, h, Color::Clear(), "noise");
    std::mt19937 rng(seed);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            auto byte = [&] { return static_cast<std::uint8_t>(rng() % 256); };
            std::uint8_t r = byte(), g = byte(), b = byte();
            unsigned kind = rng() % 4;
            std::uint8_t a = kind == 0 ? 255 : kind == 1 ? 0 : byte();
            t->SetPixel(x, y, Color32{r, g, b, a});
        }
    }
    t->Apply();
    t->SetFilter(filter);
    return t;
}

// A checkerboard of colours to blend onto.
void DrawBackground(SDL_Renderer* renderer) {
    for (int y = 0; y < H; y += 8) {
        for (int x = 0; x < W; x += 8) {
            SDL_SetRenderDrawColor(renderer, static_cast<Uint8>(x * 3), static_cast<Uint8>(y * 5),
                                   static_cast<Uint8>((x + y) * 7), 255);
            SDL_Rect r{x, y, 8, 8};
            SDL_RenderFillRect(renderer, &r);
        }
    }
}

struct Quad {
    float x0, y0, x1, y1;  // target pixels, top-left and bottom-right
    float u0, v0, u1, v1;  // texels at those corners (reversed spans mirror)
    SDL_Color color{255, 255, 255, 255};
    float turn = 0;        // radians about the quad's centre: SDL rasterises it
};

// The quad's corners in the order the draw list gives them: bottom-left,
// bottom-right, top-right, top-left, split along top-left to bottom-right.
void AddQuad(const Quad& q, int texW, int texH, std::vector<SDL_Vertex>& v, std::vector<int>& idx) {
    int base = static_cast<int>(v.size());
    const float xs[4] = {q.x0, q.x1, q.x1, q.x0}, ys[4] = {q.y1, q.y1, q.y0, q.y0};
    const float us[4] = {q.u0, q.u1, q.u1, q.u0}, vs[4] = {q.v1, q.v1, q.v0, q.v0};
    float cx = (q.x0 + q.x1) / 2, cy = (q.y0 + q.y1) / 2;
    for (int i = 0; i < 4; ++i) {
        float dx = xs[i] - cx, dy = ys[i] - cy;
        SDL_Vertex vertex;
        vertex.position = {cx + dx * std::cos(q.turn) - dy * std::sin(q.turn),
                           cy + dx * std::sin(q.turn) + dy * std::cos(q.turn)};
        vertex.tex_coord = {us[i] / static_cast<float>(texW), vs[i] / static_cast<float>(texH)};
        vertex.color = q.color;
        v.push_back(vertex);
    }
    for (int i : {0, 1, 3, 1, 2, 3}) idx.push_back(base + i);
}

SDL_BlendMode ToSdlBlend(BlendMode blend) {
    switch (blend) {
        case BlendMode::Additive: return SDL_BLENDMODE_ADD;
        case BlendMode::Multiply: return SDL_BLENDMODE_MOD;
        default: return SDL_BLENDMODE_BLEND;
    }
}

// SDL's software renderer drawing the triangles, as the device used to.
SurfacePtr DrawWithSdl(const Texture& texture, BlendMode blend, const std::vector<SDL_Vertex>& v,
                       const std::vector<int>& idx, const SDL_Rect* clip) {
    SurfacePtr target(SDL_CreateRGBSurfaceWithFormat(0, W, H, 32, SDL_PIXELFORMAT_ARGB8888), SDL_FreeSurface);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target.get());
    DrawBackground(renderer);
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(texture.Surface(), SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_Texture* t = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, texture.Width(),
                                       texture.Height());
    SDL_UpdateTexture(t, nullptr, argb->pixels, argb->pitch);
    SDL_SetTextureBlendMode(t, ToSdlBlend(blend));
    SDL_SetTextureScaleMode(t, texture.Filter() == FilterMode::Point ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
    if (clip != nullptr) SDL_RenderSetClipRect(renderer, clip);
    SDL_RenderGeometry(renderer, t, v.data(), static_cast<int>(v.size()), idx.data(), static_cast<int>(idx.size()));
    SDL_RenderFlush(renderer);
    SDL_DestroyTexture(t);
    SDL_FreeSurface(argb);
    SDL_DestroyRenderer(renderer);
    return target;
}

// Pixels that differ, with the first one described.
int CountDifferences(SDL_Surface* expected, SDL_Surface* actual, std::string& first) {
    int differing = 0;
    for (int y = 0; y < H; ++y) {
        for (int x = 0; x < W; ++x) {
            Uint32 e = *reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(expected->pixels) + y * expected->pitch + x * 4);
            Uint32 a = *reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(actual->pixels) + y * actual->pitch + x * 4);
            if (e == a) continue;
            if (differing++ == 0) {
                char text[96];
                std::snprintf(text, sizeof text, "(%d, %d): SDL %08X, device %08X", x, y, e, a);
                first = text;
            }
        }
    }
    return differing;
}

struct Drawing {
    const char* what;
    int texW, texH;
    FilterMode filter;
    BlendMode blend;
    std::vector<Quad> quads;
    bool clipped = false;
    // Every texel this colour (an untextured quad's picture) instead of noise.
    std::optional<Color32> uniform{};
    // Shaped like a sprite: clear around an oval, translucent at its rim.
    bool shaped = false;
    // Drawn into a render target (the chest's stage) instead of the screen.
    bool intoTarget = false;
};

void ShapeLikeASprite(Texture& texture) {
    const float cx = texture.Width() / 2.0f, cy = texture.Height() / 2.0f;
    for (int y = 0; y < texture.Height(); ++y)
        for (int x = 0; x < texture.Width(); ++x) {
            const float dx = (x + 0.5f - cx) / cx, dy = (y + 0.5f - cy) / cy, r = dx * dx + dy * dy;
            Color32 c = texture.GetPixel(x, y);
            c.a = r > 1.0f ? 0 : r > 0.8f ? 140 : 255;
            texture.SetPixel(x, y, c);
        }
    texture.Apply();
}

// Draws one case on a fresh device and checks it against SDL.
void ExpectSameAsSdl(const Drawing& d, unsigned seed) {
    SCOPED_TRACE(d.what);
    auto texture = NoiseTexture(d.texW, d.texH, seed, d.filter);
    if (d.uniform) {
        texture->Fill(*d.uniform);
        texture->Apply();
    }
    if (d.shaped) ShapeLikeASprite(*texture);
    std::vector<SDL_Vertex> v;
    std::vector<int> idx;
    for (const Quad& q : d.quads) AddQuad(q, d.texW, d.texH, v, idx);
    const SDL_Rect clip{12, 17, 101, 71};
    SurfacePtr expected = DrawWithSdl(*texture, d.blend, v, idx, d.clipped ? &clip : nullptr);

    auto device = SdlGraphicsDevice::CreateOffscreen(W, H);
    ASSERT_NE(device, nullptr);
    TexturePtr target = d.intoTarget ? Texture::CreateRenderTarget(W, H, "target") : nullptr;
    if (target) {
        ASSERT_TRUE(device->SetRenderTarget(target));
    }
    DrawBackground(device->Renderer());
    PixelRect deviceClip{clip.x, clip.y, clip.w, clip.h};
    if (d.clipped) device->SetClip(&deviceClip);
    device->DrawGeometry(texture.get(), d.blend, v.data(), static_cast<int>(v.size()), idx.data(),
                         static_cast<int>(idx.size()));
    std::string first;
    if (target) {
        device->SetClip(nullptr);
        SurfacePtr read(device->ReadPixels(target), SDL_FreeSurface);
        ASSERT_NE(read, nullptr);
        SurfacePtr drawn(SDL_ConvertSurfaceFormat(read.get(), SDL_PIXELFORMAT_ARGB8888, 0), SDL_FreeSurface);
        EXPECT_EQ(CountDifferences(expected.get(), drawn.get(), first), 0) << first << " (in a render target)";
        return;
    }
    device->Present();
    EXPECT_EQ(CountDifferences(expected.get(), device->BackBuffer(), first), 0) << first;
}

TEST(QuadBlit, DrawsWhatSdlDraws) {
    const SDL_Color white{255, 255, 255, 255}, tint{200, 90, 160, 255}, faded{255, 255, 255, 120},
        tintedFaded{90, 230, 40, 170};
    const Drawing drawings[] = {
        {"unscaled", 40, 30, FilterMode::Point, BlendMode::Alpha, {{20, 10, 60, 40, 0, 0, 40, 30}}},
        {"unscaled part of an atlas", 64, 64, FilterMode::Bilinear, BlendMode::Alpha,
         {{30, 20, 50, 45, 17, 9, 37, 34}}},
        {"bilinear enlarged", 20, 12, FilterMode::Bilinear, BlendMode::Alpha, {{10, 10, 118, 80, 0, 0, 20, 12}}},
        {"bilinear reduced", 60, 50, FilterMode::Bilinear, BlendMode::Alpha, {{40, 30, 61, 47, 0, 0, 60, 50}}},
        {"point enlarged", 9, 7, FilterMode::Point, BlendMode::Alpha, {{15, 12, 95, 83, 0, 0, 9, 7}}},
        {"point reduced", 50, 40, FilterMode::Point, BlendMode::Alpha, {{70, 20, 93, 51, 0, 0, 50, 40}}},
        {"crossing the target's edges", 30, 30, FilterMode::Bilinear, BlendMode::Alpha,
         {{-17, -9, 47, 58, 0, 0, 30, 30}, {120, 70, 190, 140, 0, 0, 30, 30}}},
        {"point crossing the target's edge", 16, 16, FilterMode::Point, BlendMode::Alpha,
         {{130, 40, 175, 101, 0, 0, 16, 16}}},
        {"mirrored in x, scaled", 24, 18, FilterMode::Bilinear, BlendMode::Alpha, {{20, 20, 90, 75, 24, 0, 0, 18}}},
        {"mirrored part of an atlas", 48, 40, FilterMode::Bilinear, BlendMode::Alpha,
         {{20, 20, 70, 60, 40, 5, 17, 33}, {80, 20, 103, 48, 17, 33, 40, 5}}},
        {"mirrored in y, unscaled", 24, 18, FilterMode::Point, BlendMode::Alpha, {{20, 20, 44, 38, 0, 18, 24, 0}}},
        {"mirrored both ways, point", 24, 18, FilterMode::Point, BlendMode::Alpha,
         {{30, 10, 101, 107, 24, 18, 0, 0}}},
        {"tinted", 32, 32, FilterMode::Bilinear, BlendMode::Alpha, {{20, 20, 84, 84, 0, 0, 32, 32, tint}}},
        {"translucent", 32, 32, FilterMode::Point, BlendMode::Alpha, {{20, 20, 52, 52, 0, 0, 32, 32, faded}}},
        {"tinted and translucent, scaled", 32, 32, FilterMode::Bilinear, BlendMode::Alpha,
         {{10, 5, 77, 99, 0, 0, 32, 32, tintedFaded}}},
        {"additive", 20, 20, FilterMode::Bilinear, BlendMode::Additive,
         {{30, 30, 90, 70, 0, 0, 20, 20, tintedFaded}}},
        {"multiply", 20, 20, FilterMode::Point, BlendMode::Multiply, {{30, 30, 90, 70, 0, 0, 20, 20, tint}}},
        {"fractional texels", 37, 29, FilterMode::Bilinear, BlendMode::Alpha,
         {{10, 10, 70, 60, 3.6f, 2.3f, 30.0f, 27.0f}, {80, 10, 140, 60, 30.0f, 2.7f, 4.2f, 27.0f}}},
        {"fractional corners", 30, 20, FilterMode::Bilinear, BlendMode::Alpha,
         {{10.4f, 20.7f, 70.6f, 50.2f, 0, 0, 30, 20}, {80.9f, 15.1f, 110.3f, 35.8f, 0, 0, 30, 20}}},
        {"cut by the clip rectangle, bilinear", 30, 20, FilterMode::Bilinear, BlendMode::Alpha,
         {{3, 9, 70, 60, 0, 0, 30, 20}, {90, 70, 150, 110, 0, 0, 30, 20, faded}}, true},
        {"cut by the clip rectangle, point", 30, 20, FilterMode::Point, BlendMode::Alpha,
         {{3, 9, 70, 60, 0, 0, 30, 20}, {90, 70, 150, 110, 30, 0, 0, 20}}, true},
        {"outside the clip rectangle", 30, 20, FilterMode::Bilinear, BlendMode::Alpha,
         {{0, 0, 10, 12, 0, 0, 30, 20}}, true},
        {"rasterised between blits keeps the order", 30, 30, FilterMode::Bilinear, BlendMode::Alpha,
         {{20, 20, 80, 80, 0, 0, 30, 30},
          {40, 30, 100, 90, 0, 0, 30, 30, white, 0.5f},
          {60, 40, 120, 100, 0, 0, 30, 30, tint}}},
    };
    unsigned seed = 1;
    for (const Drawing& d : drawings) ExpectSameAsSdl(d, seed++);
}

// Random quads over everything above at once: sizes, placements, texels,
// colours, blend modes, filters, mirroring, clipping.
TEST(QuadBlit, RandomQuadsMatchSdl) {
    std::mt19937 rng(20240611);
    auto uniform = [&](float a, float b) { return std::uniform_real_distribution<float>(a, b)(rng); };
    for (int n = 0; n < 300; ++n) {
        Drawing d{"random", 4 + static_cast<int>(rng() % 60), 4 + static_cast<int>(rng() % 60),
                  rng() % 2 ? FilterMode::Bilinear : FilterMode::Point,
                  rng() % 4 == 0 ? BlendMode::Additive : rng() % 3 == 0 ? BlendMode::Multiply : BlendMode::Alpha,
                  {}, rng() % 4 == 0};
        for (int k = 0; k < 3; ++k) {
            Quad q{};
            int sx = static_cast<int>(rng() % static_cast<unsigned>(d.texW));
            int sy = static_cast<int>(rng() % static_cast<unsigned>(d.texH));
            int sw = 1 + static_cast<int>(rng() % static_cast<unsigned>(d.texW - sx));
            int sh = 1 + static_cast<int>(rng() % static_cast<unsigned>(d.texH - sy));
            bool fractional = rng() % 3 == 0;
            q.u0 = static_cast<float>(sx) + (fractional ? uniform(0, 0.99f) : 0);
            q.v0 = static_cast<float>(sy) + (fractional ? uniform(0, 0.99f) : 0);
            q.u1 = static_cast<float>(sx + sw);
            q.v1 = static_cast<float>(sy + sh);
            if (rng() % 4 == 0) std::swap(q.u0, q.u1);
            if (rng() % 5 == 0) std::swap(q.v0, q.v1);
            bool unscaled = rng() % 3 == 0;
            float w = unscaled ? static_cast<float>(sw) : static_cast<float>(1 + rng() % 120);
            float h = unscaled ? static_cast<float>(sh) : static_cast<float>(1 + rng() % 90);
            q.x0 = std::floor(uniform(-40, W));
            q.y0 = std::floor(uniform(-40, H));
            q.x1 = q.x0 + w;
            q.y1 = q.y0 + h;
            if (rng() % 4 == 0) {
                q.x0 += uniform(-0.99f, 0.99f);
                q.y1 += uniform(-0.99f, 0.99f);
            }
            auto byte = [&] { return static_cast<Uint8>(rng() % 256); };
            unsigned colour = rng() % 3;
            q.color = colour == 0 ? SDL_Color{255, 255, 255, 255}
                      : colour == 1 ? SDL_Color{255, 255, 255, byte()}
                                    : SDL_Color{byte(), byte(), byte(), byte()};
            if (rng() % 8 == 0) q.turn = uniform(0.1f, 1.4f);
            d.quads.push_back(q);
        }
        SCOPED_TRACE("case " + std::to_string(n));
        ExpectSameAsSdl(d, static_cast<unsigned>(rng()));
        if (HasFailure()) return;
    }
}

// The whole picture at a random place and one of the scales, mirrored one
// time in four.
template <std::size_t N>
Quad RandomPictureQuad(std::mt19937& rng, const Drawing& d, const std::array<float, N>& scales) {
    const float scale = scales[rng() % N];
    Quad q{};
    q.u1 = static_cast<float>(d.texW);
    q.v1 = static_cast<float>(d.texH);
    if (rng() % 4 == 0) std::swap(q.u0, q.u1);
    q.x0 = static_cast<float>(static_cast<int>(rng() % (W + 40)) - 30);
    q.y0 = static_cast<float>(static_cast<int>(rng() % (H + 40)) - 30);
    q.x1 = q.x0 + std::max(1.0f, std::round(scale * static_cast<float>(d.texW)));
    q.y1 = q.y0 + std::max(1.0f, std::round(scale * static_cast<float>(d.texH)));
    return q;
}

// Uncoloured alpha-blended sprites, the island's common case, have blitters
// of their own (scaled by either filter, mirrored, cut by the clip and the
// target's edges, over texels of every alpha): many per call, all as SDL.
TEST(QuadBlit, UncolouredSpritesMatchSdl) {
    std::mt19937 rng(77);
    for (int n = 0; n < 60; ++n) {
        Drawing d{"uncoloured", 8 + static_cast<int>(rng() % 90), 8 + static_cast<int>(rng() % 90),
                  rng() % 2 ? FilterMode::Bilinear : FilterMode::Point, BlendMode::Alpha, {}, rng() % 3 == 0};
        for (int k = 0; k < 12; ++k) {
            d.quads.push_back(RandomPictureQuad(rng, d, std::array{0.17f, 0.36f, 0.5f, 1.0f, 1.44f, 2.3f}));
        }
        SCOPED_TRACE("case " + std::to_string(n));
        ExpectSameAsSdl(d, static_cast<unsigned>(rng()));
        if (HasFailure()) return;
    }
}

// Sprites' rows are clear at both ends and soft at their rims: scaled
// pictures are blended only between their clear ends, the rim in one step.
TEST(QuadBlit, SpriteShapedPicturesMatchSdl) {
    std::mt19937 rng(5);
    for (int n = 0; n < 40; ++n) {
        Drawing d{"sprite-shaped", 6 + static_cast<int>(rng() % 70), 6 + static_cast<int>(rng() % 70),
                  rng() % 2 ? FilterMode::Bilinear : FilterMode::Point, BlendMode::Alpha, {}, rng() % 3 == 0};
        d.shaped = true;
        for (int k = 0; k < 10; ++k) {
            d.quads.push_back(RandomPictureQuad(rng, d, std::array{0.23f, 0.36f, 0.61f, 1.0f, 1.7f}));
        }
        SCOPED_TRACE("case " + std::to_string(n));
        ExpectSameAsSdl(d, static_cast<unsigned>(rng()));
        if (HasFailure()) return;
    }
}

// A picture of one colour (the white texture of untextured quads, tinted)
// is drawn as a fill: by every path a quad can take - scaled by either
// filter, mirrored, unscaled, inside or across the target's and the clip's
// edges - for every alpha, blended or added (the sparks), it must come out
// as SDL's blitters draw it.
TEST(QuadBlit, OneColourPicturesMatchSdl) {
    std::mt19937 rng(31);
    auto byte = [&] { return static_cast<Uint8>(rng() % 256); };
    for (int n = 0; n < 120; ++n) {
        const unsigned kind = rng() % 4;
        const Uint8 alpha = kind == 0 ? 255 : kind == 1 ? 0 : byte();
        Drawing d{"one colour", 1 + static_cast<int>(rng() % 6), 1 + static_cast<int>(rng() % 6),
                  rng() % 2 ? FilterMode::Bilinear : FilterMode::Point,
                  n % 2 ? BlendMode::Additive : BlendMode::Alpha, {}, rng() % 3 == 0,
                  Color32{byte(), byte(), byte(), alpha}};
        for (int k = 0; k < 6; ++k) {
            Quad q{};
            q.u1 = static_cast<float>(d.texW);
            q.v1 = static_cast<float>(d.texH);
            if (rng() % 4 == 0) std::swap(q.u0, q.u1);
            if (rng() % 5 == 0) std::swap(q.v0, q.v1);
            const bool unscaled = rng() % 4 == 0;
            q.x0 = static_cast<float>(static_cast<int>(rng() % (W + 40)) - 30);
            q.y0 = static_cast<float>(static_cast<int>(rng() % (H + 40)) - 30);
            q.x1 = q.x0 + (unscaled ? q.u1 - q.u0 : static_cast<float>(1 + rng() % 150));
            q.y1 = q.y0 + (unscaled ? std::fabs(q.v1 - q.v0) : static_cast<float>(1 + rng() % 100));
            const unsigned colour = rng() % 3;
            q.color = colour == 0 ? SDL_Color{255, 255, 255, 255}
                      : colour == 1 ? SDL_Color{255, 255, 255, byte()}
                                    : SDL_Color{byte(), byte(), byte(), rng() % 2 ? Uint8{255} : byte()};
            d.quads.push_back(q);
        }
        SCOPED_TRACE("case " + std::to_string(n));
        const unsigned seed = static_cast<unsigned>(rng());
        ExpectSameAsSdl(d, seed);
        d.intoTarget = true;
        ExpectSameAsSdl(d, seed);
        if (HasFailure()) return;
    }
}

// SDL keeps drawing what it draws itself (clears, fills, rasterised quads)
// around the copies, with its own clip rectangle: a mixed sequence of calls
// comes out as SDL alone draws it.
TEST(QuadBlit, SdlDrawingAroundTheCopiesIsUnchanged) {
    auto texture = NoiseTexture(8, 8, 7, FilterMode::Bilinear);
    std::vector<SDL_Vertex> v;
    std::vector<int> idx;
    AddQuad({10, 10, 50, 50, 0, 0, 8, 8}, 8, 8, v, idx);
    AddQuad({30, 30, 90, 70, 0, 0, 8, 8, {255, 255, 255, 255}, 0.3f}, 8, 8, v, idx);
    const SDL_Rect a{5, 5, 40, 30}, b{20, 20, 60, 60};
    struct Step {
        enum { Clip, NoClip, Clear, Fill, Draw } kind;
        int first = 0, count = 0;
    };
    const Step steps[] = {{Step::Clip, 0, 0},  {Step::Draw, 0, 12}, {Step::NoClip}, {Step::Clear},
                          {Step::Draw, 0, 6},  {Step::Clip, 1, 0},  {Step::Fill},   {Step::Draw, 6, 6},
                          {Step::NoClip},      {Step::Draw, 0, 12}, {Step::Fill},
                          // A clear ignores the clip; a fill is cut by it.
                          {Step::Clip, 1, 0},  {Step::Clear},       {Step::Clip, 0, 0}, {Step::Fill}};
    auto run = [&](auto clip, auto noClip, auto clear, auto fill, auto draw) {
        for (const Step& s : steps) {
            switch (s.kind) {
                case Step::Clip: clip(s.first ? b : a); break;
                case Step::NoClip: noClip(); break;
                case Step::Clear: clear(); break;
                case Step::Fill: fill(); break;
                case Step::Draw: draw(s.first, s.count); break;
            }
        }
    };

    SurfacePtr expected(SDL_CreateRGBSurfaceWithFormat(0, W, H, 32, SDL_PIXELFORMAT_ARGB8888), SDL_FreeSurface);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(expected.get());
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(texture->Surface(), SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_Texture* t = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, 8, 8);
    SDL_UpdateTexture(t, nullptr, argb->pixels, argb->pitch);
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    run([&](const SDL_Rect& r) { SDL_RenderSetClipRect(renderer, &r); },
        [&] { SDL_RenderSetClipRect(renderer, nullptr); },
        [&] {
            SDL_SetRenderDrawColor(renderer, 255, 0, 0, 255);
            SDL_RenderClear(renderer);
        },
        [&] {
            SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
            SDL_SetRenderDrawColor(renderer, 0, 0, 255, 255);
            SDL_Rect all{0, 0, W, H};
            SDL_RenderFillRect(renderer, &all);
        },
        [&](int first, int count) {
            SDL_RenderGeometry(renderer, t, v.data(), static_cast<int>(v.size()), idx.data() + first, count);
        });
    SDL_RenderFlush(renderer);
    SDL_DestroyTexture(t);
    SDL_FreeSurface(argb);
    SDL_DestroyRenderer(renderer);

    // Drawn at once, recorded until read, and recorded for parallel bands:
    // a clear waits for what comes next and goes under a fill of everything.
    enum class Mode { Direct, WhenRead, Bands };
    for (Mode mode : {Mode::Direct, Mode::WhenRead, Mode::Bands}) {
        SCOPED_TRACE(static_cast<int>(mode));
        auto device = SdlGraphicsDevice::CreateOffscreen(W, H);
        if (mode == Mode::WhenRead) device->SetDrawOnlyWhenRead(true);
        if (mode == Mode::Bands) device->SetParallelBands(3);
        run([&](const SDL_Rect& r) {
                PixelRect p{r.x, r.y, r.w, r.h};
                device->SetClip(&p);
            },
            [&] { device->SetClip(nullptr); }, [&] { device->Clear(Color::Red()); },
            [&] { device->FillRect({0, 0, W, H}, Color::Blue()); },
            [&](int first, int count) {
                device->DrawGeometry(texture.get(), BlendMode::Alpha, v.data(), static_cast<int>(v.size()),
                                     idx.data() + first, count);
            });
        device->Present();
        std::string first;
        EXPECT_EQ(CountDifferences(expected.get(), device->BackBuffer(), first), 0) << first;
    }
}

// A clear that nothing covers shows wherever it is read: the last thing
// drawn, cut by the clip, or with nothing after it at all.
TEST(QuadBlit, AClearShowsWhereNothingCoversIt) {
    struct Case {
        const char* what;
        bool clipped;
        PixelRect fill;
        Color32 corner, middle;
    };
    const Case cases[] = {
        {"nothing after it", false, {0, 0, 0, 0}, {255, 0, 0, 255}, {255, 0, 0, 255}},
        {"a fill of the whole target", false, {0, 0, W, H}, {0, 0, 255, 255}, {0, 0, 255, 255}},
        {"a fill of a part", false, {40, 40, 40, 40}, {255, 0, 0, 255}, {0, 0, 255, 255}},
        {"a fill of everything, clipped", true, {0, 0, W, H}, {255, 0, 0, 255}, {0, 0, 255, 255}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto device = SdlGraphicsDevice::CreateOffscreen(W, H);
        const PixelRect clip{30, 30, 60, 60};
        device->Clear(Color::Red());
        if (c.clipped) device->SetClip(&clip);
        if (c.fill.w > 0) device->FillRect(c.fill, Color::Blue());
        SDL_Surface* pixels = device->ReadPixels();
        ASSERT_NE(pixels, nullptr);
        auto at = [&](int x, int y) {
            const Uint8* p = static_cast<const Uint8*>(pixels->pixels) + y * pixels->pitch + x * 4;
            return Color32{p[0], p[1], p[2], p[3]};
        };
        EXPECT_EQ(at(2, 2), c.corner);
        EXPECT_EQ(at(60, 60), c.middle);
        SDL_FreeSurface(pixels);
    }
}

// Scaled pictures are kept from frame to frame; they must follow the
// texture when its pixels change and serve differently tinted sprites.
TEST(QuadBlit, KeptPicturesFollowTheTexture) {
    auto texture = Texture::Create(10, 10, Color::Red(), "changing");
    auto device = SdlGraphicsDevice::CreateOffscreen(W, H);
    std::vector<SDL_Vertex> v;
    std::vector<int> idx;
    AddQuad({10, 10, 60, 60, 0, 0, 10, 10}, 10, 10, v, idx);
    AddQuad({70, 10, 120, 60, 0, 0, 10, 10, {0, 255, 255, 255}}, 10, 10, v, idx);
    auto frame = [&] {
        device->Clear(Color::Black());
        device->DrawGeometry(texture.get(), BlendMode::Alpha, v.data(), static_cast<int>(v.size()), idx.data(),
                             static_cast<int>(idx.size()));
        device->Present();
        return SurfacePtr(device->ReadPixels(), SDL_FreeSurface);
    };
    auto pixel = [](SDL_Surface* s, int x, int y) { return PixelAt(s, x, H - 1 - y); };

    auto first = frame();
    EXPECT_EQ(pixel(first.get(), 35, 35), (Color32{255, 0, 0, 255}));
    EXPECT_EQ(pixel(first.get(), 95, 35), (Color32{0, 0, 0, 255}));  // red with the red taken out

    texture->Fill(Color32{0, 0, 255, 255});
    texture->Apply();
    auto second = frame();
    EXPECT_EQ(pixel(second.get(), 35, 35), (Color32{0, 0, 255, 255}));
    EXPECT_EQ(pixel(second.get(), 95, 35), (Color32{0, 0, 255, 255}));
}

// SDL's heap allocations while in scope, through SDL's own allocator hooks
// (they hand on to the allocator SDL had, which frees them as ever).
class SdlAllocations {
public:
    SdlAllocations() {
        SDL_GetMemoryFunctions(&malloc_, &calloc_, &realloc_, &free_);
        counting_ = this;
        SDL_SetMemoryFunctions(Malloc, Calloc, Realloc, free_);
    }
    ~SdlAllocations() {
        SDL_SetMemoryFunctions(malloc_, calloc_, realloc_, free_);
        counting_ = nullptr;
    }
    SdlAllocations(const SdlAllocations&) = delete;
    SdlAllocations& operator=(const SdlAllocations&) = delete;
    long Count() const { return count_; }

private:
    static void* SDLCALL Malloc(size_t n) {
        ++counting_->count_;
        return counting_->malloc_(n);
    }
    static void* SDLCALL Calloc(size_t n, size_t size) {
        ++counting_->count_;
        return counting_->calloc_(n, size);
    }
    static void* SDLCALL Realloc(void* p, size_t n) {
        ++counting_->count_;
        return counting_->realloc_(p, n);
    }
    static inline SdlAllocations* counting_ = nullptr;
    SDL_malloc_func malloc_ = nullptr;
    SDL_calloc_func calloc_ = nullptr;
    SDL_realloc_func realloc_ = nullptr;
    SDL_free_func free_ = nullptr;
    long count_ = 0;
};

// The chest's tap sparks: the white texture's picture, tinted, fading and
// added onto a render target at a size that shrinks every frame. Once the
// picture is uploaded such quads allocate nothing, frame after frame,
// whatever their size, by either filter, inside the target or across its
// edge (SDL's blits stretched each new size into a fresh picture, and
// re-linked their blitter as the tint changed).
TEST(QuadBlit, TintedAdditiveOneColourQuadsAllocateNothingFromFrameToFrame) {
    auto device = SdlGraphicsDevice::CreateOffscreen(W, H);
    ASSERT_NE(device, nullptr);
    auto target = Texture::CreateRenderTarget(W, H, "stage");
    for (const FilterMode filter : {FilterMode::Bilinear, FilterMode::Point}) {
        SCOPED_TRACE(filter == FilterMode::Point ? "point" : "bilinear");
        auto white = Texture::Create(4, 4, Color::White(), "spark");
        white->SetFilter(filter);
        long drawing = 0;
        for (int frame = 0; frame < 40; ++frame) {
            std::vector<SDL_Vertex> v;
            std::vector<int> idx;
            for (int k = 0; k < 14; ++k) {
                const float size = 3.0f + static_cast<float>((k * 7 + frame * 3) % 23);
                const float x = static_cast<float>((k * 37 + frame * 5) % (W + 20)) - 10;
                const float y = static_cast<float>((k * 23 + frame * 2) % (H + 20)) - 10;
                const Uint8 fade = static_cast<Uint8>(255 - (frame * 6 + k * 9) % 250);
                AddQuad({x, y, x + size, y + size * 0.8f, 0, 0, 4, 4,
                         SDL_Color{255, static_cast<Uint8>(150 + k * 7), static_cast<Uint8>(50 + frame), fade}},
                        4, 4, v, idx);
            }
            device->SetRenderTarget(target);
            device->Clear(Color(0.1f, 0.2f, 0.3f, 1));
            {
                SdlAllocations counted;
                device->DrawGeometry(white.get(), BlendMode::Additive, v.data(), static_cast<int>(v.size()),
                                     idx.data(), static_cast<int>(idx.size()));
                if (frame > 0) drawing += counted.Count();  // the first uploads the picture
            }
            device->SetRenderTarget(nullptr);
            device->Present();
        }
        EXPECT_EQ(drawing, 0) << "allocations while drawing 39 frames of sparks";
    }
}

// The draw order is remembered between frames; a change of sorting order
// alone (same sprites, same places) must still reorder them.
class DrawOrderMemory : public RenderTest {};

TEST_F(DrawOrderMemory, ChangedSortingOrderIsDrawnAtOnce) {
    auto* red = AddSprite("red", SolidTexture(40, 40, Color::Red()), {0, 0, 0}, 2);
    auto* blue = AddSprite("blue", SolidTexture(40, 40, Color::Blue()), {0, 0, 0}, 1);
    RenderFrame();
    EXPECT_TRUE(Near(Pixel(160, 120), Color32{255, 0, 0, 255})) << Describe(Pixel(160, 120));
    blue->SetSortingOrder(3);
    RenderFrame();
    EXPECT_TRUE(Near(Pixel(160, 120), Color32{0, 0, 255, 255})) << Describe(Pixel(160, 120));
    red->GetGameObject()->SetLocalPosition({0, 0, -1});  // equal orders: the nearer one in front
    blue->SetSortingOrder(2);
    red->SetSortingOrder(2);
    RenderFrame();
    EXPECT_TRUE(Near(Pixel(160, 120), Color32{255, 0, 0, 255})) << Describe(Pixel(160, 120));
}

}  // namespace
}  // namespace Korv::Testing
