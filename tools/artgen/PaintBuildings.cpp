// Building pictures: one per kind and level. Every kind has its own
// silhouette and palette; a higher level adds storeys, wings and ornament,
// so levels tell apart at a glance. Pictures stay free of writing and
// one-sided symbols so a mirrored building still reads right.
#include <algorithm>
#include <cmath>
#include <string>

#include "Painters.h"

namespace ArtGen {

namespace {

// Draws a picture for each level of each building kind in the catalogue and hands it to the art
// set. PaintBuildings finds a painter by design name, gives it a fresh Lot per level, outlines the
// result and stores it with its pivot. Painters share only constants and the small helpers; they
// place parts by cell coordinates u and v plus a height in pixels, which the lot's iso turns into
// canvas points. The painters do no depth sorting, so the order of calls inside each one decides
// which part covers which.
const Rgba Glass = Rgba::Hex(0xa9dcf0);
const Rgba GlassDark = Rgba::Hex(0x5f9fc2);
const Rgba Door = Rgba::Hex(0x7a4b2a);
const Rgba White = Rgba::Hex(0xf7f3ea);
const Rgba Gold = Rgba::Hex(0xf2c230);

// One picture in progress. A painter must stay within the footprint and the height the lot was
// built for, because the canvas size is fixed in the constructor.
struct Lot {
    Canvas c;
    Iso iso;
    int su, sv;
    // Canvas point of the footprint's front corner at ground level. It goes to the art set with
    // the picture, so it must stay in the same pixel space as the canvas.
    Pt pivot;
    Lot(int u, int v, float maxHeight) : su(u), sv(v) {
        // Each cell of u or v adds 50 pixels of width and 25 of height, with a 20-pixel margin on
        // every side. A 2 by 2 lot with maxHeight 190 gives 240 by 330 pixels.
        int w = 50 * (u + v) + 40;
        int h = static_cast<int>(25 * (u + v) + maxHeight + 40);
        c = Canvas(w, h);
        // The origin is the back corner of the footprint. It moves right by 50 pixels per cell of
        // v, since the v axis runs to the left, and down by maxHeight to leave room for the
        // building. The 2 by 2 lot above has it at (120, 210).
        iso = {20.0f + 50 * v, maxHeight + 20};
        pivot = iso.P(static_cast<float>(u), static_cast<float>(v));
    }
};

// A raised plot under the whole footprint, so every building owns its cells.
void Pad(Lot& l, Rgba color, float depth = 4, float inset = 0.03f) {
    // The inset keeps a thin gap to the cell border: a lot two cells wide gets a pad from 0.03 to
    // 1.97. The default top is at height 4, which is why most designs start their walls there.
    float u1 = l.su - inset, v1 = l.sv - inset;
    Box(l.c, l.iso, inset, inset, u1, v1, 0, depth, color);
}

void WindowsSW(Lot& l, float v, float u0, float u1, float h0, float h1, int count, Rgba glass = Glass) {
    float span = (u1 - u0) / count;
    for (int i = 0; i < count; ++i) {
        float a = u0 + span * (i + 0.25f), b = u0 + span * (i + 0.75f);
        WindowSW(l.c, l.iso, v, a, b, h0, h1, glass);
    }
}

// The same slot rule as WindowsSW, on a wall of constant u with the slots running along v.
void WindowsSE(Lot& l, float u, float v0, float v1, float h0, float h1, int count, Rgba glass = Glass) {
    float span = (v1 - v0) / count;
    for (int i = 0; i < count; ++i) {
        float a = v0 + span * (i + 0.25f), b = v0 + span * (i + 0.75f);
        WindowSE(l.c, l.iso, u, a, b, h0, h1, glass);
    }
}

// Takes the centre of the door and a height measured from h0, unlike the window helpers, which
// take the absolute heights of both edges.
void DoorSW(Lot& l, float v, float uc, float width, float h0, float height, Rgba color = Door) {
    l.c.FillPolygon({l.iso.P(uc - width / 2, v, h0), l.iso.P(uc + width / 2, v, h0),
                     l.iso.P(uc + width / 2, v, h0 + height), l.iso.P(uc - width / 2, v, h0 + height)},
                    color.Shade(Shades::Lit));
}

// Windows on both visible faces of a box, storey by storey.
void Storeys(Lot& l, float u0, float v0, float u1, float v1, float h0, int floors, float floorH, int perFaceSW,
             int perFaceSE, Rgba glass = Glass, bool skipGroundSW = false) {
    for (int f = 0; f < floors; ++f) {
        // Windows fill 30 to 80 percent of a storey. With h0 4 and floorH 26 the first row runs
        // from 11.8 to 24.8 and the second from 37.8 to 50.8.
        float a = h0 + f * floorH + floorH * 0.3f, b = h0 + f * floorH + floorH * 0.8f;
        // Only the south-west ground row can be left out, to make room for a door; the other face
        // keeps its windows.
        if (!(skipGroundSW && f == 0)) WindowsSW(l, v1, u0, u1, a, b, perFaceSW, glass);
        WindowsSE(l, u1, v0, v1, a, b, perFaceSE, glass);
    }
}

// Everything scales with size, and the whole tree stands about twice size tall: size 10 gives a
// trunk of 10 pixels and a crown from 6 to 20 pixels above the foot.
void Tree(Lot& l, float u, float v, float h, float size, Rgba leaves = Rgba::Hex(0x5fae47)) {
    Pt base = l.iso.P(u, v, h);
    l.c.FillPolygon({{base.x - 2, base.y}, {base.x + 2, base.y}, {base.x + 1.5f, base.y - size}, {base.x - 1.5f, base.y - size}},
                    Rgba::Hex(0x7a5434));
    // The crown comes after the trunk and starts at 0.6 of size, so it hides the top of the trunk.
    l.c.FillEllipse(base.x, base.y - size * 1.3f, size * 0.75f, size * 0.7f, leaves.Shade(0.85f));
    // A smaller, lighter ellipse shifted up and to the left makes the crown look round.
    l.c.FillEllipse(base.x - size * 0.15f, base.y - size * 1.45f, size * 0.5f, size * 0.45f, leaves.Shade(1.1f));
}

// The pole follows the projection, but the pennant is laid out in canvas pixels, 12 wide and 7
// high, with y growing downwards.
void Flag(Lot& l, float u, float v, float h, float pole, Rgba color) {
    Pt a = l.iso.P(u, v, h), b = l.iso.P(u, v, h + pole);
    l.c.Line(a, b, 1.6f, Rgba::Hex(0x5b5148));
    l.c.FillPolygon({b, {b.x + 12, b.y + 3}, {b.x, b.y + 7}}, color);
}

// The height counts from h. Callers put h at the wall top and draw the roof afterwards, so the
// roof covers the part of the shaft it overlaps.
void Chimney(Lot& l, float u, float v, float h, float height, Rgba color) {
    Box(l.c, l.iso, u - 0.05f, v - 0.05f, u + 0.05f, v + 0.05f, h, h + height, color);
}

// Stripes alternate starting with colour a, so an odd count ends in the colour it began with and
// an even count ends in b.
void Awning(Lot& l, float v, float u0, float u1, float h, Rgba a, Rgba b, int stripes) {
    float span = (u1 - u0) / stripes;
    for (int i = 0; i < stripes; ++i) {
        float s0 = u0 + span * i, s1 = s0 + span;
        // The upper edge lies on the wall at h; the lower edge hangs 9 pixels lower and 0.14 cell
        // in front of it, which gives the slope.
        l.c.FillPolygon({l.iso.P(s0, v, h), l.iso.P(s1, v, h), l.iso.P(s1, v + 0.14f, h - 9), l.iso.P(s0, v + 0.14f, h - 9)},
                        (i % 2 ? b : a).Shade(Shades::Lit));
    }
}

// The counterpart of Awning for a wall of constant u: it leans out along u and uses the dark shade
// of that face.
void AwningSE(Lot& l, float u, float v0, float v1, float h, Rgba a, Rgba b, int stripes) {
    float span = (v1 - v0) / stripes;
    for (int i = 0; i < stripes; ++i) {
        float s0 = v0 + span * i, s1 = s0 + span;
        l.c.FillPolygon({l.iso.P(u, s0, h), l.iso.P(u, s1, h), l.iso.P(u + 0.14f, s1, h - 9), l.iso.P(u + 0.14f, s0, h - 9)},
                        (i % 2 ? b : a).Shade(Shades::Dark));
    }
}

// ---------------------------------------------------------------- designs

void Cottage(Lot& l, int level) {
    Pad(l, Rgba::Hex(0x86c35a));
    const Rgba wall = Rgba::Hex(0xf1e2c4), roof = Rgba::Hex(0xd0573d);
    // The inset shrinks the smallest house: walls span 0.52 cell at level 0 and 0.66 from level 1.
    float in = level == 0 ? 0.24f : 0.17f;
    float u0 = in, v0 = in, u1 = 1 - in, v1 = 1 - in;
    // h is the absolute height of the wall top, not the wall's own height: 36 for one storey and
    // 56 for two, with the pad's 4 included.
    float h = 4 + (level >= 2 ? 52.0f : 32.0f);
    if (level >= 3) {  // a garden hedge and a tree
        // The hedge and the tree stand at the back, so they are drawn before the house and may be
        // partly covered by it.
        Box(l.c, l.iso, 0.06f, 0.06f, 0.94f, 0.12f, 4, 10, Rgba::Hex(0x4f9a3c));
        Tree(l, 0.12f, 0.3f, 4, 12);
    }
    // The shadow has to come before the walls, or it would darken them where the two overlap.
    GroundShadow(l.c, l.iso, u0, v0, u1, v1, h);
    Box(l.c, l.iso, u0, v0, u1, v1, 4, h, wall);
    int floors = level >= 2 ? 2 : 1;
    for (int f = 0; f < floors; ++f) {
        // Puts the windows at 13 to 24 on the ground floor and 39 to 50 upstairs, under the wall
        // tops of 36 and 56.
        float a = 4 + f * 26 + 9, b = a + 11;
        WindowSE(l.c, l.iso, u1, v0 + 0.12f, v0 + 0.28f, a, b, Glass);
        WindowSE(l.c, l.iso, u1, v1 - 0.28f, v1 - 0.12f, a, b, Glass);
        // From level 1 the ground floor drops this window because the door needs the place: the
        // window would span u 0.27 to 0.41 and the door covers 0.385 to 0.515.
        if (f > 0 || level == 0) WindowSW(l.c, l.iso, v1, u0 + 0.1f, u0 + 0.24f, a, b, Glass);
        WindowSW(l.c, l.iso, v1, u1 - 0.24f, u1 - 0.1f, a, b, Glass);
    }
    if (level >= 1) DoorSW(l, v1, (u0 + u1) / 2 - 0.05f, 0.13f, 4, 18);
    else DoorSW(l, v1, (u0 + u1) / 2 + 0.02f, 0.12f, 4, 16);
    if (level >= 1) Chimney(l, u0 + 0.15f, v0 + 0.2f, h, 26, Rgba::Hex(0xa8604a));
    GableRoof(l.c, l.iso, u0 - 0.05f, v0 - 0.04f, u1 + 0.05f, v1 + 0.04f, h, 22 + level * 2, roof, wall, true);
    if (level >= 3) {  // flower boxes under the upper windows
        // h is 56 here, so the boxes lie at 36, three pixels below the upper windows.
        l.c.Line(l.iso.P(u1, v0 + 0.1f, h - 20), l.iso.P(u1, v0 + 0.3f, h - 20), 3, Rgba::Hex(0xe8577b));
        l.c.Line(l.iso.P(u1, v1 - 0.3f, h - 20), l.iso.P(u1, v1 - 0.1f, h - 20), 3, Rgba::Hex(0xf0c93a));
    }
}

void Townhouse(Lot& l, int level) {
    Pad(l, Rgba::Hex(0xc9c2b4));
    const Rgba walls[] = {Rgba::Hex(0x8fbfe0), Rgba::Hex(0xf0cf6a)};
    const Rgba roof = Rgba::Hex(0x5d6f8a);
    // Levels 0 to 3 give one to four storeys; further levels add none.
    int floors = 1 + std::min(level, 3);
    float floorH = 26, base = 4;
    float h = base + floors * floorH;
    GroundShadow(l.c, l.iso, 0.2f, 0.2f, 1.8f, 1.8f, h);
    // Two attached houses along u, the back one first.
    for (int i = 0; i < 2; ++i) {
        float u0 = 0.2f + i * 0.8f, u1 = u0 + 0.8f, v0 = 0.25f, v1 = 1.75f;
        // From level 2 the back house rises one storey above the front one. At level 2 the front
        // wall ends at 82 and the back wall at 108.
        float hh = h + (i == 1 ? 0 : (level >= 2 ? floorH : 0));
        Box(l.c, l.iso, u0, v0, u1, v1, base, hh, walls[i]);
        // Recovers the storey count from the wall height. The added half rounds to the nearest
        // number, so a tiny float error cannot lose a storey: (108 - 4) / 26 + 0.5 is 4.5, which
        // becomes 4.
        int fl = static_cast<int>((hh - base) / floorH + 0.5f);
        Storeys(l, u0, v0, u1, v1, base, fl, floorH, 2, 3, Glass);
        DoorSW(l, v1, u0 + 0.4f, 0.18f, base, 20, Rgba::Hex(0x3f5b7a));
        // Needs a second storey: the slab lies at 32 to 36, while level 0 walls end at 30.
        if (level >= 1)  // a balcony on the front face of the upper storey
            Box(l.c, l.iso, u1, v0 + 0.4f, u1 + 0.12f, v1 - 0.4f, base + floorH + 2, base + floorH + 6, White);
        // The roof belongs inside the loop, so the back house is complete before the front one is
        // drawn over it.
        HipRoof(l.c, l.iso, u0 - 0.04f, v0 - 0.06f, u1 + 0.04f, v1 + 0.06f, hh, 18, roof);
    }
    // The extra floorH matches the taller back house, and 14 sets the foot of the pole inside its
    // 18-pixel roof.
    if (level >= 3) Flag(l, 0.55f, 0.9f, h + floorH + 14, 22, Rgba::Hex(0xe24b4b));
}

void Apartments(Lot& l, int level) {
    Pad(l, Rgba::Hex(0xbdb6a8));
    const Rgba wall = level >= 3 ? Rgba::Hex(0xe9e4da) : Rgba::Hex(0xd98b62);
    // Starts at two storeys and adds one per level without a cap, so the design's maxHeight must
    // allow for the highest level in the catalogue.
    int floors = 2 + level;
    float floorH = 24, base = 4, h = base + floors * floorH;
    float u0 = 0.22f, v0 = 0.22f, u1 = 1.78f, v1 = 1.78f;
    GroundShadow(l.c, l.iso, u0, v0, u1, v1, h);
    Box(l.c, l.iso, u0, v0, u1, v1, base, h, wall);
    // The final true leaves the south-west ground floor without windows, where the door goes next.
    Storeys(l, u0, v0, u1, v1, base, floors, floorH, 4, 4, Glass, true);
    DoorSW(l, v1, 1.0f, 0.3f, base, 18, Rgba::Hex(0x4a5563));
    // Storey bands read better than bare walls at this size.
    for (int f = 1; f < floors; ++f) {
        // Starting at storey 1 puts a line only between storeys; the pad and the roof slab already
        // mark the ends. Level 0 gets a single line at 28.
        l.c.Line(l.iso.P(u0, v1, base + f * floorH), l.iso.P(u1, v1, base + f * floorH), 1.2f, wall.Shade(0.75f));
        l.c.Line(l.iso.P(u1, v0, base + f * floorH), l.iso.P(u1, v1, base + f * floorH), 1.2f, wall.Shade(0.55f));
    }
    // The slab is 4 pixels thick, so everything standing on the roof starts at h + 4.
    Box(l.c, l.iso, u0 - 0.03f, v0 - 0.03f, u1 + 0.03f, v1 + 0.03f, h, h + 4, wall.Shade(0.9f));
    Box(l.c, l.iso, 0.5f, 0.5f, 0.9f, 0.9f, h + 4, h + 16, Rgba::Hex(0x9aa3ad));
    if (level >= 2) Cylinder(l.c, l.iso, 1.35f, 1.3f, 0.16f, h + 4, h + 22, Rgba::Hex(0x8a6a4f));
    if (level >= 4) {  // a roof garden
        Box(l.c, l.iso, 1.0f, 0.3f, 1.7f, 0.8f, h + 4, h + 8, Rgba::Hex(0x6cb24a));
        // The tree starts at h + 8, the top of the planted bed drawn just before.
        Tree(l, 1.3f, 0.55f, h + 8, 10);
    }
}

void Bakery(Lot& l, int level) {
    Pad(l, Rgba::Hex(0xd8cfbe));
    const Rgba wall = Rgba::Hex(0xf3d9b0), roof = Rgba::Hex(0x8a5a3c);
    float in = level == 0 ? 0.22f : 0.16f;
    float u0 = in, v0 = in, u1 = 1 - in, v1 = 1 - in;
    int floors = level >= 2 ? 2 : 1;
    // One storey ends at 32 and two end at 60.
    float h = 4 + floors * 28.0f;
    GroundShadow(l.c, l.iso, u0, v0, u1, v1, h);
    Box(l.c, l.iso, u0, v0, u1, v1, 4, h, wall);
    // Shop window and door on the front faces.
    WindowSE(l.c, l.iso, u1, v0 + 0.08f, v1 - 0.35f, 8, 24, Glass);
    DoorSW(l, v1, u1 - 0.18f, 0.14f, 4, 20, Rgba::Hex(0x8c3b2a));
    WindowSW(l.c, l.iso, v1, u0 + 0.08f, u0 + 0.32f, 9, 22, Glass);
    // Covers the upper floor only, starting at 32, with windows at 40.4 to 54.4. The ground floor
    // has its own shop window and door.
    if (floors > 1) Storeys(l, u0, v0, u1, v1, 32, 1, 28, 2, 2);
    // Hangs from 30 down to 21, over the heads of the shop windows and just under the top of a
    // single-storey wall at 32, so it must be drawn after the windows.
    Awning(l, v1, u0, u1, 30, Rgba::Hex(0xd9443b), White, 6);
    AwningSE(l, u1, v0, v1, 30, Rgba::Hex(0xd9443b), White, 6);
    Chimney(l, u0 + 0.12f, v0 + 0.18f, h, 20 + level * 4, Rgba::Hex(0x9a6a52));
    HipRoof(l.c, l.iso, u0 - 0.05f, v0 - 0.05f, u1 + 0.05f, v1 + 0.05f, h, 16, roof);
    if (level >= 3) {  // a round sign of a golden bun over the door
        // The two-storey wall ends at 60 at this level, so the sign sits at height 48 near the
        // front corner.
        Pt p = l.iso.P(u1, v1 - 0.05f, h - 12);
        l.c.FillEllipse(p.x + 8, p.y, 7, 7, Gold);
        l.c.FillEllipse(p.x + 8, p.y, 4, 3, Rgba::Hex(0xc8812f));
    }
}

void Market(Lot& l, int level) {
    Pad(l, Rgba::Hex(0xcfc6b6));
    const Rgba colours[] = {Rgba::Hex(0xe0483e), Rgba::Hex(0x3e8fd6), Rgba::Hex(0x46b35a), Rgba::Hex(0xf0b429)};
    if (level >= 2) {  // a covered hall behind the stalls
        // The hall wall ends at 44 at level 2 and gains 14 pixels per level. The window tops
        // follow it through h - 8.
        float h = 4 + 40 + (level - 2) * 14;
        Box(l.c, l.iso, 0.15f, 0.15f, 1.85f, 0.95f, 4, h, Rgba::Hex(0xefe6d2));
        WindowsSE(l, 1.85f, 0.15f, 0.95f, 14, h - 8, 2);
        WindowsSW(l, 0.95f, 0.15f, 1.85f, 14, h - 8, 3);
        GableRoof(l.c, l.iso, 0.1f, 0.1f, 1.9f, 1.0f, h, 20, Rgba::Hex(0x3f7f6a), Rgba::Hex(0xefe6d2), true);
    }
    int stalls = 2 + std::min(level, 2);
    for (int i = 0; i < stalls; ++i) {
        // Lays the stalls out as a grid of two columns: 0 and 1 form the front row, 2 and 3 the
        // back row.
        float u0 = 0.15f + (i % 2) * 0.9f, v0 = i < 2 ? 1.05f : 0.2f;
        // From level 2 the hall occupies the back row, so only the two front stalls remain beside
        // it. Level 0 shows two stalls and level 1 shows three.
        if (level >= 2 && i >= 2) continue;
        float u1 = u0 + 0.7f, v1 = v0 + 0.7f;
        Box(l.c, l.iso, u0, v0, u1, v1, 4, 18, Rgba::Hex(0xb98a5c));
        // Produce on the counter.
        Pt p = l.iso.P((u0 + u1) / 2, (v0 + v1) / 2, 18);
        l.c.FillEllipse(p.x - 6, p.y, 4, 3, Rgba::Hex(0xf26b3a));
        l.c.FillEllipse(p.x + 4, p.y + 1, 4, 3, Rgba::Hex(0x8fd14f));
        // k picks the left and right end of the counter's front edge. The poles rise 18 pixels
        // from the counter at 18 and so end at 36, where the roof begins.
        for (float k : {0.0f, 1.0f}) {
            Pt a = l.iso.P(u0 + 0.05f + k * (u1 - u0 - 0.1f), v1 - 0.05f, 18);
            l.c.Line(a, {a.x, a.y - 18}, 1.6f, Rgba::Hex(0x6b4a2e));
        }
        Rgba c = colours[i % 4];
        GableRoof(l.c, l.iso, u0 - 0.05f, v0 - 0.05f, u1 + 0.05f, v1 + 0.05f, 36, 12, c, White, i % 2 == 0);
    }
    // At level 3 the hall wall ends at 58 and its roof adds 20, so a foot at 70 is inside the
    // roof. The number is fixed and must be adjusted if the hall height changes.
    if (level >= 3) Flag(l, 1.0f, 0.5f, 70, 20, Rgba::Hex(0xf0b429));
}

void Office(Lot& l, int level) {
    Pad(l, Rgba::Hex(0xb7bcc2));
    // Gives 3, 5, 7, 9 and 11 storeys for levels 0 to 4.
    int floors = 3 + level * 2;
    float floorH = 18, base = 4, h = base + floors * floorH;
    float u0 = 0.3f, v0 = 0.3f, u1 = 1.7f, v1 = 1.7f;
    const Rgba frame = Rgba::Hex(0xdfe6ec);
    GroundShadow(l.c, l.iso, u0, v0, u1, v1, h);
    Box(l.c, l.iso, u0, v0, u1, v1, base, h, frame);
    // Glass bands, storey by storey.
    for (int f = 0; f < floors; ++f) {
        // Leaves 4 pixels of frame below each band and 3 above it, so 7 show between storeys: the
        // first band runs from 8 to 19 and the next starts at 26.
        float a = base + f * floorH + 4, b = a + floorH - 7;
        WindowSW(l.c, l.iso, v1, u0 + 0.06f, u1 - 0.06f, a, b, Rgba::Hex(0x6fb6e0));
        WindowSE(l.c, l.iso, u1, v0 + 0.06f, v1 - 0.06f, a, b, Rgba::Hex(0x6fb6e0));
    }
    // Drawn after the bands because it reaches from 4 to 16 and has to cover part of the lowest
    // one.
    DoorSW(l, v1, 1.0f, 0.3f, base, 12, Rgba::Hex(0x2f4d66));
    if (level >= 2) {  // a setback crown
        Box(l.c, l.iso, 0.55f, 0.55f, 1.45f, 1.45f, h, h + 26, frame.Shade(0.95f));
        WindowsSW(l, 1.45f, 0.55f, 1.45f, h + 6, h + 20, 3, Rgba::Hex(0x6fb6e0));
        WindowsSE(l, 1.45f, 0.55f, 1.45f, h + 6, h + 20, 3, Rgba::Hex(0x6fb6e0));
        // Raises h to the top of the crown, so the mast or the roof box below stands on whichever
        // surface is highest.
        h += 26;
    }
    // Either the mast with its lamp or the plain roof box is drawn, never both. At level 4 the
    // mast tip reaches 262.
    if (level >= 4) {
        Pt p = l.iso.P(1.0f, 1.0f, h);
        l.c.Line(p, {p.x, p.y - 34}, 2, Rgba::Hex(0x8d96a0));
        l.c.FillEllipse(p.x, p.y - 34, 3, 3, Rgba::Hex(0xff4a3a));
    } else {
        Box(l.c, l.iso, 0.7f, 0.7f, 1.1f, 1.1f, h, h + 10, Rgba::Hex(0x9aa3ad));
    }
}

void FireStation(Lot& l, int level) {
    Pad(l, Rgba::Hex(0xc6bfb2));
    const Rgba brick = Rgba::Hex(0xc4473a), trim = White;
    float h = 4 + 44.0f + level * 8;
    float u0 = 0.2f, v0 = 0.2f, u1 = 1.8f, v1 = 1.8f;
    if (level >= 1) {  // the hose tower at the back
        // The tower keeps well clear of the hall: at level 1 the hall ends at 56 and the tower at
        // 108, with its window at 84 to 100.
        float th = h + 40 + level * 12;
        Box(l.c, l.iso, 0.25f, 0.25f, 0.75f, 0.75f, 4, th, brick.Shade(0.95f));
        WindowsSE(l, 0.75f, 0.3f, 0.7f, th - 24, th - 8, 1);
        HipRoof(l.c, l.iso, 0.2f, 0.2f, 0.8f, 0.8f, th, 14, Rgba::Hex(0x4a4a52));
    }
    GroundShadow(l.c, l.iso, u0, v0, u1, v1, h);
    // With a tower the hall starts at 0.75 instead of 0.2 on both axes, exactly where the tower
    // ends. The same level test returns in the doors, trims and roof below and must stay in step.
    Box(l.c, l.iso, u0 + (level >= 1 ? 0.55f : 0), v0 + (level >= 1 ? 0.55f : 0), u1, v1, 4, h, brick);
    // Garage doors on the south-east face, windows above.
    int doors = 2 + (level >= 2 ? 1 : 0);
    // The doors share the face from vs to 1.7. Two doors get 0.7 each at level 0 and 0.45 at level
    // 1; three get 0.3 each from level 2.
    float vs = v0 + (level >= 1 ? 0.6f : 0.1f), span = (v1 - 0.1f - vs) / doors;
    for (int i = 0; i < doors; ++i) {
        // Keeps 0.06 cell of brick on each side, so a level 2 door is 0.18 wide.
        float a = vs + span * i + 0.06f, b = vs + span * (i + 1) - 0.06f;
        l.c.FillPolygon({l.iso.P(u1, a, 4), l.iso.P(u1, b, 4), l.iso.P(u1, b, 30), l.iso.P(u1, a, 30)}, trim.Shade(0.8f));
        // Three lines at 10.5, 17 and 23.5 split the 26-pixel door into four equal panels.
        for (int k = 1; k < 4; ++k)
            l.c.Line(l.iso.P(u1, a, 4 + k * 6.5f), l.iso.P(u1, b, 4 + k * 6.5f), 1, trim.Shade(0.6f));
    }
    WindowsSW(l, v1, u0 + (level >= 1 ? 0.6f : 0.1f), u1, 12, 26, 2);
    // One window per door, starting at 35 to stay above the door tops at 30.
    WindowsSE(l, u1, vs, v1, 35, h - 4, doors);
    l.c.Line(l.iso.P(u0 + (level >= 1 ? 0.55f : 0), v1, h - 2), l.iso.P(u1, v1, h - 2), 3, trim);
    l.c.Line(l.iso.P(u1, v0 + (level >= 1 ? 0.55f : 0), h - 2), l.iso.P(u1, v1, h - 2), 3, trim.Shade(0.8f));
    // 0.53 is the hall's 0.55 less the 0.02 overhang used on the other sides.
    Box(l.c, l.iso, u0 + (level >= 1 ? 0.53f : -0.02f), v0 + (level >= 1 ? 0.53f : -0.02f), u1 + 0.02f, v1 + 0.02f,
        h, h + 4, Rgba::Hex(0x6a6a72));
    if (level >= 2) {  // a bell on the roof
        Pt p = l.iso.P(1.3f, 1.3f, h + 4);
        l.c.Line(p, {p.x, p.y - 10}, 1.5f, Rgba::Hex(0x4a4a52));
        l.c.FillEllipse(p.x, p.y - 13, 5, 5, Gold);
    }
}

void School(Lot& l, int level) {
    Pad(l, Rgba::Hex(0x8cc665));
    const Rgba wall = Rgba::Hex(0xf2d27a), roof = Rgba::Hex(0x4e7fb8);
    // The wall top stays at 54 for every level; levels add a wing and a turret instead of storeys.
    float h = 4 + 50.0f;
    // A playground in the front corner.
    Box(l.c, l.iso, 1.9f, 1.9f, 2.9f, 2.9f, 4, 6, Rgba::Hex(0xd8b58a));
    {
        // The posts have swapped u and v, so the swing frame is mirrored about the lot's diagonal.
        Pt a = l.iso.P(2.2f, 2.6f, 6), b = l.iso.P(2.6f, 2.2f, 6);
        l.c.Line(a, {a.x, a.y - 16}, 1.6f, Rgba::Hex(0xd9443b));
        l.c.Line(b, {b.x, b.y - 16}, 1.6f, Rgba::Hex(0xd9443b));
        l.c.Line({a.x, a.y - 16}, {b.x, b.y - 16}, 1.6f, Rgba::Hex(0xd9443b));
    }
    if (level >= 1) {  // a second wing along v
        Box(l.c, l.iso, 0.2f, 1.5f, 1.4f, 2.8f, 4, h - 10, wall.Shade(0.97f));
        // Storeys of 22 put the upper windows at 32.6 to 43.6, just below the wing's wall top at
        // 44.
        Storeys(l, 0.2f, 1.5f, 1.4f, 2.8f, 4, 2, 22, 3, 3);
        GableRoof(l.c, l.iso, 0.15f, 1.45f, 1.45f, 2.85f, h - 10, 16, roof, wall, false);
    }
    GroundShadow(l.c, l.iso, 0.2f, 0.2f, 2.8f, 1.4f, h);
    Box(l.c, l.iso, 0.2f, 0.2f, 2.8f, 1.4f, 4, h, wall);
    Storeys(l, 0.2f, 0.2f, 2.8f, 1.4f, 4, 2, 25, 6, 3);
    // Laid over the windows: the two middle ones end at about 1.39 and start at 1.61, while the
    // door runs from 1.35 to 1.65.
    DoorSW(l, 1.4f, 1.5f, 0.3f, 4, 22, Rgba::Hex(0x3f5b7a));
    GableRoof(l.c, l.iso, 0.15f, 0.15f, 2.85f, 1.45f, h, 22, roof, wall, true);
    if (level >= 2) {  // a bell turret with a clock face
        float th = h + 22;
        // The turret starts at h + 10, within the 22-pixel roof, and is drawn after it so that no
        // gap shows at its foot.
        Box(l.c, l.iso, 1.3f, 0.6f, 1.7f, 1.0f, h + 10, th + 16, wall);
        Pt p = l.iso.P(1.7f, 0.8f, th + 6);
        l.c.FillEllipse(p.x, p.y, 5, 6, White);
        l.c.Line(p, {p.x, p.y - 4}, 1, Rgba::Hex(0x333333));
        HipRoof(l.c, l.iso, 1.25f, 0.55f, 1.75f, 1.05f, th + 16, 16, roof);
    }
}

void Fountain(Lot& l, int level) {
    Pad(l, Rgba::Hex(0xd9d2c4), 3);
    const Rgba stone = Rgba::Hex(0xcfc8ba), water = Rgba::Hex(0x5bbbe8);
    Cylinder(l.c, l.iso, 0.5f, 0.5f, 0.36f, 3, 11, stone);
    Pt top = l.iso.P(0.5f, 0.5f, 11);
    // A cell of 50 by 25 pixels makes a radius of one cell 70.7 pixels wide and 35.4 high, each
    // being the side times the root of two. The water's 0.3 stays inside the basin's 0.36 and
    // leaves a stone rim.
    l.c.FillEllipse(top.x, top.y, 0.3f * 70.7f, 0.3f * 35.4f, water);
    float h = 11;
    for (int t = 0; t < level; ++t) {  // one more tier per level
        // The bowls narrow from 0.14 by 0.035 each time. The radius reaches zero at t = 4, so the
        // formula serves four tiers at most.
        float r = 0.14f - t * 0.035f;
        Cylinder(l.c, l.iso, 0.5f, 0.5f, 0.035f, h, h + 14, stone);
        h += 14;
        Cylinder(l.c, l.iso, 0.5f, 0.5f, r, h, h + 4, stone);
        Pt p = l.iso.P(0.5f, 0.5f, h + 4);
        l.c.FillEllipse(p.x, p.y, r * 60, r * 30, water);
        // Each tier adds 18 in all, 14 of stem and 4 of bowl. After two tiers h is 47, and the jet
        // below starts from there.
        h += 4;
    }
    Pt p = l.iso.P(0.5f, 0.5f, h);
    l.c.FillEllipse(p.x, p.y - 8, 3, 9, Rgba(0.85f, 0.95f, 1, 0.9f));
    // i takes only -1 and 1, giving two mirrored falls of water.
    for (int i = -1; i <= 1; i += 2) l.c.Line({p.x, p.y - 14}, {p.x + i * 10.0f, p.y - 2}, 2, Rgba(0.8f, 0.93f, 1, 0.8f));
}

void FlowerBed(Lot& l, int level) {
    Pad(l, Rgba::Hex(0x86c35a), 3);
    Box(l.c, l.iso, 0.18f, 0.18f, 0.82f, 0.82f, 3, 10, Rgba::Hex(0x9a6b45));
    l.c.FillPolygon(Diamond(l.iso, 0.22f, 0.22f, 0.78f, 0.78f, 10), Rgba::Hex(0x6b4a30));
    const Rgba petals[] = {Rgba::Hex(0xe8577b), Rgba::Hex(0xf0c93a), Rgba::Hex(0xffffff), Rgba::Hex(0xb06ae0)};
    // The seed depends only on a fixed text and the level, so each level keeps its own arrangement
    // from run to run. An added draw from r would shift all flowers after it.
    Hash r(HashText("flowers") + level);
    int count = 10 + level * 8;
    for (int i = 0; i < count; ++i) {
        // The range stays inside the soil, which spans 0.22 to 0.78, so stems don't grow out of
        // the wooden border.
        float u = r.Range(0.26f, 0.74f), v = r.Range(0.26f, 0.74f);
        Pt p = l.iso.P(u, v, 10);
        l.c.Line(p, {p.x, p.y - 5}, 1.2f, Rgba::Hex(0x3f8a36));
        // Level 0 uses two petal colours, level 1 three and higher levels all four; adding level
        // also shifts which colour comes first.
        l.c.FillEllipse(p.x, p.y - 6, 2.6f, 2.2f, petals[(i + level) % (2 + std::min(level, 2))]);
    }
    if (level >= 1) Tree(l, 0.35f, 0.35f, 10, 10 + level * 2, Rgba::Hex(0x6cbf4f));
    if (level >= 2) {  // a bench on the front side
        Box(l.c, l.iso, 0.86f, 0.3f, 0.96f, 0.7f, 3, 9, Rgba::Hex(0x8a5a3c));
    }
}

void Statue(Lot& l, int level) {
    Pad(l, Rgba::Hex(0xd9d2c4), 3);
    const Rgba stone = Rgba::Hex(0xbfb8aa);
    const Rgba figure = level >= 2 ? Gold : level == 1 ? Rgba::Hex(0x7fa38e) : Rgba::Hex(0xa9a398);
    Box(l.c, l.iso, 0.25f, 0.25f, 0.75f, 0.75f, 3, 12, stone.Shade(0.95f));
    // The pedestal stacks on the base at 12 and ends at 28, which has to match the h the figure
    // stands on.
    Box(l.c, l.iso, 0.32f, 0.32f, 0.68f, 0.68f, 12, 28, stone);
    float h = 28;
    Pt p = l.iso.P(0.5f, 0.5f, h);
    // A standing figure holding up a torch: symmetric enough to mirror.
    l.c.FillPolygon({{p.x - 6, p.y}, {p.x + 6, p.y}, {p.x + 4, p.y - 20}, {p.x - 4, p.y - 20}}, figure.Shade(0.9f));
    l.c.FillEllipse(p.x, p.y - 25, 4.5f, 5, figure);
    // The arm ends 34 pixels up and the torch ellipse reaches down to 33, so the two join.
    l.c.Line({p.x + 3, p.y - 18}, {p.x + 6, p.y - 34}, 2.4f, figure.Shade(0.85f));
    l.c.FillEllipse(p.x + 6, p.y - 37, 3, 4, level >= 2 ? Rgba::Hex(0xff8a3a) : figure.Shade(1.1f));
    if (level >= 1) {
        for (float u : {0.2f, 0.8f}) Cylinder(l.c, l.iso, u, 0.8f, 0.05f, 3, 12, stone);
    }
}

void Lighthouse(Lot& l, int level) {
    Pad(l, Rgba::Hex(0xc9c0ae));
    // Rocks at the foot and the keeper's house.
    Box(l.c, l.iso, 0.1f, 1.05f, 0.85f, 1.85f, 4, 30, Rgba::Hex(0xf1ece2));
    WindowsSE(l, 0.85f, 1.1f, 1.8f, 12, 24, 2);
    GableRoof(l.c, l.iso, 0.06f, 1.0f, 0.9f, 1.9f, 30, 14, Rgba::Hex(0xc23b33), Rgba::Hex(0xf1ece2), false);
    float h = 120 + level * 30.0f;
    int bands = 4 + level;
    float base = 4;
    for (int i = 0; i < bands; ++i) {
        // Divides the tower from 4 to h into equal bands. At level 0 there are four of 29 pixels,
        // the first from 4 to 33.
        float a = base + (h - base) * i / bands, b = base + (h - base) * (i + 1) / bands;
        // Each band is a straight cylinder, and the taper comes from narrowing it by its lower
        // height: at level 0 from about 0.415 at the foot to 0.314 at the top, just under the
        // gallery's 0.32.
        float r = 0.42f - 0.14f * (a / h);
        Cylinder(l.c, l.iso, 1.15f, 0.85f, r, a, b, i % 2 ? Rgba::Hex(0xd33a31) : White);
    }
    Cylinder(l.c, l.iso, 1.15f, 0.85f, 0.32f, h, h + 4, Rgba::Hex(0x4a4a52));
    Cylinder(l.c, l.iso, 1.15f, 0.85f, 0.2f, h + 4, h + 22, Rgba::Hex(0xfff1a8));
    Cone(l.c, l.iso, 1.15f, 0.85f, 0.24f, h + 22, 16, Rgba::Hex(0xc23b33));
    if (level >= 1) {  // the beam
        // h + 13 is the middle of the lamp room, which runs from h + 4 to h + 22.
        Pt p = l.iso.P(1.15f, 0.85f, h + 13);
        l.c.FillPolygon({p, {p.x - 44, p.y - 10}, {p.x - 44, p.y + 8}}, Rgba(1, 0.97f, 0.7f, 0.35f));
    }
    // h + 38 is the tip of the cone, from its base at h + 22 and height of 16.
    if (level >= 2) Flag(l, 1.15f, 0.85f, h + 38, 14, Gold);
}

void ClockTower(Lot& l, int level) {
    Pad(l, Rgba::Hex(0xcdc5b5));
    const Rgba stone = Rgba::Hex(0xd8c9a8), roof = Rgba::Hex(0x3f6a8a);
    if (level >= 1) {  // low side halls
        Box(l.c, l.iso, 0.2f, 1.9f, 1.1f, 2.8f, 4, 40, stone.Shade(0.95f));
        Storeys(l, 0.2f, 1.9f, 1.1f, 2.8f, 4, 1, 34, 2, 2);
        HipRoof(l.c, l.iso, 0.15f, 1.85f, 1.15f, 2.85f, 40, 14, roof);
        Box(l.c, l.iso, 1.9f, 0.2f, 2.8f, 1.1f, 4, 40, stone.Shade(0.95f));
        Storeys(l, 1.9f, 0.2f, 2.8f, 1.1f, 4, 1, 34, 2, 2);
        HipRoof(l.c, l.iso, 1.85f, 0.15f, 2.85f, 1.15f, 40, 14, roof);
    }
    float h = 150 + level * 35.0f;
    float u0 = 0.95f, v0 = 0.95f, u1 = 2.05f, v1 = 2.05f;
    GroundShadow(l.c, l.iso, u0, v0, u1, v1, h);
    Box(l.c, l.iso, u0, v0, u1, v1, 4, h, stone);
    DoorSW(l, v1, 1.5f, 0.3f, 4, 28, Rgba::Hex(0x5a3a24));
    // Adds a window row every 34 pixels and stops below the clock. At level 0 the rows start at 40
    // and 74; the upper one ends at 90 and the clock's rim begins at 109.
    for (float f = 40; f < h - 50; f += 34) {
        WindowsSW(l, v1, u0, u1, f, f + 16, 2, GlassDark);
        WindowsSE(l, u1, v0, v1, f, f + 16, 2, GlassDark);
    }
    // Clock faces near the top of both visible faces.
    Pt sw = l.iso.P(1.5f, v1, h - 26), se = l.iso.P(u1, 1.5f, h - 26);
    for (Pt p : {sw, se}) {
        l.c.FillEllipse(p.x, p.y, 13, 15, Gold);
        l.c.FillEllipse(p.x, p.y, 10, 12, White);
        l.c.Line(p, {p.x, p.y - 8}, 1.6f, Rgba::Hex(0x222222));
        l.c.Line(p, {p.x + 5, p.y + 1}, 1.6f, Rgba::Hex(0x222222));
    }
    Box(l.c, l.iso, u0 - 0.05f, v0 - 0.05f, u1 + 0.05f, v1 + 0.05f, h, h + 6, stone.Shade(0.9f));
    HipRoof(l.c, l.iso, u0, v0, u1, v1, h + 6, 50 + level * 10, roof);
    // Must follow the roof call above: its base h + 6 plus its height 50 + level * 10 gives this
    // height.
    Pt tip = l.iso.P(1.5f, 1.5f, h + 56 + level * 10);
    l.c.Line(tip, {tip.x, tip.y - 16}, 2, Gold);
    if (level >= 2) l.c.FillEllipse(tip.x, tip.y - 18, 3, 3, Gold);
}

void AirshipPlatform(Lot& l, int level) {
    (void)level;
    const Rgba wood = Rgba::Hex(0xb07a4a);
    // The deck is a square on the shorter side of the footprint, so a longer lot keeps free space
    // at one end.
    float s = static_cast<float>(std::min(l.su, l.sv));
    // Stilts, deck, landing ring and a mast with a wind sock.
    for (float u : {0.25f, s - 0.25f})
        for (float v : {0.25f, s - 0.25f}) Box(l.c, l.iso, u - 0.08f, v - 0.08f, u + 0.08f, v + 0.08f, 0, 22, wood.Shade(0.8f));
    Box(l.c, l.iso, 0.1f, 0.1f, s - 0.1f, s - 0.1f, 22, 30, wood);
    // Plank lines every 0.35 cell, stopping short of the edge: a side of 2 gives five lines, the
    // last at 1.75.
    for (float k = 0.35f; k < s - 0.2f; k += 0.35f)
        l.c.Line(l.iso.P(0.1f, k, 30), l.iso.P(s - 0.1f, k, 30), 1, wood.Shade(0.8f));
    Pt c = l.iso.P(s / 2, s / 2, 30);
    // Both rings keep radii of two to one, so they appear to lie flat on the deck.
    l.c.Outline(EllipsePoints(c.x, c.y, s * 36, s * 18), 4, Rgba::Hex(0xf2c230));
    l.c.Outline(EllipsePoints(c.x, c.y, s * 24, s * 12), 2.5f, White);
    Pt m = l.iso.P(0.35f, 0.35f, 30);
    l.c.Line(m, {m.x, m.y - 60}, 2.4f, Rgba::Hex(0x6b4a2e));
    // The sock narrows from 12 pixels at the mast to 6 at its loose end.
    l.c.FillPolygon({{m.x, m.y - 60}, {m.x + 20, m.y - 56}, {m.x + 20, m.y - 50}, {m.x, m.y - 48}}, Rgba::Hex(0xf06a3a));
}

void TraderDock(Lot& l, int level) {
    (void)level;
    const Rgba wood = Rgba::Hex(0xa8744a);
    // The pier stands in water: posts, deck, a trader's stall with an awning and crates.
    for (float u = 0.25f; u < l.su; u += 0.5f)
        for (float v : {0.15f, static_cast<float>(l.sv) - 0.15f})
            Box(l.c, l.iso, u - 0.06f, v - 0.06f, u + 0.06f, v + 0.06f, -6, 10, wood.Shade(0.7f));
    // The deck begins at 8 while the posts reach 10, and it is drawn later, so it hides the post
    // tops without a gap.
    Box(l.c, l.iso, 0.05f, 0.05f, l.su - 0.05f, l.sv - 0.05f, 8, 14, wood);
    for (float k = 0.25f; k < l.su; k += 0.25f)
        l.c.Line(l.iso.P(k, 0.05f, 14), l.iso.P(k, l.sv - 0.05f, 14), 1, wood.Shade(0.82f));
    // The stall, crates and flag have fixed positions, although the deck follows the footprint.
    // The flag at 1.8, 1.8 needs a lot of at least two cells each way.
    Box(l.c, l.iso, 0.25f, 0.25f, 1.2f, 1.1f, 14, 40, Rgba::Hex(0xe9dcc0));
    WindowSE(l.c, l.iso, 1.2f, 0.35f, 1.0f, 20, 34, Glass);
    AwningSE(l, 1.2f, 0.25f, 1.1f, 40, Rgba::Hex(0x2f9e8f), White, 5);
    GableRoof(l.c, l.iso, 0.2f, 0.2f, 1.25f, 1.15f, 40, 14, Rgba::Hex(0x2f9e8f), Rgba::Hex(0xe9dcc0), true);
    Box(l.c, l.iso, 1.4f, 0.4f, 1.7f, 0.7f, 14, 26, Rgba::Hex(0xc9944f));
    Box(l.c, l.iso, 1.45f, 0.95f, 1.7f, 1.2f, 14, 24, Rgba::Hex(0xb8843f));
    Flag(l, 1.8f, 1.8f, 14, 40, Rgba::Hex(0xf0b429));
}

void GoldMint(Lot& l, int level) {
    // The gold profit building: a white stone treasury under a golden dome,
    // stacks of coins on its steps so it reads as gold at a glance.
    Pad(l, Rgba::Hex(0xd9d2c3));
    const Rgba stone = Rgba::Hex(0xf1ece0), trim = Rgba::Hex(0xc9b98f);
    float u0 = 0.3f, v0 = 0.3f, u1 = 1.7f, v1 = 1.7f, h = 4 + 52.0f + level * 10;
    GroundShadow(l.c, l.iso, u0, v0, u1, v1, h);
    Box(l.c, l.iso, u0 - 0.1f, v0 - 0.1f, u1 + 0.1f, v1 + 0.1f, 4, 10, trim);
    Box(l.c, l.iso, u0, v0, u1, v1, 10, h, stone);
    // Columns along both front faces.
    for (int i = 0; i < 4; ++i) {
        // Spaces four columns evenly at 0.45, 0.82, 1.18 and 1.55. One value serves both faces
        // because the u and v ranges are equal.
        float t = u0 + 0.15f + i * (u1 - u0 - 0.3f) / 3;
        // Sinks 0.02 into the wall and stands out 0.06, so the column joins the wall without a
        // gap.
        Box(l.c, l.iso, t - 0.05f, v1 - 0.02f, t + 0.05f, v1 + 0.06f, 10, h - 6, White);
        Box(l.c, l.iso, u1 - 0.02f, t - 0.05f, u1 + 0.06f, t + 0.05f, 10, h - 6, White.Shade(0.85f));
    }
    DoorSW(l, v1, 1.0f, 0.3f, 10, 26, Rgba::Hex(0x7a5a1a));
    Box(l.c, l.iso, u0 - 0.04f, v0 - 0.04f, u1 + 0.04f, v1 + 0.04f, h, h + 6, trim);
    Cylinder(l.c, l.iso, 1.0f, 1.0f, 0.5f, h + 6, h + 16, stone.Shade(0.95f));
    Dome(l.c, l.iso, 1.0f, 1.0f, 0.5f, h + 16, Gold);
    Pt top = l.iso.P(1.0f, 1.0f, h + 16);
    l.c.FillEllipse(top.x, top.y - 30, 4, 4, Rgba::Hex(0xffe27a));
    // Coin stacks on the front corner; one more per level.
    for (int k = 0; k <= std::min(level, 2); ++k) {
        Pt p = l.iso.P(u1 + 0.12f, v1 - 0.25f - k * 0.3f, 4);
        // Stacks hold three, four and five coins, built upwards so each coin covers part of the
        // one below. Alternating shades keep the coins apart.
        for (int c = 0; c < 3 + k; ++c) l.c.FillEllipse(p.x, p.y - c * 3.0f, 6, 3, c % 2 ? Gold : Gold.Shade(0.8f));
    }
}

using Painter = void (*)(Lot&, int);

// Ties a design name from the catalogue to its painter and the headroom it needs.
struct Design {
    const char* name;
    Painter paint;
    // Pixels reserved above the ground for the tallest level, flags and ornaments included. Raise
    // it when a painter grows taller or gains levels, since the canvas is sized from it.
    float maxHeight;
};

// The first row doubles as the fallback for names not listed, so its position matters.
const Design Designs[] = {
    {"cottage", Cottage, 110},        {"townhouse", Townhouse, 170},  {"apartments", Apartments, 200},
    {"bakery", Bakery, 120},          {"market", Market, 130},        {"office", Office, 300},
    {"fireStation", FireStation, 200}, {"school", School, 150},       {"fountain", Fountain, 90},
    {"flowerBed", FlowerBed, 60},     {"statue", Statue, 80},         {"lighthouse", Lighthouse, 260},
    {"clockTower", ClockTower, 320},  {"airshipPlatform", AirshipPlatform, 110},
    {"traderDock", TraderDock, 90},   {"goldMint", GoldMint, 140},
};

}  // namespace

// The level counts from 0: base key cottage with level 2 gives Buildings/cottage_L2.
// PaintBuildings stores pictures under this name, so a lookup has to build it the same way.
std::string BuildingSpriteName(const std::string& baseKey, int level) {
    return "Buildings/" + baseKey + "_L" + std::to_string(level);
}

void PaintBuildings(ArtSet& art, const Catalogue& cat) {
    for (const BuildingKind& kind : cat.buildings) {
        // A design name without a match keeps this first entry, so the kind is still drawn, as a
        // cottage.
        const Design* design = &Designs[0];
        for (const Design& d : Designs)
            if (kind.design == d.name) design = &d;
        // A kind with no levels adds no pictures.
        for (int level = 0; level < kind.levels; ++level) {
            // A new lot per level starts from an empty canvas. The extra 20 pixels add headroom: a
            // gold mint on 2 by 2 cells gets 160 and a canvas of 240 by 300.
            Lot lot(kind.sizeU, kind.sizeV, design->maxHeight + 20);
            design->paint(lot, level);
            // Has to follow the painter, because it works on the shape of the finished picture.
            Silhouette(lot.c, Rgba::Hex(0x2a2320, 0.55f));
            // The canvas is moved out rather than copied, so the lot must not be drawn on
            // afterwards; the pivot is a separate member and stays valid.
            art.AddWorld(std::string("Buildings: ") + KindName(kind.kind), BuildingSpriteName(kind.baseKey, level),
                         std::move(lot.c), lot.pivot);
        }
    }
}

}  // namespace ArtGen
