// The treasure chests the player taps open: one front-facing chest per
// kind (wooden, silver, gold, platinum) in its own metal and wood, with the
// frames of its idle look, the tap shake and the lid opening onto a glow.
#include <cmath>
#include <string>

#include "Painters.h"

namespace ArtGen {

namespace {

struct ChestLook {
    const char* name;
    Rgba body, band, trim;
};

// Painted at the size the chest stage shows it on a 720-pixel-high screen
// (the chest's 3.2 units at 100 pixels a unit), so that frame copies it
// unscaled: a smooth-scaled copy into a render target costs SDL's software
// renderer a temporary surface every frame. The shapes are laid out on a
// 240-pixel design and drawn at K times that.
constexpr int Size = 320;
constexpr float K = Size / 240.0f;

// open: 0 closed .. 1 lid thrown back; tilt: the shake of a tap (design
// pixels the top leans sideways); squash: the body's height factor.
Canvas TreasureChest(const ChestLook& look, float open, float tilt, float squash) {
    Canvas c(Size, Size);
    tilt *= K;
    const float cx = Size / 2.0f, bottom = 200 * K;
    const float w = 170 * K, h = 92 * K * squash;
    const float left = cx - w / 2, top = bottom - h;
    c.FillEllipse(cx, bottom + 6 * K, 96 * K, 16 * K, Rgba(0, 0, 0, 0.22f));
    if (open > 0) {  // the glow rising out of the open chest
        c.FillEllipse(cx, top - 10 * K, 110 * K * open, 80 * K * open, Rgba(1, 0.92f, 0.45f, 0.35f * open));
        c.FillEllipse(cx, top, 70 * K * open, 40 * K * open, Rgba(1, 0.97f, 0.7f, 0.6f * open));
    }
    // The back of the open lid, tipped behind the body.
    if (open > 0) {
        const float rise = 70 * K * open, inset = 12 * K;
        c.FillPolygon({{left + tilt, top}, {left + w + tilt, top}, {left + w - inset + tilt, top - rise},
                       {left + inset + tilt, top - rise}},
                      look.body.Shade(0.72f));
        c.Line({left + inset + tilt, top - rise}, {left + w - inset + tilt, top - rise}, 6 * K, look.band.Shade(0.9f));
        // Coins heaped inside.
        for (int i = 0; i < 7; ++i)
            DrawCoin(c, left + (30 + i * 18.0f) * K, top + (4 - (i % 2) * 6.0f) * K, 10 * K, Rgba::Hex(0xf6cc3a),
                     Rgba::Hex(0xc08a14));
    }
    // The body with its bands.
    const float band = 16 * K, rim = 8 * K;
    c.FillRoundRect(left, top, w, h, 10 * K, look.body);
    c.FillRect(left, top + h * 0.55f, w, h * 0.45f, look.body.Shade(0.88f));
    for (float u : {0.14f, 0.86f}) c.FillRect(left + w * u - band / 2, top, band, h, look.band);
    c.FillRect(left, top, w, rim, look.band);
    c.FillRect(left, bottom - rim, w, rim, look.band.Shade(0.85f));
    // The closed lid, a rounded cap leaning with the tap.
    if (open < 0.5f) {
        const float lidH = 46 * K * (1 - open * 2);
        c.FillRoundRect(left + tilt, top - lidH, w, lidH + 10 * K, 22 * K, look.body.Shade(1.08f));
        for (float u : {0.14f, 0.86f})
            c.FillRect(left + w * u - band / 2 + tilt, top - lidH + 4 * K, band, lidH + 6 * K, look.band);
        c.FillRect(left + tilt, top - 2 * K, w, rim, look.band);
        // The lock.
        c.FillRoundRect(cx - 14 * K + tilt * 0.5f, top - 12 * K, 28 * K, 34 * K, 6 * K, look.trim);
        c.FillEllipse(cx + tilt * 0.5f, top + 2 * K, 5 * K, 6 * K, look.trim.Shade(0.5f));
    }
    c.Outline({{left, top}, {left + w, top}, {left + w, bottom}, {left, bottom}}, 3 * K, look.band.Shade(0.6f));
    return c;
}

}  // namespace

void PaintChests(ArtSet& art) {
    const ChestLook looks[] = {
        {"Wooden", Rgba::Hex(0xa8643a), Rgba::Hex(0x6a6a78), Rgba::Hex(0xf2c230)},
        {"Silver", Rgba::Hex(0x9aa6b4), Rgba::Hex(0x56606e), Rgba::Hex(0xe8eef4)},
        {"Gold", Rgba::Hex(0xe8b02c), Rgba::Hex(0x9a6a12), Rgba::Hex(0xfff2a0)},
        {"Platinum", Rgba::Hex(0x86d6e8), Rgba::Hex(0x3c7c9c), Rgba::Hex(0xf4fcff)},
    };
    for (const ChestLook& look : looks) {
        const std::string base = std::string("TreasureChests/") + look.name + "_";
        art.AddFixed("Treasure chests", base + "Idle0", TreasureChest(look, 0, 0, 1));
        const float shake[] = {-8, 8};
        for (int f = 0; f < 2; ++f)
            art.AddFixed("Treasure chests", base + "Tap" + std::to_string(f), TreasureChest(look, 0, shake[f], 0.94f));
        for (int f = 0; f < 4; ++f)
            art.AddFixed("Treasure chests", base + "Open" + std::to_string(f), TreasureChest(look, (f + 1) / 4.0f, 0, 1));
    }
}

}  // namespace ArtGen
