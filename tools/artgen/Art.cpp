/*
 * Paints the shared isometric solids onto a Canvas and collects finished pictures with their
 * pivots. The painters turn cell coordinates into pixels through Iso::P and fill flat polygons or
 * ellipses. Nothing sorts by depth, so a later fill lands over an earlier one, and callers must
 * paint from back to front. GroundShadow therefore belongs before the body that casts it, and
 * Silhouette after everything it should outline. AddWorld and AddFixed then take over the finished
 * picture and append it to the set in call order.
 */
#include "Art.h"

#include <algorithm>
#include <cmath>

namespace ArtGen {

// FNV-1a over the bytes of the text. Reading them as unsigned char keeps bytes above 127 from
// sign-extending into the upper bits, so the result does not depend on whether plain char is
// signed.
std::uint32_t HashText(const std::string& text) {
    std::uint32_t h = 2166136261u;
    for (unsigned char ch : text) h = (h ^ ch) * 16777619u;
    return h;
}

void ArtSet::AddWorld(std::string group, std::string name, Canvas image, Pt pivotPx, bool crop) {
    int x0 = 0, y0 = 0, x1 = image.Width() - 1, y1 = image.Height() - 1;
    if (crop) {
        // The box starts inside out, so the first visible pixel sets all four sides. If x1 is
        // still -1 after the scan, nothing was visible, and the box falls back to pixel (0, 0)
        // before it grows to hold the pivot.
        x0 = image.Width(), y0 = image.Height(), x1 = -1, y1 = -1;
        for (int y = 0; y < image.Height(); ++y)
            for (int x = 0; x < image.Width(); ++x)
                if (image.At(x, y).a > 0.002f) {
                    x0 = std::min(x0, x), x1 = std::max(x1, x);
                    y0 = std::min(y0, y), y1 = std::max(y1, y);
                }
        if (x1 < 0) x0 = y0 = 0, x1 = y1 = 0;
        // Keep the pivot inside the picture, one pixel of air around it.
        x0 = std::max(0, std::min(x0, static_cast<int>(pivotPx.x)) - 1);
        x1 = std::min(image.Width() - 1, std::max(x1, static_cast<int>(pivotPx.x)) + 1);
        y0 = std::max(0, y0 - 1);
        y1 = std::min(image.Height() - 1, std::max(y1, static_cast<int>(std::ceil(pivotPx.y))) + 1);
    }
    Canvas out(x1 - x0 + 1, y1 - y0 + 1);
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) out.Set(x - x0, y - y0, image.At(x, y));
    SpriteArt s;
    s.group = std::move(group);
    s.name = std::move(name);
    // The pivot moves with the crop and is then normalised, with y flipped to count from the
    // bottom. Example: in a 100 x 100 image painted over x 20..60 and y 10..80, pivot (50, 90)
    // gives the box 19..61 by 9..91. The result is 43 x 83 pixels, pivotX is 31 / 43 = 0.72 and
    // pivotY is (83 - 81) / 83 = 0.024.
    s.pivotX = (pivotPx.x - x0) / out.Width();
    s.pivotY = (out.Height() - (pivotPx.y - y0)) / out.Height();
    s.image = std::move(out);
    sprites_.push_back(std::move(s));
}

// The picture is stored uncropped, because the border counts pixels from its full edges and the
// pivot is already a fraction of its full size.
void ArtSet::AddFixed(std::string group, std::string name, Canvas image, Pt pivot, std::array<int, 4> border) {
    SpriteArt s;
    s.group = std::move(group);
    s.name = std::move(name);
    s.image = std::move(image);
    s.pivotX = pivot.x;
    s.pivotY = pivot.y;
    s.border = border;
    sprites_.push_back(std::move(s));
}

// Corners come in outline order on screen: top, right, bottom, left.
std::vector<Pt> Diamond(const Iso& iso, float u0, float v0, float u1, float v1, float h) {
    return {iso.P(u0, v0, h), iso.P(u1, v0, h), iso.P(u1, v1, h), iso.P(u0, v1, h)};
}

void BoxColors(Canvas& c, const Iso& iso, float u0, float v0, float u1, float v1, float h0, float h1, Rgba top,
               Rgba sw, Rgba se) {
    // Only the faces at v1 and u1 and the top can be seen from this view, so the faces at u0 and
    // v0 are not painted.
    c.FillPolygon({iso.P(u0, v1, h0), iso.P(u1, v1, h0), iso.P(u1, v1, h1), iso.P(u0, v1, h1)}, sw);
    c.FillPolygon({iso.P(u1, v0, h0), iso.P(u1, v1, h0), iso.P(u1, v1, h1), iso.P(u1, v0, h1)}, se);
    c.FillPolygon(Diamond(iso, u0, v0, u1, v1, h1), top);
}

void Box(Canvas& c, const Iso& iso, float u0, float v0, float u1, float v1, float h0, float h1, Rgba color) {
    BoxColors(c, iso, u0, v0, u1, v1, h0, h1, color.Shade(Shades::Top), color.Shade(Shades::Lit),
              color.Shade(Shades::Dark));
}

void GableRoof(Canvas& c, const Iso& iso, float u0, float v0, float u1, float v1, float h, float rise, Rgba roof,
               Rgba gable, bool alongU) {
    float top = h + rise;
    if (alongU) {
        float vm = (v0 + v1) * 0.5f;
        // The far slope goes first, so the gable and the near slope cover whatever part of it a
        // steep roof hides.
        c.FillPolygon({iso.P(u0, v0, h), iso.P(u1, v0, h), iso.P(u1, vm, top), iso.P(u0, vm, top)}, roof.Shade(0.8f));
        c.FillPolygon({iso.P(u1, v0, h), iso.P(u1, v1, h), iso.P(u1, vm, top)}, gable.Shade(Shades::Dark));
        c.FillPolygon({iso.P(u0, v1, h), iso.P(u1, v1, h), iso.P(u1, vm, top), iso.P(u0, vm, top)},
                      roof.Shade(Shades::Lit));
        c.Line(iso.P(u0, vm, top), iso.P(u1, vm, top), 1.6f, roof.Shade(1.2f));
    } else {
        float um = (u0 + u1) * 0.5f;
        c.FillPolygon({iso.P(u0, v0, h), iso.P(u0, v1, h), iso.P(um, v1, top), iso.P(um, v0, top)}, roof.Shade(0.9f));
        c.FillPolygon({iso.P(u0, v1, h), iso.P(u1, v1, h), iso.P(um, v1, top)}, gable.Shade(Shades::Lit));
        c.FillPolygon({iso.P(u1, v0, h), iso.P(u1, v1, h), iso.P(um, v1, top), iso.P(um, v0, top)},
                      roof.Shade(Shades::Dark));
        c.Line(iso.P(um, v0, top), iso.P(um, v1, top), 1.6f, roof.Shade(1.2f));
    }
}

void HipRoof(Canvas& c, const Iso& iso, float u0, float v0, float u1, float v1, float h, float rise, Rgba roof) {
    // Insetting both ridge ends by half the shorter side makes the ridge run along the longer one.
    // A 4 x 2 footprint from (0, 0) has du 2, dv 1 and d 1, which puts the ridge from (1, 1) to
    // (3, 1).
    float du = (u1 - u0) * 0.5f, dv = (v1 - v0) * 0.5f, d = std::min(du, dv);
    // The ridge runs along the longer side.
    Pt a = iso.P(u0 + d, v0 + d, h + rise), b = iso.P(u1 - d, v1 - d, h + rise);
    c.FillPolygon({iso.P(u0, v0, h), iso.P(u1, v0, h), b, a}, roof.Shade(0.85f));
    c.FillPolygon({iso.P(u0, v0, h), iso.P(u0, v1, h), b, a}, roof.Shade(0.95f));
    c.FillPolygon({iso.P(u1, v0, h), iso.P(u1, v1, h), b}, roof.Shade(Shades::Dark));
    c.FillPolygon({iso.P(u0, v1, h), iso.P(u1, v1, h), b, a}, roof.Shade(Shades::Lit));
    c.FillPolygon({iso.P(u1, v0, h), iso.P(u1, v1, h), b}, roof.Shade(Shades::Dark));
    // On a square footprint both ends meet in one peak, and there is no ridge to draw.
    if (a.x != b.x || a.y != b.y) c.Line(a, b, 1.4f, roof.Shade(1.2f));
}

void WindowSW(Canvas& c, const Iso& iso, float v, float u0, float u1, float h0, float h1, Rgba color) {
    c.FillPolygon({iso.P(u0, v, h0), iso.P(u1, v, h0), iso.P(u1, v, h1), iso.P(u0, v, h1)}, color);
    // A light sill under the glass.
    c.Line(iso.P(u0, v, h0), iso.P(u1, v, h0), 1.2f, Rgba(1, 1, 1, 0.55f));
}

void WindowSE(Canvas& c, const Iso& iso, float u, float v0, float v1, float h0, float h1, Rgba color) {
    c.FillPolygon({iso.P(u, v0, h0), iso.P(u, v1, h0), iso.P(u, v1, h1), iso.P(u, v0, h1)}, color.Shade(0.85f));
    c.Line(iso.P(u, v0, h0), iso.P(u, v1, h0), 1.2f, Rgba(1, 1, 1, 0.4f));
}

namespace {
// Horizontal light-to-dark gradient across a round body.
Paint RoundShade(float left, float right, Rgba color) {
    // Captures by value, so the returned paint does not depend on this call's locals. The width is
    // held to at least one pixel to avoid dividing by zero on very thin bodies.
    return [=](float x, float) {
        float t = std::clamp((x - left) / std::max(1.0f, right - left), 0.0f, 1.0f);
        // Brightness climbs from 0.92 at the left edge to about 1.0 at 35 percent of the width,
        // then falls evenly to 0.70 at the right edge.
        float k = t < 0.35f ? Shades::Lit + (1.05f - Shades::Lit) * (t / 0.35f) * 0.6f
                            : 1.0f - (t - 0.35f) / 0.65f * (1.0f - Shades::Dark);
        return color.Shade(k);
    };
}
}  // namespace

void Cylinder(Canvas& c, const Iso& iso, float u, float v, float r, float h0, float h1, Rgba color) {
    Pt base = iso.P(u, v, h0), top = iso.P(u, v, h1);
    // A ground circle projects to an ellipse whose half axes are 50 and 25 pixels times the square
    // root of 2 per cell of radius. With r = 0.5 that is about 35 x 18 pixels.
    float rx = r * 70.71f, ry = r * 35.36f;
    std::vector<Pt> body;
    const int seg = 24;
    for (int i = 0; i <= seg; ++i) {  // lower half of the bottom ellipse, left to right
        float t = 3.14159265f * (1 - static_cast<float>(i) / seg);
        body.push_back({base.x + rx * std::cos(t), base.y + ry * std::sin(t)});
    }
    body.push_back({top.x + rx, top.y});
    body.push_back({top.x - rx, top.y});
    c.FillPolygon(body, RoundShade(base.x - rx, base.x + rx, color));
    // Painted last, to cover the straight upper edge of the body with the round lid.
    c.FillEllipse(top.x, top.y, rx, ry, color.Shade(Shades::Top));
}

void Cone(Canvas& c, const Iso& iso, float u, float v, float r, float h, float rise, Rgba color) {
    Pt base = iso.P(u, v, h);
    float rx = r * 70.71f, ry = r * 35.36f;
    std::vector<Pt> pts;
    const int seg = 24;
    for (int i = 0; i <= seg; ++i) {
        float t = 3.14159265f * (1 - static_cast<float>(i) / seg);
        pts.push_back({base.x + rx * std::cos(t), base.y + ry * std::sin(t)});
    }
    pts.push_back({base.x, base.y - rise});
    c.FillPolygon(pts, RoundShade(base.x - rx, base.x + rx, color));
}

void Dome(Canvas& c, const Iso& iso, float u, float v, float r, float h, Rgba color) {
    Pt base = iso.P(u, v, h);
    float rx = r * 70.71f, ry = r * 35.36f;
    std::vector<Pt> pts;
    const int seg = 32;
    for (int i = 0; i <= seg; ++i) {  // bottom half-ellipse then the upper dome
        float t = 3.14159265f * (1 - static_cast<float>(i) / seg);
        pts.push_back({base.x + rx * std::cos(t), base.y + ry * std::sin(t)});
    }
    // Runs from right to left over the top, continuing where the lower half ended, so the points
    // form one closed outline.
    for (int i = 0; i <= seg; ++i) {
        float t = 3.14159265f * static_cast<float>(i) / seg;
        pts.push_back({base.x + rx * std::cos(t), base.y - rx * 0.9f * std::sin(t)});
    }
    c.FillPolygon(pts, RoundShade(base.x - rx, base.x + rx, color));
    c.FillEllipse(base.x - rx * 0.35f, base.y - rx * 0.55f, rx * 0.18f, rx * 0.12f, Rgba(1, 1, 1, 0.35f));
}

void GroundShadow(Canvas& c, const Iso& iso, float u0, float v0, float u1, float v1, float height) {
    // Shadow length in cells: a 60 pixel body casts 0.5, and from 144 pixels up it stays at 1.2.
    float k = std::min(1.2f, height / 120.0f);
    c.FillPolygon({iso.P(u0, v1), iso.P(u1 + k, v1), iso.P(u1 + k, v0 - 0.1f * k), iso.P(u1, v0)},
                  Rgba(0.05f, 0.1f, 0.1f, 0.22f));
}

void Silhouette(Canvas& c, Rgba color, float strength) {
    const int w = c.Width(), h = c.Height();
    // The rim strengths are gathered in full before any pixel changes. Writing during the scan
    // would let fresh rim pixels count as picture and spread the rim further.
    std::vector<float> rim(static_cast<std::size_t>(w) * h, 0.0f);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            float m = 0;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) {
                    int xx = x + dx, yy = y + dy;
                    if (xx < 0 || yy < 0 || xx >= w || yy >= h) continue;
                    // Diagonal neighbours count for less, which softens the rim at corners.
                    m = std::max(m, c.At(xx, yy).a * ((dx && dy) ? 0.6f : 1.0f));
                }
            rim[static_cast<std::size_t>(y) * w + x] = m;
        }
    // Put the rim under the picture: where the picture is opaque it hides it.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            Rgba top = c.At(x, y);
            float ua = std::min(1.0f, rim[static_cast<std::size_t>(y) * w + x] * color.a * strength);
            // Source-over blending with colours not premultiplied by alpha. A picture alpha of 0.5
            // over a rim alpha of 0.5 gives outA 0.75, of which the picture supplies 0.5 and the
            // rim 0.25. Fully clear pixels are skipped, since the colours are divided by outA.
            float outA = top.a + ua * (1 - top.a);
            if (outA <= 0) continue;
            float wu = ua * (1 - top.a);
            c.Set(x, y, {(top.r * top.a + color.r * wu) / outA, (top.g * top.a + color.g * wu) / outA,
                         (top.b * top.a + color.b * wu) / outA, outA});
        }
}

}  // namespace ArtGen
