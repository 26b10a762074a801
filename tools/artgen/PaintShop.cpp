// The shop's sale badges: the round one a pack shows out of a sale and the
// pointy starburst it shows on one. Both are a red face inside a white rim,
// whose middle two thirds hold the percentage or "Sale".
#include <cmath>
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

}  // namespace

void PaintShop(ArtSet& art) {
    art.AddFixed("Shop badges", "Shop/SaleBadgeRound", RoundSaleBadge());
    art.AddFixed("Shop badges", "Shop/SaleBadgePointy", PointySaleBadge());
}

}  // namespace ArtGen
