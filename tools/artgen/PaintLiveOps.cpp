// Live-ops art: the announcement packages' backgrounds and HUD button
// pictures (served by the game's loopback stand-in from data/Art/LiveOps),
// and the level bar's extra-XP fill and stars.
#include <algorithm>
#include <cmath>
#include <string>

#include "Painters.h"

namespace ArtGen {

namespace {

// Draws the event and sale pictures from plain shapes and hands each finished canvas to the ArtSet
// under a path name. Scene and HUDBadge return a fresh canvas that serves as the backdrop for
// backgrounds and buttons, and the smaller helpers then paint stars, tags, flowers and other signs
// onto it. The helpers keep no state between calls, so the one order that counts is paint order:
// whatever is drawn later covers what is already there. Coordinates are pixels with y growing
// downwards, which is why shapes that stand upright subtract from y.
constexpr float Pi = 3.14159265f;
constexpr int BackgroundWidth = 520, BackgroundHeight = 300;

// Each wedge spans half of its share of the circle, so rays and gaps are equally wide. With count
// 14 a new ray starts about every 25.7 degrees and is about 12.9 degrees wide. A count of zero
// draws nothing.
void Rays(Canvas& c, float cx, float cy, float length, int count, Rgba color) {
    for (int i = 0; i < count; ++i) {
        const float a0 = 2 * Pi * i / count, a1 = a0 + Pi / count;
        c.FillPolygon({{cx, cy},
                       {cx + std::cos(a0) * length, cy + std::sin(a0) * length},
                       {cx + std::cos(a1) * length, cy + std::sin(a1) * length}},
                      color);
    }
}

// Sky, sea and a sunny island: the look every package shares, coloured per package.
Canvas Scene(Rgba skyTop, Rgba skyBottom, Rgba sun) {
    // The order of the layers matters: rays lie over the sky but under the sun, and the sea comes
    // after them to cut them off at y = 200. The sky's gradient ends at that same height, so
    // moving the horizon means changing the gradient's end, the sea's top and the sea's own
    // gradient together.
    Canvas c(BackgroundWidth, BackgroundHeight);
    c.FillRoundRect(0, 0, BackgroundWidth, BackgroundHeight, 24, Vertical(skyTop, skyBottom, 0, 200));
    Rays(c, 400, 80, 320, 14, Rgba(1, 1, 1, 0.10f));
    c.FillEllipse(400, 80, 46, 46, sun);
    c.FillEllipse(400, 80, 34, 34, sun.Mix(Rgba::Hex(0xffffff), 0.4f));
    c.FillRoundRect(0, 200, BackgroundWidth, 100, 0, Vertical(Rgba::Hex(0x3fa7d6), Rgba::Hex(0x1d6fa3), 200, 300));
    // Sand first, then a smaller lawn set 12 pixels higher. The sand reaches down to y = 256 and
    // the lawn to 236, which leaves a beach of 20 pixels along the near shore.
    c.FillEllipse(170, 222, 150, 34, Rgba::Hex(0xf1d9a0));
    c.FillEllipse(170, 210, 120, 26, Rgba::Hex(0x6cbf4b));
    // Little houses on the island.
    for (int i = 0; i < 3; ++i) {
        // The houses stand at x = 110, 158 and 206. Walls are 34 wide and the roof overhangs them
        // by 4 on both sides; its base at 180 overlaps the wall's top at 178 so that no sky shows
        // between them. Door and wall both end at y = 204.
        const float x = 110 + i * 48.0f;
        c.FillRect(x, 178, 34, 26, Rgba::Hex(i == 1 ? 0xf4efe4 : 0xe9d8b8));
        c.FillPolygon({{x - 4, 180}, {x + 17, 160}, {x + 38, 180}}, Rgba::Hex(i == 1 ? 0x2f6fb0 : 0xc8473d));
        c.FillRect(x + 12, 190, 10, 14, Rgba::Hex(0x7a4a2a));
    }
    // The rounded frame the popup's window shows it in.
    const float w = BackgroundWidth - 6.0f, h = BackgroundHeight - 6.0f;
    c.Line({3, 3}, {3 + w, 3}, 4, Rgba(1, 1, 1, 0.8f));
    c.Line({3, 3 + h}, {3 + w, 3 + h}, 4, Rgba(1, 1, 1, 0.8f));
    return c;
}

// The paler star must come second, as it sits on the same centre at 0.62 of the size and leaves
// the darker gold showing as a border.
void StarBurst(Canvas& c, float cx, float cy, float r) {
    DrawStar(c, cx, cy, r, Rgba::Hex(0xf6c431));
    DrawStar(c, cx, cy, r * 0.62f, Rgba::Hex(0xffe27a));
}

// The rim's radius of 60 leaves 4 pixels free around the 128 pixel picture, and the face's 52
// leaves a rim 8 wide. The gradient runs from 12 to 116, exactly the face's top and bottom (64 -
// 52 and 64 + 52), so a change of the face's radius has to be carried over to it.
Canvas HUDBadge(Rgba face, Rgba rim) {
    Canvas c(128, 128);
    c.FillEllipse(64, 64, 60, 60, rim);
    c.FillEllipse(64, 64, 52, 52, Vertical(face.Mix(Rgba::Hex(0xffffff), 0.3f), face, 12, 116));
    return c;
}

// A red price tag with a hole and a string, the sign of every sale.
void PriceTag(Canvas& c, float x, float y, float size) {
    // x and y are the top left corner of the tag's box, with the pointed end at the left. The
    // string leaves that box by 0.2 of the size to the left and 0.15 upwards, so callers need to
    // keep room there: the button's tag at (30, 44) with size 74 has its string end near (15, 33).
    const float w = size, h = size * 0.6f;
    c.FillPolygon({{x, y + h / 2}, {x + h * 0.5f, y}, {x + w, y}, {x + w, y + h}, {x + h * 0.5f, y + h}},
                  Rgba::Hex(0xb8322a));
    // The inset is a fixed 4 pixels rather than a share of the size, so the dark border keeps
    // about the same width on small and large tags.
    c.FillPolygon({{x + 4, y + h / 2}, {x + h * 0.5f + 2, y + 4}, {x + w - 4, y + 4}, {x + w - 4, y + h - 4},
                   {x + h * 0.5f + 2, y + h - 4}},
                  Rgba::Hex(0xe0483e));
    c.FillEllipse(x + h * 0.45f, y + h / 2, size * 0.06f, size * 0.06f, Rgba::Hex(0xf7f3ea));
    c.Line({x + h * 0.45f, y + h / 2}, {x - size * 0.2f, y - size * 0.15f}, 2, Rgba::Hex(0x6b4a2e));
    // A percent sign drawn from two rings and a slash.
    const float cx = x + w * 0.62f, cy = y + h / 2, r = h * 0.12f;
    c.FillEllipse(cx - r * 1.6f, cy - r * 1.4f, r, r, Rgba::Hex(0xf7f3ea));
    c.FillEllipse(cx + r * 1.6f, cy + r * 1.4f, r, r, Rgba::Hex(0xf7f3ea));
    c.Line({cx + r * 2.2f, cy - r * 2.6f}, {cx - r * 2.2f, cy + r * 2.6f}, r * 0.8f, Rgba::Hex(0xf7f3ea));
}

// Petals sit at distance r with radius 0.8 r, so neighbours overlap and the whole flower reaches
// 1.8 r from its centre. With r = 6 that is 10.8 pixels, the room to allow for when placing one.
void Flower(Canvas& c, float x, float y, float r, Rgba petal) {
    for (int i = 0; i < 5; ++i) {
        const float a = 2 * Pi * i / 5;
        c.FillEllipse(x + std::cos(a) * r, y + std::sin(a) * r, r * 0.8f, r * 0.8f, petal);
    }
    c.FillEllipse(x, y, r * 0.7f, r * 0.7f, Rgba::Hex(0xf6c431));
}

// The point given is the middle of the basin, not its foot: the basin reaches 0.4 s below y and
// the water jets start 1.1 s above it. The column is drawn after the water so that it stands in
// it.
void FountainShape(Canvas& c, float x, float y, float s) {
    c.FillEllipse(x, y, s, s * 0.4f, Rgba::Hex(0xb9b2a4));
    c.FillEllipse(x, y - 3, s * 0.85f, s * 0.3f, Rgba::Hex(0x5fb6e6));
    c.FillRect(x - s * 0.1f, y - s * 0.8f, s * 0.2f, s * 0.8f, Rgba::Hex(0xcfc8ba));
    c.FillEllipse(x, y - s * 0.8f, s * 0.4f, s * 0.15f, Rgba::Hex(0xb9b2a4));
    for (float dx : {-1.0f, 1.0f})
        c.Line({x, y - s * 1.1f}, {x + dx * s * 0.6f, y - s * 0.2f}, 3, Rgba(0.7f, 0.9f, 1, 0.9f));
}

// Here y is the ground line, unlike the fountain's: nothing is drawn below it. The plinth takes
// the lower 0.5 s, the figure stands on it, and the head ends 1.46 s up, so a size of 50 needs 73
// pixels above y.
void StatueShape(Canvas& c, float x, float y, float s) {
    c.FillRect(x - s * 0.35f, y - s * 0.5f, s * 0.7f, s * 0.5f, Rgba::Hex(0xcfc8ba));
    c.FillRect(x - s * 0.12f, y - s * 1.2f, s * 0.24f, s * 0.7f, Rgba::Hex(0x8fa3a8));
    c.FillEllipse(x, y - s * 1.3f, s * 0.16f, s * 0.16f, Rgba::Hex(0x8fa3a8));
    c.Line({x, y - s * 1.0f}, {x + s * 0.35f, y - s * 1.45f}, 4, Rgba::Hex(0x8fa3a8));
}

// A pack's picture: a card of lawn with its three decorations on it.
Canvas PackCard(Rgba top, Rgba bottom, bool plaza) {
    // The drawings keep to the left, on an ellipse from x = 20 to 280; right of that the card
    // shows just its gradient and the shine along the top.
    Canvas c(460, 230);
    c.FillRoundRect(0, 0, 460, 230, 20, Vertical(top, bottom, 0, 230));
    c.FillEllipse(150, 170, 130, 42, plaza ? Rgba::Hex(0xd8cfbe) : Rgba::Hex(0x6cbf4b));
    if (plaza) {
        FountainShape(c, 100, 170, 40);
        StatueShape(c, 200, 175, 50);
        c.FillRect(45, 190, 210, 6, Rgba::Hex(0xb9b2a4));
    } else {
        const Rgba petals[] = {Rgba::Hex(0xe0483e), Rgba::Hex(0xf08fb8), Rgba::Hex(0xf7f3ea)};
        // Odd flowers sit 8 pixels lower, which gives a zigzag bed. The second bed starts one
        // colour further on, so the two don't run in step.
        for (int i = 0; i < 7; ++i) Flower(c, 50 + i * 14.0f, 178 + (i % 2) * 8.0f, 6, petals[i % 3]);
        for (int i = 0; i < 7; ++i) Flower(c, 170 + i * 14.0f, 184 + (i % 2) * 8.0f, 6, petals[(i + 1) % 3]);
        // Painted after the beds so that the basin covers the petals that reach into it.
        FountainShape(c, 150, 160, 34);
    }
    c.FillRoundRect(6, 6, 448, 10, 5, Rgba(1, 1, 1, 0.3f));
    return c;
}

}  // namespace

// The middle part of a path is the package's key and the last part the picture's role, so both
// must stay as they are unless whoever looks them up changes too. Each block keeps its canvases in
// its own scope, and a sign's position is chosen for the one backdrop it is drawn on.
void PaintLiveOps(ArtSet& art) {
    const std::string group = "LiveOps";
    {
        Canvas c = Scene(Rgba::Hex(0x7ec8f0), Rgba::Hex(0xcdeefc), Rgba::Hex(0xffd24a));
        // Bunting over the harbour.
        for (int i = 0; i < 12; ++i) {
            // Twelve flags, 30 wide and 42 apart, run from x = 20 to 512 and so end inside the 520
            // pixel picture. The sine lets the line sag and rise by at most 6 pixels.
            const float x = 20 + i * 42.0f, y = 24 + std::sin(i * 0.5f) * 6;
            const Rgba colours[] = {Rgba::Hex(0xe0483e), Rgba::Hex(0xf6c431), Rgba::Hex(0x3e9be0), Rgba::Hex(0x5cb85c)};
            c.FillPolygon({{x, y}, {x + 30, y}, {x + 15, y + 26}}, colours[i % 4]);
        }
        art.AddFixed(group, "LiveOps/liveops_welcome/Background", c);
    }
    for (const char* key : {"liveops_xp_soon", "liveops_xp_active", "liveops_xp_end"}) {
        // Compared as a std::string because == on two char pointers would compare addresses, not
        // text. A key added to the list gets the daytime colours unless it is tested for here.
        const bool end = std::string(key) == "liveops_xp_end";
        Canvas c = end ? Scene(Rgba::Hex(0x6a5a9e), Rgba::Hex(0xf0a27a), Rgba::Hex(0xff9a3c))
                       : Scene(Rgba::Hex(0x4a7fd6), Rgba::Hex(0xa9d8f5), Rgba::Hex(0xffd24a));
        StarBurst(c, 300, 110, 56);
        StarBurst(c, 220, 70, 30);
        StarBurst(c, 470, 200, 26);
        // Laid over the finished picture, so it dims the stars along with the scene and sets this
        // one apart from the active event, which has the same colours.
        if (std::string(key) == "liveops_xp_soon") c.FillRoundRect(0, 0, BackgroundWidth, BackgroundHeight, 24, Rgba(0.1f, 0.1f, 0.3f, 0.25f));
        art.AddFixed(group, std::string("LiveOps/") + key + "/Background", c);
    }
    {
        Canvas c = Scene(Rgba::Hex(0x2f8f8a), Rgba::Hex(0xbff0e0), Rgba::Hex(0xffd24a));
        DrawKey(c, 250, 110, 90, Rgba::Hex(0xf6c431));
        DrawGem(c, 360, 120, 36, Rgba::Hex(0x6fd3f5));
        art.AddFixed(group, "LiveOps/liveops_key_exchange/Background", c);
    }
    {
        Canvas c = HUDBadge(Rgba::Hex(0x7b4fd6), Rgba::Hex(0x3d2470));
        StarBurst(c, 64, 62, 40);
        art.AddFixed(group, "LiveOps/liveops_xp_active/HUD", c);
    }
    {
        Canvas c = HUDBadge(Rgba::Hex(0x2fa39b), Rgba::Hex(0x145b56));
        DrawKey(c, 56, 64, 64, Rgba::Hex(0xf6c431));
        DrawGem(c, 88, 86, 16, Rgba::Hex(0x6fd3f5));
        art.AddFixed(group, "LiveOps/liveops_key_exchange/HUD", c);
    }
    // The sale packages: the shared scene, each with its own sign.
    {
        Canvas c = Scene(Rgba::Hex(0xf08a5d), Rgba::Hex(0xffe0b0), Rgba::Hex(0xffd24a));
        PriceTag(c, 290, 110, 150);
        art.AddFixed(group, "LiveOps/sale_houses/Background", c);
        Canvas hud = HUDBadge(Rgba::Hex(0xe0483e), Rgba::Hex(0x7a1f1a));
        PriceTag(hud, 30, 44, 74);
        art.AddFixed(group, "LiveOps/sale_houses/HUD", hud);
    }
    {
        // The pack popup has no background: its header and pack pictures.
        Canvas header(460, 90);
        // The band leaves 10 pixels clear above and below it in the 90 pixel picture. Its width of
        // 460 matches the pack cards.
        header.FillRoundRect(0, 10, 460, 70, 18, Vertical(Rgba::Hex(0x4caf50), Rgba::Hex(0x2e7d32), 10, 80));
        for (int i = 0; i < 9; ++i) Flower(header, 30 + i * 50.0f, 45, 9, i % 2 ? Rgba::Hex(0xf08fb8) : Rgba::Hex(0xf7f3ea));
        art.AddFixed(group, "LiveOps/sale_pack/Header", header);
        art.AddFixed(group, "LiveOps/sale_pack/pack_garden", PackCard(Rgba::Hex(0xbfe8a8), Rgba::Hex(0x7cc05a), false));
        art.AddFixed(group, "LiveOps/sale_pack/pack_plaza", PackCard(Rgba::Hex(0xcfe3f5), Rgba::Hex(0x8ab4d8), true));
        Canvas hud = HUDBadge(Rgba::Hex(0x5cb85c), Rgba::Hex(0x2e6b2e));
        FountainShape(hud, 64, 84, 34);
        art.AddFixed(group, "LiveOps/sale_pack/HUD", hud);
    }
    {
        Canvas c = Scene(Rgba::Hex(0x3e9be0), Rgba::Hex(0xc9ecff), Rgba::Hex(0xffd24a));
        // A wooden sign on a fresh plot beside the island.
        c.FillEllipse(390, 222, 90, 22, Rgba::Hex(0x8fd16a));
        c.FillRect(384, 150, 8, 70, Rgba::Hex(0x7a4a2a));
        // The board goes over the post's top end, and the tag in turn over the board, its lower
        // edge level with the board's at y = 174.
        c.FillRoundRect(340, 130, 96, 44, 6, Rgba::Hex(0xc8944f));
        PriceTag(c, 356, 138, 60);
        art.AddFixed(group, "LiveOps/sale_expansion/Background", c);
        Canvas hud = HUDBadge(Rgba::Hex(0x3e9be0), Rgba::Hex(0x1d4f7a));
        hud.FillRect(60, 50, 8, 52, Rgba::Hex(0x7a4a2a));
        hud.FillRoundRect(30, 32, 68, 34, 6, Rgba::Hex(0xc8944f));
        art.AddFixed(group, "LiveOps/sale_expansion/HUD", hud);
    }
    {
        Canvas c = Scene(Rgba::Hex(0x8a5ad6), Rgba::Hex(0xe6d6ff), Rgba::Hex(0xffd24a));
        DrawCrane(c, 330, 150, 110);
        // The arrow's outline is listed in one direction round from its tip; a new point has to
        // keep that order or the edges will cross.
        c.FillPolygon({{440, 90}, {480, 140}, {455, 140}, {455, 190}, {425, 190}, {425, 140}, {400, 140}},
                      Rgba::Hex(0x5cb85c));
        art.AddFixed(group, "LiveOps/sale_upgrade/Background", c);
        Canvas hud = HUDBadge(Rgba::Hex(0x8a5ad6), Rgba::Hex(0x45287a));
        hud.FillPolygon({{64, 24}, {100, 66}, {78, 66}, {78, 104}, {50, 104}, {50, 66}, {28, 66}}, Rgba::Hex(0x5cb85c));
        art.AddFixed(group, "LiveOps/sale_upgrade/HUD", hud);
    }
    {
        Canvas c = Scene(Rgba::Hex(0x2fa39b), Rgba::Hex(0xc8f0e8), Rgba::Hex(0xffd24a));
        // A second islet built like the large one: sand below, a smaller lawn 8 pixels higher on
        // top.
        c.FillEllipse(410, 230, 80, 20, Rgba::Hex(0xf1d9a0));
        c.FillEllipse(410, 222, 62, 15, Rgba::Hex(0x6cbf4b));
        DrawCoin(c, 410, 160, 34, Rgba::Hex(0xf6c431), Rgba::Hex(0xc8902a));
        art.AddFixed(group, "LiveOps/sale_island/Background", c);
        Canvas hud = HUDBadge(Rgba::Hex(0x2fa39b), Rgba::Hex(0x145b56));
        hud.FillEllipse(64, 84, 40, 14, Rgba::Hex(0x6cbf4b));
        DrawCoin(hud, 64, 52, 24, Rgba::Hex(0xf6c431), Rgba::Hex(0xc8902a));
        art.AddFixed(group, "LiveOps/sale_island/HUD", hud);
    }
    {
        // The level bar's fill while extra XP runs: violet with a gold shine, sliced.
        Canvas c(48, 24);
        // The slice borders of 11 enclose the corners' radius of 10, so stretching the bar doesn't
        // distort them. The shine ends at y = 9, inside the top border, and keeps its thickness
        // when the bar grows taller.
        c.FillRoundRect(0, 0, 48, 24, 10, Vertical(Rgba::Hex(0xc08cff), Rgba::Hex(0x6a2fd0), 0, 24));
        c.FillRoundRect(4, 3, 40, 6, 3, Rgba(1, 1, 1, 0.35f));
        art.AddFixed(group, "LiveOps/ExtraXPBarFill", c, {0.5f, 0.5f}, {11, 11, 11, 11});
    }
    {
        Canvas c(96, 48);
        StarBurst(c, 20, 26, 16);
        StarBurst(c, 50, 18, 12);
        StarBurst(c, 78, 28, 14);
        art.AddFixed(group, "LiveOps/ExtraXPStars", c);
    }
}

}  // namespace ArtGen
