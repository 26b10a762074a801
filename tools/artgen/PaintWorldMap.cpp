// The world map: the sea it lies on, each island as the map and its popup
// show it (painted from the island's own layout, so the picture matches the
// island one lands on), the lock and the marker of islands not reached yet,
// the cloud, the airship in eight headings with two propeller frames and its
// lights, the moored airship of the landing platform and a bar the game
// tints (the cinematic's letterbox, the trip's progress). Headings follow the map: 0 flies down the picture, 90 left,
// 180 up, 270 right; set i covers [45 i, 45 i + 45) and is painted at its
// middle; sets 4 to 7 are sets 3 to 0 mirrored, which the game draws flipped.
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>

#include "Backgrounds.h"
#include "Painters.h"

namespace ArtGen {

namespace {

constexpr float DegToRad = 0.01745329252f;
const Rgba Ink = Rgba::Hex(0x2a2320);

Rgba GroundColour(char letter) {
    switch (letter) {
        case 'G': return GroundLook("Grass").base;
        case 'B': return GroundLook("Beach").base;
        case 'S': return GroundLook("Sand").base;
        case 'R': return GroundLook("Rock").base;
        case 'M': return GroundLook("Mud").base;
        case 'N': return GroundLook("Snow").base;
        default: return {0, 0, 0, 0};
    }
}

// A soft tileable sea: deep blue with gentle lighter swells.
Canvas Sea() {
    const int n = 256;
    Canvas c(n, n);
    const Rgba deep = Rgba::Hex(0x2f7fb8), light = Rgba::Hex(0x4aa3d3);
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            const float u = x * 6.2831853f / n, v = y * 6.2831853f / n;
            const float w = 0.5f + 0.25f * std::sin(u * 2 + std::sin(v) * 1.5f) + 0.25f * std::sin(v * 3 + u);
            c.Set(x, y, deep.Mix(light, std::clamp(w * 0.45f, 0.0f, 1.0f)));
        }
    Hash h(91);
    for (int i = 0; i < 40; ++i) {
        const float x = h.Range(0, n), y = h.Range(0, n), l = h.Range(6, 14);
        for (int dx : {-n, 0, n})
            for (int dy : {-n, 0, n})
                c.Line({x + dx, y + dy}, {x + dx + l, y + dy - 1}, 1.6f, Rgba(1, 1, 1, 0.22f));
    }
    return c;
}

// The island from its cells, seen from the map's height: the same diamond
// grid as on the island, each cell in its ground's colour, ringed by a
// sandy shore and a line of foam, with a few trees on the grass.
Canvas IslandPicture(const IslandLayout& layout, int width) {
    auto at = [&](int u, int v) -> char {
        if (v < 0 || v >= static_cast<int>(layout.cells.size())) return '.';
        const std::string& row = layout.cells[static_cast<std::size_t>(v)];
        return u >= 0 && u < static_cast<int>(row.size()) ? row[static_cast<std::size_t>(u)] : '.';
    };
    // Only the land's extent: the layouts carry wide margins of sea.
    int u0 = 1 << 20, v0 = 1 << 20, u1 = -1, v1 = -1;
    for (int v = 0; v < static_cast<int>(layout.cells.size()); ++v)
        for (int u = 0; u < static_cast<int>(layout.cells[static_cast<std::size_t>(v)].size()); ++u)
            if (GroundColour(at(u, v)).a > 0) u0 = std::min(u0, u), v0 = std::min(v0, v), u1 = std::max(u1, u), v1 = std::max(v1, v);
    if (u1 < 0) u0 = v0 = 0, u1 = v1 = 0;
    const int su = u1 - u0 + 1, sv = v1 - v0 + 1;
    const float cell = 2.0f * static_cast<float>(width - 40) / static_cast<float>(su + sv);  // diamond width
    const float halfW = cell / 2, halfH = cell / 4;
    const int height = static_cast<int>(halfH * static_cast<float>(su + sv)) + 60;
    Canvas c(width, height);
    const float ox = 20 + static_cast<float>(sv) * halfW - halfW * static_cast<float>(u0 - v0);
    const float oy = 30 - halfH * static_cast<float>(u0 + v0);
    auto diamond = [&](float u, float v, float grow) {
        const float cx = ox + halfW * (u - v), cy = oy + halfH * (u + v);
        return std::vector<Pt>{{cx, cy - grow}, {cx + halfW + grow * 2, cy + halfH},
                               {cx, cy + 2 * halfH + grow}, {cx - halfW - grow * 2, cy + halfH}};
    };
    // Foam and shore first, slightly grown, then the ground.
    for (int pass = 0; pass < 3; ++pass)
        for (int v = v0; v <= v1; ++v)
            for (int u = u0; u <= u1; ++u) {
                const Rgba g = GroundColour(at(u, v));
                if (g.a == 0) continue;
                if (pass == 0) c.FillPolygon(diamond(u, v, 5), Rgba(1, 1, 1, 0.55f));
                else if (pass == 1) c.FillPolygon(diamond(u, v, 2), Rgba::Hex(0xe9d59a));
                else c.FillPolygon(diamond(u, v, 0.6f), g);
            }
    // Tree clumps dot the grass.
    Hash h(HashText(layout.file));
    for (int v = v0; v <= v1; ++v)
        for (int u = u0; u <= u1; ++u) {
            if (at(u, v) != 'G' || h.Unit() > 0.18f) continue;
            const float cx = ox + halfW * (u - v), cy = oy + halfH * (u + v + 1);
            const float r = std::max(2.0f, cell * 0.22f);
            c.FillEllipse(cx + r * 0.3f, cy + r * 0.3f, r, r * 0.6f, Rgba(0, 0, 0, 0.18f));
            c.FillEllipse(cx, cy - r * 0.4f, r, r * 0.9f, Rgba::Hex(0x3f8a3a));
            c.FillEllipse(cx - r * 0.3f, cy - r * 0.7f, r * 0.5f, r * 0.4f, Rgba::Hex(0x5fae4e));
        }
    return c;
}

Canvas Lock() {
    Canvas c(96, 96);
    c.FillEllipse(48, 50, 44, 44, Rgba(0, 0, 0, 0.25f));
    c.FillEllipse(48, 48, 42, 42, Rgba::Hex(0xf4ecd8));
    c.FillEllipse(48, 48, 36, 36, Rgba::Hex(0x4d6fa8));
    c.Outline({{36, 46}, {36, 32}, {40, 24}, {48, 21}, {56, 24}, {60, 32}, {60, 46}}, 6, Rgba::Hex(0xd9dde6));
    c.FillRoundRect(28, 42, 40, 30, 6, Rgba::Hex(0xf6c431));
    c.FillRoundRect(28, 42, 40, 8, 4, Rgba(1, 1, 1, 0.35f));
    c.FillEllipse(48, 55, 4.5f, 4.5f, Ink);
    c.FillRect(46, 56, 4, 9, Ink);
    return c;
}

// A red price tag with a percent sign: the island is on sale.
Canvas SaleTag() {
    Canvas c(96, 96);
    c.FillEllipse(50, 52, 40, 40, Rgba(0, 0, 0, 0.25f));
    c.FillEllipse(48, 48, 40, 40, Rgba::Hex(0xffffff));
    c.FillEllipse(48, 48, 35, 35, Rgba::Hex(0xd62d2d));
    c.FillEllipse(40, 36, 14, 8, Rgba(1, 1, 1, 0.3f));
    // The percent sign.
    c.Line({62, 30}, {34, 66}, 7, Rgba::Hex(0xffffff));
    c.FillEllipse(36, 34, 7, 7, Rgba::Hex(0xffffff));
    c.FillEllipse(60, 62, 7, 7, Rgba::Hex(0xffffff));
    c.FillEllipse(36, 34, 3, 3, Rgba::Hex(0xd62d2d));
    c.FillEllipse(60, 62, 3, 3, Rgba::Hex(0xd62d2d));
    return c;
}

// The island sale's picture of an island for its popup: the island in a
// golden glow with sun rays, a red ribbon across the top corner and a gold
// coin (the sale lowers the gold price).
Canvas SaleIslandPicture(const Canvas& island) {
    Canvas c(island.Width(), island.Height());
    const float cx = island.Width() / 2.0f, cy = island.Height() / 2.0f;
    const float reach = std::max(cx, cy) * 1.6f;
    for (int i = 0; i < 16; ++i) {
        const float a0 = 6.2831853f * i / 16, a1 = a0 + 3.14159265f / 16;
        c.FillPolygon({{cx, cy},
                       {cx + std::cos(a0) * reach, cy + std::sin(a0) * reach},
                       {cx + std::cos(a1) * reach, cy + std::sin(a1) * reach}},
                      Rgba::Hex(0xffe27a, 0.35f));
    }
    c.FillEllipse(cx, cy, cx * 0.9f, cy * 0.8f, Rgba::Hex(0xfff1b8, 0.55f));
    c.Draw(island, 0, 0);
    // The ribbon over the top left corner.
    c.FillPolygon({{0, 46}, {46, 0}, {86, 0}, {0, 86}}, Rgba::Hex(0xb8322a));
    c.FillPolygon({{0, 52}, {52, 0}, {80, 0}, {0, 80}}, Rgba::Hex(0xe0483e));
    c.Line({8, 58}, {58, 8}, 2, Rgba(1, 1, 1, 0.5f));
    DrawCoin(c, island.Width() - 40.0f, island.Height() - 38.0f, 24, Rgba::Hex(0xf6c431), Rgba::Hex(0xc8902a));
    return c;
}

// The sale's badge on the map, over the sale tag: a gold star with a coin.
Canvas SaleBadge() {
    Canvas c(96, 96);
    DrawStar(c, 48, 50, 44, Rgba(0, 0, 0, 0.25f));
    DrawStar(c, 48, 48, 44, Rgba::Hex(0xc8902a));
    DrawStar(c, 48, 48, 38, Rgba::Hex(0xf6c431));
    DrawCoin(c, 48, 50, 18, Rgba::Hex(0xffe27a), Rgba::Hex(0xc8902a));
    return c;
}

// A buoy with a question mark: where an island waits under the clouds.
Canvas Marker() {
    Canvas c(96, 120);
    c.FillEllipse(48, 108, 30, 8, Rgba(0, 0, 0, 0.25f));
    c.FillPolygon({{48, 112}, {30, 70}, {66, 70}}, Rgba::Hex(0xc0392b));
    c.FillEllipse(48, 50, 34, 34, Rgba::Hex(0xffffff));
    c.FillEllipse(48, 50, 29, 29, Rgba::Hex(0xe74c3c));
    c.FillEllipse(40, 40, 12, 7, Rgba(1, 1, 1, 0.35f));
    // The question mark.
    c.Line({38, 41}, {42, 33}, 6, Rgba::Hex(0xffffff));
    c.Line({42, 33}, {50, 30}, 6, Rgba::Hex(0xffffff));
    c.Line({50, 30}, {57, 35}, 6, Rgba::Hex(0xffffff));
    c.Line({57, 35}, {56, 43}, 6, Rgba::Hex(0xffffff));
    c.Line({56, 43}, {49, 50}, 6, Rgba::Hex(0xffffff));
    c.Line({49, 50}, {48, 57}, 6, Rgba::Hex(0xffffff));
    c.FillEllipse(48, 67, 4, 4, Rgba::Hex(0xffffff));
    return c;
}

// A round, many-lobed cloud, white on top and softly grey below.
Canvas Cloud() {
    // Somewhat smaller than the grid's spacing with the breathing: the
    // neighbours of a cleared area overlap its edge without hiding it.
    constexpr float k = 0.8f;
    Canvas c(352, 208);
    Hash h(17);
    struct Lobe {
        float x, y, r;
    };
    std::vector<Lobe> lobes = {{220, 150, 90}, {130, 165, 70}, {310, 160, 75}, {70, 185, 50}, {375, 185, 52},
                               {175, 105, 70}, {265, 100, 72}, {220, 70, 55}};
    for (int i = 0; i < 6; ++i) lobes.push_back({h.Range(90, 350), h.Range(120, 190), h.Range(38, 60)});
    for (Lobe& l : lobes) l = {l.x * k, l.y * k, l.r * k};
    for (const Lobe& l : lobes) c.FillEllipse(l.x, l.y + 5, l.r, l.r * 0.9f, Rgba::Hex(0xc9d6e3));
    for (const Lobe& l : lobes)
        c.FillEllipse(l.x, l.y, l.r * 0.96f, l.r * 0.86f, [&](float, float y) {
            return Rgba::Hex(0xffffff).Mix(Rgba::Hex(0xe3ebf3), std::clamp((y - (l.y - l.r)) / (2 * l.r), 0.0f, 1.0f));
        });
    return c;
}

// The airship seen from above at a heading: a long balloon with ribs, tail
// fins, the gondola with its lit windows, and the propeller at the stern
// (frame picks the blades' turn). lightsOnly paints the lit windows and bow
// lamp alone, to lay over the unlit picture as its blinking lights.
Canvas Airship(float heading, int frame, bool lightsOn, bool lightsOnly = false) {
    const int n = 200;
    Canvas c(n, n);
    const float a = heading * DegToRad;
    const float dx = -std::sin(a), dy = std::cos(a);  // picture direction of flight (y down)
    const float nx = -dy, ny = dx;                     // to the airship's side
    const float cx = n / 2.0f, cy = n / 2.0f - 6;
    const float len = 70, wid = 28;
    auto p = [&](float along, float side, float lift = 0) {
        return Pt{cx + dx * along + nx * side, cy + dy * along * 0.75f + ny * side * 0.75f - lift};
    };
    auto hull = [&](float grow, float lift) {
        std::vector<Pt> pts;
        for (int i = 0; i < 40; ++i) {
            const float t = i * 6.2831853f / 40;
            pts.push_back(p(std::cos(t) * (len + grow), std::sin(t) * (wid + grow), lift));
        }
        return pts;
    };
    // Gondola windows, yellow when the lights are on.
    auto paintLights = [&] {
        const Rgba window = lightsOn ? Rgba::Hex(0xffe27a) : Rgba::Hex(0x5a4636);
        for (float s : {-12.0f, -4.0f, 4.0f, 12.0f}) c.FillEllipse(p(s, 0, 8).x, p(s, 0, 8).y + 2, 2.2f, 1.8f, window);
        if (lightsOn) c.FillEllipse(p(len + 2, 0, 30).x, p(len + 2, 0, 30).y, 5, 5, Rgba(1, 0.95f, 0.6f, 0.8f));
    };
    if (lightsOnly) {
        if (lightsOn) paintLights();
        return c;
    }
    // Fins at the tail, behind the hull.
    const Rgba fin = Rgba::Hex(0xb5452f);
    c.FillPolygon({p(-len * 0.7f, 0, 30), p(-len - 18, wid + 16, 30), p(-len - 12, 0, 30)}, fin);
    c.FillPolygon({p(-len * 0.7f, 0, 30), p(-len - 18, -wid - 16, 30), p(-len - 12, 0, 30)}, fin.Shade(0.85f));
    // The gondola hangs below the middle.
    c.FillPolygon({p(18, 9, 8), p(18, -9, 8), p(-18, -9, 8), p(-18, 9, 8)}, Rgba::Hex(0x7a4a2a));
    // The balloon: outline, body, a lit stripe and ribs.
    c.FillPolygon(hull(3, 30), Ink);
    c.FillPolygon(hull(0, 30), [&](float x, float y) {
        const float s = ((x - cx) * nx + (y - cy + 30) * ny) / wid;  // -1 .. 1 across
        return Rgba::Hex(0xf2e6c9).Mix(Rgba::Hex(0xc9b48a), std::clamp(0.5f + s * 0.5f, 0.0f, 1.0f));
    });
    for (float r : {-0.5f, 0.0f, 0.5f}) {
        const float w = std::sqrt(std::max(0.0f, 1 - r * r));
        c.Line(p(-len * 0.95f, r * wid * w * 0.9f, 30), p(len * 0.95f, r * wid * w * 0.9f, 30), 1.5f,
               Rgba::Hex(0xb8a06f));
    }
    c.FillPolygon({p(len * 0.2f, -wid * 0.5f, 31), p(len * 0.85f, -wid * 0.25f, 31), p(len * 0.2f, -wid * 0.1f, 31)},
                  Rgba(1, 1, 1, 0.35f));
    // A red band around the waist.
    c.Line(p(6, -wid * 0.98f, 30), p(6, wid * 0.98f, 30), 6, Rgba::Hex(0xd0503a));
    paintLights();
    // The propeller at the stern: two blades, turned a quarter per frame.
    const Pt hub = p(-len - 6, 0, 12);
    const float spin = frame * 1.5707963f * 0.5f;
    for (int b = 0; b < 2; ++b) {
        const float t = spin + b * 3.1415926f;
        const Pt tip{hub.x + nx * std::cos(t) * 18, hub.y + ny * std::cos(t) * 14 - std::sin(t) * 10};
        c.Line(hub, tip, 4, Rgba::Hex(0x4a4a4a));
    }
    c.FillEllipse(hub.x, hub.y, 3.5f, 3.5f, Ink);
    return c;
}

}  // namespace

void PaintWorldMap(ArtSet& art, const std::string& layoutsFolder) {
    const std::string group = "World map";
    art.AddFixed(group, "WorldMap/Sea", Sea());
    if (std::filesystem::is_directory(layoutsFolder))
        for (const IslandLayout& layout : ReadLayouts(layoutsFolder)) {
            const std::string island = std::filesystem::path(layout.file).stem().string();
            art.AddFixed(group, "WorldMap/" + island, IslandPicture(layout, 420));
            const Canvas popup = IslandPicture(layout, 300);
            art.AddFixed(group, "WorldMap/" + island + "Popup", popup);
            // The shipped island sale's package shows these in its place.
            art.AddFixed(group, "LiveOps/sale_island/" + island, SaleIslandPicture(popup));
        }
    art.AddFixed(group, "LiveOps/sale_island/Badge", SaleBadge());
    art.AddFixed(group, "WorldMap/Lock", Lock());
    art.AddFixed(group, "WorldMap/Marker", Marker(), {0.5f, 0.1f});
    art.AddFixed(group, "WorldMap/SaleTag", SaleTag());
    art.AddFixed(group, "WorldMap/Cloud", Cloud());
    // The cloud's shadow painted in its colour (black at 15 %), so the map
    // draws it untinted: a tinted copy of every cloud costs the frame more
    // than all the rest of the map together.
    Canvas shadow = Cloud();
    for (int y = 0; y < shadow.Height(); ++y)
        for (int x = 0; x < shadow.Width(); ++x) shadow.Set(x, y, Rgba(0, 0, 0, shadow.At(x, y).a * 0.15f));
    art.AddFixed(group, "WorldMap/CloudShadow", std::move(shadow));
    for (int set = 0; set < 4; ++set)
        for (int frame = 0; frame < 2; ++frame)
            art.AddFixed(group, "WorldMap/Airship_H" + std::to_string(set) + "_F" + std::to_string(frame),
                         Airship(45.0f * set + 22.5f, frame, frame == 0));
    art.AddFixed(group, "WorldMap/AirshipMoored", Airship(135, 0, false));
    // The moored airship's lights blink: lit, then dark.
    art.AddFixed(group, "WorldMap/AirshipMooredLights_F0", Airship(135, 0, true, true));
    art.AddFixed(group, "WorldMap/AirshipMooredLights_F1", Airship(135, 0, false, true));
    // A plain white bar the game tints: the letterbox, the trip's progress.
    Canvas bar(64, 16);
    bar.FillRoundRect(0, 0, 64, 16, 6, Rgba(1, 1, 1, 1));
    art.AddFixed(group, "WorldMap/Bar", std::move(bar), {0.5f, 0.5f}, {8, 8, 8, 8});
}

}  // namespace ArtGen
