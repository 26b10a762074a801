// The apology gift-code popup's art: the Sorry50Gold banner (a gold ribbon
// over a heap of coins, its amount written on it by the popup in the
// player's language) and the star the popup throws around it.
#include <algorithm>
#include <cstdlib>
#include <string>

#include "Painters.h"

namespace ArtGen {

namespace {

constexpr int BannerWidth = 480, BannerHeight = 170;

Canvas Sorry50GoldBanner() {
    Canvas c(BannerWidth, BannerHeight);
    const Rgba coinFace = Rgba::Hex(0xf6cc3a), coinRim = Rgba::Hex(0xc08a14);
    // The coins heaped behind the ribbon, biggest in the middle.
    for (int i = 0; i < 9; ++i) {
        const float x = 120 + i * 30.0f, y = 56 - (4 - std::abs(i - 4)) * 7.0f;
        DrawCoin(c, x, y, 26, coinFace, coinRim);
    }
    DrawCoin(c, 240, 40, 36, coinFace.Mix(Rgba::Hex(0xffffff), 0.15f), coinRim);
    // The ribbon's folded tails, darker, behind its ends.
    const Rgba tail = Rgba::Hex(0xb9770f);
    c.FillPolygon({{8, 86}, {70, 86}, {70, 150}, {8, 150}, {30, 118}}, tail);
    c.FillPolygon({{BannerWidth - 8.0f, 86}, {BannerWidth - 70.0f, 86}, {BannerWidth - 70.0f, 150},
                   {BannerWidth - 8.0f, 150}, {BannerWidth - 30.0f, 118}},
                  tail);
    c.FillPolygon({{50, 136}, {70, 150}, {70, 136}}, tail.Shade(0.6f));
    c.FillPolygon({{BannerWidth - 50.0f, 136}, {BannerWidth - 70.0f, 150}, {BannerWidth - 70.0f, 136}}, tail.Shade(0.6f));
    // The ribbon itself, with a light top edge and a stitched border.
    c.FillRoundRect(50, 76, BannerWidth - 100.0f, 60, 10,
                    Vertical(Rgba::Hex(0xffd95a), Rgba::Hex(0xe09a1c), 76, 136));
    c.FillRect(56, 80, BannerWidth - 112.0f, 6, Rgba(1, 1, 1, 0.35f));
    for (float x = 62; x < BannerWidth - 66; x += 14) {
        c.FillRect(x, 90, 7, 2, Rgba(1, 0.95f, 0.75f, 0.8f));
        c.FillRect(x, 124, 7, 2, Rgba(0.6f, 0.35f, 0.05f, 0.6f));
    }
    c.DropShadow(0, 4, 5, 0.35f);
    return c;
}

Canvas Star() {
    Canvas c(64, 64);
    DrawStar(c, 32, 33, 28, Rgba::Hex(0xf6b81f));
    DrawStar(c, 32, 33, 19, Rgba::Hex(0xffe27a));
    c.FillEllipse(27, 26, 5, 4, Rgba(1, 1, 1, 0.7f));
    return c;
}

}  // namespace

void PaintGiftCodes(ArtSet& art) {
    art.AddFixed("Gift codes", "GiftCodes/Sorry50Gold", Sorry50GoldBanner());
    art.AddFixed("Gift codes", "GiftCodes/Star", Star());
}

}  // namespace ArtGen
