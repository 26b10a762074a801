// The shop's pictures: the sale badges (the round one a pack shows out of a
// sale and the pointy starburst it shows on one, each a red face inside a
// white rim whose middle two thirds hold the percentage or "Sale"), the side
// tabs' icons, the thirty days' calendar cells and the ribbon a
// pack's title stands on.
#include <array>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "Painters.h"

namespace ArtGen {

namespace {

constexpr float ShopBadgePi = 3.14159265f;

void ShopBadgeFace(Canvas& c, float r) {
    const float mid = c.Width() / 2.0f;
    c.FillEllipse(mid, mid, r, r, Vertical(Rgba::Hex(0xf0604e), Rgba::Hex(0xc9372c), mid - r, mid + r));
    c.FillEllipse(mid, mid - r * 0.45f, r * 0.62f, r * 0.28f, Rgba(1, 1, 1, 0.22f));
}

Canvas RoundSaleBadge() {
    Canvas c(96, 96);
    c.FillEllipse(48, 48, 46, 46, Rgba::Hex(0xffffff));
    ShopBadgeFace(c, 39);
    return c;
}

Canvas PointySaleBadge() {
    Canvas c(96, 96);
    // Sixteen points: a white starburst with a red one inside it.
    for (const bool rim : {true, false}) {
        std::vector<Pt> star;
        for (int i = 0; i < 32; ++i) {
            const float a = i * ShopBadgePi / 16, r = (i % 2 ? 36.0f : 47.0f) - (rim ? 0.0f : 5.0f);
            star.push_back({48 + std::cos(a) * r, 48 + std::sin(a) * r});
        }
        c.FillPolygon(star, rim ? Rgba::Hex(0xffffff) : Rgba::Hex(0xd8402f));
    }
    ShopBadgeFace(c, 31);
    return c;
}

// ---- the side tabs' icons: 64 x 64, a dark rim so they read on the tab's face ----

Canvas ShopTabIcon(const std::function<void(Canvas&)>& draw) {
    Canvas c(64, 64);
    draw(c);
    Silhouette(c, Rgba::Hex(0x2b2233, 0.85f));
    return c;
}

void PaintShopTabIcons(ArtSet& art) {
    const Rgba wood = Rgba::Hex(0x9a5a32), gold = Rgba::Hex(0xf2c230), rim = Rgba::Hex(0xc98a12);
    auto add = [&](const char* tab, const std::function<void(Canvas&)>& draw) {
        art.AddFixed("Shop tab icons", std::string("Shop/TabIcon") + tab, ShopTabIcon(draw));
    };
    add("Gold", [&](Canvas& c) {  // a stack of coins and one standing
        for (int i = 0; i < 3; ++i) c.FillEllipse(24, 50 - i * 7.0f, 16, 6, i % 2 ? rim : gold);
        DrawCoin(c, 42, 30, 15, gold, rim);
    });
    add("Cash", [&](Canvas& c) {  // two banknotes, the front one with its disc
        c.FillRoundRect(8, 14, 44, 26, 4, Rgba::Hex(0x3f8f3a));
        c.FillRoundRect(12, 24, 44, 26, 4, Rgba::Hex(0x6cc25a));
        c.FillEllipse(34, 37, 8, 8, Rgba::Hex(0xd8f2c8));
        c.FillEllipse(34, 37, 4, 4, Rgba::Hex(0x3f8f3a));
    });
    add("Chests", [&](Canvas& c) {  // a chest with a gold lock
        c.FillRoundRect(10, 30, 44, 24, 3, wood);
        c.FillRoundRect(8, 16, 48, 17, 8, wood.Shade(1.15f));
        for (float x : {18.0f, 42.0f}) c.FillRect(x, 16, 5, 38, Rgba::Hex(0xd9a441));
        c.FillRoundRect(27, 27, 10, 12, 2, gold);
    });
}

// ---- the calendar's cells: nine-sliced faces, marks and the banner ----

Canvas ShopCalendarFace(Rgba top, Rgba bottom, Rgba edge) {
    Canvas c(48, 48);
    c.FillRoundRect(0, 1, 48, 47, 10, edge);
    c.FillRoundRect(2, 2, 44, 43, 9, Vertical(top, bottom, 2, 45));
    c.FillRoundRect(5, 4, 38, 8, 4, Rgba(1, 1, 1, 0.3f));
    return c;
}

Canvas ShopCalendarMark(Rgba disc, bool tick) {
    Canvas c(48, 48);
    c.FillEllipse(24, 25, 21, 21, disc.Shade(0.7f));
    c.FillEllipse(24, 24, 20, 20, disc);
    const Rgba white = Rgba::Hex(0xffffff);
    if (tick) {
        c.Line({14, 25}, {21, 32}, 6, white);
        c.Line({21, 32}, {34, 16}, 6, white);
    } else {
        c.Line({16, 16}, {32, 32}, 6, white);
        c.Line({32, 16}, {16, 32}, 6, white);
    }
    return c;
}

// Grey, so the cell's tint gives its colour, and dark enough that the white
// figures on it stay readable whichever colour it takes: today's light
// green would leave them barely seen.
Canvas ShopCalendarBanner() {
    Canvas c(32, 20);
    c.FillRoundRect(0, 0, 32, 20, 7, Vertical(Rgba::Hex(0xc8c8c8), Rgba::Hex(0x787878), 0, 20));
    c.FillRoundRect(3, 2, 26, 5, 2, Rgba(1, 1, 1, 0.45f));
    return c;
}

void PaintShopCalendar(ArtSet& art) {
    const std::array<int, 4> face{12, 12, 12, 12}, ribbon{8, 8, 8, 8};
    const char* group = "Shop calendar";
    art.AddFixed(group, "Shop/CalendarDayPassed",
                 ShopCalendarFace(Rgba::Hex(0xdcdfe4), Rgba::Hex(0xc4c8cf), Rgba::Hex(0xa3a8b0)), {0.5f, 0.5f}, face);
    art.AddFixed(group, "Shop/CalendarDayToday",
                 ShopCalendarFace(Rgba::Hex(0xfff2a0), Rgba::Hex(0xf6cf4a), Rgba::Hex(0xd89a1c)), {0.5f, 0.5f}, face);
    art.AddFixed(group, "Shop/CalendarDayComing",
                 ShopCalendarFace(Rgba::Hex(0xf0f7ff), Rgba::Hex(0xcfe3fa), Rgba::Hex(0x8fb5e0)), {0.5f, 0.5f}, face);
    art.AddFixed(group, "Shop/CalendarCollected", ShopCalendarMark(Rgba::Hex(0x4fb84a), true));
    art.AddFixed(group, "Shop/CalendarMissed", ShopCalendarMark(Rgba::Hex(0xd8503e), false));
    art.AddFixed(group, "Shop/CalendarBanner", ShopCalendarBanner(), {0.5f, 0.5f}, ribbon);
}

// The ribbon a pack's title stands on: a cream band with folded ends.
Canvas ShopPackTitleRibbon() {
    Canvas c(96, 36);
    const Rgba band = Rgba::Hex(0xfff6dc), fold = Rgba::Hex(0xd9b878);
    c.FillPolygon({{0, 8}, {14, 8}, {14, 32}, {0, 32}, {6, 20}}, fold);
    c.FillPolygon({{96, 8}, {82, 8}, {82, 32}, {96, 32}, {90, 20}}, fold);
    c.FillRoundRect(8, 3, 80, 27, 5, fold.Shade(0.85f));
    c.FillRoundRect(9, 4, 78, 24, 5, Vertical(band, Rgba::Hex(0xf3e2b4), 4, 28));
    return c;
}

}  // namespace

void PaintShop(ArtSet& art) {
    art.AddFixed("Shop badges", "Shop/SaleBadgeRound", RoundSaleBadge());
    art.AddFixed("Shop badges", "Shop/SaleBadgePointy", PointySaleBadge());
    PaintShopTabIcons(art);
    PaintShopCalendar(art);
    art.AddFixed("Shop packs", "Shop/PackTitleRibbon", ShopPackTitleRibbon(), {0.5f, 0.5f}, {16, 8, 16, 8});
}

}  // namespace ArtGen
