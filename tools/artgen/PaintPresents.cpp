// The presents event's content package pictures (served by the game's
// loopback stand-in from data/Art/LiveOps/presents_winter): its two
// currencies in four sizes with an eight-frame sheet, the HUD button, the
// popup's header, building icon, bar fill and the tutorial character; and
// the backgrounds of its pre-start and start announcements.
#include <algorithm>
#include <cmath>
#include <string>

#include "Painters.h"

namespace ArtGen {

namespace {

constexpr float Pi = 3.14159265f;
const Rgba Ice = Rgba::Hex(0x8fd3f4), Deep = Rgba::Hex(0x2c5fa8), Silver = Rgba::Hex(0xe8f1f8);

void Snowflake(Canvas& c, float cx, float cy, float r, Rgba color, float turn = 0) {
    for (int i = 0; i < 6; ++i) {
        const float a = turn + i * Pi / 3;
        const Pt tip{cx + std::cos(a) * r, cy + std::sin(a) * r};
        c.Line({cx, cy}, tip, std::max(1.5f, r * 0.14f), color);
        const Pt mid{cx + std::cos(a) * r * 0.6f, cy + std::sin(a) * r * 0.6f};
        for (float side : {-0.6f, 0.6f})
            c.Line(mid, {mid.x + std::cos(a + side) * r * 0.3f, mid.y + std::sin(a + side) * r * 0.3f},
                   std::max(1.0f, r * 0.1f), color);
    }
}

// A blue gift with a silver ribbon; squash stretches it for the sheet.
void Gift(Canvas& c, float cx, float cy, float s, float squash = 1.0f) {
    const float w = s * 0.74f / squash, h = s * 0.5f * squash;
    c.FillRoundRect(cx - w / 2, cy - h * 0.2f, w, h, s * 0.04f, Vertical(Ice, Deep, cy - h * 0.2f, cy + h * 0.8f));
    c.FillRoundRect(cx - w * 0.56f, cy - h * 0.5f, w * 1.12f, h * 0.36f, s * 0.04f, Rgba::Hex(0x4f8fd8));
    c.FillRect(cx - s * 0.06f, cy - h * 0.5f, s * 0.12f, h * 1.3f, Silver);
    c.FillEllipse(cx - s * 0.13f, cy - h * 0.62f, s * 0.13f, s * 0.08f, Silver);
    c.FillEllipse(cx + s * 0.13f, cy - h * 0.62f, s * 0.13f, s * 0.08f, Silver);
    Snowflake(c, cx + w * 0.28f, cy + h * 0.3f, s * 0.09f, Silver);
}

// A pale blue coupon with a snowflake and a perforated edge.
void Coupon(Canvas& c, float cx, float cy, float s, float tilt = 0) {
    const float w = s * 0.84f, h = s * 0.46f;
    c.FillRoundRect(cx - w / 2, cy - h / 2, w, h, s * 0.06f, Vertical(Rgba::Hex(0xd8f2ff), Ice, cy - h / 2, cy + h / 2));
    c.FillRoundRect(cx - w / 2 + s * 0.03f, cy - h / 2 + s * 0.03f, w - s * 0.06f, h - s * 0.06f, s * 0.05f,
                    Rgba(1, 1, 1, 0.25f));
    for (int i = 0; i < 5; ++i) c.FillEllipse(cx + s * 0.2f, cy - h * 0.38f + i * h * 0.19f, s * 0.022f, s * 0.022f, Deep);
    Snowflake(c, cx - s * 0.1f, cy, s * 0.15f, Deep, tilt);
}

template <typename Draw>
void Currency(ArtSet& art, const std::string& group, const std::string& name, Draw draw) {
    const std::string base = "LiveOps/presents_winter/" + name;
    for (auto [size, px] : {std::pair{"Small", 48}, {"Medium", 96}, {"Large", 160}, {"Special", 220}}) {
        Canvas c(px, px);
        draw(c, px / 2.0f, px / 2.0f, px * 0.95f, 0);
        art.AddFixed(group, base + size, c);
    }
    // Eight frames of 64 x 64 in one row.
    Canvas sheet(512, 64);
    for (int f = 0; f < 8; ++f) {
        Canvas frame(64, 64);
        draw(frame, 32, 32, 56, f);
        sheet.Draw(frame, f * 64, 0);
    }
    art.AddFixed(group, base + "SpriteSheet", sheet);
}

Canvas Backdrop(Rgba top, Rgba bottom) {
    Canvas c(520, 300);
    c.FillRoundRect(0, 0, 520, 300, 24, Vertical(top, bottom, 0, 300));
    for (int i = 0; i < 28; ++i) {
        const float x = std::fmod(i * 97.0f, 500.0f) + 10, y = std::fmod(i * 53.0f, 180.0f) + 10;
        Snowflake(c, x, y, 4.0f + (i % 3) * 2.0f, Rgba(1, 1, 1, 0.7f), i * 0.3f);
    }
    c.FillEllipse(260, 300, 320, 70, Rgba::Hex(0xf4faff));
    return c;
}

// The popup's own pieces: a balloon per milestone (normal, and greyed once
// its reward is collected) on a string that reaches down to the bar, the
// notch at each segment's end and the bar's frame with its dark track.
void Balloon(Canvas& c, Rgba light, Rgba dark, Rgba string) {
    // 88 x 120: the round top holds the reward icon, the knot at y 86.
    c.Line({44, 86}, {40, 98}, 2, string);
    c.Line({40, 98}, {47, 109}, 2, string);
    c.Line({47, 109}, {44, 120}, 2, string);
    c.FillEllipse(44, 46, 40, 42, dark);
    c.FillEllipse(44, 44, 37, 39, [=](float x, float y) {
        const float d = std::hypot(x - 32, y - 28) / 60;
        return light.Mix(dark, std::clamp(d, 0.0f, 1.0f));
    });
    c.FillPolygon({{36, 92}, {52, 92}, {44, 84}}, dark);
    c.FillEllipse(29, 26, 9, 13, Rgba(1, 1, 1, 0.45f));
    c.FillEllipse(26, 46, 3.5f, 5, Rgba(1, 1, 1, 0.3f));
}

void PaintPresentsPopup(ArtSet& art, const std::string& group) {
    {
        Canvas c(88, 120);
        Balloon(c, Rgba::Hex(0xff8f87), Rgba::Hex(0xc8302f), Rgba::Hex(0x6f8299));
        art.AddFixed(group, "Presents/BalloonNormal", c, {0.5f, 0.5f});
    }
    {
        Canvas c(88, 120);
        Balloon(c, Rgba::Hex(0xdfe6ec), Rgba::Hex(0x9aa8b6), Rgba::Hex(0xa3afbc));
        art.AddFixed(group, "Presents/BalloonCollected", c, {0.5f, 0.5f});
    }
    {
        Canvas c(10, 40);
        c.FillRoundRect(0, 0, 10, 40, 4, Deep);
        c.FillRoundRect(3, 3, 4, 34, 2, Silver);
        art.AddFixed(group, "Presents/Notch", c, {0.5f, 0.5f});
    }
    {
        Canvas c(96, 48);
        c.FillRoundRect(0, 0, 96, 48, 22, Vertical(Rgba::Hex(0x4f8fd8), Deep, 0, 48));
        c.FillRoundRect(2, 2, 92, 10, 5, Rgba(1, 1, 1, 0.25f));
        c.FillRoundRect(10, 11, 76, 26, 12, Rgba::Hex(0x1b2f55));
        art.AddFixed(group, "Presents/BarFrame", c, {0.5f, 0.5f}, {23, 23, 23, 23});
    }
}

}  // namespace

void PaintPresents(ArtSet& art) {
    const std::string group = "Presents event";
    Currency(art, group, "Present", [](Canvas& c, float x, float y, float s, int f) {
        Gift(c, x, y + s * 0.08f, s, 1.0f + 0.08f * std::sin(f * Pi / 4));
    });
    Currency(art, group, "Ticket", [](Canvas& c, float x, float y, float s, int f) { Coupon(c, x, y, s, f * Pi / 24); });
    {
        Canvas hud(128, 128);
        hud.FillEllipse(64, 64, 60, 60, Deep);
        hud.FillEllipse(64, 64, 52, 52, Vertical(Rgba::Hex(0xbfe6fb), Ice, 12, 116));
        Gift(hud, 64, 70, 84);
        art.AddFixed(group, "LiveOps/presents_winter/HUD", hud);
    }
    {
        // Wide enough for the popup's longest title, with a snowflake at
        // each end so the title reads across the clear middle.
        Canvas header(640, 90);
        header.FillRoundRect(0, 10, 640, 70, 18, Vertical(Rgba::Hex(0x4f8fd8), Deep, 10, 80));
        for (int i : {0, 1}) Snowflake(header, 30 + i * 580.0f, 45, 12, Rgba(1, 1, 1, 0.8f), i * 1.6f);
        art.AddFixed(group, "LiveOps/presents_winter/Header", header);
    }
    {
        // The bakery that turns presents into tickets, with a snowy roof.
        Canvas c(128, 128);
        c.FillRect(24, 56, 80, 56, Rgba::Hex(0xf1e2c4));
        c.FillPolygon({{14, 60}, {64, 18}, {114, 60}}, Rgba::Hex(0xc8473d));
        c.FillPolygon({{22, 56}, {64, 22}, {106, 56}, {64, 40}}, Silver);
        c.FillRect(54, 80, 20, 32, Rgba::Hex(0x7a4a2a));
        c.FillRoundRect(30, 70, 18, 16, 3, Ice);
        c.FillRoundRect(80, 70, 18, 16, 3, Ice);
        art.AddFixed(group, "LiveOps/presents_winter/BuildingIcon", c);
    }
    {
        Canvas c(48, 24);
        c.FillRoundRect(0, 0, 48, 24, 10, Vertical(Rgba::Hex(0x9fe0ff), Rgba::Hex(0x3f86d0), 0, 24));
        c.FillRoundRect(4, 3, 40, 6, 3, Rgba(1, 1, 1, 0.4f));
        art.AddFixed(group, "LiveOps/presents_winter/ProgressBar", c, {0.5f, 0.5f}, {11, 11, 11, 11});
    }
    {
        // A snow sprite with a knitted hat, who hands out the presents.
        Canvas c(200, 240);
        c.FillEllipse(100, 180, 70, 56, Silver);
        c.FillEllipse(100, 100, 52, 50, Rgba::Hex(0xf8fcff));
        c.FillPolygon({{52, 84}, {100, 20}, {148, 84}}, Rgba::Hex(0x3f86d0));
        c.FillRect(50, 78, 100, 14, Silver);
        c.FillEllipse(100, 20, 12, 12, Silver);
        c.FillEllipse(84, 102, 6, 7, Rgba::Hex(0x2b2b36));
        c.FillEllipse(116, 102, 6, 7, Rgba::Hex(0x2b2b36));
        c.FillPolygon({{100, 112}, {126, 118}, {100, 122}}, Rgba::Hex(0xf08a3a));
        Gift(c, 150, 190, 60);
        art.AddFixed(group, "LiveOps/presents_winter/TutorialCharacter", c);
    }
    {
        Canvas soon = Backdrop(Rgba::Hex(0x27457a), Rgba::Hex(0x8fc3ea));
        Gift(soon, 260, 170, 150);
        art.AddFixed(group, "LiveOps/presents_soon/Background", soon);
        Canvas start = Backdrop(Rgba::Hex(0x3f86d0), Rgba::Hex(0xd8f2ff));
        Gift(start, 200, 180, 130);
        Coupon(start, 340, 170, 120);
        art.AddFixed(group, "LiveOps/presents_start/Background", start);
        Canvas hud(128, 128);
        hud.FillEllipse(64, 64, 60, 60, Deep);
        hud.FillEllipse(64, 64, 52, 52, Vertical(Rgba::Hex(0xbfe6fb), Ice, 12, 116));
        Gift(hud, 64, 70, 84);
        art.AddFixed(group, "LiveOps/presents_start/HUD", hud);
    }
    PaintPresentsPopup(art, group);
}

}  // namespace ArtGen
