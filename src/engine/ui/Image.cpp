/*
 * Turns a sprite, or a flat colour without one, into quads or a triangle fan when the graphic's
 * mesh is rebuilt. The setters store a value only when it differs and then mark the graphic dirty,
 * so drawing happens later in OnPopulateMesh, which picks the rectangle and hands it to the
 * generator for the type. Positions run upward from the bottom-left while the sprite's v runs
 * downward, so each generator pairs the bottom edge with v1. Sprite pixels become canvas units
 * through PixelsPerUnit, which the mesh borders, the preferred sizes and the native size all
 * share.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace Korv::UI {

namespace {

constexpr float Pi = 3.14159265358979323846f;

struct UvRect {
    float u0 = 0, v0 = 0, u1 = 1, v1 = 1;  // (u0, v0) top-left, (u1, v1) bottom-right
};

// Without a sprite the defaults stay, so the whole texture, 0 to 1 both ways, is used.
UvRect SpriteUv(const Sprite* sprite) {
    UvRect uv;
    if (sprite) sprite->TextureCoords(uv.u0, uv.v0, uv.u1, uv.v1);
    return uv;
}

// A quad from (x0, y0) to (x1, y1); texture points given for the bottom-left
// and top-right corners.
void AddQuad(VertexHelper& vh, float x0, float y0, float x1, float y1, Vector2 uvBL, Vector2 uvTR, Color32 c) {
    // Indices are relative to the vertices already in the helper, so several quads can share one
    // mesh, as the nine-slice does.
    int base = vh.CurrentVertCount();
    vh.AddVert({x0, y0, 0}, c, uvBL);
    vh.AddVert({x0, y1, 0}, c, {uvBL.x, uvTR.y});
    vh.AddVert({x1, y1, 0}, c, uvTR);
    vh.AddVert({x1, y0, 0}, c, {uvTR.x, uvBL.y});
    vh.AddTriangle(base, base + 1, base + 2);
    vh.AddTriangle(base + 2, base + 3, base);
}

// Follows the ray from c to the nearest edge it meets. Components close to zero are skipped, as
// dividing by them would blow up, and the final clamp keeps a start point on the edge in place
// when the ray points outward. In a 100 by 100 rectangle at the origin, c (50, 50) and angle 0
// give t = 50 and the point (100, 50).
Vector2 RayToRectEdge(Vector2 c, float angle, const RectF& r) {
    Vector2 d{std::cos(angle), std::sin(angle)};
    float t = 1e30f;
    if (d.x > 1e-6f) t = std::min(t, (r.XMax() - c.x) / d.x);
    if (d.x < -1e-6f) t = std::min(t, (r.x - c.x) / d.x);
    if (d.y > 1e-6f) t = std::min(t, (r.YMax() - c.y) / d.y);
    if (d.y < -1e-6f) t = std::min(t, (r.y - c.y) / d.y);
    if (t > 1e29f) t = 0;
    return c + d * std::max(0.0f, t);
}

// The part of `r` swept from `start` through `sweep` radians around `c`, as
// a fan around `c` (c lies inside or on the edge of r, so the fan is simple).
std::vector<Vector2> Sector(const RectF& r, Vector2 c, float start, float sweep) {
    // The points are the centre, the edge point at the start angle, the corners passed on the way,
    // then the edge point at the end angle. The corners are needed because a straight line between
    // the two edge points would cut them off.
    std::vector<Vector2> points{c, RayToRectEdge(c, start, r)};
    const Vector2 corners[4] = {{r.x, r.y}, {r.x, r.YMax()}, {r.XMax(), r.YMax()}, {r.XMax(), r.y}};
    std::vector<std::pair<float, Vector2>> inside;
    float span = std::fabs(sweep);
    for (Vector2 corner : corners) {
        Vector2 d = corner - c;
        // A quarter fill has its centre on a corner, and that corner has no direction to measure.
        if (d.SqrLength() < 1e-10f) continue;
        float a = std::atan2(d.y, d.x);
        // How far the sweep has turned when it reaches this corner, wrapped to 0 up to a full
        // turn. Starting at -Pi/2 (straight down) and sweeping -Pi/2, the bottom-left corner of a
        // square lies at -3Pi/4, so its progress is Pi/4 and it is kept.
        float progress = sweep < 0 ? start - a : a - start;
        progress = std::fmod(progress, 2 * Pi);
        if (progress < 0) progress += 2 * Pi;
        // Corners lying on the first or last ray are left out, since those rays already add a
        // point there.
        if (progress > 1e-5f && progress < span - 1e-5f) inside.emplace_back(progress, corner);
    }
    std::sort(inside.begin(), inside.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& p : inside) points.push_back(p.second);
    points.push_back(RayToRectEdge(c, start + sweep, r));
    return points;
}

}  // namespace

void Image::SetSprite(SpritePtr sprite) {
    if (sprite_ == sprite) return;
    sprite_ = std::move(sprite);
    // The texture and the preferred size depend on the sprite as well as the mesh, so marking the
    // vertices alone would not do.
    SetAllDirty();
}

void Image::SetOverrideSprite(SpritePtr sprite) {
    if (overrideSprite_ == sprite) return;
    overrideSprite_ = std::move(sprite);
    SetAllDirty();
}

void Image::SetType(Type type) {
    if (type_ == type) return;
    type_ = type;
    SetAllDirty();
}
void Image::SetPreserveAspect(bool value) {
    if (preserveAspect_ == value) return;
    preserveAspect_ = value;
    SetVerticesDirty();
}
void Image::SetFillCenter(bool value) {
    if (fillCenter_ == value) return;
    fillCenter_ = value;
    SetVerticesDirty();
}
void Image::SetFillMethod(FillMethod method) {
    if (fillMethod_ == method) return;
    fillMethod_ = method;
    // Origin numbers mean different sides for each method, so the old one is dropped. Set the
    // method before the origin, or the origin is lost.
    fillOrigin_ = 0;
    SetVerticesDirty();
}
void Image::SetFillAmount(float amount) {
    amount = std::clamp(amount, 0.0f, 1.0f);
    if (fillAmount_ == amount) return;
    fillAmount_ = amount;
    SetVerticesDirty();
}
void Image::SetFillClockwise(bool value) {
    if (fillClockwise_ == value) return;
    fillClockwise_ = value;
    SetVerticesDirty();
}
void Image::SetFillOrigin(int origin) {
    if (fillOrigin_ == origin) return;
    fillOrigin_ = origin;
    SetVerticesDirty();
}
void Image::SetPixelsPerUnitMultiplier(float value) {
    // Sizes are divided by the resulting pixels per unit, so the multiplier is kept above zero.
    value = std::max(0.01f, value);
    if (pixelsPerUnitMultiplier_ == value) return;
    pixelsPerUnitMultiplier_ = value;
    SetAllDirty();
}

// A sprite of 200 pixels per unit on a canvas with a reference of 100 gives 2, so 64 sprite pixels
// cover 32 units. A missing sprite or canvas counts as 100.
float Image::PixelsPerUnit() const {
    float spritePpu = ActiveSprite() ? ActiveSprite()->PixelsPerUnit() : 100.0f;
    Canvas* canvas = GetCanvas();
    float reference = canvas ? canvas->ReferencePixelsPerUnit() : 100.0f;
    return spritePpu / reference * pixelsPerUnitMultiplier_;
}

bool Image::HasBorder() const { return ActiveSprite() && !ActiveSprite()->Border().IsZero(); }

const Texture* Image::MainTexture() const {
    if (ActiveSprite() && ActiveSprite()->GetTexture()) return ActiveSprite()->GetTexture().get();
    return MaskableGraphic::MainTexture();
}

void Image::SetNativeSize() {
    const SpritePtr& sprite = ActiveSprite();
    RectTransform* rt = GetRectTransform();
    if (!sprite || !rt) return;
    float ppu = PixelsPerUnit();
    // With both anchors at one point the size delta is the size itself, not a difference from the
    // parent's.
    rt->SetAnchorMax(rt->AnchorMin());
    rt->SetSizeDelta({sprite->Rect().width / ppu, sprite->Rect().height / ppu});
    SetAllDirty();
}

float Image::PreferredWidth() const {
    const SpritePtr& s = ActiveSprite();
    if (!s) return 0;
    // A sliced image asks only for room for its two fixed borders, as the middle can stretch.
    if (type_ == Type::Sliced) return (s->Border().left + s->Border().right) / PixelsPerUnit();
    return s->Rect().width / PixelsPerUnit();
}

float Image::PreferredHeight() const {
    const SpritePtr& s = ActiveSprite();
    if (!s) return 0;
    if (type_ == Type::Sliced) return (s->Border().bottom + s->Border().top) / PixelsPerUnit();
    return s->Rect().height / PixelsPerUnit();
}

// Keeping the aspect shrinks one side, and the pivot shares out the space left over. A square
// sprite in a 200 by 100 rectangle gets width 100, and pivot.x 0.5 moves it 50 to the right. The
// RectTransform is used unchecked, so callers test for it first.
RectF Image::DrawingRect(bool preserveAspect) const {
    RectTransform* rt = GetRectTransform();
    RectF r = rt->Rect();
    const SpritePtr& s = ActiveSprite();
    if (!preserveAspect || !s || s->Rect().height <= 0 || r.height <= 0) return r;
    float spriteRatio = s->Rect().width / s->Rect().height;
    float rectRatio = r.width / r.height;
    Vector2 pivot = rt->Pivot();
    if (spriteRatio > rectRatio) {
        float old = r.height;
        r.height = r.width / spriteRatio;
        r.y += (old - r.height) * pivot.y;
    } else {
        float old = r.width;
        r.width = r.height * spriteRatio;
        r.x += (old - r.width) * pivot.x;
    }
    return r;
}

void Image::OnPopulateMesh(VertexHelper& vh) {
    if (!GetRectTransform()) return;
    switch (type_) {
        case Type::Simple:
            GenerateSimple(vh, DrawingRect(preserveAspect_));
            break;
        case Type::Sliced:
            // GenerateSliced dereferences the active sprite, and HasBorder guarantees that there
            // is one.
            if (HasBorder())
                GenerateSliced(vh, DrawingRect(false));
            else
                GenerateSimple(vh, DrawingRect(false));
            break;
        case Type::Filled:
            GenerateFilled(vh, DrawingRect(preserveAspect_));
            break;
    }
}

void Image::GenerateSimple(VertexHelper& vh, const RectF& r) const {
    UvRect uv = SpriteUv(ActiveSprite().get());
    AddQuad(vh, r.x, r.y, r.XMax(), r.YMax(), {uv.u0, uv.v1}, {uv.u1, uv.v0}, color_.ToColor32());
}

void Image::GenerateSliced(VertexHelper& vh, const RectF& r) const {
    const Sprite& s = *ActiveSprite();
    UvRect uv = SpriteUv(&s);
    const SpriteBorder& b = s.Border();
    float ppu = PixelsPerUnit();
    float left = b.left / ppu, right = b.right / ppu, bottom = b.bottom / ppu, top = b.top / ppu;
    // Borders wider than the rectangle shrink together.
    if (left + right > r.width && left + right > 0) {
        // Borders of 10 and 10 in a width of 15 are scaled by 0.75 to 7.5 each, which leaves no
        // middle column.
        float k = r.width / (left + right);
        left *= k;
        right *= k;
    }
    if (bottom + top > r.height && bottom + top > 0) {
        float k = r.height / (bottom + top);
        bottom *= k;
        top *= k;
    }
    float texW = s.GetTexture() ? static_cast<float>(s.GetTexture()->Width()) : 1.0f;
    float texH = s.GetTexture() ? static_cast<float>(s.GetTexture()->Height()) : 1.0f;
    const float xs[4] = {r.x, r.x + left, r.XMax() - right, r.XMax()};
    const float ys[4] = {r.y, r.y + bottom, r.YMax() - top, r.YMax()};
    // Texture cuts use the unscaled pixel borders, so a shrunken border squeezes its part of the
    // picture instead of cropping it.
    const float us[4] = {uv.u0, uv.u0 + b.left / texW, uv.u1 - b.right / texW, uv.u1};
    const float vs[4] = {uv.v1, uv.v1 - b.bottom / texH, uv.v0 + b.top / texH, uv.v0};
    Color32 c = color_.ToColor32();
    for (int x = 0; x < 3; ++x) {
        for (int y = 0; y < 3; ++y) {
            if (!fillCenter_ && x == 1 && y == 1) continue;
            // Cells without area, such as those of a missing border, add no quad.
            if (xs[x + 1] - xs[x] <= 0 || ys[y + 1] - ys[y] <= 0) continue;
            AddQuad(vh, xs[x], ys[y], xs[x + 1], ys[y + 1], {us[x], vs[y]}, {us[x + 1], vs[y + 1]}, c);
        }
    }
}

void Image::GenerateFilled(VertexHelper& vh, const RectF& r) const {
    if (fillAmount_ <= 0.001f) return;
    UvRect uv = SpriteUv(ActiveSprite().get());
    Color32 c = color_.ToColor32();
    if (fillMethod_ == FillMethod::Horizontal || fillMethod_ == FillMethod::Vertical) {
        float x0 = r.x, x1 = r.XMax(), y0 = r.y, y1 = r.YMax();
        float uL = uv.u0, uR = uv.u1, vB = uv.v1, vT = uv.v0;
        if (fillMethod_ == FillMethod::Horizontal) {
            if (fillOrigin_ == OriginRight) {
                // Position and texture are cut by the same fraction, so the sprite is uncovered
                // rather than squashed. At 0.25 of a width of 200 from the right, the quad is the
                // last 50 units with the last quarter of the u range.
                x0 = x1 - r.width * fillAmount_;
                uL = uR - (uv.u1 - uv.u0) * fillAmount_;
            } else {
                x1 = x0 + r.width * fillAmount_;
                uR = uL + (uv.u1 - uv.u0) * fillAmount_;
            }
        } else {
            if (fillOrigin_ == OriginTop) {
                y0 = y1 - r.height * fillAmount_;
                vB = vT + (uv.v1 - uv.v0) * fillAmount_;
            } else {
                y1 = y0 + r.height * fillAmount_;
                vT = vB + (uv.v0 - uv.v1) * fillAmount_;
            }
        }
        AddQuad(vh, x0, y0, x1, y1, {uL, vB}, {uR, vT}, c);
        return;
    }
    // A nearly complete radial fill is the plain rectangle, so one quad replaces the fan.
    if (fillAmount_ >= 0.999f) {
        GenerateSimple(vh, r);
        return;
    }
    // Radial fills: the swept part of the rectangle around the fill centre.
    Vector2 center{r.x + r.width * 0.5f, r.y + r.height * 0.5f};
    // Angles are in radians, counterclockwise from the right. Each starts entry is where a
    // clockwise fill begins for that origin.
    float startCw = 0, span = 2 * Pi;
    // Wraps any stored origin into 0 to 3 for the tables, so -1 becomes 3.
    int o = ((fillOrigin_ % 4) + 4) % 4;
    if (fillMethod_ == FillMethod::Radial90) {
        const Vector2 centers[4] = {{r.x, r.y}, {r.x, r.YMax()}, {r.XMax(), r.YMax()}, {r.XMax(), r.y}};
        const float starts[4] = {Pi / 2, 0, -Pi / 2, Pi};
        center = centers[o];
        startCw = starts[o];
        span = Pi / 2;
    } else if (fillMethod_ == FillMethod::Radial180) {
        const Vector2 centers[4] = {{center.x, r.y}, {r.x, center.y}, {center.x, r.YMax()}, {r.XMax(), center.y}};
        const float starts[4] = {Pi, Pi / 2, 0, -Pi / 2};
        center = centers[o];
        startCw = starts[o];
        span = Pi;
    } else {
        const float starts[4] = {-Pi / 2, 0, Pi / 2, Pi};
        startCw = starts[o];
    }
    float start, sweep;
    if (fillMethod_ == FillMethod::Radial360) {
        start = startCw;
        sweep = (fillClockwise_ ? -span : span) * fillAmount_;
    } else if (fillClockwise_) {
        start = startCw;
        sweep = -span * fillAmount_;
    } else {
        // A counterclockwise partial turn begins at the opposite end of the span. For Radial90 at
        // the bottom-left, clockwise goes from Pi/2 down and counterclockwise from 0 up. A full
        // turn has no other end, so Radial360 keeps its start both ways.
        start = startCw - span;
        sweep = span * fillAmount_;
    }
    std::vector<Vector2> fan = Sector(r, center, start, sweep);
    int base = vh.CurrentVertCount();
    for (Vector2 p : fan) {
        // The texture point follows from the position in the whole rectangle, so the picture stays
        // still while the sweep moves over it.
        float tx = r.width > 0 ? (p.x - r.x) / r.width : 0;
        float ty = r.height > 0 ? (p.y - r.y) / r.height : 0;
        vh.AddVert({p.x, p.y, 0}, c, {uv.u0 + (uv.u1 - uv.u0) * tx, uv.v1 + (uv.v0 - uv.v1) * ty});
    }
    // Each triangle joins the centre with two neighbouring edge points, so a fan of 4 points gives
    // 2 triangles.
    for (int i = 1; i + 1 < static_cast<int>(fan.size()); ++i) vh.AddTriangle(base, base + i, base + i + 1);
}

}  // namespace Korv::UI
