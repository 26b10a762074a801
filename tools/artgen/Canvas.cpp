/*
 * Paints shapes into a float pixel buffer by turning ellipses, rounded rectangles and strokes into
 * point lists and filling them as polygons. Fill works row by row: it sums how much of each pixel
 * the shape covers, then hands colour and coverage to Blend, which composites over what is already
 * there. Draw goes through Blend too, so later calls lie on top of earlier ones. DropShadow slides
 * its result beneath the picture as painted so far, so it belongs after the shapes that cast it.
 * Scaled and ToRgba8 leave the buffer alone and return copies.
 */
#include "Canvas.h"

#include <algorithm>
#include <cmath>

namespace ArtGen {

namespace {
constexpr int SubScanlines = 4;
constexpr float Pi = 3.14159265358979f;
}  // namespace

// Pixels start fully transparent through Rgba's defaults. The width is widened to size_t before
// multiplying, so a large canvas does not overflow int.
Canvas::Canvas(int width, int height)
    : width_(width), height_(height), px_(static_cast<std::size_t>(width) * height) {}

// Source-over compositing in straight alpha. Pixels off the canvas are dropped here, so callers
// may pass any position. Opaque red at coverage 0.5 over a clear pixel gives alpha 0.5 and red (1
// * 0.5) / 0.5 = 1: the edge keeps its full colour and only the alpha falls.
void Canvas::Blend(int x, int y, const Rgba& c, float coverage) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    float sa = c.a * coverage;
    if (sa <= 0) return;
    Rgba& d = px_[static_cast<std::size_t>(y) * width_ + x];
    float outA = sa + d.a * (1 - sa);
    if (outA <= 0) {
        d = {};
        return;
    }
    // The three colour lines still need the old d.a, so the new alpha is stored last.
    d.r = (c.r * sa + d.r * d.a * (1 - sa)) / outA;
    d.g = (c.g * sa + d.g * d.a * (1 - sa)) / outA;
    d.b = (c.b * sa + d.b * d.a * (1 - sa)) / outA;
    d.a = outA;
}

void Canvas::FillPolygon(const std::vector<Pt>& points, const Rgba& color) { Fill(points, &color, nullptr); }
void Canvas::FillPolygon(const std::vector<Pt>& points, const Paint& paint) { Fill(points, nullptr, &paint); }

// Exactly one of solid and paint is set; the public overloads see to that. Fewer than three points
// enclose nothing and paint nothing. The bounding box is clipped to the canvas first, so shapes
// partly outside cost no extra rows or columns.
void Canvas::Fill(const std::vector<Pt>& points, const Rgba* solid, const Paint* paint) {
    if (points.size() < 3 || Empty()) return;
    float minY = points[0].y, maxY = points[0].y, minX = points[0].x, maxX = points[0].x;
    for (const Pt& p : points) {
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
    }
    int y0 = std::max(0, static_cast<int>(std::floor(minY)));
    int y1 = std::min(height_ - 1, static_cast<int>(std::ceil(maxY)));
    int x0 = std::max(0, static_cast<int>(std::floor(minX)));
    int x1 = std::min(width_ - 1, static_cast<int>(std::ceil(maxX)));
    if (y0 > y1 || x0 > x1) return;
    std::vector<float> cover(static_cast<std::size_t>(x1 - x0 + 2));
    struct Cross {
        float x;
        int dir;
    };
    std::vector<Cross> crossings;
    const std::size_t n = points.size();
    for (int y = y0; y <= y1; ++y) {
        std::fill(cover.begin(), cover.end(), 0.0f);
        bool any = false;
        for (int s = 0; s < SubScanlines; ++s) {
            // Samples sit in the middle of each quarter row: y + 0.125, 0.375, 0.625 and 0.875.
            float sy = y + (s + 0.5f) / SubScanlines;
            crossings.clear();
            for (std::size_t i = 0; i < n; ++i) {
                const Pt& a = points[i];
                const Pt& b = points[(i + 1) % n];
                // The test is half-open, so a vertex lying exactly on the sample line counts for
                // one of two edges that continue through it, not both. Horizontal edges never pass
                // it, which also keeps the division by b.y - a.y away from zero.
                if ((a.y <= sy && b.y > sy) || (b.y <= sy && a.y > sy)) {
                    float t = (sy - a.y) / (b.y - a.y);
                    crossings.push_back({a.x + t * (b.x - a.x), b.y > a.y ? 1 : -1});
                }
            }
            if (crossings.size() < 2) continue;
            std::sort(crossings.begin(), crossings.end(), [](const Cross& l, const Cross& r) { return l.x < r.x; });
            int winding = 0;
            for (std::size_t i = 0; i + 1 < crossings.size(); ++i) {
                // Edges going down add 1 and edges going up subtract 1. A span is inside while the
                // sum is not zero, so overlapping parts wound the same way stay filled.
                winding += crossings[i].dir;
                if (winding == 0) continue;
                float xa = std::max(crossings[i].x, static_cast<float>(x0));
                // The right limit is x1 + 1 because pixel x1 covers the range from x1 to x1 + 1.
                float xb = std::min(crossings[i + 1].x, static_cast<float>(x1 + 1));
                if (xb <= xa) continue;
                any = true;
                int ia = static_cast<int>(std::floor(xa)), ib = static_cast<int>(std::floor(xb));
                const float w = 1.0f / SubScanlines;
                if (ia == ib) {
                    cover[ia - x0] += (xb - xa) * w;
                } else {
                    // A span from 2.25 to 4.5 adds 0.75, 1 and 0.5 of a quarter to pixels 2, 3 and
                    // 4. When the span ends exactly at x1 + 1, ib lies past the last pixel and has
                    // nothing to add.
                    cover[ia - x0] += (ia + 1 - xa) * w;
                    for (int x = ia + 1; x < ib; ++x) cover[x - x0] += w;
                    if (ib <= x1) cover[ib - x0] += (xb - ib) * w;
                }
            }
        }
        if (!any) continue;
        for (int x = x0; x <= x1; ++x) {
            // Rounding in the sums can push a full pixel slightly above 1, hence the cap.
            float c = std::min(1.0f, cover[x - x0]);
            if (c <= 0.001f) continue;
            Blend(x, y, solid ? *solid : (*paint)(x + 0.5f, y + 0.5f), c);
        }
    }
}

// The first point is not repeated at the end, since Fill joins the last point back to it.
std::vector<Pt> EllipsePoints(float cx, float cy, float rx, float ry, int segments) {
    std::vector<Pt> pts;
    pts.reserve(segments);
    for (int i = 0; i < segments; ++i) {
        float t = 2 * Pi * i / segments;
        pts.push_back({cx + rx * std::cos(t), cy + ry * std::sin(t)});
    }
    return pts;
}

std::vector<Pt> RoundRectPoints(float x, float y, float w, float h, float radius) {
    // Limits the radius to half the shorter side so the corner arcs cannot cross: a 20 x 10 box
    // asked for radius 8 gets 5.
    radius = std::min(radius, std::min(w, h) * 0.5f);
    std::vector<Pt> pts;
    const int seg = 8;
    auto corner = [&](float cx, float cy, float start) {
        for (int i = 0; i <= seg; ++i) {
            float t = start + (Pi / 2) * i / seg;
            pts.push_back({cx + radius * std::cos(t), cy + radius * std::sin(t)});
        }
    };
    // Corners run top right, bottom right, bottom left, top left, clockwise with y down. Each arc
    // starts where the straight side from the one before ends, so this order and the start angles
    // belong together.
    corner(x + w - radius, y + radius, -Pi / 2);
    corner(x + w - radius, y + h - radius, 0);
    corner(x + radius, y + h - radius, Pi / 2);
    corner(x + radius, y + radius, Pi);
    return pts;
}

void Canvas::FillEllipse(float cx, float cy, float rx, float ry, const Rgba& color) {
    FillPolygon(EllipsePoints(cx, cy, rx, ry), color);
}
void Canvas::FillEllipse(float cx, float cy, float rx, float ry, const Paint& paint) {
    FillPolygon(EllipsePoints(cx, cy, rx, ry), paint);
}
void Canvas::FillRect(float x, float y, float w, float h, const Rgba& color) {
    FillPolygon({{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}}, color);
}
void Canvas::FillRoundRect(float x, float y, float w, float h, float radius, const Rgba& color) {
    FillPolygon(RoundRectPoints(x, y, w, h, radius), color);
}
void Canvas::FillRoundRect(float x, float y, float w, float h, float radius, const Paint& paint) {
    FillPolygon(RoundRectPoints(x, y, w, h, radius), paint);
}

void Canvas::Line(Pt a, Pt b, float width, const Rgba& color) {
    float dx = b.x - a.x, dy = b.y - a.y;
    float len = std::sqrt(dx * dx + dy * dy);
    float r = width * 0.5f;
    // A stroke without length has no direction to divide by, so it becomes a dot of the stroke's
    // width.
    if (len < 1e-4f) {
        FillEllipse(a.x, a.y, r, r, color);
        return;
    }
    float nx = -dy / len * r, ny = dx / len * r;
    // One polygon: the stroke with half-circle caps, so no seam shows.
    std::vector<Pt> pts;
    const int seg = 8;
    // The cap at a sweeps half a turn from the normal, around the side facing away from b; the cap
    // at b sweeps the other half. For a stroke going right the angle is Pi / 2, and the first cap
    // passes through Pi, its left end.
    float ang = std::atan2(ny, nx);
    for (int i = 0; i <= seg; ++i) {
        float t = ang + Pi * i / seg;
        pts.push_back({a.x + r * std::cos(t), a.y + r * std::sin(t)});
    }
    for (int i = 0; i <= seg; ++i) {
        float t = ang + Pi + Pi * i / seg;
        pts.push_back({b.x + r * std::cos(t), b.y + r * std::sin(t)});
    }
    FillPolygon(pts, color);
}

void Canvas::Outline(const std::vector<Pt>& points, float width, const Rgba& color) {
    // The index wraps to close the ring, and the round ends of neighbouring strokes cover the
    // joints.
    for (std::size_t i = 0; i < points.size(); ++i) Line(points[i], points[(i + 1) % points.size()], width, color);
}

// The tint scales alpha as well as colour, so a tint alpha below 1 fades the whole picture.
// Offsets may be negative because Blend clips.
void Canvas::Draw(const Canvas& other, int dx, int dy, bool mirror, Rgba tint) {
    for (int y = 0; y < other.height_; ++y) {
        for (int x = 0; x < other.width_; ++x) {
            Rgba c = other.At(mirror ? other.width_ - 1 - x : x, y);
            if (c.a <= 0) continue;
            Blend(x + dx, y + dy, {c.r * tint.r, c.g * tint.g, c.b * tint.b, c.a * tint.a}, 1);
        }
    }
}

Canvas Canvas::Scaled(int width, int height) const {
    Canvas out(width, height);
    if (Empty() || width <= 0 || height <= 0) return out;
    float sx = static_cast<float>(width_) / width, sy = static_cast<float>(height_) / height;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Average the source rectangle (premultiplied), at least one sample.
            float fx0 = x * sx, fx1 = (x + 1) * sx, fy0 = y * sy, fy1 = (y + 1) * sy;
            // Each source pixel the rectangle touches counts in full. Going from 5 to 2 columns,
            // the rectangles 0 to 2.5 and 2.5 to 5 read columns 0-2 and 2-4, sharing the middle
            // one.
            int ix0 = static_cast<int>(fx0), ix1 = std::max(ix0 + 1, static_cast<int>(std::ceil(fx1)));
            int iy0 = static_cast<int>(fy0), iy1 = std::max(iy0 + 1, static_cast<int>(std::ceil(fy1)));
            float r = 0, g = 0, b = 0, a = 0;
            int count = 0;
            for (int yy = iy0; yy < std::min(iy1, height_); ++yy) {
                for (int xx = ix0; xx < std::min(ix1, width_); ++xx) {
                    Rgba c = At(xx, yy);
                    r += c.r * c.a;
                    g += c.g * c.a;
                    b += c.b * c.a;
                    a += c.a;
                    ++count;
                }
            }
            if (count == 0 || a <= 0) continue;
            // Dividing by the alpha sum undoes the weighting, so clear pixels do not darken the
            // edges; alpha itself is averaged over all samples.
            out.Set(x, y, {r / a, g / a, b / a, a / count});
        }
    }
    return out;
}

// The shadow is cut off at the canvas border, so the picture needs free space around it for offset
// and blur.
void Canvas::DropShadow(float dx, float dy, int radius, float opacity) {
    // Alpha mask, offset, box-blurred twice (close to a gaussian), then put under.
    std::vector<float> mask(px_.size()), tmp(px_.size());
    int ox = static_cast<int>(std::lround(dx)), oy = static_cast<int>(std::lround(dy));
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x) {
            int sx = x - ox, sy = y - oy;
            if (sx >= 0 && sy >= 0 && sx < width_ && sy < height_)
                mask[static_cast<std::size_t>(y) * width_ + x] = At(sx, sy).a;
        }
    for (int pass = 0; pass < 2; ++pass) {
        for (int y = 0; y < height_; ++y)
            for (int x = 0; x < width_; ++x) {
                float s = 0;
                int c = 0;
                for (int k = -radius; k <= radius; ++k) {
                    int xx = x + k;
                    if (xx < 0 || xx >= width_) continue;
                    s += mask[static_cast<std::size_t>(y) * width_ + xx];
                    ++c;
                }
                tmp[static_cast<std::size_t>(y) * width_ + x] = c ? s / (2 * radius + 1) : 0;
            }
        for (int y = 0; y < height_; ++y)
            for (int x = 0; x < width_; ++x) {
                float s = 0;
                for (int k = -radius; k <= radius; ++k) {
                    int yy = y + k;
                    if (yy < 0 || yy >= height_) continue;
                    s += tmp[static_cast<std::size_t>(yy) * width_ + x];
                }
                // The divisor is the full window even at the border, which treats everything
                // outside as clear. With radius 2, an opaque row's first pixel sees three of five
                // samples and gets 0.6.
                mask[static_cast<std::size_t>(y) * width_ + x] = s / (2 * radius + 1);
            }
    }
    std::vector<Rgba> under(px_.size());
    for (std::size_t i = 0; i < px_.size(); ++i) under[i] = {0.05f, 0.08f, 0.12f, mask[i] * opacity};
    // After the swap the canvas holds only the shadow and "under" holds the original picture,
    // which is then blended back on top.
    std::swap(px_, under);
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x) Blend(x, y, under[static_cast<std::size_t>(y) * width_ + x], 1);
}

std::vector<std::uint8_t> Canvas::ToRgba8() const {
    std::vector<std::uint8_t> out(px_.size() * 4);
    auto q = [](float v) { return static_cast<std::uint8_t>(std::lround(Rgba::Clamp01(v) * 255.0f)); };
    for (std::size_t i = 0; i < px_.size(); ++i) {
        const Rgba& c = px_[i];
        std::uint8_t a = q(c.a);
        // The buffer is zero-filled, so skipping leaves all four bytes 0. The test uses the
        // rounded alpha, which also clears pixels too faint to reach 1 of 255.
        if (a == 0) continue;
        out[i * 4 + 0] = q(c.r);
        out[i * 4 + 1] = q(c.g);
        out[i * 4 + 2] = q(c.b);
        out[i * 4 + 3] = a;
    }
    return out;
}

}  // namespace ArtGen
