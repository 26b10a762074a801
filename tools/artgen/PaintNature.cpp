// Scenery (trees, bushes, rocks per surface), the expansion buy signs and
// chest, and the weather's clouds, drops and flakes.
#include <cmath>
#include <string>

#include "Painters.h"

namespace ArtGen {

namespace {

// Draws pictures procedurally and registers them by path-like names in the ArtSet the caller
// passes in. The helpers in the unnamed namespace either paint onto a given canvas or return a
// finished one, and the three public painters loop over the variants, build the names and hand the
// canvases over. Order of drawing stands for depth, so a shadow or foam goes down before the
// object and its light side after the dark one. A scenery piece is painted on a Spot, which ties
// canvas size, cell projection and pivot together. Variation comes from hashes with fixed seeds,
// not from a clock.
struct Spot {
    Canvas c;
    Iso iso;
    Pt pivot;
    explicit Spot(int size, float height) {
        // The footprint takes 100 by 50 pixels per unit of size, height is headroom above it, and
        // 20 pixels stay free on each side. Size 1 with height 100 gives 140 by 190 pixels and an
        // origin at (70, 120).
        c = Canvas(50 * 2 * size + 40, static_cast<int>(50 * size + height + 40));
        iso = {20.0f + 50 * size, height + 20};
        // The pivot is the footprint's (size, size) corner, not its middle, while the pieces
        // themselves are mostly placed around the middle.
        pivot = iso.P(static_cast<float>(size), static_cast<float>(size));
    }
};

// The base is the middle of the foot and y grows downwards, so height is subtracted. The width is
// half the foot's width, narrowing to 0.6 of it at the top; the second polygon repaints the right
// half darker.
void Trunk(Canvas& c, Pt base, float height, float width, Rgba color) {
    c.FillPolygon({{base.x - width, base.y}, {base.x + width, base.y}, {base.x + width * 0.6f, base.y - height},
                   {base.x - width * 0.6f, base.y - height}},
                  color);
    c.FillPolygon({{base.x, base.y}, {base.x + width, base.y}, {base.x + width * 0.6f, base.y - height},
                   {base.x, base.y - height}},
                  color.Shade(0.8f));
}

// Three ellipses, each smaller and further to the upper left than the last, read as a ball lit
// from that side. The order matters, since the large dark one would cover the other two.
void Blob(Canvas& c, float x, float y, float r, Rgba color) {
    c.FillEllipse(x, y, r, r * 0.9f, color.Shade(0.82f));
    c.FillEllipse(x - r * 0.2f, y - r * 0.18f, r * 0.72f, r * 0.62f, color);
    c.FillEllipse(x - r * 0.35f, y - r * 0.38f, r * 0.32f, r * 0.26f, color.Shade(1.18f));
}

// The offset to the right agrees with the light from the left in Trunk and Blob. Callers draw it
// first so that the object stands on top of it.
void Shadow(Canvas& c, Pt p, float rx) { c.FillEllipse(p.x + rx * 0.3f, p.y, rx, rx * 0.45f, Rgba(0.05f, 0.12f, 0.08f, 0.25f)); }

// All offsets are multiples of s, so the tree scales around its foot p. The crown tops out at 42 +
// 15 * 0.9 = 55.5 pixels above p at scale 1, well within the 100 pixels of headroom PaintScenery
// gives.
void Oak(Canvas& c, Pt p, float s, Rgba leaves) {
    Shadow(c, p, 20 * s);
    Trunk(c, p, 22 * s, 3.5f * s, Rgba::Hex(0x7a5434));
    Blob(c, p.x - 8 * s, p.y - 30 * s, 13 * s, leaves);
    Blob(c, p.x + 9 * s, p.y - 28 * s, 12 * s, leaves.Shade(0.95f));
    Blob(c, p.x, p.y - 42 * s, 15 * s, leaves);
}

void Pine(Canvas& c, Pt p, float s, Rgba leaves, bool snow) {
    Shadow(c, p, 14 * s);
    Trunk(c, p, 10 * s, 2.5f * s, Rgba::Hex(0x6b4a2e));
    for (int i = 0; i < 3; ++i) {
        // At scale 1 the tiers start 8, 21 and 34 pixels above the foot with half widths 16, 12
        // and 8. Each peak is 22 above its start, so the first ends at 30 and the next tier,
        // starting at 21, overlaps it without a gap.
        float y = p.y - 8 * s - i * 13 * s, w = (16 - i * 4) * s, h = 22 * s;
        c.FillPolygon({{p.x - w, y}, {p.x, y - h}, {p.x, y + 2 * s}}, leaves.Shade(1.05f));
        c.FillPolygon({{p.x, y + 2 * s}, {p.x, y - h}, {p.x + w, y}}, leaves.Shade(0.78f));
        // At 0.55 of its height a tier is still 0.45 * w wide to each side, so a cap of 0.4 * w
        // stays inside the slopes.
        if (snow) c.FillPolygon({{p.x - w * 0.4f, y - h * 0.55f}, {p.x, y - h}, {p.x + w * 0.4f, y - h * 0.55f}, {p.x, y - h * 0.45f}},
                                Rgba::Hex(0xf4f8fb));
    }
}

void Palm(Canvas& c, Pt p, float s) {
    Shadow(c, p, 16 * s);
    Pt top{p.x + 8 * s, p.y - 46 * s};
    for (int i = 0; i < 6; ++i) {
        float t = i / 6.0f;
        // The sideways shift grows with t squared, so the trunk leaves the ground upright and
        // bends more towards the top. A step of 0.17 is slightly more than 1/6, which makes the
        // segments overlap, and the last one ends almost exactly at top.
        Pt a{p.x + 8 * s * t * t, p.y - 46 * s * t}, b{p.x + 8 * s * (t + 0.17f) * (t + 0.17f), p.y - 46 * s * (t + 0.17f)};
        c.Line(a, b, 5 * s, i % 2 ? Rgba::Hex(0x9c7448) : Rgba::Hex(0x8a6440));
    }
    const Rgba leaf = Rgba::Hex(0x4fa84a);
    for (int i = 0; i < 6; ++i) {
        // Six steps of 1.05 radians make about one full turn, so the leaves spread evenly around
        // the crown.
        float ang = -2.6f + i * 1.05f;
        // The vertical radius is smaller than the horizontal one to flatten the ring, and the
        // extra 8 * s lets the tips droop; the raised mid point below gives each leaf its arch.
        Pt end{top.x + std::cos(ang) * 22 * s, top.y + std::sin(ang) * 10 * s + 8 * s};
        Pt mid{(top.x + end.x) / 2, (top.y + end.y) / 2 - 6 * s};
        c.FillPolygon({top, mid, end, {mid.x, mid.y + 5 * s}}, i % 2 ? leaf : leaf.Shade(0.82f));
    }
    c.FillEllipse(top.x, top.y + 2 * s, 3 * s, 3 * s, Rgba::Hex(0x7a5434));
}

void Rock(Canvas& c, Pt p, float s, Rgba stone) {
    Shadow(c, p, 12 * s);
    c.FillPolygon({{p.x - 12 * s, p.y}, {p.x - 9 * s, p.y - 10 * s}, {p.x - 1 * s, p.y - 15 * s}, {p.x + 8 * s, p.y - 11 * s},
                   {p.x + 12 * s, p.y - 2 * s}, {p.x + 2 * s, p.y + 3 * s}},
                  stone.Shade(0.78f));
    // Reuses the outline's left corners and its lowest point, so the lit face fits the silhouette
    // exactly; the new point at (1, -4) forms the ridge between light and dark.
    c.FillPolygon({{p.x - 12 * s, p.y}, {p.x - 9 * s, p.y - 10 * s}, {p.x - 1 * s, p.y - 15 * s}, {p.x + 1 * s, p.y - 4 * s},
                   {p.x + 2 * s, p.y + 3 * s}},
                  stone.Shade(1.02f));
}

void Bush(Canvas& c, Pt p, float s, Rgba leaves) {
    Shadow(c, p, 14 * s);
    Blob(c, p.x - 6 * s, p.y - 7 * s, 9 * s, leaves);
    Blob(c, p.x + 6 * s, p.y - 6 * s, 8 * s, leaves.Shade(0.95f));
    Blob(c, p.x, p.y - 12 * s, 9 * s, leaves);
    c.FillEllipse(p.x - 4 * s, p.y - 14 * s, 1.8f * s, 1.8f * s, Rgba::Hex(0xe8577b));
    c.FillEllipse(p.x + 5 * s, p.y - 9 * s, 1.8f * s, 1.8f * s, Rgba::Hex(0xf7f3ea));
}

// Picks the drawing by the design text. A design that matches no branch leaves the canvas blank,
// and PaintScenery still registers it, so a new design in the catalogue needs a branch here.
void PaintScenePiece(Spot& sp, const SceneryKind& k) {
    const Rgba green = Rgba::Hex(0x5fae47);
    float s = static_cast<float>(k.size);
    // The middle of the footprint, used by the single pieces; groups give their own cell positions
    // instead.
    Pt c = sp.iso.P(s / 2, s / 2);
    if (k.design == "oak") Oak(sp.c, c, 1, green);
    else if (k.design == "pine") Pine(sp.c, c, 1, Rgba::Hex(0x3f8f4a), false);
    else if (k.design == "snowPine") Pine(sp.c, c, 1, Rgba::Hex(0x3f7f5a), true);
    else if (k.design == "palm") Palm(sp.c, c, 1);
    else if (k.design == "bush") Bush(sp.c, c, 1, green);
    else if (k.design == "rocks") {
        Rock(sp.c, sp.iso.P(0.35f, 0.55f), 0.8f, Rgba::Hex(0xa8a298));
        Rock(sp.c, sp.iso.P(0.62f, 0.45f), 1.0f, Rgba::Hex(0xa8a298));
    } else if (k.design == "sandRocks") {
        Rock(sp.c, sp.iso.P(0.45f, 0.55f), 1.1f, Rgba::Hex(0xc9a878));
        Rock(sp.c, sp.iso.P(0.7f, 0.3f), 0.6f, Rgba::Hex(0xc9a878));
    } else if (k.design == "boulder") Rock(sp.c, c, 1.7f, Rgba::Hex(0x8e8a82));
    else if (k.design == "waterRocks") {
        // The pale foam ellipse is wider than the rock, so a ring of it stays visible around the
        // rock's foot.
        sp.c.FillEllipse(c.x, c.y, 24, 9, Rgba(1, 1, 1, 0.45f));
        Rock(sp.c, c, 1.2f, Rgba::Hex(0x7d8a90));
    } else if (k.design == "stump") {
        Shadow(sp.c, c, 10);
        Cylinder(sp.c, sp.iso, s / 2, s / 2, 0.12f, 0, 10, Rgba::Hex(0x7a5434));
        // The third argument lifts the point by the cylinder's height of 10, which puts the pale
        // cut face on its top.
        Pt t = sp.iso.P(s / 2, s / 2, 10);
        sp.c.FillEllipse(t.x, t.y, 6, 3, Rgba::Hex(0xd9b27a));
    } else if (k.design == "reeds") {
        for (int i = 0; i < 7; ++i) {
            Pt p = sp.iso.P(0.3f + 0.07f * i, 0.6f - 0.04f * i);
            // The lean cycles through -3, 0 and 3 pixels and the height alternates between 14 and
            // 20, so the row looks uneven without random numbers.
            sp.c.Line(p, {p.x + (i % 3 - 1) * 3.0f, p.y - 14 - (i % 2) * 6.0f}, 1.6f, Rgba::Hex(0x9cb85a));
        }
    } else if (k.design == "forest") {
        Hash r(HashText(k.baseKey));
        // The trees go from back to front: their cell coordinates add up to 1.1, 2.0, 2.1 and 2.9.
        // Positions reach 1.45, so this design counts on a footprint of size 2.
        Pine(sp.c, sp.iso.P(0.5f, 0.6f), 1.05f, Rgba::Hex(0x3f8f4a), false);
        Oak(sp.c, sp.iso.P(1.4f, 0.6f), 0.95f, green);
        Pine(sp.c, sp.iso.P(0.7f, 1.4f), 0.9f, Rgba::Hex(0x46984e), false);
        Oak(sp.c, sp.iso.P(1.45f, 1.45f), 1.05f, green.Shade(1.05f));
        (void)r;
    }
}

Canvas Sign(bool water, bool sale, int frame) {
    Canvas c(90, 110);
    // Must stay equal to the pivot PaintIslandProps passes for signs, or the sign would shift off
    // its place.
    Pt base{45, 100};
    if (water) {  // a buoy carries the sign on water
        c.FillEllipse(base.x, base.y - 4, 20, 7, Rgba(1, 1, 1, 0.5f));
        c.FillEllipse(base.x, base.y - 8, 14, 8, Rgba::Hex(0xe0483e));
        c.FillRect(base.x - 14, base.y - 12, 28, 4, Rgba::Hex(0xf7f3ea));
    } else {
        c.FillEllipse(base.x + 4, base.y, 14, 5, Rgba(0, 0, 0, 0.2f));
    }
    // Frames 0, 1 and 2 give -2, 0 and 2 pixels. The post's foot stays put, its top moves half as
    // far and the board the full way, so the sign seems to rock about its base.
    float sway = (frame - 1) * 2.0f;
    c.Line({base.x, base.y - 8}, {base.x + sway * 0.5f, base.y - 58}, 4, Rgba::Hex(0x8a5a3c));
    Rgba board = sale ? Rgba::Hex(0xe0483e) : Rgba::Hex(0xf2c230);
    // The darker plate reaches 6 pixels further down than the board painted over it, which shows
    // as a thick lower rim. Both come after the post and hide its top end.
    c.FillRoundRect(base.x - 32 + sway, base.y - 92, 64, 38, 8, board.Shade(0.75f));
    c.FillRoundRect(base.x - 30 + sway, base.y - 94, 60, 34, 7, board);
    // A coin (or a sale tag) instead of writing.
    if (sale) {
        c.FillPolygon({{base.x - 12 + sway, base.y - 86}, {base.x + 14 + sway, base.y - 86}, {base.x + 14 + sway, base.y - 68},
                       {base.x - 12 + sway, base.y - 68}, {base.x - 20 + sway, base.y - 77}},
                      Rgba::Hex(0xfff3d6));
        // The dot has the colour of the sale board, so it reads as a hole punched through the tag.
        c.FillEllipse(base.x - 12 + sway, base.y - 77, 2.5f, 2.5f, Rgba::Hex(0xe0483e));
    } else {
        DrawCoin(c, base.x + sway, base.y - 77, 12, Rgba::Hex(0x7ec850), Rgba::Hex(0x4f9a3c));
    }
    return c;
}

// The expansion chest: a wooden chest with iron bands; lid open by angle.
Canvas Chest(float open, bool water, bool unlocked, float squash = 1) {
    Canvas c(110, 110);
    Iso iso{55, 40};
    if (water) c.FillEllipse(55, 92, 38, 12, Rgba(1, 1, 1, 0.45f));
    else c.FillEllipse(60, 92, 34, 11, Rgba(0, 0, 0, 0.2f));
    float h = 26 * squash;
    const Rgba wood = Rgba::Hex(0xa8643a), band = Rgba::Hex(0x6a6a78), gold = Rgba::Hex(0xf2c230);
    // Replaces the origin set above so that the chest's ground sits around y 92, the height of the
    // pivot its callers pass.
    iso.oy = 92 - 25 * 1.2f;
    Box(c, iso, 0.1f, 0.25f, 0.9f, 0.95f, 0, h, wood);
    for (float u : {0.25f, 0.75f}) {
        c.Line(iso.P(u, 0.95f, 0), iso.P(u, 0.95f, h), 3, band);
    }
    if (open > 0) {  // glowing coins inside
        Pt in = iso.P(0.5f, 0.6f, h);
        c.FillEllipse(in.x, in.y, 26, 9, Rgba::Hex(0xffe27a));
        for (int i = 0; i < 5; ++i) DrawCoin(c, in.x - 14 + i * 7.0f, in.y - 2 - (i % 2) * 3.0f, 4, gold, gold.Shade(0.75f));
    }
    // Lid: hinged at the back edge, rising with open.
    float lift = open * 26;
    // The back edge stays at v 0.25 while the front edge slides from 0.95 towards it and rises.
    // With open at 0 the lid covers the whole box; at 1 its edges share the same v and it stands
    // upright, 36 pixels above the box.
    c.FillPolygon({iso.P(0.1f, 0.25f, h), iso.P(0.9f, 0.25f, h), iso.P(0.9f, 0.25f + 0.7f * (1 - open), h + 10 + lift),
                   iso.P(0.1f, 0.25f + 0.7f * (1 - open), h + 10 + lift)},
                  wood.Shade(1.1f));
    // The lid's front strip and the lock are drawn at their shut position, so they are left out
    // once the lid is half open. Of the opening frames, 0 and 1/3 show them, 2/3 and 1 do not.
    if (open < 0.5f) {
        c.FillPolygon({iso.P(0.1f, 0.95f, h), iso.P(0.9f, 0.95f, h), iso.P(0.9f, 0.95f, h + 10), iso.P(0.1f, 0.95f, h + 10)},
                      wood.Shade(0.95f));
        Pt lock = iso.P(0.5f, 0.95f, h + 2);
        c.FillRoundRect(lock.x - 5, lock.y - 6, 10, 12, 2, unlocked ? gold : band.Shade(1.2f));
    }
    if (unlocked) {
        // The glow has to lie behind the chest, which is already painted, so it goes on a fresh
        // canvas, the chest is drawn over it and the result takes the chest's place.
        Canvas glow(110, 110);
        glow.FillEllipse(55, 60, 50, 40, Rgba(1, 0.9f, 0.4f, 0.22f));
        glow.Draw(c, 0, 0);
        c = glow;
    }
    return c;
}

Canvas Cloud(int variant, bool shadow) {
    Canvas c(260, 130);
    // Seeding by variant alone makes the cloud and the shadow of the same number draw the same
    // values, so their outlines match. Adding a random draw for only one of them would break that.
    Hash r(900 + variant);
    Rgba col = shadow ? Rgba(0.05f, 0.1f, 0.15f, 0.18f) : Rgba(1, 1, 1, 0.92f);
    for (int i = 0; i < 6; ++i) {
        float x = 60 + i * 28 + r.Range(-8, 8), y = 75 + r.Range(-16, 10), rr = r.Range(26, 42);
        c.FillEllipse(x, y, rr, rr * 0.75f, shadow ? col : col.Shade(0.9f));
        if (!shadow) c.FillEllipse(x - 5, y - 6, rr * 0.8f, rr * 0.58f, col);
    }
    return c;
}

// The travel cover: a sky full of cloud that the game zooms through while it
// fades between an island and the map. Opaque, so nothing shows through.
Canvas CoverClouds() {
    constexpr int Size = 512;
    Canvas c(Size, Size);
    const Rgba top = Rgba::Hex(0xa9dcfa), bottom = Rgba::Hex(0xe4f4ff);
    // Filling the whole square first is what makes the cover opaque, wherever the clouds happen to
    // fall.
    c.FillPolygon({{0, 0}, {Size, 0}, {Size, Size}, {0, Size}}, [&](float, float y) { return top.Mix(bottom, y / Size); });
    Hash r(4115);
    // Clouds of three sizes, each a row of round puffs on a flat base; the
    // small ones last, so they sit in front.
    for (float scale : {1.5f, 1.0f, 0.7f})
        for (int i = 0; i < 7; ++i) {
            const float cx = r.Range(-40, Size + 40), cy = r.Range(0, Size), w = 150 * scale;
            struct Puff {
                float x, y, rr;
            };
            std::vector<Puff> puffs;
            for (int k = 0; k < 5; ++k) {
                // The rise goes 0, 0.71, 1, 0.71, 0 over the five puffs, lifting and enlarging the
                // middle ones. At scale 1 the outer radii start at 18 and the middle one at 38.
                const float t = k / 4.0f, rise = std::sin(t * 3.14159f);
                // A braced list is evaluated from left to right, so the two random draws keep a
                // fixed order and the picture stays the same from run to run.
                puffs.push_back({cx - w / 2 + t * w + r.Range(-6, 6), cy - rise * 22 * scale,
                                 (18 + rise * 20 + r.Range(0, 8)) * scale});
            }
            // The puffs are stored first so that each pass covers the whole row. Painting them one
            // by one would drop a puff's shadow onto its finished neighbour.
            for (const Puff& p : puffs) c.FillEllipse(p.x + 5, p.y + 9, p.rr, p.rr * 0.9f, Rgba::Hex(0x86afce, 0.3f));
            for (const Puff& p : puffs) c.FillEllipse(p.x, p.y, p.rr, p.rr * 0.9f, Rgba::Hex(0xe9f3fa));
            for (const Puff& p : puffs)
                c.FillEllipse(p.x - p.rr * 0.18f, p.y - p.rr * 0.2f, p.rr * 0.78f, p.rr * 0.68f, Rgba::Hex(0xffffff));
            // The bar joins the feet of the puffs into one base; its corner radius is half its
            // height, so the ends are round.
            c.FillRoundRect(cx - w / 2 - 10 * scale, cy - 6 * scale, w + 20 * scale, 22 * scale, 11 * scale,
                            Rgba::Hex(0xe9f3fa));
        }
    return c;
}

}  // namespace

void PaintScenery(ArtSet& art, const Catalogue& cat) {
    for (const SceneryKind& k : cat.scenery) {
        Spot sp(k.size, 100);
        PaintScenePiece(sp, k);
        // Works on the finished piece, so it has to come after the painting and before the canvas
        // is moved into the set.
        Silhouette(sp.c, Rgba::Hex(0x1f2a1c, 0.45f));
        art.AddWorld("Scenery", "Scenery/" + k.baseKey, std::move(sp.c), sp.pivot);
    }
}

void PaintIslandProps(ArtSet& art) {
    // Buy signs: regular and sale, on land and on water, three sway frames each.
    for (bool water : {false, true})
        for (bool sale : {false, true})
            for (int f = 0; f < 3; ++f) {
                std::string name = std::string("Expansion/BuySign") + (sale ? "Sale" : "Regular") +
                                   (water ? "Water" : "Land") + std::to_string(f);
                art.AddWorld("Expansion signs and chest", name, Sign(water, sale, f), {45, 100});
            }
    // Chest: four idle looks, the drop-in (squash) frames, opening and closing.
    for (bool unlocked : {false, true})
        for (bool water : {false, true})
            art.AddWorld("Expansion signs and chest",
                         std::string("Expansion/Chest") + (unlocked ? "Unlocked" : "Locked") + (water ? "Water" : "Land"),
                         Chest(0, water, unlocked), {55, 92});
    // Stretched, flattened, then normal: the last frame equals the locked chest on land, so the
    // drop can end in the idle picture without a jump.
    const float squash[] = {1.25f, 0.75f, 1.0f};
    for (int f = 0; f < 3; ++f)
        art.AddWorld("Expansion signs and chest", "Expansion/ChestEnter" + std::to_string(f), Chest(0, false, false, squash[f]),
                     {55, 92});
    for (int f = 0; f < 4; ++f)
        art.AddWorld("Expansion signs and chest", "Expansion/ChestOpen" + std::to_string(f), Chest(f / 3.0f, false, true),
                     {55, 92});
    // Open takes the values 2/3, 1/3 and 0. Full opening is left out because the last opening
    // frame already shows it, and the final frame equals the unlocked chest on land.
    for (int f = 0; f < 3; ++f)
        art.AddWorld("Expansion signs and chest", "Expansion/ChestClose" + std::to_string(f),
                     Chest(1 - (f + 1) / 3.0f, false, true), {55, 92});
}

void PaintWeather(ArtSet& art) {
    for (int v = 0; v < 3; ++v) art.AddFixed("Weather", "Weather/Cloud" + std::to_string(v), Cloud(v, false));
    for (int v = 0; v < 2; ++v) art.AddFixed("Weather", "Weather/CloudShadow" + std::to_string(v), Cloud(v, true));
    art.AddFixed("Weather", "UI/CinematicCover", CoverClouds());
    Canvas drop(8, 32);
    drop.Line({4, 3}, {4, 29}, 2.2f, Rgba(0.8f, 0.9f, 1, 0.75f));
    art.AddFixed("Weather", "Weather/RainDrop", std::move(drop));
    Canvas flake(24, 24);
    for (int i = 0; i < 3; ++i) {
        // The step is 60 degrees, and each line runs through the centre to both sides, so three
        // lines make six arms.
        float a = i * 1.0472f;
        flake.Line({12 - 9 * std::cos(a), 12 - 9 * std::sin(a)}, {12 + 9 * std::cos(a), 12 + 9 * std::sin(a)}, 2, Rgba(1, 1, 1, 0.95f));
    }
    art.AddFixed("Weather", "Weather/SnowFlake", std::move(flake));
    Canvas fog(256, 128);
    fog.FillPolygon(EllipsePoints(128, 64, 124, 58), [](float x, float y) {
        // Dividing by the ellipse's own radii makes d 0 in the middle and 1 on the rim, so the fog
        // fades from 0.5 to nothing at the edge. Change these numbers together with the ellipse
        // above.
        float dx = (x - 128) / 124, dy = (y - 64) / 58;
        float d = std::sqrt(dx * dx + dy * dy);
        return Rgba(0.95f, 0.97f, 1, 0.5f * (1 - d));
    });
    art.AddFixed("Weather", "Weather/Fog", std::move(fog));
    Canvas ray(64, 256);
    // The beam widens from 16 to 64 pixels while its opacity falls from 0.3 to 0, passing 0.15 at
    // y 128, so it has no visible lower edge.
    ray.FillPolygon({{24, 0}, {40, 0}, {64, 256}, {0, 256}}, [](float, float y) { return Rgba(1, 0.96f, 0.8f, 0.3f * (1 - y / 256)); });
    art.AddFixed("Weather", "Weather/SunRay", std::move(ray));
}

}  // namespace ArtGen
