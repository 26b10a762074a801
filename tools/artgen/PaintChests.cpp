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

constexpr int Size = 240;

// open: 0 closed .. 1 lid thrown back; tilt: the shake of a tap (pixels the
// top leans sideways); squash: the body's height factor.
Canvas TreasureChest(const ChestLook& look, float open, float tilt, float squash) {
    Canvas c(Size, Size);
    const float cx = Size / 2.0f, bottom = 200;
    const float w = 170, h = 92 * squash;
    const float left = cx - w / 2, top = bottom - h;
    c.FillEllipse(cx, bottom + 6, 96, 16, Rgba(0, 0, 0, 0.22f));
    if (open > 0) {  // the glow rising out of the open chest
        c.FillEllipse(cx, top - 10, 110 * open, 80 * open, Rgba(1, 0.92f, 0.45f, 0.35f * open));
        c.FillEllipse(cx, top, 70 * open, 40 * open, Rgba(1, 0.97f, 0.7f, 0.6f * open));
    }
    // The back of the open lid, tipped behind the body.
    if (open > 0) {
        const float rise = 70 * open;
        c.FillPolygon({{left + tilt, top}, {left + w + tilt, top}, {left + w - 12 + tilt, top - rise},
                       {left + 12 + tilt, top - rise}},
                      look.body.Shade(0.72f));
        c.Line({left + 12 + tilt, top - rise}, {left + w - 12 + tilt, top - rise}, 6, look.band.Shade(0.9f));
        // Coins heaped inside.
        for (int i = 0; i < 7; ++i)
            DrawCoin(c, left + 30 + i * 18.0f, top + 4 - (i % 2) * 6.0f, 10, Rgba::Hex(0xf6cc3a), Rgba::Hex(0xc08a14));
    }
    // The body with its bands.
    c.FillRoundRect(left, top, w, h, 10, look.body);
    c.FillRect(left, top + h * 0.55f, w, h * 0.45f, look.body.Shade(0.88f));
    for (float u : {0.14f, 0.86f}) c.FillRect(left + w * u - 8, top, 16, h, look.band);
    c.FillRect(left, top, w, 8, look.band);
    c.FillRect(left, bottom - 8, w, 8, look.band.Shade(0.85f));
    // The closed lid, a rounded cap leaning with the tap.
    if (open < 0.5f) {
        const float lidH = 46 * (1 - open * 2);
        c.FillRoundRect(left + tilt, top - lidH, w, lidH + 10, 22, look.body.Shade(1.08f));
        for (float u : {0.14f, 0.86f}) c.FillRect(left + w * u - 8 + tilt, top - lidH + 4, 16, lidH + 6, look.band);
        c.FillRect(left + tilt, top - 2, w, 8, look.band);
        // The lock.
        c.FillRoundRect(cx - 14 + tilt * 0.5f, top - 12, 28, 34, 6, look.trim);
        c.FillEllipse(cx + tilt * 0.5f, top + 2, 5, 6, look.trim.Shade(0.5f));
    }
    c.Outline({{left, top}, {left + w, top}, {left + w, bottom}, {left, bottom}}, 3, look.band.Shade(0.6f));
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
