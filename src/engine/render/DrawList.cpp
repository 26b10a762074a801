#include "engine/render/DrawList.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace Korv {

namespace {

constexpr float DegToRad = 3.14159265358979323846f / 180.0f;
// Flush well before SDL's int indices or the CPU cache would mind.
constexpr std::size_t MaxBatchVertices = 65536;
constexpr int QuadIndices[6] = {0, 1, 3, 1, 2, 3};

SDL_Color ToSdlColor(const Color& c) {
    // Nearly every vertex is white: no rounding needed.
    if (c.r == 1.0f && c.g == 1.0f && c.b == 1.0f && c.a == 1.0f) return {255, 255, 255, 255};
    Color32 b = c.ToColor32();
    return {b.r, b.g, b.b, b.a};
}

bool IsQuadList(const WorldGeometry& g) {
    if (g.positions.size() % 4 != 0 || g.indices.size() != g.positions.size() / 4 * 6) return false;
    for (std::size_t q = 0; q < g.positions.size() / 4; ++q) {
        const int* i = &g.indices[q * 6];
        int base = static_cast<int>(q * 4);
        if (i[0] != base || i[1] != base + 1 || i[2] != base + 3 || i[3] != base + 1 || i[4] != base + 2 ||
            i[5] != base + 3)
            return false;
    }
    return true;
}

// Two triangles over four consecutive vertices that share one edge: a quad,
// however its maker split it (UI meshes split along the other diagonal).
bool IsTrianglePair(const int* i, int base) {
    int uses[4] = {0, 0, 0, 0};
    for (int k = 0; k < 6; ++k) {
        const int at = i[k] - base;
        if (at < 0 || at > 3) return false;
        ++uses[at];
    }
    for (int k = 0; k < 3; ++k)
        for (int m = k + 1; m < 3; ++m)
            if (i[k] == i[m] || i[3 + k] == i[3 + m]) return false;
    // Each triangle has three vertices: the shared edge's two are used twice.
    for (int u : uses)
        if (u != 1 && u != 2) return false;
    return true;
}

// std::round, without the call into the maths library for each corner.
inline float RoundHalfAway(float x) {
    if (!(std::fabs(x) < 8388608.0f)) return std::round(x);  // whole already, or not finite
    float whole = static_cast<float>(static_cast<int>(x));  // towards zero
    const float part = x - whole;                             // exact
    if (part >= 0.5f) whole += 1.0f;
    else if (part <= -0.5f) whole -= 1.0f;
    return std::copysign(whole, x);
}

// An axis-aligned quad drawn with its corners in screen order (bottom-left,
// bottom-right, top-right, top-left) is blitted by SDL's software renderer;
// mirrored or flipped sprites arrive in another order, so they are put back
// in that order (their texture points travel with them).
bool CanonicalQuad(SDL_Vertex* v) {
    if (v[0].position.x == v[3].position.x && v[1].position.x == v[2].position.x &&
        v[0].position.y == v[1].position.y && v[2].position.y == v[3].position.y &&
        v[0].position.x < v[1].position.x && v[3].position.y < v[0].position.y) {
        // Already in screen order (an unmirrored sprite): only the rounding,
        // of its two edges across and two down.
        const float left = RoundHalfAway(v[0].position.x), right = RoundHalfAway(v[1].position.x);
        const float bottom = RoundHalfAway(v[0].position.y), top = RoundHalfAway(v[3].position.y);
        v[0].position = {left, bottom};
        v[1].position = {right, bottom};
        v[2].position = {right, top};
        v[3].position = {left, top};
        return true;
    }
    float minX = v[0].position.x, maxX = minX, minY = v[0].position.y, maxY = minY;
    for (int i = 1; i < 4; ++i) {
        minX = std::min(minX, v[i].position.x);
        maxX = std::max(maxX, v[i].position.x);
        minY = std::min(minY, v[i].position.y);
        maxY = std::max(maxY, v[i].position.y);
    }
    SDL_Vertex out[4];
    bool seen[4] = {false, false, false, false};
    for (int i = 0; i < 4; ++i) {
        bool left = v[i].position.x == minX, right = v[i].position.x == maxX;
        bool top = v[i].position.y == minY, bottom = v[i].position.y == maxY;
        int slot = bottom && left ? 0 : bottom && right ? 1 : top && right ? 2 : top && left ? 3 : -1;
        if (slot < 0 || seen[slot]) return false;  // rotated: leave it to the rasteriser
        seen[slot] = true;
        out[slot] = v[i];
    }
    // SDL truncates a blitted rectangle's float edges; rounding them here
    // keeps pieces that share an edge (nine-slice parts, ground tiles)
    // from opening one-pixel gaps.
    for (int i = 0; i < 4; ++i) {
        v[i] = out[i];
        v[i].position.x = RoundHalfAway(v[i].position.x);
        v[i].position.y = RoundHalfAway(v[i].position.y);
    }
    return true;
}

bool SameSdlColor(const SDL_Color& a, const SDL_Color& b) {
    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

// Four projected corners, split by their maker along either diagonal, that
// SDL would draw the same split along the top-left to bottom-right one: an
// axis-aligned rectangle of one colour whose texture points follow its
// axes. Only then may the split change; a gradient or a skewed texture
// depends on the diagonal.
bool MayResplit(const SDL_Vertex* v, const int* i, int base) {
    for (int k = 1; k < 4; ++k)
        if (!SameSdlColor(v[0].color, v[k].color)) return false;
    // The shared edge must be a diagonal: its ends differ in both x and y.
    int shared[2], n = 0;
    for (int a = 0; a < 3; ++a)
        for (int b = 3; b < 6; ++b)
            if (i[a] == i[b] && n < 2) shared[n++] = i[a] - base;
    if (n != 2) return false;
    const SDL_Vertex &p = v[shared[0]], &q = v[shared[1]];
    if (p.position.x == q.position.x || p.position.y == q.position.y) return false;
    // Corners on one vertical edge share u, on one horizontal edge share v.
    for (int a = 0; a < 4; ++a)
        for (int b = a + 1; b < 4; ++b) {
            if (v[a].position.x == v[b].position.x && v[a].tex_coord.x != v[b].tex_coord.x) return false;
            if (v[a].position.y == v[b].position.y && v[a].tex_coord.y != v[b].tex_coord.y) return false;
        }
    return true;
}

}  // namespace

void WorldGeometry::AddQuad(const Vector3 corners[4], const Vector2 uv[4], const Color& color) {
    const Color colors[4] = {color, color, color, color};
    AddQuad(corners, uv, colors);
}

void WorldGeometry::AddQuad(const Vector3 corners[4], const Vector2 uv[4], const Color colors[4]) {
    int base = static_cast<int>(positions.size());
    for (int i = 0; i < 4; ++i) {
        positions.push_back(corners[i]);
        uvs.push_back(uv[i]);
        this->colors.push_back(colors[i]);
    }
    // Split along the BR-TL diagonal: the pattern SDL's software renderer
    // recognises as a rectangle and blits instead of rasterising.
    for (int i : QuadIndices) indices.push_back(base + i);
}

namespace {

// The buffers of finished draw lists, kept with their capacity: every
// camera's pass and every canvas makes a draw list each frame, and taking
// these back keeps a steady frame from allocating.
struct DrawListBuffers {
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
    WorldGeometry scratch;
    WorldGeometry split;
};
thread_local std::vector<DrawListBuffers> spareBuffers;

void Swap(DrawListBuffers& b, std::vector<SDL_Vertex>& vertices, std::vector<int>& indices, WorldGeometry& scratch,
          WorldGeometry& split) {
    b.vertices.swap(vertices);
    b.indices.swap(indices);
    std::swap(b.scratch, scratch);
    std::swap(b.split, split);
}

}  // namespace

DrawList::~DrawList() {
    Flush();
    vertices_.clear();
    indices_.clear();
    scratch_.Clear();
    split_.Clear();
    spareBuffers.emplace_back();
    Swap(spareBuffers.back(), vertices_, indices_, scratch_, split_);
}

DrawList::DrawList(GraphicsDevice& device, const CameraProjection& camera) : device_(device), camera_(camera) {
    if (!spareBuffers.empty()) {
        Swap(spareBuffers.back(), vertices_, indices_, scratch_, split_);
        spareBuffers.pop_back();
    }
    if (camera_.orthographic) {
        const RectF& r = camera_.pixelRect;
        float halfH = camera_.orthographicSize;
        float halfW = halfH * camera_.Aspect();
        float kx = halfW != 0 ? r.width / (2 * halfW) : 0;
        float ky = halfH != 0 ? r.height / (2 * halfH) : 0;
        float cs = std::cos(camera_.rotation * DegToRad), sn = std::sin(camera_.rotation * DegToRad);
        float px = camera_.position.x, py = camera_.position.y;
        m00_ = kx * cs;
        m01_ = kx * sn;
        m02_ = r.x + 0.5f * r.width - kx * (cs * px + sn * py);
        m10_ = ky * sn;
        m11_ = -ky * cs;
        m12_ = camera_.targetHeight - r.y - 0.5f * r.height - ky * (sn * px - cs * py);
    }
    vertices_.reserve(4096);
    indices_.reserve(6144);
}

SDL_Vertex DrawList::Project(const Vector3& world, Vector2 uv, const Color& color) const {
    return Project(world, uv, ToSdlColor(color));
}

SDL_Vertex DrawList::Project(const Vector3& world, Vector2 uv, SDL_Color color) const {
    SDL_Vertex v;
    if (camera_.orthographic) {
        v.position.x = m00_ * world.x + m01_ * world.y + m02_;
        v.position.y = m10_ * world.x + m11_ * world.y + m12_;
    } else {
        Vector3 s = camera_.WorldToScreen(world);
        v.position.x = s.x;
        v.position.y = camera_.targetHeight - s.y;
    }
    v.color = color;
    v.tex_coord.x = uv.x;
    v.tex_coord.y = uv.y;
    return v;
}

void DrawList::Begin(const Texture* texture, BlendMode blend) {
    if (open_ && (texture != texture_ || blend != blend_ || vertices_.size() > MaxBatchVertices)) Flush();
    texture_ = texture;
    blend_ = blend;
    open_ = true;
}

void DrawList::Flush() {
    if (!vertices_.empty()) {
        device_.DrawGeometry(texture_, blend_, vertices_.data(), static_cast<int>(vertices_.size()), indices_.data(),
                             static_cast<int>(indices_.size()));
    }
    vertices_.clear();
    indices_.clear();
    open_ = false;
}

void DrawList::Draw(const Texture* texture, BlendMode blend, const WorldGeometry& g) {
    if (g.positions.empty() || g.indices.empty()) return;
    Begin(texture, blend);
    int base = static_cast<int>(vertices_.size());
    bool haveColors = g.colors.size() == g.positions.size();
    bool haveUvs = g.uvs.size() == g.positions.size();
    if (!camera_.orthographic) {
        // Nothing behind the near plane can be projected.
        for (const auto& p : g.positions)
            if (p.z - camera_.position.z < camera_.nearClip) return;
    }
    for (std::size_t i = 0; i < g.positions.size(); ++i) {
        vertices_.push_back(Project(g.positions[i], haveUvs ? g.uvs[i] : Vector2{0, 0},
                                    haveColors ? g.colors[i] : Color::White()));
    }
    if (IsQuadList(g)) {
        for (std::size_t q = static_cast<std::size_t>(base); q < vertices_.size(); q += 4) CanonicalQuad(&vertices_[q]);
        for (int index : g.indices) indices_.push_back(base + index);
    } else if (g.positions.size() % 4 == 0 && g.indices.size() == g.positions.size() / 4 * 6) {
        // Quads split otherwise (the UI's) are put in the draw list's order
        // where that draws the same, so they are copied rather than
        // rasterised as triangles.
        for (std::size_t q = 0; q < g.positions.size() / 4; ++q) {
            const int* i = &g.indices[q * 6];
            const int first = static_cast<int>(q * 4);
            SDL_Vertex* v = &vertices_[static_cast<std::size_t>(base + first)];
            if (IsTrianglePair(i, first) && MayResplit(v, i, first) && CanonicalQuad(v)) {
                for (int k : QuadIndices) indices_.push_back(base + first + k);
            } else {
                for (int k = 0; k < 6; ++k) indices_.push_back(base + i[k]);
            }
        }
    } else {
        for (int index : g.indices) indices_.push_back(base + index);
    }
    ++submitted_;
}

void DrawList::SubmitQuad(const Material& material, const Texture* texture, const Vector3 corners[4],
                          const Vector2 uv[4], const Color& color) {
    const Texture* tex = texture != nullptr ? texture : Texture::White().get();
    const Vector2 offset = material.MainTextureOffset(), scale = material.MainTextureScale();
    if (material.GetShading() != Shading::Sprite || offset.x != 0 || offset.y != 0 || scale.x != 1 || scale.y != 1 ||
        material.GetColor() != Color::White()) {
        WorldGeometry& g = Scratch();
        g.AddQuad(corners, uv, color);
        Submit(material, texture, g);
        return;
    }
    // What Draw does with a one-quad geometry, without building one.
    Begin(tex, BlendMode::Alpha);
    if (!camera_.orthographic) {
        for (int i = 0; i < 4; ++i)
            if (corners[i].z - camera_.position.z < camera_.nearClip) return;
    }
    const auto base = vertices_.size();
    const SDL_Color c = ToSdlColor(color);
    vertices_.resize(base + 4);
    SDL_Vertex* v = vertices_.data() + base;
    if (camera_.orthographic) {
        // Project's affine map, written in place: ten thousand sprites a frame.
        for (int i = 0; i < 4; ++i) {
            v[i].position.x = m00_ * corners[i].x + m01_ * corners[i].y + m02_;
            v[i].position.y = m10_ * corners[i].x + m11_ * corners[i].y + m12_;
            v[i].color = c;
            v[i].tex_coord.x = uv[i].x;
            v[i].tex_coord.y = uv[i].y;
        }
    } else {
        for (int i = 0; i < 4; ++i) v[i] = Project(corners[i], uv[i], c);
    }
    CanonicalQuad(v);
    const int b = static_cast<int>(base);
    indices_.insert(indices_.end(), {b + QuadIndices[0], b + QuadIndices[1], b + QuadIndices[2], b + QuadIndices[3],
                                     b + QuadIndices[4], b + QuadIndices[5]});
    ++submitted_;
}

void DrawList::EmitWrapped(const Texture* texture, BlendMode blend, const WorldGeometry& g, Vector2 offset,
                           Vector2 scale, const Color& tint) {
    bool transformUv = offset.x != 0 || offset.y != 0 || scale.x != 1 || scale.y != 1;
    bool tinted = tint != Color::White();
    if (!transformUv && !tinted) {
        Draw(texture, blend, g);
        return;
    }
    WorldGeometry& out = split_;
    out.Clear();
    bool haveColors = g.colors.size() == g.positions.size();
    auto colorAt = [&](std::size_t i) { return (haveColors ? g.colors[i] : Color::White()) * tint; };
    auto uvAt = [&](std::size_t i) {
        Vector2 uv = i < g.uvs.size() ? g.uvs[i] : Vector2{0, 0};
        return Vector2{uv.x * scale.x + offset.x, uv.y * scale.y + offset.y};
    };
    bool repeat = transformUv && texture != nullptr && texture->Wrap() == WrapMode::Repeat;
    if (!repeat || !IsQuadList(g)) {
        out.positions = g.positions;
        out.indices = g.indices;
        for (std::size_t i = 0; i < g.positions.size(); ++i) {
            out.uvs.push_back(uvAt(i));
            out.colors.push_back(colorAt(i));
        }
        Draw(texture, blend, out);
        return;
    }
    // SDL clamps texture points, so a repeating texture is drawn as one quad
    // per texture tile the quad's texture points cross.
    for (std::size_t q = 0; q < g.positions.size(); q += 4) {
        const Vector3* P = &g.positions[q];
        Vector2 uvBL = uvAt(q), uvBR = uvAt(q + 1), uvTL = uvAt(q + 3);
        Color c = colorAt(q);
        // u runs along s (BL->BR), v along t (BL->TL) for sprite quads.
        auto breaks = [](float a, float b) {
            std::vector<float> ts{0.0f, 1.0f};
            float lo = std::min(a, b), hi = std::max(a, b);
            if (hi - lo > 1e-6f) {
                for (float k = std::floor(lo) + 1; k < hi; k += 1) ts.push_back((k - a) / (b - a));
            }
            std::sort(ts.begin(), ts.end());
            return ts;
        };
        std::vector<float> ss = breaks(uvBL.x, uvBR.x);
        std::vector<float> tt = breaks(uvBL.y, uvTL.y);
        auto pos = [&](float s, float t) {
            return P[0] + (P[1] - P[0]) * s + (P[3] - P[0]) * t;
        };
        for (std::size_t i = 0; i + 1 < ss.size(); ++i) {
            for (std::size_t j = 0; j + 1 < tt.size(); ++j) {
                float s0 = ss[i], s1 = ss[i + 1], t0 = tt[j], t1 = tt[j + 1];
                if (s1 - s0 < 1e-7f || t1 - t0 < 1e-7f) continue;
                float u0 = uvBL.x + (uvBR.x - uvBL.x) * s0, u1 = uvBL.x + (uvBR.x - uvBL.x) * s1;
                float v0 = uvBL.y + (uvTL.y - uvBL.y) * t0, v1 = uvBL.y + (uvTL.y - uvBL.y) * t1;
                float tileU = std::floor((u0 + u1) * 0.5f), tileV = std::floor((v0 + v1) * 0.5f);
                u0 -= tileU; u1 -= tileU; v0 -= tileV; v1 -= tileV;
                Vector3 corners[4] = {pos(s0, t0), pos(s1, t0), pos(s1, t1), pos(s0, t1)};
                Vector2 uv[4] = {{u0, v0}, {u1, v0}, {u1, v1}, {u0, v1}};
                out.AddQuad(corners, uv, c);
            }
        }
    }
    Draw(texture, blend, out);
}

void DrawList::Submit(const Material& material, const Texture* texture, const WorldGeometry& geometry) {
    const Texture* tex = texture != nullptr ? texture : Texture::White().get();
    Vector2 offset = material.MainTextureOffset();
    Vector2 scale = material.MainTextureScale();
    const Color& tint = material.GetColor();
    switch (material.GetShading()) {
        case Shading::Sprite:
            EmitWrapped(tex, BlendMode::Alpha, geometry, offset, scale, tint);
            break;
        case Shading::Greyscale: {
            // The colours grey too: a frame painted by vertex colours on a
            // white sprite would otherwise keep its colours.
            const auto luma = [](const Color& c) {
                const float l = c.r * 0.299f + c.g * 0.587f + c.b * 0.114f;
                return Color(l, l, l, c.a);
            };
            WorldGeometry greyed = geometry;
            for (auto& c : greyed.colors) c = luma(c);
            auto grey = tex->Greyscale();
            EmitWrapped(grey ? grey.get() : tex, BlendMode::Alpha, greyed, offset, scale, luma(tint));
            break;
        }
        case Shading::GreyscaleTint: {
            auto grey = tex->Greyscale();
            EmitWrapped(grey ? grey.get() : tex, BlendMode::Alpha, geometry, offset, scale, tint);
            break;
        }
        case Shading::Silhouette: {
            auto shape = tex->Silhouette();
            EmitWrapped(shape ? shape.get() : tex, BlendMode::Alpha, geometry, offset, scale, tint);
            break;
        }
        case Shading::AddColor: {
            // The renderer's colour is what is added: the sprite itself keeps
            // its own colours, then a white silhouette tinted with the colour
            // is added on top where the sprite is opaque. Only the colour's
            // red, green and blue are added: the pulses' colours have alpha 0,
            // and the sprite's own alpha says where it is opaque.
            WorldGeometry base = geometry;
            for (auto& c : base.colors) c = Color::White();
            EmitWrapped(tex, BlendMode::Alpha, base, offset, scale, Color::White());
            auto shape = tex->Silhouette();
            if (shape) {
                WorldGeometry added = geometry;
                if (added.colors.size() != added.positions.size()) added.colors.assign(added.positions.size(), Color::White());
                for (auto& c : added.colors) c.a = 1;
                EmitWrapped(shape.get(), BlendMode::Additive, added, offset, scale, Color(tint.r, tint.g, tint.b, 1));
            }
            break;
        }
        case Shading::Additive:
            EmitWrapped(tex, BlendMode::Additive, geometry, offset, scale, tint);
            break;
        case Shading::Multiply:
            EmitWrapped(tex, BlendMode::Multiply, geometry, offset, scale, tint);
            break;
    }
}

}  // namespace Korv
