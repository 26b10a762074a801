// Interface art: currencies in every form, the shared UI sprites, grid tile
// icons and balloons, building-property badges, advisor portraits and
// particle textures. Glossy, round and outlined, like the buttons of the
// game's style kit.
#include <algorithm>
#include <cmath>
#include <map>
#include <string>

#include "Painters.h"

namespace ArtGen {

namespace {

// Angles in these drawings are in radians and y grows downwards, so -Pi / 2 points straight up and
// a rising angle turns clockwise on the picture. A curve whose angles lie between 0 and Pi sags
// below its centre, which is how the smiles are made.
constexpr float Pi = 3.14159265f;
// Near-black brown with two uses: with an alpha from 0.5 to 0.85 it is the rim laid round finished
// drawings by Silhouette, and at full strength it draws eyes, mouths and clock hands. A lighter
// value would weaken both at once.
const Rgba Outline = Rgba::Hex(0x2a2320);
const Rgba White = Rgba::Hex(0xffffff);
// Gold for coins, keys, crowns and chest locks, usually next to GoldRim as the darker edge. The
// rarity frames in PaintUi use a local gold with a slightly different value, so a change here does
// not reach them.
const Rgba GoldC = Rgba::Hex(0xf6c431);
const Rgba GoldRim = Rgba::Hex(0xc98a12);

}  // namespace

// Returns a paint that ignores x and mixes by height: weight 0 at y0 and above, 1 at y1 and below.
// With y0 = 2 and y1 = 45, the row y = 23.5 gets 21.5 / 43 = 0.5. The divisor is held at 1 or
// more, so equal or reversed limits give a one-pixel step instead of a division by zero. The
// closure holds its own copies of the colours and limits, so it may outlive the call. It stands
// outside the unnamed namespace because the shop's painter calls it too.
Paint Vertical(Rgba top, Rgba bottom, float y0, float y1) {
    return [=](float, float y) { return top.Mix(bottom, std::clamp((y - y0) / std::max(1.0f, y1 - y0), 0.0f, 1.0f)); };
}

namespace {

// rx and ry are the radii of the shape being polished, not of the highlight. The highlight is
// shifted up and left and reaches at most 0.8 rx to the left and 0.73 ry up, which keeps it within
// a round body. It is translucent white, so call it after the body is filled; a later opaque fill
// would cover it.
void Gloss(Canvas& c, float cx, float cy, float rx, float ry) {
    c.FillEllipse(cx - rx * 0.25f, cy - ry * 0.45f, rx * 0.55f, ry * 0.28f, Rgba(1, 1, 1, 0.35f));
}

// s is roughly the arrow's height: the tip lies 0.5 s from the centre, the foot 0.45 s on the
// other side, and the head is 0.84 s wide. The sign d multiplies the y offsets alone, so a
// downward arrow is the same outline mirrored about cy.
void Arrow(Canvas& c, float cx, float cy, float s, Rgba color, bool up = true) {
    float d = up ? 1 : -1;
    // The outline starts at the tip and walks round: right wing, right notch, the two corners of
    // the foot, left notch, left wing. The points must stay in this order, since the polygon joins
    // neighbours and a swapped pair would make its edges cross.
    std::vector<Pt> p = {{cx, cy - d * s * 0.5f}, {cx + s * 0.42f, cy - d * s * 0.05f}, {cx + s * 0.17f, cy - d * s * 0.05f},
                         {cx + s * 0.17f, cy + d * s * 0.45f}, {cx - s * 0.17f, cy + d * s * 0.45f},
                         {cx - s * 0.17f, cy - d * s * 0.05f}, {cx - s * 0.42f, cy - d * s * 0.05f}};
    c.FillPolygon(p, color);
}

// The two strokes run between points 0.3 s from the centre along both axes and are 0.2 s thick, so
// s has to be chosen smaller than the disc behind it. On the red disc of radius 0.44 the caller
// passes 0.6 of the icon's scale, which puts the stroke ends about 0.25 from the centre.
void Cross(Canvas& c, float cx, float cy, float s, Rgba color) {
    c.Line({cx - s * 0.3f, cy - s * 0.3f}, {cx + s * 0.3f, cy + s * 0.3f}, s * 0.2f, color);
    c.Line({cx + s * 0.3f, cy - s * 0.3f}, {cx - s * 0.3f, cy + s * 0.3f}, s * 0.2f, color);
}

// A head above cy and rounded shoulders below it, together reaching from -0.39 s to +0.4 s, so the
// figure is close to centred on cy. The head ends at -0.05 s and the body starts at 0, which
// leaves a narrow gap that separates the two although they share one colour.
void Person(Canvas& c, float cx, float cy, float s, Rgba color) {
    c.FillEllipse(cx, cy - s * 0.22f, s * 0.17f, s * 0.17f, color);
    c.FillPolygon(RoundRectPoints(cx - s * 0.28f, cy, s * 0.56f, s * 0.4f, s * 0.2f), color);
}

// Painted back to front: body, lid, bands, lock, highlight. The lid ends at -0.08 s and the body
// begins at -0.1 s, so the lid hides the body's upper edge. The bands are 0.66 s high, the full
// height from lid top (-0.34 s) to body bottom (0.32 s), and the lock straddles the joint. Wood
// and band colours tell the kinds of chest apart; the lock stays gold.
void Chest(Canvas& c, float cx, float cy, float s, Rgba wood, Rgba band) {
    c.FillRoundRect(cx - s * 0.42f, cy - s * 0.1f, s * 0.84f, s * 0.42f, s * 0.05f, wood);
    c.FillRoundRect(cx - s * 0.44f, cy - s * 0.34f, s * 0.88f, s * 0.26f, s * 0.12f, wood.Shade(1.12f));
    for (float k : {-0.25f, 0.25f}) c.FillRect(cx + s * k - s * 0.05f, cy - s * 0.34f, s * 0.1f, s * 0.66f, band);
    c.FillRoundRect(cx - s * 0.08f, cy - s * 0.14f, s * 0.16f, s * 0.18f, s * 0.03f, GoldC);
    Gloss(c, cx, cy - s * 0.2f, s * 0.4f, s * 0.14f);
}

// The tail goes first so that the circle covers its flat base at 0.8 r; what remains visible is
// the tip down to 1.25 r. A bubble therefore takes 2.25 r of height, and callers move its centre
// up to make room. In a 96-pixel icon the usual radius 0.38 s is about 31.4 and the centre is near
// y = 41.4, so the tip ends near y = 80.6.
void Bubble(Canvas& c, float cx, float cy, float r, Rgba fill) {
    c.FillPolygon({{cx - r * 0.25f, cy + r * 0.8f}, {cx + r * 0.25f, cy + r * 0.8f}, {cx, cy + r * 1.25f}}, fill.Shade(0.9f));
    c.FillEllipse(cx, cy, r, r, fill);
    // The edge is 8% of the radius but at least 1.5 pixels thick, so it does not fade away on
    // small bubbles. The lower limit takes over below a radius of 18.75.
    c.Outline(EllipsePoints(cx, cy, r, r), std::max(1.5f, r * 0.08f), fill.Shade(0.7f));
    Gloss(c, cx, cy, r, r);
}

// A finished icon: drawing, then a dark rim for readability on any background.
Canvas Icon(int size, const std::function<void(Canvas&, float, float, float)>& draw, float rim = 0.8f) {
    // The callback gets the centre and a scale s of 86% of the size, so a drawing that spans s
    // keeps a 7% margin on each side for the rim. For 64 pixels s is about 55 and the margin about
    // 4.5. The rim comes last because it follows the shape already on the canvas. Callers that
    // want a fainter edge pass a smaller rim alpha.
    Canvas c(size, size);
    draw(c, size / 2.0f, size / 2.0f, size * 0.86f);
    Silhouette(c, Outline.WithAlpha(rim));
    return c;
}

}  // namespace

// ---------------------------------------------------------------- shared drawings

void DrawCoin(Canvas& c, float cx, float cy, float r, Rgba face, Rgba rim) {
    // Back to front: a darker disc pushed down by 0.08 r, which shows as the coin's thickness,
    // then the rim, the face at 0.8 r and a highlight. The coin thus reaches 1.08 r below its
    // centre but r above it, so a tight canvas needs the centre set slightly high.
    c.FillEllipse(cx, cy + r * 0.08f, r, r, rim.Shade(0.8f));
    c.FillEllipse(cx, cy, r, r, rim);
    c.FillEllipse(cx, cy, r * 0.8f, r * 0.8f, face);
    c.FillEllipse(cx - r * 0.3f, cy - r * 0.35f, r * 0.35f, r * 0.2f, Rgba(1, 1, 1, 0.45f));
}

// Draws a five-pointed star in two passes: the whole outline in the given colour, then its right
// half 15% darker, which gives a folded look. r is the distance to the tips; the notches lie at
// 0.45 r.
void DrawStar(Canvas& c, float cx, float cy, float r, Rgba color) {
    std::vector<Pt> p;
    for (int i = 0; i < 10; ++i) {
        // Even steps are tips and odd steps notches, 36 degrees apart. Step 0 lies at (cx, cy -
        // r), straight up, and step 1 at 0.45 r, 54 degrees above the horizontal on the right.
        float a = -Pi / 2 + i * Pi / 5, rr = i % 2 ? r * 0.45f : r;
        p.push_back({cx + rr * std::cos(a), cy + rr * std::sin(a)});
    }
    c.FillPolygon(p, color);
    std::vector<Pt> half = {{cx, cy}};
    // Six steps, 0 to 5, lead from the top tip clockwise to the notch straight below the centre;
    // with the centre as first point they close the right half. The angle and radius formulas must
    // stay the same as in the loop above, or the shading would no longer match the star's edge.
    for (int i = 0; i <= 5; ++i) {
        float a = -Pi / 2 + i * Pi / 5, rr = i % 2 ? r * 0.45f : r;
        half.push_back({cx + rr * std::cos(a), cy + rr * std::sin(a)});
    }
    c.FillPolygon(half, color.Shade(0.85f));
}

// Draws the key slanting from a ring at the upper left to teeth at the lower right. Shaft and
// teeth come first in a darker metal; the shaft starts about 0.85 r from the ring's centre, inside
// the ring, so the ring painted afterwards hides the joint.
void DrawKey(Canvas& c, float cx, float cy, float s, Rgba metal) {
    float r = s * 0.2f;
    // The diamond key in DrawCurrencySymbol sets its gem at the same offsets, -0.22 s and -0.18 s,
    // so moving the ring here means moving the gem there. The hole of the ring is a darker disc
    // and not a real opening.
    Pt ring{cx - s * 0.22f, cy - s * 0.18f};
    c.Line({ring.x + r * 0.6f, ring.y + r * 0.6f}, {cx + s * 0.32f, cy + s * 0.3f}, s * 0.11f, metal.Shade(0.85f));
    c.Line({cx + s * 0.16f, cy + s * 0.14f}, {cx + s * 0.04f, cy + s * 0.27f}, s * 0.09f, metal.Shade(0.85f));
    c.Line({cx + s * 0.28f, cy + s * 0.26f}, {cx + s * 0.16f, cy + s * 0.38f}, s * 0.09f, metal.Shade(0.85f));
    c.FillEllipse(ring.x, ring.y, r, r, metal);
    c.FillEllipse(ring.x, ring.y, r * 0.45f, r * 0.45f, metal.Shade(0.55f));
    c.FillEllipse(ring.x - r * 0.3f, ring.y - r * 0.4f, r * 0.35f, r * 0.2f, Rgba(1, 1, 1, 0.55f));
}

// The gem is 2 r wide and reaches from -0.8 r to +r, with its widest line at -0.3 r. The whole
// outline is filled first, then a darker lower triangle and a lighter upper left facet go over it;
// the rest of the upper part keeps the plain colour.
void DrawGem(Canvas& c, float cx, float cy, float r, Rgba color) {
    c.FillPolygon({{cx - r, cy - r * 0.3f}, {cx - r * 0.5f, cy - r * 0.8f}, {cx + r * 0.5f, cy - r * 0.8f}, {cx + r, cy - r * 0.3f},
                   {cx, cy + r}},
                  color);
    c.FillPolygon({{cx - r, cy - r * 0.3f}, {cx + r, cy - r * 0.3f}, {cx, cy + r}}, color.Shade(0.8f));
    c.FillPolygon({{cx - r * 0.5f, cy - r * 0.8f}, {cx, cy - r * 0.3f}, {cx - r, cy - r * 0.3f}}, color.Shade(1.2f));
}

// A tower crane in fixed colours, so callers choose just place and size. The jib and the cabin are
// painted after the mast to cover it where they cross, and the rope hangs from the jib's right
// part at +0.3 s down to the load.
void DrawCrane(Canvas& c, float cx, float cy, float s) {
    const Rgba yellow = Rgba::Hex(0xf2b428), dark = Rgba::Hex(0x5a4a3a);
    c.FillRect(cx - s * 0.3f, cy + s * 0.32f, s * 0.34f, s * 0.1f, dark);
    c.FillRect(cx - s * 0.2f, cy - s * 0.38f, s * 0.12f, s * 0.72f, yellow);
    // Five slanted braces stand 0.14 s apart on the mast. The last one ends at -0.27 s + 4 * 0.14
    // s = 0.29 s, just inside the mast's foot at 0.34 s; a sixth would run past it.
    for (int i = 0; i < 5; ++i)
        c.Line({cx - s * 0.2f, cy - s * 0.34f + i * s * 0.14f}, {cx - s * 0.08f, cy - s * 0.27f + i * s * 0.14f}, s * 0.025f,
               yellow.Shade(0.7f));
    c.FillRect(cx - s * 0.36f, cy - s * 0.42f, s * 0.76f, s * 0.08f, yellow);
    c.FillRect(cx - s * 0.24f, cy - s * 0.3f, s * 0.2f, s * 0.1f, Rgba::Hex(0x3e8fd6));
    c.Line({cx + s * 0.3f, cy - s * 0.34f}, {cx + s * 0.3f, cy + s * 0.05f}, s * 0.02f, dark);
    c.FillRect(cx + s * 0.24f, cy + s * 0.05f, s * 0.12f, s * 0.08f, dark);
}

// Chooses the drawing by name and scales it to a box of about s round the centre. It adds no rim,
// so callers that need one run Silhouette on the canvas afterwards. A name without a branch draws
// nothing and reports nothing, so a misspelt name yields an empty picture.
void DrawCurrencySymbol(Canvas& c, const std::string& cur, float cx, float cy, float s) {
    if (cur == "Cash") {
        // Counts down so that the rear note is painted first. Note 2 lies lowest, at cy + 0.1 s,
        // with shade 0.84; note 0 lies on top at cy - 0.06 s in the full colour. Each step leaves
        // a strip of 0.08 s of the note behind visible.
        for (int i = 2; i >= 0; --i) {
            float y = cy + i * s * 0.08f - s * 0.06f;
            c.FillRoundRect(cx - s * 0.42f, y - s * 0.2f, s * 0.84f, s * 0.4f, s * 0.05f, Rgba::Hex(0x58b24a).Shade(1 - i * 0.08f));
            c.Outline(RoundRectPoints(cx - s * 0.36f, y - s * 0.15f, s * 0.72f, s * 0.3f, s * 0.03f), s * 0.02f,
                      Rgba::Hex(0xb8e6a0));
            c.FillEllipse(cx, y, s * 0.1f, s * 0.1f, Rgba::Hex(0xb8e6a0));
        }
        DrawCoin(c, cx + s * 0.28f, cy + s * 0.24f, s * 0.16f, Rgba::Hex(0xffe27a), GoldRim);
    } else if (cur == "Gold") {
        DrawCoin(c, cx, cy, s * 0.42f, GoldC, GoldRim);
        DrawStar(c, cx, cy, s * 0.2f, Rgba::Hex(0xfff0a8));
    } else if (cur == "XP") {
        // The big star's notches lie at 0.45 * 0.46 s = 0.207 s, so the pale star with tips at 0.2
        // s fits within them and does not spill over the blue.
        DrawStar(c, cx, cy + s * 0.02f, s * 0.46f, Rgba::Hex(0x4fa8f0));
        DrawStar(c, cx, cy + s * 0.02f, s * 0.2f, Rgba::Hex(0xbfe3ff));
    } else if (cur == "SilverKey") {
        DrawKey(c, cx, cy, s, Rgba::Hex(0xc9d2dc));
    } else if (cur == "GoldKey") {
        DrawKey(c, cx, cy, s, GoldC);
    } else if (cur == "DiamondKey") {
        DrawKey(c, cx, cy, s, Rgba::Hex(0x7fe0f0));
        DrawGem(c, cx - s * 0.22f, cy - s * 0.18f, s * 0.1f, Rgba::Hex(0xd0f6ff));
    } else if (cur == "Crane") {
        DrawCrane(c, cx, cy, s);
    } else if (cur == "Token") {
        DrawCoin(c, cx, cy, s * 0.42f, Rgba::Hex(0xa56be0), Rgba::Hex(0x6f3fa8));
        std::vector<Pt> hex;
        // Six corners at 60-degree steps from the right-hand side. Their distance of 0.18 s stays
        // well inside the coin's face, whose radius is 0.8 * 0.42 s = 0.336 s.
        for (int i = 0; i < 6; ++i) hex.push_back({cx + s * 0.18f * std::cos(i * Pi / 3), cy + s * 0.18f * std::sin(i * Pi / 3)});
        c.FillPolygon(hex, Rgba::Hex(0xe4cfff));
    } else if (cur == "FishingRod") {
        c.Line({cx - s * 0.38f, cy + s * 0.38f}, {cx + s * 0.3f, cy - s * 0.4f}, s * 0.07f, Rgba::Hex(0x8a5a3c));
        // The line hangs from the rod's tip, so its first point repeats the rod's last one. It
        // ends inside the red float, which is painted later and covers the end.
        c.Line({cx + s * 0.3f, cy - s * 0.4f}, {cx + s * 0.34f, cy + s * 0.2f}, s * 0.02f, Rgba::Hex(0xe8ecf0));
        c.FillEllipse(cx - s * 0.22f, cy + s * 0.2f, s * 0.08f, s * 0.08f, Rgba::Hex(0x4a4a52));
        c.FillEllipse(cx + s * 0.34f, cy + s * 0.24f, s * 0.07f, s * 0.07f, Rgba::Hex(0xe0483e));
    } else if (cur == "Fish") {
        // The fish looks to the left. The tail's point at 0.24 s lies inside the body, whose right
        // end is at 0.29 s, so the two join without a gap.
        c.FillEllipse(cx - s * 0.05f, cy, s * 0.34f, s * 0.2f, Rgba::Hex(0xf08a3a));
        c.FillPolygon({{cx + s * 0.24f, cy}, {cx + s * 0.44f, cy - s * 0.2f}, {cx + s * 0.44f, cy + s * 0.2f}}, Rgba::Hex(0xd86a2a));
        c.FillEllipse(cx - s * 0.24f, cy - s * 0.04f, s * 0.04f, s * 0.04f, Outline);
    } else if (cur == "Present") {
        c.FillRoundRect(cx - s * 0.36f, cy - s * 0.12f, s * 0.72f, s * 0.5f, s * 0.04f, Rgba::Hex(0xe0483e));
        c.FillRoundRect(cx - s * 0.42f, cy - s * 0.28f, s * 0.84f, s * 0.2f, s * 0.04f, Rgba::Hex(0xf05a50));
        // The ribbon starts at the lid's top and is 0.66 s high, which takes it across lid and box
        // down to 0.38 s. It must come after both of them, and the two loops of the bow after the
        // lid.
        c.FillRect(cx - s * 0.07f, cy - s * 0.28f, s * 0.14f, s * 0.66f, GoldC);
        c.FillEllipse(cx - s * 0.13f, cy - s * 0.34f, s * 0.13f, s * 0.08f, GoldC);
        c.FillEllipse(cx + s * 0.13f, cy - s * 0.34f, s * 0.13f, s * 0.08f, GoldC);
    } else if (cur == "Ticket") {
        c.FillRoundRect(cx - s * 0.42f, cy - s * 0.22f, s * 0.84f, s * 0.44f, s * 0.06f, Rgba::Hex(0xf2c230));
        c.FillEllipse(cx - s * 0.42f, cy, s * 0.08f, s * 0.08f, Rgba(0, 0, 0, 0));
        for (int i = 0; i < 4; ++i) c.FillEllipse(cx + s * 0.18f, cy - s * 0.15f + i * s * 0.1f, s * 0.025f, s * 0.025f, Rgba::Hex(0xc98a12));
        DrawStar(c, cx - s * 0.08f, cy, s * 0.14f, Rgba::Hex(0xe0483e));
    } else if (cur == "LevelUp") {
        // The arrow is about 0.34 s high and lies on the star's middle, so the tips of the star
        // stay visible around it.
        DrawStar(c, cx, cy, s * 0.46f, GoldC);
        Arrow(c, cx, cy + s * 0.02f, s * 0.36f, Rgba::Hex(0x4fb84a));
    } else if (cur == "WeeklyChallengeEventScore") {
        c.FillPolygon({{cx - s * 0.3f, cy - s * 0.38f}, {cx + s * 0.3f, cy - s * 0.38f}, {cx + s * 0.22f, cy + s * 0.02f},
                       {cx - s * 0.22f, cy + s * 0.02f}},
                      GoldC);
        c.FillRect(cx - s * 0.06f, cy, s * 0.12f, s * 0.2f, GoldRim);
        c.FillRoundRect(cx - s * 0.22f, cy + s * 0.2f, s * 0.44f, s * 0.14f, s * 0.03f, Rgba::Hex(0x8a5a3c));
        c.Outline(EllipsePoints(cx - s * 0.32f, cy - s * 0.22f, s * 0.1f, s * 0.12f), s * 0.04f, GoldC);
        c.Outline(EllipsePoints(cx + s * 0.32f, cy - s * 0.22f, s * 0.1f, s * 0.12f), s * 0.04f, GoldC);
    } else if (cur == "WoodenTreasureChest") {
        Chest(c, cx, cy, s, Rgba::Hex(0xa8643a), Rgba::Hex(0x6a4a30));
    } else if (cur == "SilverTreasureChest") {
        Chest(c, cx, cy, s, Rgba::Hex(0x7a8a9a), Rgba::Hex(0xd0d8e0));
    } else if (cur == "GoldTreasureChest") {
        Chest(c, cx, cy, s, Rgba::Hex(0xb0302a), GoldC);
    } else if (cur == "PlatinumTreasureChest") {
        Chest(c, cx, cy, s, Rgba::Hex(0x4a4a8a), Rgba::Hex(0xd8f0ff));
    } else if (cur == "Building") {
        // The walls are painted after the roof and start 0.02 s above its base line, which avoids
        // a seam. The door ends at 0.38 s, exactly where the walls end.
        c.FillPolygon({{cx - s * 0.4f, cy - s * 0.02f}, {cx, cy - s * 0.4f}, {cx + s * 0.4f, cy - s * 0.02f}}, Rgba::Hex(0xd0573d));
        c.FillRect(cx - s * 0.3f, cy - s * 0.04f, s * 0.6f, s * 0.42f, Rgba::Hex(0xf1e2c4));
        c.FillRect(cx - s * 0.08f, cy + s * 0.12f, s * 0.16f, s * 0.26f, Rgba::Hex(0x7a4b2a));
    }
}

namespace {

// Each name works twice: as the key that picks a branch in DrawCurrencySymbol and as part of the
// sprite's name. A new entry therefore needs a branch of the same spelling, or ten blank sprites
// would be added for it: four sizes and six spin frames.
const char* CurrencyNames[] = {"Cash", "Gold", "XP", "SilverKey", "GoldKey", "Token", "Crane", "FishingRod", "Fish",
                               "Building", "LevelUp", "Present", "Ticket", "WoodenTreasureChest",
                               "SilverTreasureChest", "GoldTreasureChest", "PlatinumTreasureChest", "DiamondKey",
                               "WeeklyChallengeEventScore"};

// Draws one currency on a square canvas. The symbol gets a canvas of its own so that the rim
// follows the symbol alone; run on the combined picture, the rim would go round the rays and the
// glow as well. The showcase form shrinks the symbol to 0.7 of the size instead of 0.86, which
// leaves room for the rays.
Canvas CurrencyPicture(const std::string& cur, int size, bool special) {
    Canvas c(size, size);
    if (special) {  // rays and a glow behind the large showcase form
        // Twelve rays stand 30 degrees apart. Each is 0.24 radians wide, about 14 degrees, so the
        // gaps are slightly wider than the rays. They reach half the canvas size, to the edge of
        // the picture.
        for (int i = 0; i < 12; ++i) {
            float a = i * Pi / 6;
            c.FillPolygon({{size / 2.0f, size / 2.0f},
                           {size / 2.0f + std::cos(a - 0.12f) * size * 0.5f, size / 2.0f + std::sin(a - 0.12f) * size * 0.5f},
                           {size / 2.0f + std::cos(a + 0.12f) * size * 0.5f, size / 2.0f + std::sin(a + 0.12f) * size * 0.5f}},
                          Rgba(1, 0.95f, 0.7f, 0.28f));
        }
        c.FillEllipse(size / 2.0f, size / 2.0f, size * 0.36f, size * 0.36f, Rgba(1, 0.95f, 0.7f, 0.35f));
    }
    Canvas art(size, size);
    DrawCurrencySymbol(art, cur, size / 2.0f, size / 2.0f, size * (special ? 0.7f : 0.86f));
    Silhouette(art, Outline.WithAlpha(0.85f));
    c.Draw(art, 0, 0);
    return c;
}

// A spin: the picture squeezed sideways by the cosine of the turn.
Canvas SpinFrame(const std::string& cur, int frame, int frames) {
    // The frames cover half a turn, and since the cosine's sign is dropped, the frame after the
    // last would equal frame 0 and the animation loops without a jump. With six frames the width
    // goes from 64 to 57, about 40, then 16 when edge-on, and back up the same way. The quarter
    // that is always added to the width keeps the thinnest frame from vanishing. frames must not
    // be zero.
    Canvas full = CurrencyPicture(cur, 64, false);
    float k = std::fabs(std::cos(Pi * frame / frames));
    int w = std::max(4, static_cast<int>(64 * (0.25f + 0.75f * k)));
    Canvas thin = full.Scaled(w, 64);
    Canvas out(64, 64);
    // Half of the leftover width goes on the left, which keeps the picture centred. The division
    // drops the remainder: a width of 57 leaves 7 columns, 3 on the left and 4 on the right.
    out.Draw(thin, (64 - w) / 2, 0);
    return out;
}

// Draws a heap for a pack of the given index, 0 to 5 in this program's calls. The heap holds 1 + 2
// * index symbols, so 1, 3, 5, 7, 9 and 11. A soft shadow goes down first, then the symbols, then
// the crate for the big packs, and the rim after everything else.
Canvas Pack(const std::string& cur, int index) {
    Canvas c(192, 160);
    c.FillEllipse(96, 136, 80, 16, Rgba(0, 0, 0, 0.18f));
    int count = 1 + index * 2;
    // The seed comes from the currency's name and the index, so a pack looks the same on each run
    // while packs differ from one another. The random numbers are drawn in a fixed order, x before
    // y for each symbol; another call in between would shift the whole heap.
    Hash r(HashText(cur) + index);
    for (int i = 0; i < count; ++i) {
        // Rows of four are stacked from the bottom up: eleven symbols make rows of 4, 4 and 3 at
        // heights near 118, 96 and 74. The columns stand 30 pixels apart, near x = 51, 81, 111 and
        // 141, and the jitter moves each symbol by a few pixels.
        float row = static_cast<float>(i / 4), col = static_cast<float>(i % 4);
        float x = 96 + (col - 1.5f) * 30 + r.Range(-4, 4), y = 118 - row * 22 + r.Range(-3, 3);
        Canvas one(96, 96);
        DrawCurrencySymbol(one, cur, 48, 48, 64);
        // The symbol's centre is at 48, 48 on its small canvas, so subtracting 48 and 60 puts it
        // at x and 12 pixels above y. Higher rows are painted later and overlap the ones below.
        c.Draw(one, static_cast<int>(x) - 48, static_cast<int>(y) - 60);
    }
    // Drawn after the symbols, so the crate hides the lower part of the bottom row and the heap
    // seems to lie inside it. The condition holds for the indices 4 and 5, the packs of nine and
    // eleven.
    if (index >= 4) {  // the big packs come in a crate or sack
        c.FillRoundRect(36, 110, 120, 38, 8, Rgba::Hex(0xa8643a));
        c.FillRect(36, 120, 120, 5, Rgba::Hex(0x6a4a30));
    }
    Silhouette(c, Outline.WithAlpha(0.8f));
    return c;
}

}  // namespace

// Registers the currency sprites in three groups of work: sizes and spin frames for each listed
// name, the profit icons, and the packs. The sprite names are put together from the currency, then
// the size, frame or pack number, so changing a string here changes the name a sprite is
// registered under.
void PaintCurrencies(ArtSet& art) {
    const std::pair<const char*, int> sizes[] = {{"Smallest", 32}, {"Medium", 64}, {"Large", 128}, {"Special", 256}};
    for (const char* cur : CurrencyNames) {
        std::string group = std::string("Currencies: ") + cur;
        // The last size is the one with rays and glow. The suffix is compared as a std::string
        // because comparing two const char pointers would compare addresses and not the text.
        for (const auto& [sizeName, px] : sizes)
            art.AddFixed(group, std::string("Currencies/") + cur + sizeName,
                         CurrencyPicture(cur, px, std::string(sizeName) == "Special"));
        for (int f = 0; f < 6; ++f)
            art.AddFixed(group, std::string("Currencies/") + cur + "Frame" + std::to_string(f), SpinFrame(cur, f, 6));
    }
    // The profit icons of commercial buildings: the currency on a green disc.
    for (const char* cur : {"Cash", "Gold", "XP"}) {
        // The symbol is drawn straight onto the discs, so the rim runs round the whole badge and
        // not round the symbol, unlike in CurrencyPicture. The darker disc is larger and two
        // pixels lower than the light one and shows as a thicker lower edge.
        Canvas c(64, 64);
        c.FillEllipse(32, 33, 28, 28, Rgba::Hex(0x4fb84a));
        c.FillEllipse(32, 31, 26, 26, Rgba::Hex(0x6fd064));
        DrawCurrencySymbol(c, cur, 32, 31, 40);
        Silhouette(c, Outline.WithAlpha(0.8f));
        art.AddFixed(std::string("Currencies: ") + cur, std::string("Currencies/") + cur + "Profit", std::move(c));
    }
    for (const char* cur : {"Cash", "Gold", "SilverKey", "GoldKey", "DiamondKey"})
        for (int i = 0; i < 6; ++i)
            art.AddFixed("Currency packs", std::string("Currencies/") + cur + "Pack" + std::to_string(i), Pack(cur, i));
}

void PaintIcons(ArtSet& art) {
    // Takes the canvas by value, so a caller can hand over a temporary, move a canvas it is done
    // with, or pass a copy and go on using its own.
    auto add = [&](const std::string& name, Canvas c) { art.AddFixed("Grid tile icons", "Icons/" + name, std::move(c)); };
    // Most of the 96-pixel icons share this layout: a bubble at y - 0.08 s with radius 0.38 s and
    // the symbol inside. Keeping the two numbers equal across the icons makes their bubbles line
    // up when one icon replaces another on a tile.
    add("Demolish", Icon(96, [](Canvas& c, float x, float y, float s) {
            Bubble(c, x, y - s * 0.08f, s * 0.38f, Rgba::Hex(0xe0483e));
            c.Line({x - s * 0.16f, y + s * 0.06f}, {x + s * 0.12f, y - s * 0.22f}, s * 0.07f, Rgba::Hex(0x8a5a3c));
            c.FillRoundRect(x + s * 0.02f, y - s * 0.32f, s * 0.22f, s * 0.12f, s * 0.02f, Rgba::Hex(0x9aa3ad));
        }));
    add("MissingRoad", Icon(96, [](Canvas& c, float x, float y, float s) {
            Bubble(c, x, y - s * 0.08f, s * 0.38f, White);
            // The road is 0.12 s wide at the top and 0.44 s at the bottom, so it seems to run into
            // the distance. The centre line and the red cross are painted over it.
            c.FillPolygon({{x - s * 0.06f, y - s * 0.3f}, {x + s * 0.06f, y - s * 0.3f}, {x + s * 0.22f, y + s * 0.14f},
                           {x - s * 0.22f, y + s * 0.14f}},
                          Rgba::Hex(0x6d7179));
            c.Line({x, y - s * 0.24f}, {x, y + s * 0.1f}, s * 0.025f, White);
            Cross(c, x + s * 0.18f, y - s * 0.18f, s * 0.3f, Rgba::Hex(0xe0483e));
        }));
    add("NoEmployees", Icon(96, [](Canvas& c, float x, float y, float s) {
            Bubble(c, x, y - s * 0.08f, s * 0.38f, White);
            Person(c, x - s * 0.04f, y - s * 0.06f, s * 0.5f, Rgba::Hex(0x3e8fd6));
            // A red disc with a white bar, a minus sign, sits on the figure's upper right. It is
            // painted after the figure so that it stays whole where the two meet.
            c.FillEllipse(x + s * 0.18f, y - s * 0.2f, s * 0.12f, s * 0.12f, Rgba::Hex(0xe0483e));
            c.Line({x + s * 0.12f, y - s * 0.2f}, {x + s * 0.24f, y - s * 0.2f}, s * 0.04f, White);
        }));
    add("LevelBalloon", Icon(64, [](Canvas& c, float x, float y, float s) {
            // White, so the level colours tint it.
            c.FillEllipse(x, y - s * 0.06f, s * 0.36f, s * 0.4f, White);
            c.FillPolygon({{x - s * 0.06f, y + s * 0.32f}, {x + s * 0.06f, y + s * 0.32f}, {x, y + s * 0.4f}}, White);
            // The highlight is a light grey because white would not show on the white balloon.
            // When a tint is applied, it comes out as a slightly darker patch of the same colour.
            // The fainter rim of 0.5 leaves more of the tint's effect at the edge.
            c.FillEllipse(x - s * 0.12f, y - s * 0.22f, s * 0.1f, s * 0.14f, Rgba(0.9f, 0.9f, 0.9f, 1));
        }, 0.5f));
    add("UpgradeArrow", Icon(96, [](Canvas& c, float x, float y, float s) {
            Bubble(c, x, y - s * 0.08f, s * 0.38f, Rgba::Hex(0x4fb84a));
            Arrow(c, x, y - s * 0.08f, s * 0.46f, White);
        }));
    add("CommercialConvert", Icon(96, [](Canvas& c, float x, float y, float s) {
            Bubble(c, x, y - s * 0.08f, s * 0.38f, Rgba::Hex(0x3e8fd6));
            // Two arcs lie half a turn apart on a circle of radius 0.2 s round the bubble's
            // centre. Each starts 0.3 radians after its half begins and covers ten steps of 0.24,
            // so 2.4 radians in all, which leaves a gap of about 0.74 before the other one starts.
            for (int k = 0; k < 2; ++k) {
                float a0 = k * Pi;
                std::vector<Pt> arc;
                for (int i = 0; i <= 10; ++i) {
                    float a = a0 + 0.3f + i * 0.24f;
                    arc.push_back({x + std::cos(a) * s * 0.2f, y - s * 0.08f + std::sin(a) * s * 0.2f});
                }
                // An arc is drawn as straight strokes between neighbouring points. The test i + 1
                // < size also holds up for an empty list, where size - 1 would wrap round to a
                // huge unsigned number.
                for (std::size_t i = 0; i + 1 < arc.size(); ++i) c.Line(arc[i], arc[i + 1], s * 0.06f, White);
                Pt e = arc.back();
                c.FillPolygon({{e.x - s * 0.08f, e.y}, {e.x + s * 0.08f, e.y}, {e.x, e.y + (k ? -1 : 1) * s * 0.1f}}, White);
            }
        }));
    add("MultiTapCollect", Icon(96, [](Canvas& c, float x, float y, float s) {
            Bubble(c, x, y - s * 0.08f, s * 0.38f, White);
            // The hand is drawn with the icon's own x, y and s and then laid on at 0, 0, so this
            // canvas must have the same size as the icon, 96. If the icon's size changes, this one
            // has to change with it.
            Canvas hand(96, 96);
            hand.FillRoundRect(x - s * 0.06f, y - s * 0.3f, s * 0.12f, s * 0.3f, s * 0.06f, Rgba::Hex(0xf0c29a));
            hand.FillRoundRect(x - s * 0.16f, y - s * 0.08f, s * 0.32f, s * 0.24f, s * 0.1f, Rgba::Hex(0xf0c29a));
            c.Draw(hand, 0, 0);
            c.Outline(EllipsePoints(x, y - s * 0.3f, s * 0.1f, s * 0.06f), s * 0.02f, Rgba::Hex(0x3e8fd6));
        }));
    add("IslandVisitingCollect", Icon(96, [](Canvas& c, float x, float y, float s) {
            Bubble(c, x, y - s * 0.08f, s * 0.38f, Rgba::Hex(0x8fbfe0));
            DrawKey(c, x, y - s * 0.08f, s * 0.5f, Rgba::Hex(0xc9d2dc));
        }));
    add("FishingMinigame", Icon(96, [](Canvas& c, float x, float y, float s) {
            Bubble(c, x, y - s * 0.08f, s * 0.38f, Rgba::Hex(0x4aa8d8));
            DrawCurrencySymbol(c, "Fish", x, y - s * 0.08f, s * 0.5f);
        }));
    add("UnlockAtLevelBalloon", Icon(96, [](Canvas& c, float x, float y, float s) {
            Bubble(c, x, y - s * 0.08f, s * 0.38f, Rgba::Hex(0xf2c230));
            // The shackle is a full ring whose lower half disappears under the lock's body: the
            // ring reaches down to y - 0.04 s and the body starts at y - 0.14 s. The body must
            // therefore be painted second.
            c.Outline(EllipsePoints(x, y - s * 0.16f, s * 0.1f, s * 0.12f), s * 0.05f, Rgba::Hex(0x6a6a78));
            c.FillRoundRect(x - s * 0.16f, y - s * 0.14f, s * 0.32f, s * 0.24f, s * 0.04f, Rgba::Hex(0x6a6a78));
        }));
    add("CurrenciesTraderCountdownBalloon", Icon(96, [](Canvas& c, float x, float y, float s) {
            Bubble(c, x, y - s * 0.08f, s * 0.38f, White);
            c.FillEllipse(x, y - s * 0.08f, s * 0.24f, s * 0.24f, Rgba::Hex(0x2f9e8f));
            c.Line({x, y - s * 0.08f}, {x, y - s * 0.24f}, s * 0.04f, White);
            c.Line({x, y - s * 0.08f}, {x + s * 0.1f, y - s * 0.04f}, s * 0.04f, White);
        }));
    // The opening banner: ribbon, its two halves after the cut, scissors frames.
    {
        Canvas banner(192, 64);
        banner.FillRoundRect(8, 14, 176, 36, 10, Rgba::Hex(0xe0483e));
        banner.FillRect(8, 28, 176, 8, GoldC);
        // The rim is added before the banner is cut, so the halves carry no dark line along the
        // cut and fit together to the same picture as the whole.
        Silhouette(banner, Outline.WithAlpha(0.7f));
        // Passes a copy and does not move the canvas, because the two halves below are still cut
        // from it.
        add("OpeningBanner", banner);
        for (int half = 0; half < 2; ++half) {
            Canvas h(96, 64);
            // Shifting the 192-pixel banner by -96 brings its right half onto the 96-pixel canvas;
            // with no shift the left half lands there. The half's width must stay exactly half of
            // the banner's.
            h.Draw(banner, half ? -96 : 0, 0);
            add(half ? "OpeningBannerRight" : "OpeningBannerLeft", std::move(h));
        }
        for (int f = 0; f < 3; ++f) {
            Canvas sc(64, 64);
            // Half the angle between the blades, in radians: 0.5, 0.28 and 0.06 for the three
            // frames, so the scissors close as the number rises. A fourth frame would go below
            // zero and cross the blades over.
            float open = 0.5f - f * 0.22f;
            for (float d : {-1.0f, 1.0f}) {
                // d picks the side. The blade leans to that side of straight up while its grip
                // lies on the opposite side of the pivot, as on real scissors. In frame 0 the
                // right blade ends near (44.5, 17.2). The grips keep their place in all three
                // frames.
                float a = -Pi / 2 + d * open;
                sc.Line({32, 40}, {32 + std::cos(a) * 26, 40 + std::sin(a) * 26}, 5, Rgba::Hex(0xc9d2dc));
                sc.Outline(EllipsePoints(32 - d * 8, 50, 7, 7), 3, Rgba::Hex(0xe0483e));
            }
            Silhouette(sc, Outline.WithAlpha(0.7f));
            add("Scissors" + std::to_string(f), std::move(sc));
        }
    }
    // Progress bar pieces (nine-sliced) and the VIP fast-forward mark.
    {
        // The corner radius of 12 is half the bar's height, and the borders are 12 as well. The
        // round ends therefore stay unstretched, and the 40 pixels between them take up the bar's
        // length.
        Canvas back(64, 24);
        back.FillRoundRect(0, 0, 64, 24, 12, Rgba::Hex(0x2a2320, 0.85f));
        back.FillRoundRect(3, 3, 58, 18, 9, Rgba::Hex(0x4a4650));
        art.AddFixed("Grid tile icons", "Icons/ProgressBarBack", std::move(back), {0.5f, 0.5f}, {12, 12, 12, 12});
        for (bool vip : {false, true}) {
            // At 18 pixels the fill is as high as the inner track of the back piece, which is
            // inset by 3 in a height of 24. Radius and borders are 9, again half the height, so
            // the ends keep their shape when the bar is stretched.
            Canvas fill(48, 18);
            Rgba a = vip ? Rgba::Hex(0xf2c230) : Rgba::Hex(0x6fd064), b = vip ? Rgba::Hex(0xd98a12) : Rgba::Hex(0x3f9a3a);
            fill.FillRoundRect(0, 0, 48, 18, 9, Vertical(a, b, 0, 18));
            fill.FillRoundRect(4, 2, 40, 5, 2.5f, Rgba(1, 1, 1, 0.4f));
            art.AddFixed("Grid tile icons", vip ? "Icons/ProgressBarFillVIP" : "Icons/ProgressBarFill", std::move(fill),
                         {0.5f, 0.5f}, {9, 9, 9, 9});
        }
        add("FastForward", Icon(48, [](Canvas& c, float x, float y, float s) {
                // The two triangles meet near the middle: the first runs from -0.32 s to 0 and the
                // second from -0.02 s to 0.3 s. Together they are close to centred on x.
                for (float d : {-0.18f, 0.12f})
                    c.FillPolygon({{x + s * d - s * 0.14f, y - s * 0.26f}, {x + s * d + s * 0.18f, y}, {x + s * d - s * 0.14f, y + s * 0.26f}}, GoldC);
            }));
    }
    // The upgrade sign's two plaques.
    add("UpgradeSignLevel0", Icon(64, [](Canvas& c, float x, float y, float s) {
            c.FillRoundRect(x - s * 0.4f, y - s * 0.3f, s * 0.8f, s * 0.6f, s * 0.12f, Rgba::Hex(0x6a6a78));
            DrawStar(c, x, y, s * 0.22f, Rgba::Hex(0xc9d2dc));
        }));
    add("UpgradeSignUpgraded", Icon(64, [](Canvas& c, float x, float y, float s) {
            c.FillPolygon({{x - s * 0.36f, y - s * 0.36f}, {x + s * 0.36f, y - s * 0.36f}, {x + s * 0.36f, y + s * 0.06f},
                           {x, y + s * 0.4f}, {x - s * 0.36f, y + s * 0.06f}},
                          White);
            c.FillPolygon({{x - s * 0.3f, y - s * 0.3f}, {x + s * 0.3f, y - s * 0.3f}, {x + s * 0.3f, y + s * 0.04f},
                           {x, y + s * 0.32f}, {x - s * 0.3f, y + s * 0.04f}},
                          Rgba(0.92f, 0.92f, 0.92f, 1));
        }));
    // Walker balloons: one bubble per balloon kind, the icon inside.
    const std::pair<const char*, const char*> balloons[] = {
        {"Upgrade", nullptr}, {"Community", nullptr}, {"Residential", nullptr}, {"Unemployed", nullptr},
        {"Cash", "Cash"},     {"XP", "XP"},           {"Advisor", nullptr},     {"SilverKey", "SilverKey"},
        {"FishingRod", "FishingRod"}, {"Present", "Present"}};
    // Five kinds name a currency and get a white balloon with that symbol. The other five carry a
    // null pointer and share one picture, a gold balloon with an exclamation mark. The null is
    // turned into a string first, because building a std::string from a null pointer is undefined.
    // The drawing captures its own copy of that string.
    for (const auto& [kind, currency] : balloons) {
        std::string cur = currency ? currency : "";
        art.AddFixed("Walker balloons", std::string("Balloons/") + kind, Icon(96, [cur](Canvas& c, float x, float y, float s) {
                         Rgba fill = cur.empty() ? Rgba::Hex(0xf2c230) : White;
                         c.Line({x, y + s * 0.3f}, {x + s * 0.04f, y + s * 0.5f}, s * 0.02f, Rgba::Hex(0x6a6a78));
                         c.FillEllipse(x, y - s * 0.06f, s * 0.36f, s * 0.4f, fill);
                         c.FillPolygon({{x - s * 0.06f, y + s * 0.36f}, {x + s * 0.06f, y + s * 0.36f}, {x, y + s * 0.3f}}, fill);
                         Gloss(c, x, y - s * 0.06f, s * 0.36f, s * 0.4f);
                         if (cur.empty()) {
                             c.FillRoundRect(x - s * 0.05f, y - s * 0.3f, s * 0.1f, s * 0.26f, s * 0.05f, White);
                             c.FillEllipse(x, y + s * 0.08f, s * 0.06f, s * 0.06f, White);
                         } else {
                             DrawCurrencySymbol(c, cur, x, y - s * 0.06f, s * 0.46f);
                         }
                     }));
    }
}

// Registers the interface sprites, then the building-property badges and the drifting boost medal.
// Most pictures go through Icon and get its margin and rim; the frames, cards, speech bubbles and
// slots build their canvas directly, because a margin or a rim would disturb their edges when they
// are stretched or tiled.
void PaintUi(ArtSet& art) {
    // Borders of zero are the default for pictures used at a fixed shape. Sprites that are
    // nine-sliced pass borders wide enough to hold their rounded corners.
    auto ui = [&](const std::string& name, Canvas c, std::array<int, 4> border = {0, 0, 0, 0}) {
        art.AddFixed("UI sprites", "UI/" + name, std::move(c), {0.5f, 0.5f}, border);
    };
    ui("GameIcon", Icon(128, [](Canvas& c, float x, float y, float s) {
           // The gradient's limits are the square's own top and bottom, y - s / 2 and y + s / 2,
           // so the full range of colours is used. The island and the house are painted over it
           // from back to front: sand, grass, roof, walls, door.
           c.FillRoundRect(x - s * 0.5f, y - s * 0.5f, s, s, s * 0.22f, Vertical(Rgba::Hex(0x7cc8ee), Rgba::Hex(0x3a90c4), y - s / 2, y + s / 2));
           c.FillEllipse(x, y + s * 0.22f, s * 0.42f, s * 0.16f, Rgba::Hex(0xf0dca0));
           c.FillEllipse(x, y + s * 0.18f, s * 0.36f, s * 0.12f, Rgba::Hex(0x7cc04f));
           c.FillPolygon({{x - s * 0.22f, y}, {x, y - s * 0.24f}, {x + s * 0.22f, y}}, Rgba::Hex(0xd0573d));
           c.FillRect(x - s * 0.16f, y, s * 0.32f, s * 0.2f, Rgba::Hex(0xf1e2c4));
           c.FillRect(x - s * 0.04f, y + s * 0.08f, s * 0.08f, s * 0.12f, Rgba::Hex(0x7a4b2a));
       }));
    ui("Crane", CurrencyPicture("Crane", 96, false));
    ui("RedCross", Icon(64, [](Canvas& c, float x, float y, float s) {
           c.FillEllipse(x, y, s * 0.44f, s * 0.44f, Rgba::Hex(0xe0483e));
           Cross(c, x, y, s * 0.6f, White);
       }));
    ui("FishingQuestIcon", Icon(96, [](Canvas& c, float x, float y, float s) {
           c.FillEllipse(x, y, s * 0.44f, s * 0.44f, Rgba::Hex(0x4aa8d8));
           DrawCurrencySymbol(c, "Fish", x - s * 0.05f, y + s * 0.05f, s * 0.56f);
           DrawCurrencySymbol(c, "FishingRod", x + s * 0.12f, y - s * 0.1f, s * 0.4f);
       }));
    ui("CitizensIcon", Icon(64, [](Canvas& c, float x, float y, float s) {
           // The figures stand 0.32 s apart but are about 0.39 s wide at this scale, so they
           // overlap. The right one is painted second and stands in front, and the lighter green
           // keeps the two apart.
           Person(c, x - s * 0.16f, y + s * 0.04f, s * 0.7f, Rgba::Hex(0x6fb24a));
           Person(c, x + s * 0.16f, y + s * 0.04f, s * 0.7f, Rgba::Hex(0x8fd160));
       }));
    ui("JobsIcon", Icon(64, [](Canvas& c, float x, float y, float s) {
           c.Outline(RoundRectPoints(x - s * 0.12f, y - s * 0.34f, s * 0.24f, s * 0.16f, s * 0.04f), s * 0.05f, Rgba::Hex(0x6a4a30));
           c.FillRoundRect(x - s * 0.4f, y - s * 0.2f, s * 0.8f, s * 0.52f, s * 0.08f, Rgba::Hex(0xa8643a));
           c.FillRect(x - s * 0.4f, y - s * 0.02f, s * 0.8f, s * 0.06f, Rgba::Hex(0x6a4a30));
       }));
    ui("HappinessIcon", Icon(64, [](Canvas& c, float x, float y, float s) {
           c.FillEllipse(x, y, s * 0.42f, s * 0.42f, Rgba::Hex(0xf6c431));
           c.FillEllipse(x - s * 0.14f, y - s * 0.1f, s * 0.05f, s * 0.07f, Outline);
           c.FillEllipse(x + s * 0.14f, y - s * 0.1f, s * 0.05f, s * 0.07f, Outline);
           std::vector<Pt> smile;
           for (int i = 0; i <= 10; ++i) {
               // The mouth runs from 0.5 to Pi - 0.5 radians in ten steps. With y growing
               // downwards the sine pulls the middle down: step 5 lies at y + 0.22 s, while both
               // ends lie at about y + 0.105 s, which makes a smile.
               float a = 0.5f + i * (Pi - 1.0f) / 10;
               smile.push_back({x + std::cos(a) * s * 0.24f, y + std::sin(a) * s * 0.22f});
           }
           for (std::size_t i = 0; i + 1 < smile.size(); ++i) c.Line(smile[i], smile[i + 1], s * 0.05f, Outline);
       }));
    ui("BalloonIcon", Icon(64, [](Canvas& c, float x, float y, float s) {
           c.Line({x, y + s * 0.24f}, {x + s * 0.05f, y + s * 0.46f}, s * 0.03f, Rgba::Hex(0x6a6a78));
           c.FillEllipse(x, y - s * 0.08f, s * 0.3f, s * 0.36f, Rgba::Hex(0xe0483e));
           Gloss(c, x, y - s * 0.08f, s * 0.3f, s * 0.36f);
       }));
    // Rarity outlines and frames, nine-sliced: gold for rare, purple for landmarks.
    auto frame = [](Rgba color, bool background, int size) {
        // Builds a square frame, with a 35% tint of the same colour over the whole square when
        // background is set. The second outline follows the same path with 2 pixels instead of 6
        // and shows as a lighter line within the first. The corners end 20 pixels from the edge,
        // so the borders given with these frames, 20 to 28, keep them out of the stretched part.
        Canvas c(size, size);
        if (background) c.FillRoundRect(0, 0, static_cast<float>(size), static_cast<float>(size), 20, color.WithAlpha(0.35f));
        c.Outline(RoundRectPoints(4, 4, size - 8.0f, size - 8.0f, 16), 6, color);
        c.Outline(RoundRectPoints(4, 4, size - 8.0f, size - 8.0f, 16), 2, color.Shade(1.25f));
        return c;
    };
    const Rgba gold = Rgba::Hex(0xf2c230), purple = Rgba::Hex(0xa056e0);
    ui("GoldBackgroundOutlineShop1", frame(gold, true, 96), {28, 28, 28, 28});
    ui("LandmarkBackgroundOutlineShop1", frame(purple, true, 96), {28, 28, 28, 28});
    {
        // Unlike the frames above, this one is filled with an opaque gradient. Its corners, at
        // most 18 pixels, lie within the borders of 24; the 48 pixels between the borders are what
        // stretches.
        Canvas c(96, 96);
        c.FillRoundRect(0, 0, 96, 96, 18, Vertical(Rgba::Hex(0xc58af0), Rgba::Hex(0x6f3fa8), 0, 96));
        c.Outline(RoundRectPoints(3, 3, 90, 90, 15), 4, Rgba::Hex(0xf2c230));
        ui("LandmarkBuildingFrame", std::move(c), {24, 24, 24, 24});
    }
    ui("ExpansionChest", Icon(128, [](Canvas& c, float x, float y, float s) { Chest(c, x, y, s, Rgba::Hex(0xa8643a), Rgba::Hex(0x6a6a78)); }));
    ui("DemolishIcon", Icon(64, [](Canvas& c, float x, float y, float s) {
           c.FillEllipse(x, y, s * 0.44f, s * 0.44f, Rgba::Hex(0xe0483e));
           c.Line({x - s * 0.2f, y + s * 0.2f}, {x + s * 0.1f, y - s * 0.1f}, s * 0.09f, Rgba::Hex(0x8a5a3c));
           c.FillRoundRect(x - s * 0.04f, y - s * 0.3f, s * 0.3f, s * 0.16f, s * 0.03f, Rgba::Hex(0xc9d2dc));
       }));
    ui("DemolishCancelIcon", Icon(64, [](Canvas& c, float x, float y, float s) {
           c.FillEllipse(x, y, s * 0.44f, s * 0.44f, Rgba::Hex(0x6a6a78));
           Cross(c, x, y, s * 0.6f, White);
       }));
    ui("WaitIcon", Icon(64, [](Canvas& c, float x, float y, float s) {
           c.FillRect(x - s * 0.26f, y - s * 0.4f, s * 0.52f, s * 0.08f, Rgba::Hex(0x8a5a3c));
           c.FillRect(x - s * 0.26f, y + s * 0.32f, s * 0.52f, s * 0.08f, Rgba::Hex(0x8a5a3c));
           // The six points pinch the glass to a width of 0.06 s in the middle, and top and bottom
           // meet the inner edges of the two wooden plates at 0.32 s. The sand is a small heap on
           // the lower plate, painted over the glass.
           c.FillPolygon({{x - s * 0.2f, y - s * 0.32f}, {x + s * 0.2f, y - s * 0.32f}, {x + s * 0.03f, y}, {x + s * 0.2f, y + s * 0.32f},
                          {x - s * 0.2f, y + s * 0.32f}, {x - s * 0.03f, y}},
                         Rgba::Hex(0xbfe3f2));
           c.FillPolygon({{x - s * 0.12f, y + s * 0.3f}, {x + s * 0.12f, y + s * 0.3f}, {x, y + s * 0.12f}}, Rgba::Hex(0xf0d498));
       }));
    ui("UpgradeIcon", Icon(64, [](Canvas& c, float x, float y, float s) {
           c.FillEllipse(x, y, s * 0.44f, s * 0.44f, Rgba::Hex(0x4fb84a));
           Arrow(c, x, y, s * 0.56f, White);
       }));
    // The HUD's magnifying-glass toggle: a lens on a wooden handle.
    ui("MagnifyingGlassIcon", Icon(64, [](Canvas& c, float x, float y, float s) {
           // The handle is painted first and starts about 0.28 s from the lens's centre, just
           // inside its radius of 0.3 s, so the lens covers that end and the two look joined.
           c.Line({x + s * 0.1f, y + s * 0.1f}, {x + s * 0.38f, y + s * 0.38f}, s * 0.14f, Rgba::Hex(0x8a5a3c));
           c.FillEllipse(x - s * 0.1f, y - s * 0.1f, s * 0.3f, s * 0.3f, Rgba::Hex(0x4a5868));
           c.FillEllipse(x - s * 0.1f, y - s * 0.1f, s * 0.23f, s * 0.23f, Rgba::Hex(0xbfe3f2));
           c.FillEllipse(x - s * 0.17f, y - s * 0.17f, s * 0.07f, s * 0.07f, White);
       }));
    ui("LevelUp", CurrencyPicture("LevelUp", 128, false));
    ui("GoldFrameOutline", frame(gold, false, 96), {28, 28, 28, 28});
    ui("LandmarkFrameOutline", frame(purple, false, 96), {28, 28, 28, 28});
    ui("GoldFrameOutlineShop2", frame(gold.Shade(1.05f), false, 80), {24, 24, 24, 24});
    ui("LandmarkFrameOutlineShop2", frame(purple.Shade(1.05f), false, 80), {24, 24, 24, 24});
    ui("DefaultAvatar", Icon(128, [](Canvas& c, float x, float y, float s) {
           c.FillEllipse(x, y, s * 0.48f, s * 0.48f, Rgba::Hex(0x8fbfe0));
           c.FillEllipse(x, y - s * 0.1f, s * 0.18f, s * 0.18f, White);
           c.FillPolygon(EllipsePoints(x, y + s * 0.3f, s * 0.3f, s * 0.2f), White);
       }));
    ui("WoodenChest", CurrencyPicture("WoodenTreasureChest", 128, false));
    ui("SilverChest", CurrencyPicture("SilverTreasureChest", 128, false));
    ui("GoldChest", CurrencyPicture("GoldTreasureChest", 128, false));
    ui("PlatinumChest", CurrencyPicture("PlatinumTreasureChest", 128, false));
    ui("VideoSmallest", Icon(32, [](Canvas& c, float x, float y, float s) {
           c.FillRoundRect(x - s * 0.46f, y - s * 0.34f, s * 0.92f, s * 0.68f, s * 0.14f, Rgba::Hex(0xa056e0));
           c.FillPolygon({{x - s * 0.12f, y - s * 0.2f}, {x + s * 0.2f, y}, {x - s * 0.12f, y + s * 0.2f}}, White);
       }));
    ui("GoldFrameOutlineStorage", frame(gold, false, 64), {20, 20, 20, 20});
    ui("LandmarkFrameOutlineStorage", frame(purple, false, 64), {20, 20, 20, 20});
    ui("ExclamationBalloonIcon", Icon(96, [](Canvas& c, float x, float y, float s) {
           Bubble(c, x, y - s * 0.06f, s * 0.38f, Rgba::Hex(0xf2c230));
           c.FillRoundRect(x - s * 0.05f, y - s * 0.3f, s * 0.1f, s * 0.26f, s * 0.05f, White);
           c.FillEllipse(x, y + s * 0.08f, s * 0.06f, s * 0.06f, White);
       }));
    {
        Canvas slot(128, 128);
        slot.FillRoundRect(4, 4, 120, 120, 18, Rgba::Hex(0x2a3440, 0.35f));
        for (int i = 0; i < 12; ++i) {  // a dashed border: an empty place
            // Twelve dashes, each starting a twelfth further along the outline's points and
            // lasting a twenty-fourth, so dash and gap take the same number of points. With 48
            // points a dash covers two segments and the next two are skipped. Lengths are counted
            // in points and not in pixels. With fewer than 24 points the dash length would round
            // to zero and nothing would be drawn.
            float t = i / 12.0f;
            std::vector<Pt> ring = RoundRectPoints(10, 10, 108, 108, 14);
            // b is held at the last index at most. The loop below reads ring[k + 1] for k < b, so
            // without that limit the last dash could read past the end of the outline.
            std::size_t a = static_cast<std::size_t>(t * ring.size()), b = std::min(ring.size() - 1, a + ring.size() / 24);
            for (std::size_t k = a; k < b; ++k) slot.Line(ring[k], ring[k + 1], 4, Rgba(1, 1, 1, 0.8f));
        }
        slot.Line({64, 44}, {64, 84}, 8, Rgba(1, 1, 1, 0.85f));
        slot.Line({44, 64}, {84, 64}, 8, Rgba(1, 1, 1, 0.85f));
        ui("WarehouseSlot", std::move(slot));
    }

    // The tutorial's pointer: a white gloved hand pointing down at the target.
    ui("TutorialHand", Icon(96, [](Canvas& c, float x, float y, float s) {
           const Rgba glove = White, shade = Rgba::Hex(0xd8dde6);
           // The finger is painted before the palm, which covers its upper end: the finger starts
           // at y - 0.05 s and the palm reaches down to y + 0.02 s. The cuff goes on last, over
           // the palm's top edge.
           c.FillRoundRect(x - s * 0.09f, y - s * 0.05f, s * 0.18f, s * 0.5f, s * 0.09f, glove);
           c.FillRoundRect(x - s * 0.3f, y - s * 0.42f, s * 0.6f, s * 0.44f, s * 0.16f, glove);
           for (int k = 0; k < 3; ++k)
               c.Line({x - s * 0.16f + k * s * 0.14f, y - s * 0.34f}, {x - s * 0.16f + k * s * 0.14f, y - s * 0.08f}, s * 0.025f, shade);
           c.FillRoundRect(x - s * 0.34f, y - s * 0.48f, s * 0.68f, s * 0.1f, s * 0.04f, Rgba::Hex(0x3e8fd6));
       }));
    // The frame around the hole of the tutorial's mask, nine-sliced.
    {
        Canvas c(64, 64);
        // Just the outline is drawn, so the middle stays open and the tutorial's target shows
        // through. The corners end 18 pixels from the edge, within the borders of 22, which leaves
        // 20 pixels in the middle to stretch.
        c.Outline(RoundRectPoints(4, 4, 56, 56, 14), 5, Rgba::Hex(0xf2c230));
        c.Outline(RoundRectPoints(4, 4, 56, 56, 14), 2, Rgba::Hex(0xfff2b0));
        ui("TutorialHoleFrame", std::move(c), {22, 22, 22, 22});
    }
    // The advisor's speech bubbles, the tail towards the advisor's side.
    auto bubble = [](bool tailRight) {
        Canvas c(128, 96);
        const Rgba face = Rgba::Hex(0xfffaf0), rim = Rgba::Hex(0x8a5a3c);
        // tx is the tail's tip and bx its root. The two sides mirror each other on the 128-pixel
        // canvas: 118 and 10 add up to 128, as do 96 and 32.
        const float tx = tailRight ? 118.0f : 10.0f, bx = tailRight ? 96.0f : 32.0f;
        // Tail and body are each painted twice, first in the rim colour and then smaller in the
        // face colour. The face-coloured tail comes last and covers the rim between tail and body,
        // so the two open into each other. The part of the tail below the body lies within the
        // 40-pixel corner, so stretching the bubble does not distort it.
        c.FillPolygon({{bx - 10, 66}, {tx, 88}, {bx + 6, 58}}, rim);
        c.FillRoundRect(6, 6, 116, 72, 22, rim);
        c.FillRoundRect(10, 10, 108, 64, 19, face);
        c.FillPolygon({{bx - 7, 66}, {tx - (tailRight ? 5.0f : -5.0f), 82}, {bx + 4, 62}}, face);
        return c;
    };
    ui("TutorialBubbleRight", bubble(true), {40, 40, 40, 40});
    ui("TutorialBubbleLeft", bubble(false), {40, 40, 40, 40});
    // The two cards of the advisor choice.
    auto card = [](Rgba top, Rgba bottom) {
        Canvas c(96, 96);
        // The lower rectangle shows as a 4-pixel rim round the upper one. The outer radius of 18
        // and the inner one of 15 keep that rim nearly even round the corners.
        c.FillRoundRect(2, 2, 92, 92, 18, Rgba::Hex(0x8a5a3c));
        c.FillRoundRect(6, 6, 84, 84, 15, Vertical(top, bottom, 6, 90));
        return c;
    };
    ui("TutorialCardFemale", card(Rgba::Hex(0xffe0ea), Rgba::Hex(0xf4a9c0)), {30, 30, 30, 30});
    ui("TutorialCardMale", card(Rgba::Hex(0xdcefff), Rgba::Hex(0x9fcaf0)), {30, 30, 30, 30});

    // Building-property badges.
    auto prop = [&](const std::string& name, std::function<void(Canvas&, float, float, float)> draw) {
        art.AddFixed("Building properties", "BuildingProperties/" + name, Icon(64, draw));
    };
    prop("People", [](Canvas& c, float x, float y, float s) { Person(c, x, y, s * 0.8f, Rgba::Hex(0x6fb24a)); });
    prop("Employees", [](Canvas& c, float x, float y, float s) { Person(c, x, y, s * 0.8f, Rgba::Hex(0x3e8fd6)); });
    prop("Profit", [](Canvas& c, float x, float y, float s) { DrawCurrencySymbol(c, "Cash", x, y, s); });
    prop("ProfitXp", [](Canvas& c, float x, float y, float s) { DrawCurrencySymbol(c, "XP", x, y, s); });
    prop("TimeUntilProfit", [](Canvas& c, float x, float y, float s) {
        c.FillEllipse(x, y, s * 0.42f, s * 0.42f, White);
        c.Outline(EllipsePoints(x, y, s * 0.4f, s * 0.4f), s * 0.06f, Rgba::Hex(0x3e8fd6));
        c.Line({x, y}, {x, y - s * 0.26f}, s * 0.06f, Outline);
        c.Line({x, y}, {x + s * 0.18f, y + s * 0.06f}, s * 0.06f, Outline);
    });
    prop("Happiness", [](Canvas& c, float x, float y, float s) {
        c.FillEllipse(x, y, s * 0.42f, s * 0.42f, Rgba::Hex(0xf6c431));
        c.FillEllipse(x - s * 0.14f, y - s * 0.1f, s * 0.05f, s * 0.07f, Outline);
        c.FillEllipse(x + s * 0.14f, y - s * 0.1f, s * 0.05f, s * 0.07f, Outline);
        c.FillPolygon({{x - s * 0.22f, y + s * 0.08f}, {x + s * 0.22f, y + s * 0.08f}, {x, y + s * 0.26f}}, Outline);
    });
    prop("ConstructionXp", [](Canvas& c, float x, float y, float s) {
        // The crane is moved to the lower right and drawn at 0.4 of the scale, after the star, so
        // the star remains visible behind it and the badge differs from the plain XP one.
        DrawStar(c, x, y, s * 0.44f, Rgba::Hex(0x4fa8f0));
        DrawCrane(c, x + s * 0.16f, y + s * 0.14f, s * 0.4f);
    });
    prop("BoostPercentage", [](Canvas& c, float x, float y, float s) {
        c.FillEllipse(x, y, s * 0.42f, s * 0.42f, Rgba::Hex(0xa056e0));
        Arrow(c, x, y, s * 0.5f, White);
    });
    prop("BoostReach", [](Canvas& c, float x, float y, float s) {
        c.FillPolygon({{x, y - s * 0.3f}, {x + s * 0.44f, y}, {x, y + s * 0.3f}, {x - s * 0.44f, y}}, Rgba::Hex(0xa056e0, 0.6f));
        c.FillPolygon({{x, y - s * 0.14f}, {x + s * 0.2f, y}, {x, y + s * 0.14f}, {x - s * 0.2f, y}}, Rgba::Hex(0xa056e0));
    });
    // The boost that drifts behind a chest's landmarks: a purple medal with a
    // white rising arrow and a gold rim.
    art.AddFixed("Fluttering pictures", "Fluttering/Boost", Icon(64, [](Canvas& c, float x, float y, float s) {
        c.FillEllipse(x, y, s * 0.44f, s * 0.44f, Rgba::Hex(0xf6c431));
        c.FillEllipse(x, y, s * 0.37f, s * 0.37f, Rgba::Hex(0xa056e0));
        Arrow(c, x, y, s * 0.46f, White);
    }));
}

// Paints a head and shoulders from a look's colours. Positions are fractions of the size, so one
// routine serves 256 and 128 pixels. Later parts cover earlier ones: long hair behind, shirt,
// neck, face, fringe, eyes, mouth, then the extra. Changing the order would, for example, put the
// long hair over the face.
Canvas Portrait(const PortraitLook& l, int size) {
    Canvas c(size, size);
    float s = static_cast<float>(size), x = s / 2;
    if (l.woman) c.FillEllipse(x, s * 0.46f, s * 0.28f, s * 0.34f, l.hair);
    // The shirt is an ellipse centred just below the canvas, at 1.02 of its height, so what shows
    // is its upper part from 0.72 down: the shoulders.
    c.FillPolygon(EllipsePoints(x, s * 1.02f, s * 0.4f, s * 0.3f), l.shirt);
    c.FillRect(x - s * 0.06f, s * 0.6f, s * 0.12f, s * 0.12f, l.skin.Shade(0.9f));
    c.FillEllipse(x, s * 0.45f, s * 0.2f, s * 0.23f, l.skin);
    // The fringe reaches down to 0.42 of the height and the eyes start at 0.43, so the forehead is
    // covered and the eyes stay free. Lowering the hair even slightly would touch them.
    c.FillPolygon(EllipsePoints(x, s * 0.3f, s * 0.21f, s * 0.12f), l.hair);
    c.FillEllipse(x - s * 0.07f, s * 0.46f, s * 0.022f, s * 0.03f, Outline);
    c.FillEllipse(x + s * 0.07f, s * 0.46f, s * 0.022f, s * 0.03f, Outline);
    std::vector<Pt> smile;
    for (int i = 0; i <= 8; ++i) {
        float a = 0.6f + i * (Pi - 1.2f) / 8;
        smile.push_back({x + std::cos(a) * s * 0.08f, s * 0.52f + std::sin(a) * s * 0.05f});
    }
    for (std::size_t i = 0; i + 1 < smile.size(); ++i) c.Line(smile[i], smile[i + 1], s * 0.012f, Outline);
    // The extra is turned into a std::string, so the match is by text and not by address. It must
    // not be a null pointer. A text other than the three below adds nothing to the portrait.
    if (std::string(l.extra) == "hat") {
        c.FillRect(x - s * 0.16f, s * 0.08f, s * 0.32f, s * 0.18f, Rgba::Hex(0x2a2320));
        c.FillRect(x - s * 0.26f, s * 0.24f, s * 0.52f, s * 0.04f, Rgba::Hex(0x2a2320));
        c.FillRect(x - s * 0.16f, s * 0.2f, s * 0.32f, s * 0.04f, Rgba::Hex(0xf2c230));
    } else if (std::string(l.extra) == "cap") {  // a sailor's cap with its peak
        c.FillPolygon(EllipsePoints(x, s * 0.25f, s * 0.22f, s * 0.09f), White);
        c.FillRect(x - s * 0.2f, s * 0.26f, s * 0.4f, s * 0.05f, Rgba::Hex(0x1f3f6e));
        c.FillPolygon(EllipsePoints(x + s * 0.06f, s * 0.31f, s * 0.16f, s * 0.035f), Rgba::Hex(0x1f3f6e));
    } else if (std::string(l.extra) == "beard") {
        // The beard is painted in the hair's colour over the mouth, so the smile drawn above does
        // not show on this look. The red hat and its white bobble follow, from 0.28 of the height
        // up to the canvas's top.
        c.FillPolygon(EllipsePoints(x, s * 0.6f, s * 0.18f, s * 0.12f), l.hair);
        c.FillPolygon({{x - s * 0.22f, s * 0.28f}, {x + s * 0.22f, s * 0.28f}, {x + s * 0.05f, s * 0.02f}}, Rgba::Hex(0xd9443b));
        c.FillEllipse(x + s * 0.05f, s * 0.03f, s * 0.04f, s * 0.04f, White);
    }
    Silhouette(c, Outline.WithAlpha(0.7f));
    return c;
}

void PaintCharacters(ArtSet& art) {
    using Look = PortraitLook;
    // The order matters: the loop further down makes the round pictures from the first two
    // entries, so these must remain the two advisors. New looks belong at the end.
    const Look looks[] = {{"Female", Rgba::Hex(0xb8652f), Rgba::Hex(0x2f9e8f), Rgba::Hex(0xf0c29a), true, ""},
                          {"Male", Rgba::Hex(0x4a3426), Rgba::Hex(0x3e7fd6), Rgba::Hex(0xe3b08a), false, ""},
                          {"WheelOfFortune", Rgba::Hex(0x2a2320), Rgba::Hex(0xa056e0), Rgba::Hex(0xf0c29a), false, "hat"},
                          {"PresentsEvent", Rgba::Hex(0xf4f8fb), Rgba::Hex(0xd9443b), Rgba::Hex(0xf0c29a), false, "beard"}};
    for (const Look& l : looks) art.AddFixed("Advisor characters", std::string("Characters/") + l.name, Portrait(l, 256));
    for (int i = 0; i < 2; ++i) {
        Canvas c(128, 128);
        c.FillEllipse(64, 64, 62, 62, Rgba::Hex(0xffffff));
        c.FillEllipse(64, 64, 58, 58, Rgba::Hex(0x8fbfe0));
        // The portrait is drawn afresh at 128 pixels and not scaled down from the 256-pixel one,
        // so its lines are made for this size.
        Canvas p = Portrait(looks[i], 128);
        // Keep the portrait inside the circle.
        for (int y = 0; y < 128; ++y)
            for (int x = 0; x < 128; ++x) {
                // The half pixel moves the test to the pixel's centre. The limit of 57.5 is half a
                // pixel less than the blue disc's radius, so the portrait does not touch the white
                // ring. Pixel (0, 0) gives 63.5 squared twice, 8064.5, above the limit of 3306.25,
                // and is cleared; pixel (64, 10) gives 2862.5 and stays.
                float dx = x + 0.5f - 64, dy = y + 0.5f - 64;
                if (dx * dx + dy * dy > 57.5f * 57.5f) p.Set(x, y, {});
            }
        c.Draw(p, 0, 0);
        art.AddFixed("Advisor characters", std::string("Characters/") + looks[i].name + "Circle", std::move(c));
    }
}

void PaintParticles(ArtSet& art) {
    auto add = [&](const std::string& name, Canvas c) { art.AddFixed("Particles", "Particles/" + name, std::move(c)); };
    {
        Canvas c(32, 32);
        // The centre is at y = 15 and not 16 because the coin's thickness adds about one pixel
        // below: it covers from y = 2 to about 29 on the 32-pixel canvas.
        DrawCoin(c, 16, 15, 13, GoldC, GoldRim);
        add("Coin", std::move(c));
    }
    {
        Canvas c(32, 32);
        // Four tips touch the canvas's edges and the notches between them lie 3 pixels from the
        // centre along each axis, which makes thin rays. The small white disc brightens the
        // middle.
        c.FillPolygon({{16, 0}, {19, 13}, {32, 16}, {19, 19}, {16, 32}, {13, 19}, {0, 16}, {13, 13}}, Rgba(1, 1, 0.9f, 1));
        c.FillEllipse(16, 16, 5, 5, White);
        add("Sparkle", std::move(c));
    }
    for (int v = 0; v < 2; ++v) {
        Canvas c(64, 64);
        // A fixed seed for each variant makes the two smoke pictures differ but come out the same
        // on each run. Each puff draws x, y and radius in that order; changing the order would
        // change the pictures.
        Hash r(500 + v);
        for (int i = 0; i < 5; ++i) {
            float x = 32 + r.Range(-10, 10), y = 34 + r.Range(-8, 8), rr = r.Range(12, 18);
            c.FillPolygon(EllipsePoints(x, y, rr, rr), [=](float px, float py) {
                // d is the distance from the puff's centre in radii. The alpha is 0.55 at the
                // centre, about 0.41 halfway out and 0 at the edge, so the puffs have no hard
                // border and the five of them merge into one cloud.
                float d = std::sqrt((px - x) * (px - x) + (py - y) * (py - y)) / rr;
                return Rgba(0.92f, 0.9f, 0.88f, 0.55f * (1 - d * d));
            });
        }
        add("Smoke" + std::to_string(v), std::move(c));
    }
    {
        Canvas c(96, 96);
        std::vector<Pt> p;
        for (int i = 0; i < 16; ++i) {
            // Sixteen points alternate between 46 and 20 pixels from the centre, giving eight
            // spikes. The pale disc below has a radius of 22 and so covers the notches.
            float a = i * Pi / 8, rr = i % 2 ? 20.0f : 46.0f;
            p.push_back({48 + rr * std::cos(a), 48 + rr * std::sin(a)});
        }
        c.FillPolygon(p, Rgba::Hex(0xffd23a));
        c.FillEllipse(48, 48, 22, 22, Rgba::Hex(0xfff3c0));
        add("Bang", std::move(c));
    }
    const Rgba confetti[] = {Rgba::Hex(0xe0483e), Rgba::Hex(0x3e8fd6), Rgba::Hex(0x46b35a), Rgba::Hex(0xf2c230)};
    // The loop's limit has to match the number of colours above, since the index goes into that
    // array unchecked. The slanted shape makes a piece look like tilted paper.
    for (int i = 0; i < 4; ++i) {
        Canvas c(16, 16);
        c.FillPolygon({{2, 5}, {14, 3}, {14, 11}, {2, 13}}, confetti[i]);
        add("Confetti" + std::to_string(i), std::move(c));
    }
    {
        Canvas c(64, 64);
        c.FillPolygon(EllipsePoints(32, 32, 31, 31), [](float x, float y) {
            // The alpha is the square of 1 - d: 1 at the centre, 0.25 halfway and 0 at the edge.
            // The limit at zero is needed because of the square: at a point slightly outside the
            // radius 1 - d is negative, and its square would turn positive and light up again.
            float d = std::sqrt((x - 32) * (x - 32) + (y - 32) * (y - 32)) / 31;
            return Rgba(1, 0.9f, 0.55f, std::max(0.0f, 1 - d) * std::max(0.0f, 1 - d));
        });
        add("Glow", std::move(c));
    }
}

}  // namespace ArtGen

namespace ArtGen {

namespace {

// A quest icon's round plate with the symbol on it.
using Symbol = std::function<void(Canvas&, float, float, float)>;

// The roof is painted after the walls and overlaps them by 0.02 s, so there is no gap at the
// eaves. The door ends at 0.32 s together with the walls.
void House(Canvas& c, float x, float y, float s, Rgba wall, Rgba roof) {
    c.FillRect(x - s * 0.26f, y - s * 0.02f, s * 0.52f, s * 0.34f, wall);
    c.FillPolygon({{x - s * 0.34f, y}, {x, y - s * 0.32f}, {x + s * 0.34f, y}}, roof);
    c.FillRect(x - s * 0.06f, y + s * 0.12f, s * 0.12f, s * 0.2f, Rgba::Hex(0x7a4b2a));
}

// The long hand points straight up; hand is the angle of the short one in radians, clockwise from
// the right. The value 0.4 points slightly below the right, between three and four o'clock, and
// 2.4 points to the lower left, between seven and eight.
void Clock(Canvas& c, float x, float y, float s, float hand) {
    c.FillEllipse(x, y, s * 0.34f, s * 0.34f, White);
    c.Outline(EllipsePoints(x, y, s * 0.32f, s * 0.32f), s * 0.05f, Rgba::Hex(0x3e8fd6));
    c.Line({x, y}, {x, y - s * 0.22f}, s * 0.05f, Outline);
    c.Line({x, y}, {x + std::cos(hand) * s * 0.16f, y + std::sin(hand) * s * 0.16f}, s * 0.05f, Outline);
}

void Trophy(Canvas& c, float x, float y, float s) {
    c.FillPolygon({{x - s * 0.26f, y - s * 0.3f}, {x + s * 0.26f, y - s * 0.3f}, {x + s * 0.16f, y + s * 0.04f},
                   {x - s * 0.16f, y + s * 0.04f}},
                  GoldC);
    c.Outline(EllipsePoints(x - s * 0.26f, y - s * 0.16f, s * 0.1f, s * 0.1f), s * 0.05f, GoldRim);
    c.Outline(EllipsePoints(x + s * 0.26f, y - s * 0.16f, s * 0.1f, s * 0.1f), s * 0.05f, GoldRim);
    c.FillRect(x - s * 0.05f, y + s * 0.04f, s * 0.1f, s * 0.14f, GoldRim);
    c.FillRoundRect(x - s * 0.2f, y + s * 0.18f, s * 0.4f, s * 0.12f, s * 0.03f, Rgba::Hex(0x8a5a3c));
    Gloss(c, x, y - s * 0.14f, s * 0.2f, s * 0.16f);
}

// The two strokes share the corner point at (-0.06 s, 0.2 s); moving it in one line means moving
// it in the other as well. The mark is about 0.56 s wide, so callers shrink s to fit it on a disc.
void Check(Canvas& c, float x, float y, float s, Rgba color) {
    c.Line({x - s * 0.26f, y}, {x - s * 0.06f, y + s * 0.2f}, s * 0.14f, color);
    c.Line({x - s * 0.06f, y + s * 0.2f}, {x + s * 0.3f, y - s * 0.22f}, s * 0.14f, color);
}

void Balloon(Canvas& c, float x, float y, float s, Rgba fill) {
    c.Line({x, y + s * 0.22f}, {x + s * 0.04f, y + s * 0.4f}, s * 0.03f, Rgba::Hex(0x6a6a78));
    c.FillEllipse(x, y - s * 0.06f, s * 0.26f, s * 0.3f, fill);
    Gloss(c, x, y - s * 0.06f, s * 0.26f, s * 0.3f);
}

// Puts a symbol on a glossy round plate. The symbol is drawn on a canvas of its own first, so it
// gets its own rim against the plate, and Icon then adds the outer rim round the plate. The
// highlight goes on last and lies over the symbol too. The inner canvas takes its size from the
// icon's, so one symbol works for the large and the small set.
Canvas Plate(int size, Rgba color, const Symbol& symbol) {
    return Icon(size, [=](Canvas& c, float x, float y, float s) {
        c.FillEllipse(x, y + s * 0.03f, s * 0.48f, s * 0.48f, color.Shade(0.7f));
        c.FillEllipse(x, y, s * 0.48f, s * 0.48f, Vertical(color.Shade(1.2f), color, y - s / 2, y + s / 2));
        c.Outline(EllipsePoints(x, y, s * 0.46f, s * 0.46f), s * 0.03f, White.WithAlpha(0.8f));
        Canvas inner(c.Width(), c.Height());
        symbol(inner, x, y, s);
        Silhouette(inner, Outline.WithAlpha(0.6f));
        c.Draw(inner, 0, 0);
        Gloss(c, x, y, s * 0.46f, s * 0.46f);
    });
}

}  // namespace

// Quest icons (one per quest type, a large and a small set, with a coin or a
// key as child sprite where the quest is about one), the quest window's
// stars, banners and rays, and the HUD buttons' icons.
void PaintQuests(ArtSet& art) {
    // Plate colours for the quest table. They also serve as rough families, since several related
    // quests share one, for example blue for the session quests and gold for the gold ones.
    const Rgba green = Rgba::Hex(0x62b84a), blue = Rgba::Hex(0x3e8fd6), gold = Rgba::Hex(0xf0a830),
               purple = Rgba::Hex(0x9a5ad8), red = Rgba::Hex(0xe0604e), teal = Rgba::Hex(0x2fa8a0);
    auto surface = [](Rgba ground) {
        // The helpers from here on return symbols for the table below. They capture by value
        // because the returned function runs later, when the helper's arguments are gone; a
        // reference would dangle.
        return Symbol([=](Canvas& c, float x, float y, float s) {
            // The ground is a flat diamond that starts behind the house and shows on both sides
            // and in front of it. Its colour is what tells the terrain quests apart, besides the
            // plate.
            c.FillPolygon({{x - s * 0.36f, y + s * 0.24f}, {x, y + s * 0.06f}, {x + s * 0.36f, y + s * 0.24f}, {x, y + s * 0.42f}}, ground);
            House(c, x, y - s * 0.02f, s * 0.8f, Rgba::Hex(0xf1e2c4), Rgba::Hex(0xd0573d));
        });
    };
    auto house = [](Rgba wall, Rgba roof) {
        return Symbol([=](Canvas& c, float x, float y, float s) { House(c, x, y, s, wall, roof); });
    };
    auto currency = [](const char* name, float k = 0.6f) {
        // The name is copied into a string that the symbol owns. k is the share of the plate's
        // scale; the chest-opening quests pass 0.7, as a chest fills less of its box in height
        // than in width.
        std::string n = name;
        return Symbol([=](Canvas& c, float x, float y, float s) { DrawCurrencySymbol(c, n, x, y, s * k); });
    };
    auto chest = [](Rgba wood, Rgba band) {
        return Symbol([=](Canvas& c, float x, float y, float s) { Chest(c, x, y, s * 0.72f, wood, band); });
    };
    // One row of the table below. The rows are written in the order of these fields, so a new
    // field must go at the end or into each row.
    struct Quest {
        const char* type;
        Rgba plate;
        Symbol symbol;
        const char* child;  // a child sprite's name, or none
    };
    const Quest quests[] = {
        {"BuildGrassBuildings", green, surface(Rgba::Hex(0x7cc04f)), nullptr},
        {"BuildBeachBuildings", teal, surface(Rgba::Hex(0xf0dca0)), nullptr},
        {"BuildWaterBuildings", blue, surface(Rgba::Hex(0x5ab4e8)), nullptr},
        {"BuildSandBuildings", gold, surface(Rgba::Hex(0xe8c27a)), nullptr},
        {"BuildRockBuildings", Rgba::Hex(0x8a8f98), surface(Rgba::Hex(0xa8acb4)), nullptr},
        {"BuildMudBuildings", Rgba::Hex(0x9a6a44), surface(Rgba::Hex(0x7a5236)), nullptr},
        {"BuildSnowBuildings", Rgba::Hex(0x7ab4d8), surface(Rgba::Hex(0xf4f8fb)), nullptr},
        {"BuildCommercialBuildings", blue, house(Rgba::Hex(0xf1e2c4), Rgba::Hex(0x3e7fd6)), "Coin"},
        {"BuildResidentialBuildings", green, house(Rgba::Hex(0xf1e2c4), Rgba::Hex(0xd0573d)), nullptr},
        {"BuildCommunityBuildings", purple, house(Rgba::Hex(0xe8eef4), Rgba::Hex(0x8a56c8)), nullptr},
        {"BuildDecorationBuildings", green,
         [](Canvas& c, float x, float y, float s) {
             // The trunk is painted first and reaches up into the crown, which covers its top, so
             // the two join without a gap.
             c.FillRect(x - s * 0.05f, y + s * 0.02f, s * 0.1f, s * 0.26f, Rgba::Hex(0x8a5a3c));
             c.FillEllipse(x, y - s * 0.1f, s * 0.26f, s * 0.24f, Rgba::Hex(0x4f9e3a));
             c.FillEllipse(x - s * 0.08f, y - s * 0.16f, s * 0.1f, s * 0.08f, Rgba::Hex(0x7cc04f));
         },
         nullptr},
        {"BuildRoads", Rgba::Hex(0x6a6a78),
         [](Canvas& c, float x, float y, float s) {
             c.FillPolygon({{x - s * 0.12f, y - s * 0.36f}, {x + s * 0.12f, y - s * 0.36f}, {x + s * 0.3f, y + s * 0.36f},
                            {x - s * 0.3f, y + s * 0.36f}},
                           Rgba::Hex(0x4a4650));
             for (float k : {-0.26f, 0.0f, 0.24f})
                 c.FillRect(x - s * 0.025f, y + s * k - s * 0.05f, s * 0.05f, s * 0.1f, Rgba::Hex(0xf6e27a));
         },
         nullptr},
        {"BuildingConstruct", gold, [](Canvas& c, float x, float y, float s) { DrawCrane(c, x, y, s * 0.7f); }, nullptr},
        {"GoldBuildingsBuild", gold, house(Rgba::Hex(0xfff0b0), GoldRim), "Gold"},
        {"BuildingUpgrade", green, [](Canvas& c, float x, float y, float s) { Arrow(c, x, y, s * 0.56f, White); }, nullptr},
        {"BuyExpansions", teal,
         [](Canvas& c, float x, float y, float s) {
             c.FillPolygon({{x - s * 0.36f, y}, {x, y - s * 0.2f}, {x + s * 0.36f, y}, {x, y + s * 0.2f}}, Rgba::Hex(0x7cc04f));
             c.Line({x, y - s * 0.1f}, {x, y + s * 0.1f}, s * 0.08f, White);
             c.Line({x - s * 0.1f, y}, {x + s * 0.1f, y}, s * 0.08f, White);
         },
         nullptr},
        {"Collect", green, currency("Cash"), "Coin"},
        {"LevelTenUpgrades", purple,
         [](Canvas& c, float x, float y, float s) {
             Arrow(c, x - s * 0.12f, y, s * 0.44f, White);
             Arrow(c, x + s * 0.14f, y - s * 0.04f, s * 0.44f, GoldC);
         },
         nullptr},
        {"PlayDaysStreak", red,
         [](Canvas& c, float x, float y, float s) {
             c.FillRoundRect(x - s * 0.28f, y - s * 0.24f, s * 0.56f, s * 0.5f, s * 0.06f, White);
             c.FillRect(x - s * 0.28f, y - s * 0.24f, s * 0.56f, s * 0.14f, Rgba::Hex(0xd0473d));
             // The check mark is moved down by 0.06 s so that it sits on the white part of the
             // calendar sheet, below the red strip.
             Check(c, x, y + s * 0.06f, s * 0.4f, Rgba::Hex(0x4fb84a));
         },
         nullptr},
        {"PlaySessions", blue,
         [](Canvas& c, float x, float y, float s) {
             c.FillPolygon({{x - s * 0.14f, y - s * 0.24f}, {x + s * 0.24f, y}, {x - s * 0.14f, y + s * 0.24f}}, White);
         },
         nullptr},
        {"PlayFiveMinuteSessions", blue, [](Canvas& c, float x, float y, float s) { Clock(c, x, y, s, 0.4f); }, nullptr},
        {"PlayMinutes", teal, [](Canvas& c, float x, float y, float s) { Clock(c, x, y, s, 2.4f); }, nullptr},
        {"Speedup", purple,
         [](Canvas& c, float x, float y, float s) {
             for (float d : {-0.16f, 0.1f})
                 c.FillPolygon({{x + s * d - s * 0.12f, y - s * 0.22f}, {x + s * d + s * 0.16f, y}, {x + s * d - s * 0.12f, y + s * 0.22f}},
                               GoldC);
         },
         nullptr},
        {"SpendGold", gold, currency("Gold"), nullptr},
        {"SpendSilverKeys", blue, chest(Rgba::Hex(0xa8643a), Rgba::Hex(0xc9d2dc)), "SilverKey"},
        {"SpendGoldKeys", gold, chest(Rgba::Hex(0xa8643a), GoldC), "GoldKey"},
        {"SpendDiamondKeys", purple, chest(Rgba::Hex(0x6a4a8a), Rgba::Hex(0x8fe0f0)), "DiamondKey"},
        {"AllDailyQuests", gold, [](Canvas& c, float x, float y, float s) { DrawStar(c, x, y, s * 0.34f, GoldC); }, nullptr},
        {"Employees", blue, [](Canvas& c, float x, float y, float s) { Person(c, x, y + s * 0.04f, s * 0.8f, Rgba::Hex(0x3e7fd6)); },
         nullptr},
        {"Population", green,
         [](Canvas& c, float x, float y, float s) {
             // The bodies overlap slightly, and the right one, in the lighter green, is painted
             // second and stands in front. This is the same pair as the citizens icon, at a
             // smaller scale to fit the plate.
             Person(c, x - s * 0.14f, y + s * 0.04f, s * 0.64f, Rgba::Hex(0x6fb24a));
             Person(c, x + s * 0.14f, y + s * 0.04f, s * 0.64f, Rgba::Hex(0x8fd160));
         },
         nullptr},
        {"FishingEvent", blue, currency("Fish"), nullptr},
        {"LevelUp", gold, currency("LevelUp"), nullptr},
        {"BuildSpecificBuilding", green, house(Rgba::Hex(0xf1e2c4), Rgba::Hex(0xd0573d)), nullptr},
        {"UnlockIsland", teal,
         [](Canvas& c, float x, float y, float s) {
             c.FillEllipse(x, y + s * 0.12f, s * 0.34f, s * 0.14f, Rgba::Hex(0xf0dca0));
             c.FillEllipse(x, y + s * 0.08f, s * 0.26f, s * 0.1f, Rgba::Hex(0x7cc04f));
             c.Line({x + s * 0.04f, y + s * 0.06f}, {x - s * 0.02f, y - s * 0.26f}, s * 0.05f, Rgba::Hex(0x8a5a3c));
             c.FillEllipse(x - s * 0.02f, y - s * 0.28f, s * 0.16f, s * 0.07f, Rgba::Hex(0x4f9e3a));
         },
         nullptr},
        {"OpenWoodenChest", Rgba::Hex(0x9a6a44), currency("WoodenTreasureChest", 0.7f), nullptr},
        {"OpenSilverChest", blue, currency("SilverTreasureChest", 0.7f), nullptr},
        {"OpenGoldChest", gold, currency("GoldTreasureChest", 0.7f), nullptr},
        {"OpenDiamondChest", purple, currency("PlatinumTreasureChest", 0.7f), nullptr},
        {"VisitIslandLeaderboard", gold, [](Canvas& c, float x, float y, float s) { Trophy(c, x, y, s * 0.9f); }, nullptr},
        {"VisitIslandFriend", teal,
         [](Canvas& c, float x, float y, float s) {
             c.FillEllipse(x, y + s * 0.2f, s * 0.32f, s * 0.1f, Rgba::Hex(0x7cc04f));
             Person(c, x, y - s * 0.02f, s * 0.7f, Rgba::Hex(0xe0604e));
         },
         nullptr},
        {"SendFriendGift", red, currency("Present"), nullptr},
        {"PurchaseKeyDeal", purple, [](Canvas& c, float x, float y, float s) { DrawKey(c, x, y, s * 0.6f, GoldC); }, "Cash"},
        {"TapPedestrianBalloons", green, [](Canvas& c, float x, float y, float s) { Balloon(c, x, y, s, Rgba::Hex(0xe0483e)); }, nullptr},
        {"TapCarBalloons", blue, [](Canvas& c, float x, float y, float s) { Balloon(c, x, y, s, Rgba::Hex(0xf2c230)); }, nullptr},
        {"TapBoatBalloons", teal, [](Canvas& c, float x, float y, float s) { Balloon(c, x, y, s, Rgba::Hex(0x4fb84a)); }, nullptr},
        {"TapCitizenBalloons", purple, [](Canvas& c, float x, float y, float s) { Balloon(c, x, y, s, Rgba::Hex(0x3e8fd6)); }, nullptr},
    };
    // Each quest is drawn twice, at 128 and at 64 pixels, instead of once and scaled, so the rims
    // are made for each size. The type becomes part of the sprite's name with the suffix Large or
    // Small, so a row's spelling decides both names.
    for (const Quest& q : quests) {
        art.AddFixed("Quest icons", std::string("Quests/") + q.type + "Large", Plate(128, q.plate, q.symbol));
        art.AddFixed("Quest icons", std::string("Quests/") + q.type + "Small", Plate(64, q.plate, q.symbol));
    }
    // Child sprites: a small coin, a key or a currency that sits on a corner of the plate.
    for (const char* child : {"Coin", "Gold", "Cash", "SilverKey", "GoldKey", "DiamondKey"}) {
        std::string name = child;
        art.AddFixed("Quest icons", "Quests/Child" + name, Icon(48, [name](Canvas& c, float x, float y, float s) {
                         // The plain coin has to be handled here, since DrawCurrencySymbol has no
                         // branch of that name and would draw nothing. The entry Gold is a coin as
                         // well, but with a star on it.
                         if (name == "Coin")
                             DrawCoin(c, x, y, s * 0.42f, GoldC, GoldRim);
                         else
                             DrawCurrencySymbol(c, name, x, y, s * 0.9f);
                     }));
    }
    // The stars of the all-daily-quests quest, the check mark, the banners and the rays.
    art.AddFixed("Quest window", "Quests/StarEmpty", Icon(64, [](Canvas& c, float x, float y, float s) {
                     DrawStar(c, x, y, s * 0.5f, Rgba::Hex(0xb8bcc8));
                 }));
    art.AddFixed("Quest window", "Quests/StarFilled", Icon(64, [](Canvas& c, float x, float y, float s) {
                     // The same centre and radius as the empty star, so the filled one covers it
                     // exactly when they are swapped.
                     DrawStar(c, x, y, s * 0.5f, GoldC);
                     Gloss(c, x, y, s * 0.3f, s * 0.3f);
                 }));
    art.AddFixed("Quest window", "Quests/CheckMark", Icon(64, [](Canvas& c, float x, float y, float s) {
                     c.FillEllipse(x, y, s * 0.46f, s * 0.46f, Rgba::Hex(0x4fb84a));
                     Check(c, x, y, s * 0.8f, White);
                 }));
    // The collect button's mark: white, tinted by the button's state.
    art.AddFixed("Quest window", "Quests/CollectCheck", Icon(64, [](Canvas& c, float x, float y, float s) {
                     Check(c, x, y, s, White);
                 }, 0.5f));
    for (bool collected : {false, true}) {
        Canvas ribbon(160, 48);
        Rgba a = collected ? Rgba::Hex(0x6fd064) : Rgba::Hex(0xf6c431), b = collected ? Rgba::Hex(0x3f9a3a) : Rgba::Hex(0xd98a12);
        // The tails come first, in a darker shade, and the band covers their inner ends. The
        // second tail is the first mirrored at x = 80: x = 8 becomes 152. The tails are 20 pixels
        // wide and the borders 24, so stretching leaves their notches as they are.
        ribbon.FillPolygon({{0, 8}, {20, 8}, {20, 40}, {0, 40}, {8, 24}}, b.Shade(0.8f));
        ribbon.FillPolygon({{160, 8}, {140, 8}, {140, 40}, {160, 40}, {152, 24}}, b.Shade(0.8f));
        ribbon.FillRoundRect(12, 2, 136, 38, 8, Vertical(a, b, 2, 40));
        ribbon.FillRoundRect(18, 6, 124, 8, 4, Rgba(1, 1, 1, 0.35f));
        art.AddFixed("Quest window", collected ? "Quests/CollectedBanner" : "Quests/CompletedBanner", std::move(ribbon),
                     {0.5f, 0.5f}, {24, 8, 24, 8});
    }
    {
        Canvas rays(128, 128);
        for (int i = 0; i < 12; ++i) {
            float a = i * Pi / 6;
            // Twelve rays, 30 degrees apart and 0.26 radians wide each, so ray and gap are about
            // equal. They reach the canvas's edge at 64 pixels, and the picture gets no rim, which
            // keeps it soft.
            rays.FillPolygon({{64, 64}, {64 + std::cos(a - 0.13f) * 64, 64 + std::sin(a - 0.13f) * 64},
                              {64 + std::cos(a + 0.13f) * 64, 64 + std::sin(a + 0.13f) * 64}},
                             Rgba(1, 0.95f, 0.6f, 0.45f));
        }
        rays.FillEllipse(64, 64, 36, 36, Rgba(1, 0.95f, 0.7f, 0.35f));
        art.AddFixed("Quest window", "Quests/Rays", std::move(rays));
    }
    // The HUD buttons' icons.
    auto hud = [&](const std::string& name, const Symbol& draw) { art.AddFixed("HUD buttons", "HUD/" + name, Icon(64, draw)); };
    hud("Map", [](Canvas& c, float x, float y, float s) {
        // Top and bottom edges step up and down by 0.08 s at the same places, so they run parallel
        // and the sheet looks folded in three.
        c.FillPolygon({{x - s * 0.4f, y - s * 0.3f}, {x - s * 0.14f, y - s * 0.38f}, {x + s * 0.14f, y - s * 0.3f}, {x + s * 0.4f, y - s * 0.38f},
                       {x + s * 0.4f, y + s * 0.3f}, {x + s * 0.14f, y + s * 0.38f}, {x - s * 0.14f, y + s * 0.3f}, {x - s * 0.4f, y + s * 0.38f}},
                      Rgba::Hex(0xf0dca0));
        c.FillEllipse(x - s * 0.14f, y, s * 0.14f, s * 0.1f, Rgba::Hex(0x7cc04f));
        c.FillEllipse(x + s * 0.18f, y + s * 0.12f, s * 0.1f, s * 0.08f, Rgba::Hex(0x7cc04f));
        Cross(c, x + s * 0.16f, y - s * 0.16f, s * 0.3f, Rgba::Hex(0xd0473d));
    });
    hud("Quests", [](Canvas& c, float x, float y, float s) { Trophy(c, x, y, s); });
    hud("Minigames", [](Canvas& c, float x, float y, float s) {
        const Rgba slices[] = {Rgba::Hex(0xe0483e), Rgba::Hex(0xf2c230), Rgba::Hex(0x4fb84a), Rgba::Hex(0x3e8fd6)};
        for (int i = 0; i < 8; ++i) {
            // One slice of the wheel is the centre plus seven points on the rim, 45 degrees in
            // all. Slice i ends at the angle where slice i + 1 begins, so no gaps appear. Eight
            // slices use the four colours twice, and opposite slices match.
            std::vector<Pt> p = {{x, y}};
            for (int k = 0; k <= 6; ++k) {
                float a = (i + k / 6.0f) * Pi / 4;
                p.push_back({x + std::cos(a) * s * 0.42f, y + std::sin(a) * s * 0.42f});
            }
            c.FillPolygon(p, slices[i % 4]);
        }
        c.FillEllipse(x, y, s * 0.08f, s * 0.08f, White);
    });
    hud("KeyDeals", [](Canvas& c, float x, float y, float s) { DrawKey(c, x, y, s * 0.9f, GoldC); });
    hud("Leaderboard", [](Canvas& c, float x, float y, float s) {
        // The three steps have different heights but end together at 0.32 s: -0.02 + 0.34, -0.24 +
        // 0.56 and 0.08 + 0.24. A change to a step's top needs the opposite change to its height.
        c.FillRect(x - s * 0.36f, y - s * 0.02f, s * 0.22f, s * 0.34f, Rgba::Hex(0xc9d2dc));
        c.FillRect(x - s * 0.11f, y - s * 0.24f, s * 0.22f, s * 0.56f, GoldC);
        c.FillRect(x + s * 0.14f, y + s * 0.08f, s * 0.22f, s * 0.24f, Rgba::Hex(0xc98a5a));
        DrawStar(c, x, y - s * 0.34f, s * 0.1f, White);
    });
    hud("VIP", [](Canvas& c, float x, float y, float s) {
        c.FillPolygon({{x - s * 0.36f, y + s * 0.24f}, {x - s * 0.4f, y - s * 0.2f}, {x - s * 0.16f, y}, {x, y - s * 0.32f},
                       {x + s * 0.16f, y}, {x + s * 0.4f, y - s * 0.2f}, {x + s * 0.36f, y + s * 0.24f}},
                      GoldC);
        DrawGem(c, x, y + s * 0.06f, s * 0.1f, Rgba::Hex(0xe0483e));
    });
    // The VIP icon's two animations of four frames: the gold crown with a
    // sparkle running along its tips, and the same crown in grey.
    for (int frame = 0; frame < 4; ++frame)
        for (const bool vip : {true, false})
            art.AddFixed("VIP icon", std::string(vip ? "Shop/VIPIcon" : "Shop/VIPIconOff") + std::to_string(frame),
                         Icon(64, [frame, vip](Canvas& c, float x, float y, float s) {
                             // The order of these points matters beyond the outline: the sparkle
                             // below looks up its places by index, and 1, 3 and 5 are the left,
                             // middle and right tips.
                             const std::vector<Pt> crown = {{x - s * 0.36f, y + s * 0.24f}, {x - s * 0.4f, y - s * 0.2f},
                                                            {x - s * 0.16f, y},             {x, y - s * 0.32f},
                                                            {x + s * 0.16f, y},             {x + s * 0.4f, y - s * 0.2f},
                                                            {x + s * 0.36f, y + s * 0.24f}};
                             c.FillPolygon(crown, vip ? GoldC : Rgba::Hex(0xa9b0b8));
                             DrawGem(c, x, y + s * 0.06f, s * 0.1f, vip ? Rgba::Hex(0xe0483e) : Rgba::Hex(0x6c727a));
                             // The grey crown stops here, so its four frames are identical. They
                             // still exist one by one, so both states have the same number of
                             // frames.
                             if (!vip) return;
                             // Frame 0 to 3 picks the place directly: the three tips from left to
                             // right, then the gem. More frames than four would need more entries
                             // here, as the index is not checked.
                             const Pt tips[] = {crown[1], crown[3], crown[5], {x, y + s * 0.06f}};
                             DrawStar(c, tips[frame].x, tips[frame].y, s * 0.13f, White);
                         }));
    // The one-time offer: a gold starburst behind the offered picture, the
    // red ribbon of its title and the scalloped sticker of its discount.
    {
        Canvas star(256, 256);
        for (int i = 0; i < 16; ++i) {
            // Sixteen rays, 22.5 degrees apart. The even ones are long (126) and stronger, the odd
            // ones shorter (96) and fainter, which gives the burst its two layers. Each ray is a
            // polygon of its own because the alpha differs from ray to ray.
            const float a = i * Pi / 8, r = i % 2 ? 96.0f : 126.0f;
            star.FillPolygon({{128, 128}, {128 + std::cos(a - 0.12f) * r, 128 + std::sin(a - 0.12f) * r},
                              {128 + std::cos(a + 0.12f) * r, 128 + std::sin(a + 0.12f) * r}},
                             Rgba(1, 0.86f, 0.3f, i % 2 ? 0.35f : 0.55f));
        }
        star.FillEllipse(128, 128, 70, 70, Rgba(1, 0.95f, 0.7f, 0.45f));
        art.AddFixed("One-time offer", "Shop/OfferStar", std::move(star));

        Canvas badge(128, 128);
        std::vector<Pt> scallops;
        for (int i = 0; i < 48; ++i) {
            // The 48 points alternate between 62 and 56 pixels, which makes 24 small scallops. The
            // face painted on top has a radius of 52, so at least 4 pixels of the darker edge
            // show, even at the notches.
            const float a = i * Pi / 24, r = i % 2 ? 56.0f : 62.0f;
            scallops.push_back({64 + std::cos(a) * r, 64 + std::sin(a) * r});
        }
        badge.FillPolygon(scallops, Rgba::Hex(0xb8322a));
        badge.FillEllipse(64, 64, 52, 52, Vertical(Rgba::Hex(0xf0604e), Rgba::Hex(0xc9372c), 12, 116));
        badge.FillEllipse(64, 40, 34, 16, Rgba(1, 1, 1, 0.22f));
        art.AddFixed("One-time offer", "Shop/OfferBadge", std::move(badge));

        Canvas ribbon(192, 56);
        const Rgba top = Rgba::Hex(0xf0604e), bottom = Rgba::Hex(0xb8322a);
        // Built like the quest ribbons: dark tails first, the band over their inner ends, the
        // right tail mirrored at x = 96. The tails are 26 pixels wide, so the borders of 30 keep
        // them whole when the title is long.
        ribbon.FillPolygon({{0, 12}, {26, 12}, {26, 48}, {0, 48}, {10, 30}}, bottom.Shade(0.75f));
        ribbon.FillPolygon({{192, 12}, {166, 12}, {166, 48}, {192, 48}, {182, 30}}, bottom.Shade(0.75f));
        ribbon.FillRoundRect(14, 4, 164, 42, 8, Vertical(top, bottom, 4, 46));
        ribbon.FillRoundRect(20, 8, 152, 9, 4, Rgba(1, 1, 1, 0.3f));
        art.AddFixed("One-time offer", "Shop/OfferBanner", std::move(ribbon), {0.5f, 0.5f}, {30, 12, 30, 12});
    }
    hud("CraneOffer", [](Canvas& c, float x, float y, float s) { DrawCrane(c, x, y, s * 0.9f); });
    hud("Presents", [](Canvas& c, float x, float y, float s) { DrawCurrencySymbol(c, "Present", x, y, s * 0.9f); });
    hud("Fishing", [](Canvas& c, float x, float y, float s) {
        // The fish is painted first and the rod over it, with the same offsets as the fishing
        // quest icon in PaintUi but larger, since there is no disc to stay inside.
        DrawCurrencySymbol(c, "Fish", x - s * 0.05f, y + s * 0.05f, s * 0.7f);
        DrawCurrencySymbol(c, "FishingRod", x + s * 0.12f, y - s * 0.1f, s * 0.5f);
    });
    hud("FlyingStart", [](Canvas& c, float x, float y, float s) {
        // The rocket's parts overlap from here on: fins over the body's sides, the round window,
        // then the flame, whose base is at the body's lower edge and whose tip reaches 0.44 s.
        c.FillPolygon({{x - s * 0.1f, y + s * 0.3f}, {x - s * 0.1f, y - s * 0.1f}, {x, y - s * 0.4f}, {x + s * 0.1f, y - s * 0.1f},
                       {x + s * 0.1f, y + s * 0.3f}},
                      White);
        c.FillPolygon({{x - s * 0.1f, y}, {x - s * 0.28f, y + s * 0.26f}, {x - s * 0.1f, y + s * 0.2f}}, Rgba::Hex(0xe0483e));
        c.FillPolygon({{x + s * 0.1f, y}, {x + s * 0.28f, y + s * 0.26f}, {x + s * 0.1f, y + s * 0.2f}}, Rgba::Hex(0xe0483e));
        c.FillEllipse(x, y - s * 0.06f, s * 0.05f, s * 0.05f, Rgba::Hex(0x3e8fd6));
        c.FillPolygon({{x - s * 0.06f, y + s * 0.3f}, {x + s * 0.06f, y + s * 0.3f}, {x, y + s * 0.44f}}, GoldC);
    });
    hud("Badge", [](Canvas& c, float x, float y, float s) {
        // The disc is left blank inside its white ring, which leaves the middle free.
        c.FillEllipse(x, y, s * 0.46f, s * 0.46f, Rgba::Hex(0xe0483e));
        c.Outline(EllipsePoints(x, y, s * 0.44f, s * 0.44f), s * 0.06f, White);
    });
    hud("LikeCheckMark", [](Canvas& c, float x, float y, float s) { Check(c, x, y, s, Rgba::Hex(0x4fb84a)); });
}

}  // namespace ArtGen
