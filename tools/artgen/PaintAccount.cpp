// The account windows' art: the conflict popup cards' emblems (this device,
// the cloud), the login, register and link emblems, and three stretchable
// panels: the slate a link code is shown on, the text field's frame and a
// settings row.
#include <array>
#include <string>

#include "Painters.h"

namespace ArtGen {

namespace {

const Rgba Ink = Rgba::Hex(0x24406a);
const Rgba White = Rgba::Hex(0xffffff);
const Rgba Sky = Rgba::Hex(0x5fb4ea);
const Rgba Gold = Rgba::Hex(0xf6c431);
const Rgba Green = Rgba::Hex(0x5cbf4a);

constexpr int EmblemSize = 96;

// A round badge behind each emblem, so they read as one set.
void Badge(Canvas& c, Rgba top, Rgba bottom) {
    c.FillEllipse(48, 50, 44, 44, Ink.WithAlpha(0.35f));
    c.FillEllipse(48, 48, 44, 44, Vertical(top, bottom, 4, 92));
    c.Outline(EllipsePoints(48, 48, 44, 44), 3, bottom.Shade(0.7f));
    c.FillEllipse(38, 26, 22, 10, Rgba(1, 1, 1, 0.3f));
}

Canvas Device() {
    Canvas c(EmblemSize, EmblemSize);
    Badge(c, Rgba::Hex(0x8fe07a), Rgba::Hex(0x3f9a35));
    // A phone with the harbour town on its screen.
    c.FillRoundRect(30, 14, 36, 66, 8, Ink);
    c.FillRoundRect(34, 22, 28, 46, 3, Vertical(Rgba::Hex(0xbfe8ff), Sky, 22, 68));
    c.FillRect(34, 56, 28, 12, Rgba::Hex(0x3a8fd0));
    c.FillPolygon({{40, 56}, {40, 46}, {45, 41}, {50, 46}, {50, 56}}, White);
    c.FillPolygon({{39, 46}, {45, 39}, {51, 46}}, Rgba::Hex(0xd8553f));
    c.FillRect(52, 48, 7, 8, Gold);
    c.FillEllipse(48, 74, 3, 3, Rgba::Hex(0x8fa8c8));
    c.DropShadow(0, 2, 2, 0.3f);
    return c;
}

Canvas Cloud() {
    Canvas c(EmblemSize, EmblemSize);
    Badge(c, Rgba::Hex(0x8fd3ff), Rgba::Hex(0x2f7fc4));
    // A cloud with the save's arrow going up into it.
    for (const std::array<float, 3>& puff : {std::array<float, 3>{34, 54, 15}, {50, 44, 19}, {64, 54, 14}})
        c.FillEllipse(puff[0], puff[1], puff[2], puff[2], White);
    c.FillRoundRect(20, 52, 58, 18, 9, White);
    c.FillPolygon({{48, 40}, {60, 54}, {53, 54}, {53, 66}, {43, 66}, {43, 54}, {36, 54}}, Rgba::Hex(0x2f7fc4));
    c.DropShadow(0, 2, 2, 0.3f);
    return c;
}

Canvas Login() {
    Canvas c(EmblemSize, EmblemSize);
    Badge(c, Rgba::Hex(0xffd96a), Rgba::Hex(0xd8931c));
    DrawKey(c, 48, 50, 56, Rgba::Hex(0xfff4c8));
    c.DropShadow(0, 2, 2, 0.3f);
    return c;
}

Canvas Register() {
    Canvas c(EmblemSize, EmblemSize);
    Badge(c, Rgba::Hex(0x8fe07a), Rgba::Hex(0x3f9a35));
    // A mayor's head and shoulders, and a plus for the new account.
    c.FillEllipse(42, 38, 12, 12, White);
    c.FillRoundRect(24, 52, 36, 24, 12, White);
    c.FillEllipse(66, 62, 13, 13, Gold);
    c.FillRect(60, 60, 12, 4, Ink);
    c.FillRect(64, 56, 4, 12, Ink);
    c.DropShadow(0, 2, 2, 0.3f);
    return c;
}

Canvas Link() {
    Canvas c(EmblemSize, EmblemSize);
    Badge(c, Rgba::Hex(0xd2a6ff), Rgba::Hex(0x7a45c8));
    // Two chain links joining.
    auto link = [&](float x, float y) {
        c.Outline(RoundRectPoints(x, y, 34, 20, 10), 6, White);
    };
    link(18, 46);
    link(44, 30);
    c.Line({36, 52}, {60, 44}, 6, White);
    c.DropShadow(0, 2, 2, 0.3f);
    return c;
}

// A dark slate in a wooden rim; the code is written on it in chalk white.
Canvas CodeSlate() {
    Canvas c(96, 72);
    c.FillRoundRect(0, 0, 96, 72, 16, Vertical(Rgba::Hex(0xc58a4a), Rgba::Hex(0x8a5628), 0, 72));
    c.FillRoundRect(8, 8, 80, 56, 10, Vertical(Rgba::Hex(0x3b4a52), Rgba::Hex(0x27333a), 8, 64));
    c.FillRect(12, 12, 72, 3, Rgba(1, 1, 1, 0.12f));
    return c;
}

// The text field's frame: a white face with a soft inner shadow at the
// top, in a blue rim.
Canvas TextField() {
    Canvas c(64, 48);
    c.FillRoundRect(0, 0, 64, 48, 14, Rgba::Hex(0x4579b8));
    c.FillRoundRect(3, 3, 58, 42, 11, White);
    c.FillRoundRect(4, 4, 56, 8, 7, Vertical(Rgba::Hex(0xd6e2f0), White, 4, 12));
    return c;
}

// A settings row: a cream bar with a light top edge and a darker foot.
Canvas SettingsRow() {
    Canvas c(96, 64);
    c.FillRoundRect(0, 2, 96, 62, 16, Rgba::Hex(0xb89a6a));
    c.FillRoundRect(0, 0, 96, 58, 16, Vertical(Rgba::Hex(0xfff8e6), Rgba::Hex(0xf1e2bf), 0, 58));
    c.FillRoundRect(6, 3, 84, 6, 3, Rgba(1, 1, 1, 0.6f));
    return c;
}

}  // namespace

void PaintAccount(ArtSet& art) {
    const char* group = "Account windows";
    art.AddFixed(group, "Account/Device", Device());
    art.AddFixed(group, "Account/Cloud", Cloud());
    art.AddFixed(group, "Account/Login", Login());
    art.AddFixed(group, "Account/Register", Register());
    art.AddFixed(group, "Account/Link", Link());
    art.AddFixed(group, "Account/CodeSlate", CodeSlate(), {0.5f, 0.5f}, {22, 22, 22, 22});
    art.AddFixed(group, "Account/TextField", TextField(), {0.5f, 0.5f}, {16, 16, 16, 16});
    art.AddFixed(group, "Account/SettingsRow", SettingsRow(), {0.5f, 0.5f}, {20, 20, 20, 20});
}

}  // namespace ArtGen
