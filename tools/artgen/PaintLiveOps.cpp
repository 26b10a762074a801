// Live-ops art: the announcement packages' backgrounds and HUD button
// pictures (served by the game's loopback stand-in from data/Art/LiveOps),
// and the level bar's extra-XP fill and stars.
#include <algorithm>
#include <cmath>
#include <string>

#include "Painters.h"

namespace ArtGen {

namespace {

constexpr float Pi = 3.14159265f;
constexpr int BackgroundWidth = 520, BackgroundHeight = 300;

Paint Vertical(Rgba top, Rgba bottom, float y0, float y1) {
    return [=](float, float y) { return top.Mix(bottom, std::clamp((y - y0) / std::max(1.0f, y1 - y0), 0.0f, 1.0f)); };
}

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
    Canvas c(BackgroundWidth, BackgroundHeight);
    c.FillRoundRect(0, 0, BackgroundWidth, BackgroundHeight, 24, Vertical(skyTop, skyBottom, 0, 200));
    Rays(c, 400, 80, 320, 14, Rgba(1, 1, 1, 0.10f));
    c.FillEllipse(400, 80, 46, 46, sun);
    c.FillEllipse(400, 80, 34, 34, sun.Mix(Rgba::Hex(0xffffff), 0.4f));
    c.FillRoundRect(0, 200, BackgroundWidth, 100, 0, Vertical(Rgba::Hex(0x3fa7d6), Rgba::Hex(0x1d6fa3), 200, 300));
    c.FillEllipse(170, 222, 150, 34, Rgba::Hex(0xf1d9a0));
    c.FillEllipse(170, 210, 120, 26, Rgba::Hex(0x6cbf4b));
    // Little houses on the island.
    for (int i = 0; i < 3; ++i) {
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

void StarBurst(Canvas& c, float cx, float cy, float r) {
    DrawStar(c, cx, cy, r, Rgba::Hex(0xf6c431));
    DrawStar(c, cx, cy, r * 0.62f, Rgba::Hex(0xffe27a));
}

Canvas HUDBadge(Rgba face, Rgba rim) {
    Canvas c(128, 128);
    c.FillEllipse(64, 64, 60, 60, rim);
    c.FillEllipse(64, 64, 52, 52, Vertical(face.Mix(Rgba::Hex(0xffffff), 0.3f), face, 12, 116));
    return c;
}

}  // namespace

void PaintLiveOps(ArtSet& art) {
    const std::string group = "LiveOps";
    {
        Canvas c = Scene(Rgba::Hex(0x7ec8f0), Rgba::Hex(0xcdeefc), Rgba::Hex(0xffd24a));
        // Bunting over the harbour.
        for (int i = 0; i < 12; ++i) {
            const float x = 20 + i * 42.0f, y = 24 + std::sin(i * 0.5f) * 6;
            const Rgba colours[] = {Rgba::Hex(0xe0483e), Rgba::Hex(0xf6c431), Rgba::Hex(0x3e9be0), Rgba::Hex(0x5cb85c)};
            c.FillPolygon({{x, y}, {x + 30, y}, {x + 15, y + 26}}, colours[i % 4]);
        }
        art.AddFixed(group, "LiveOps/liveops_welcome/Background", c);
    }
    for (const char* key : {"liveops_xp_soon", "liveops_xp_active", "liveops_xp_end"}) {
        const bool end = std::string(key) == "liveops_xp_end";
        Canvas c = end ? Scene(Rgba::Hex(0x6a5a9e), Rgba::Hex(0xf0a27a), Rgba::Hex(0xff9a3c))
                       : Scene(Rgba::Hex(0x4a7fd6), Rgba::Hex(0xa9d8f5), Rgba::Hex(0xffd24a));
        StarBurst(c, 300, 110, 56);
        StarBurst(c, 220, 70, 30);
        StarBurst(c, 470, 200, 26);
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
    {
        // The level bar's fill while extra XP runs: violet with a gold shine, sliced.
        Canvas c(48, 24);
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
