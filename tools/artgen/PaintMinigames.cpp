// The minigames' pictures. The wheel of fortune: a white disc the popup
// cuts into wedges (a radial fill) and tints per currency, the divider
// between wedges, the golden rim with its pins, the hub, the pointer, lamps
// on and off and the winnings strip. Fishing: the spot (a float with
// ripples) with its one- and two-fish splashes, the bar, its zones, the
// marker, the reel, a fish in frames and the countdown banner.
#include <algorithm>
#include <cmath>
#include <string>

#include "Painters.h"

namespace ArtGen {

namespace {

// Paints the pictures of two minigames, wheel first and fishing after it, and stores them through
// one small lambda that adds the common path prefix. Radial supplies round shading, and Ring a
// band with an open middle; the fish, float, ripple and splash helpers scale from a centre and a
// size, so one shape can serve several pictures. Later shapes cover earlier ones, so shadows and
// dark edges are drawn first and highlights late. Pictures meant to stretch pass slice borders at
// least as wide as their rounded corners.
constexpr float Pi = 3.14159265f;
const Rgba Gold = Rgba::Hex(0xf5c542), GoldDark = Rgba::Hex(0xb07a1c), GoldLight = Rgba::Hex(0xfff0a8);
const Rgba Navy = Rgba::Hex(0x2b3a67), White = Rgba(1, 1, 1, 1);

// The returned function holds copies of the arguments, so it stays valid after this call ends.
// Beyond r the colour stays at outer, and a radius below 1 counts as 1, which avoids dividing by
// zero. Callers often set the centre up and to the left of the shape's own, which makes it look
// lit from there.
Paint Radial(float cx, float cy, float r, Rgba inner, Rgba outer) {
    return [=](float x, float y) {
        const float d = std::sqrt((x - cx) * (x - cx) + (y - cy) * (y - cy)) / std::max(1.0f, r);
        return inner.Mix(outer, std::clamp(d, 0.0f, 1.0f));
    };
}

// A ring between two radii as one polygon (outer circle, then the inner one
// backwards), so the middle stays transparent.
std::vector<Pt> Ring(float cx, float cy, float outer, float inner, int segments = 96) {
    std::vector<Pt> out;
    // Both loops include the end point, which repeats the start and closes the circle. Stopping
    // one short would leave the last 3.75 degrees (360 / 96) cut out of the ring. The two joins
    // between the circles fall on the same line at angle 0 and so enclose no area.
    for (int i = 0; i <= segments; ++i) {
        const float a = 2 * Pi * i / segments;
        out.push_back({cx + std::cos(a) * outer, cy + std::sin(a) * outer});
    }
    for (int i = segments; i >= 0; --i) {
        const float a = 2 * Pi * i / segments;
        out.push_back({cx + std::cos(a) * inner, cy + std::sin(a) * inner});
    }
    return out;
}

// The fish faces right and spans from cx - 0.5 s to cx + 0.41 s. The tail value scales just the
// height of the tail fin: 1 opens it to 0.18 s on either side, 0.2 nearly shuts it. The fin's
// point at cx - 0.3 s is hidden under the body, whose edge lies at cx - 0.31 s, so the two always
// join.
void Fish(Canvas& c, float cx, float cy, float s, float tail, Rgba body) {
    c.FillPolygon({{cx - s * 0.3f, cy}, {cx - s * 0.5f, cy - s * 0.18f * tail}, {cx - s * 0.5f, cy + s * 0.18f * tail}},
                  body.Shade(0.8f));
    c.FillEllipse(cx + s * 0.05f, cy, s * 0.36f, s * 0.2f, Vertical(body.Mix(White, 0.3f), body.Shade(0.75f), cy - s * 0.2f, cy + s * 0.2f));
    c.FillEllipse(cx + s * 0.24f, cy - s * 0.05f, s * 0.045f, s * 0.045f, White);
    c.FillEllipse(cx + s * 0.25f, cy - s * 0.05f, s * 0.022f, s * 0.022f, Navy);
    c.FillPolygon({{cx, cy - s * 0.16f}, {cx + s * 0.12f, cy - s * 0.3f}, {cx + s * 0.16f, cy - s * 0.14f}}, body.Shade(0.85f));
}

void Ripples(Canvas& c, float cx, float cy, float r, float alpha) {
    for (int k = 0; k < 3; ++k) {
        // For r = 56 and alpha 0.8 the rings have half widths of 28, 42 and 56 and fade from 0.8
        // through about 0.58 to 0.35. The factor 0.42 flattens them to look like circles lying on
        // the water.
        const float rr = r * (0.5f + 0.25f * k);
        c.Outline(EllipsePoints(cx, cy, rr, rr * 0.42f), std::max(1.5f, r * 0.04f), White.WithAlpha(alpha * (1.0f - k * 0.28f)));
    }
}

void Bobber(Canvas& c, float cx, float cy, float s) {
    c.FillEllipse(cx, cy + s * 0.1f, s * 0.16f, s * 0.07f, Rgba::Hex(0x1d5f8a, 0.5f));
    c.FillEllipse(cx, cy, s * 0.13f, s * 0.13f, White);
    // The red cap's top meets the ball's top, both 0.13 s above the centre, while its lower edge
    // stops at 0.07 s below, leaving a white crescent at the waterline.
    c.FillPolygon(EllipsePoints(cx, cy - s * 0.03f, s * 0.13f, s * 0.1f), Rgba::Hex(0xe0483e));
    c.FillRect(cx - s * 0.015f, cy - s * 0.3f, s * 0.03f, s * 0.2f, Rgba::Hex(0x3a3a3a));
}

void Splash(Canvas& c, float cx, float cy, float s) {
    for (int i = 0; i < 7; ++i) {
        // Angles from Pi to 2 Pi point upwards because y grows down. The half step keeps the outer
        // jets off the horizontal, at about 13 degrees, and makes the fourth of the seven rise
        // straight up.
        const float a = Pi + Pi * (i + 0.5f) / 7;
        c.Line({cx + std::cos(a) * s * 0.12f, cy + std::sin(a) * s * 0.06f},
               {cx + std::cos(a) * s * 0.34f, cy + std::sin(a) * s * 0.3f}, s * 0.04f, Rgba::Hex(0xd8f2ff));
    }
    // Painted last to cover the jets' inner ends, so that they seem to rise out of the foam.
    c.FillEllipse(cx, cy, s * 0.3f, s * 0.1f, Rgba::Hex(0xd8f2ff, 0.8f));
}

}  // namespace

void PaintMinigames(ArtSet& art) {
    const std::string wheel = "Wheel of fortune", fishing = "Fishing";
    // Takes the canvas by value and moves it on, so a canvas passed with std::move must not be
    // drawn on afterwards. Leaving out the border gives four zeros, for pictures that aren't
    // sliced.
    auto add = [&](const std::string& group, const std::string& name, Canvas c, std::array<int, 4> border = {0, 0, 0, 0}) {
        art.AddFixed(group, "Minigames/" + name, std::move(c), {0.5f, 0.5f}, border);
    };
    {
        // White so the popup can tint every wedge by its currency; lighter
        // toward the rim.
        Canvas c(512, 512);
        c.FillEllipse(256, 256, 254, 254, Radial(256, 256, 254, Rgba::Hex(0xd8d8d8), White));
        c.Outline(EllipsePoints(256, 256, 250, 250, 128), 4, Rgba(1, 1, 1, 0.9f));
        add(wheel, "WheelDisc", std::move(c));
    }
    {
        Canvas c(12, 256);
        // At 256 the strip is as long as half the 512 pixel disc, the distance from its middle to
        // its edge.
        c.FillRoundRect(1, 0, 10, 256, 4, Vertical(GoldDark, GoldLight, 0, 256));
        c.FillRect(5, 2, 2, 252, Rgba(1, 1, 1, 0.6f));
        add(wheel, "WheelDivider", std::move(c));
    }
    {
        // The rim: a golden band with a dark lip on each side and a pin
        // every 30 degrees on its inner edge, which the pointer catches on.
        Canvas c(512, 512);
        // The gradient is measured from the wheel's centre, so the band from 222 to 254 shows just
        // its outer end, from about 87 percent onwards. The lips are drawn over the band's edges,
        // the inner one reaching 2 pixels further in than the band.
        c.FillPolygon(Ring(256, 256, 254, 222), Radial(256, 256, 254, GoldLight, GoldDark));
        c.FillPolygon(Ring(256, 256, 254, 248), GoldDark.Shade(0.8f));
        c.FillPolygon(Ring(256, 256, 226, 220), GoldDark.Shade(0.7f));
        for (int i = 0; i < 12; ++i) {
            const float a = 2 * Pi * i / 12;
            // Sine for x and minus cosine for y start the pins at the top and go clockwise: pin 0
            // is at (256, 42) and pin 3 at (470, 256). With radius 7 around 214 they just reach
            // the inner lip.
            const float x = 256 + std::sin(a) * 214, y = 256 - std::cos(a) * 214;
            c.FillEllipse(x, y + 1.5f, 7, 7, Rgba(0, 0, 0, 0.35f));
            c.FillEllipse(x, y, 7, 7, Radial(x - 2, y - 2, 8, Rgba::Hex(0xf4f4f4), Rgba::Hex(0x8a8f99)));
        }
        add(wheel, "WheelRim", std::move(c));
    }
    {
        Canvas c(128, 128);
        c.FillEllipse(64, 67, 58, 58, Rgba(0, 0, 0, 0.3f));
        // The light's centre is off the hub's by 12 and 14 pixels. The hub's far edge is about 76
        // from it, beyond the 66 of the gradient, and so shows plain GoldDark.
        c.FillEllipse(64, 64, 58, 58, Radial(52, 50, 66, GoldLight, GoldDark));
        c.Outline(EllipsePoints(64, 64, 56, 56), 4, GoldDark.Shade(0.75f));
        DrawStar(c, 64, 64, 30, Rgba::Hex(0xfffbe6));
        add(wheel, "WheelHub", std::move(c));
    }
    {
        // Points down at the wheel; its round head sits above the rim.
        Canvas c(64, 96);
        c.FillPolygon({{8, 30}, {56, 30}, {32, 92}}, Rgba::Hex(0x8e1d1d));
        c.FillPolygon({{13, 32}, {51, 32}, {32, 84}}, Vertical(Rgba::Hex(0xff6b5b), Rgba::Hex(0xc0262a), 32, 84));
        // The head must follow the triangles, because it covers their flat top and its corners at
        // y = 30.
        c.FillEllipse(32, 28, 25, 25, Rgba::Hex(0x8e1d1d));
        c.FillEllipse(32, 28, 21, 21, Radial(26, 22, 24, GoldLight, Gold));
        c.FillEllipse(32, 28, 7, 7, GoldDark);
        add(wheel, "WheelPointer", std::move(c));
    }
    for (bool on : {true, false}) {
        // Both states share canvas size and bulb position, so swapping one for the other doesn't
        // make the lamp jump. The glow is drawn before the bulb, which covers its middle.
        Canvas c(40, 40);
        if (on) c.FillEllipse(20, 20, 19, 19, Radial(20, 20, 19, Rgba::Hex(0xfff7b0, 0.9f), Rgba::Hex(0xffd23f, 0)));
        c.FillEllipse(20, 20, 10, 10, GoldDark.Shade(0.8f));
        c.FillEllipse(20, 20, 8, 8,
                      on ? Radial(17, 17, 9, White, Rgba::Hex(0xffe45c)) : Radial(17, 17, 9, Rgba::Hex(0xc9c2a8), Rgba::Hex(0x7d7565)));
        add(wheel, on ? "WheelLampOn" : "WheelLampOff", std::move(c));
    }
    {
        Canvas c(96, 64);
        // The borders of 24 hold the corners' radius of 20 and the whole height of the shine,
        // which ends at y = 18, so stretching changes only its length.
        c.FillRoundRect(0, 0, 96, 64, 20, GoldDark);
        c.FillRoundRect(4, 4, 88, 56, 17, Vertical(Rgba::Hex(0x5a4fb0), Rgba::Hex(0x33287a), 4, 60));
        c.FillRoundRect(10, 8, 76, 10, 5, Rgba(1, 1, 1, 0.18f));
        add(wheel, "WheelWinningsStrip", std::move(c), {24, 24, 24, 24});
    }

    // ---- fishing ----
    for (int fish = 0; fish <= 2; ++fish) {
        Canvas c(128, 128);
        // The ripples have the same place in all three pictures, so the water stays put when the
        // spot changes into a splash.
        Ripples(c, 64, 86, 56, 0.8f);
        if (fish == 0) {
            Bobber(c, 64, 80, 110);
        } else {
            Splash(c, 64, 88, 100);
            // A single fish is centred at (64, 52). Two are at (46, 52) and (82, 60), the second
            // in blue and partly over the first.
            for (int k = 0; k < fish; ++k)
                Fish(c, 64 + (fish == 2 ? (k == 0 ? -18.0f : 18.0f) : 0.0f), 52 + k * 8.0f, 56, 1.0f,
                     k == 0 ? Rgba::Hex(0xf59a3c) : Rgba::Hex(0x6cc3e8));
        }
        add(fishing, fish == 0 ? "FishingSpot" : (fish == 1 ? "FishingSplashOne" : "FishingSplashTwo"), std::move(c));
    }
    {
        Canvas c(64, 32);
        // Border 15 is the least that fits here: the inner plate's corners start at 3 and have
        // radius 12, so they end at 15.
        c.FillRoundRect(0, 0, 64, 32, 14, Navy);
        c.FillRoundRect(3, 3, 58, 26, 12, Vertical(Rgba::Hex(0x1d5f8a), Rgba::Hex(0x0f3b5c), 3, 29));
        add(fishing, "FishingBar", std::move(c), {15, 15, 15, 15});
    }
    // Only the first entry names std::pair; the list's element type is deduced from it, as a bare
    // pair of braces gives nothing to deduce from.
    for (auto [name, color] : {std::pair{"FishingZoneGreen", Rgba::Hex(0x52c85a)}, {"FishingZoneYellow", Rgba::Hex(0xf2cf3a)}}) {
        Canvas c(32, 32);
        c.FillRoundRect(0, 0, 32, 32, 6, Vertical(color.Mix(White, 0.35f), color, 0, 32));
        add(fishing, name, std::move(c), {8, 8, 8, 8});
    }
    {
        Canvas c(24, 72);
        c.FillPolygon({{2, 0}, {22, 0}, {12, 12}}, White);
        c.FillRoundRect(8, 8, 8, 56, 4, White);
        c.FillRoundRect(9, 10, 6, 52, 3, Rgba::Hex(0xe0483e));
        // Follows the red core, which runs to y = 62, so that the white tip at 60 lies over its
        // end.
        c.FillPolygon({{2, 72}, {22, 72}, {12, 60}}, White);
        add(fishing, "FishingMarker", std::move(c));
    }
    {
        // The reel the player presses: a round button with a crank.
        Canvas c(160, 160);
        c.FillEllipse(80, 84, 74, 74, Rgba(0, 0, 0, 0.3f));
        c.FillEllipse(80, 80, 74, 74, Radial(64, 60, 90, Rgba::Hex(0x9fe0ff), Rgba::Hex(0x2c7fb8)));
        c.Outline(EllipsePoints(80, 80, 70, 70), 6, Navy);
        c.FillEllipse(80, 80, 40, 40, Radial(72, 72, 44, Rgba::Hex(0xe8eef4), Rgba::Hex(0x8a98a8)));
        // The arm comes before the knob and the hub cap, which hide its two ends. It is about 46
        // long, so the knob sits across the edge of the inner disc of radius 40.
        c.Line({80, 80}, {116, 52}, 12, Navy);
        c.FillEllipse(116, 52, 12, 12, Rgba::Hex(0xe0483e));
        c.FillEllipse(80, 80, 10, 10, Navy);
        add(fishing, "FishingReel", std::move(c));
    }
    {
        // Eight frames of 64 x 64 in one row: the fish wagging its tail.
        Canvas sheet(512, 64);
        // Eight steps of Pi / 4 make one full turn, so the last frame leads back into the first
        // without a jump. Frame 0 has the tail fully open at 1.0, frame 4 nearly shut at 0.2, and
        // the fish bobs by 2 pixels. Another number of frames needs a new step and a new sheet
        // width.
        for (int f = 0; f < 8; ++f) {
            Canvas frame(64, 64);
            Fish(frame, 32, 32 + std::sin(f * Pi / 4) * 2, 56, 0.6f + 0.4f * std::cos(f * Pi / 4), Rgba::Hex(0xf59a3c));
            sheet.Draw(frame, f * 64, 0);
        }
        add(fishing, "FishSpriteSheet", std::move(sheet));
        Canvas one(96, 96);
        Fish(one, 48, 48, 84, 1.0f, Rgba::Hex(0xf59a3c));
        add(fishing, "FishIcon", std::move(one));
    }
    {
        Canvas c(128, 64);
        // The borders of 28 exceed the radius of 22 and also take in the shine, which ends at y =
        // 20, so the banner can widen without bending its corners.
        c.FillRoundRect(0, 0, 128, 64, 22, GoldDark);
        c.FillRoundRect(4, 4, 120, 56, 19, Vertical(Rgba::Hex(0xffd866), Rgba::Hex(0xf08a24), 4, 60));
        c.FillRoundRect(12, 8, 104, 12, 6, Rgba(1, 1, 1, 0.3f));
        add(fishing, "FishingCountdownBanner", std::move(c), {28, 28, 28, 28});
    }
}

}  // namespace ArtGen
