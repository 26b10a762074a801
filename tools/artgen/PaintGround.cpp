// Ground: a cell tile per surface (three variations), soft fringes that a
// surface spills into a lower neighbour, preview plates and holes, surface
// icons and frames, the construction yard's floor and scaffolding, and the
// footprint underlay.
#include <algorithm>
#include <cmath>
#include <map>
#include <string>

#include "Painters.h"

namespace ArtGen {

namespace {

constexpr float TwoPi = 6.2831853f;

struct SurfaceLook {
    Rgba base, light, dark;
};

SurfaceLook Look(const std::string& surface) {
    static const std::map<std::string, SurfaceLook> looks = {
        {"Grass", {Rgba::Hex(0x7cc04f), Rgba::Hex(0x8fd160), Rgba::Hex(0x62a63d)}},
        {"Beach", {Rgba::Hex(0xf0dca0), Rgba::Hex(0xf8e8b8), Rgba::Hex(0xdcc588)}},
        {"Water", {Rgba::Hex(0x4aa8d8), Rgba::Hex(0x7cc8ee), Rgba::Hex(0x3a90c4)}},
        {"Sand", {Rgba::Hex(0xe6c47c), Rgba::Hex(0xf0d498), Rgba::Hex(0xcfac62)}},
        {"Rock", {Rgba::Hex(0x9c968c), Rgba::Hex(0xb2ada3), Rgba::Hex(0x847e74)}},
        {"Mud", {Rgba::Hex(0x8d6c4c), Rgba::Hex(0xa07e5c), Rgba::Hex(0x755a3e)}},
        {"Snow", {Rgba::Hex(0xeef4f8), Rgba::Hex(0xffffff), Rgba::Hex(0xd6e2ec)}},
    };
    auto it = looks.find(surface);
    return it == looks.end() ? looks.at("Grass") : it->second;
}

int Rank(const std::string& surface) {
    const auto& order = FringeOrder();
    auto it = std::find(order.begin(), order.end(), surface);
    return it == order.end() ? 0 : static_cast<int>(it - order.begin());
}

// Cell coordinates of a pixel of a tile whose top corner is at (ox, oy).
void CellAt(float x, float y, float ox, float oy, float& u, float& v) {
    float a = (x - ox) / 50.0f, b = (y - oy) / 25.0f;
    u = (b + a) * 0.5f;
    v = (b - a) * 0.5f;
}

// A gentle pattern that repeats every cell, so neighbouring tiles join; its
// waves run across the cell edges, never along them, so no grid shows.
float Pattern(float u, float v, int variant) {
    float p = std::sin(TwoPi * (u + 2 * v) + 0.7f + variant) + 0.8f * std::sin(TwoPi * (3 * u - v) + 1.3f);
    p += 0.5f * std::sin(TwoPi * (2 * u + 3 * v) + 2.1f);
    return p * 0.6f;
}

// Tiles are painted two pixels wider than the cell on every side and overlap
// their neighbours, so no seam shows between them.
constexpr int TileW = 106, TileH = 54;
const std::vector<Pt> TileShape = {{53, 0}, {106, 27}, {53, 54}, {0, 27}};
const Iso TileIso{53, 2};

Canvas SurfaceTile(const std::string& surface, int variant) {
    SurfaceLook look = Look(surface);
    Canvas c(TileW, TileH);
    bool water = surface == "Water";
    c.FillPolygon(TileShape, [&](float x, float y) {
        float u, v;
        CellAt(x, y, TileIso.ox, TileIso.oy, u, v);
        // The same pattern on every variant, so it runs on across tile edges.
        float p = Pattern(u, v, 0);
        return p > 0.6f ? look.base.Mix(look.light, water ? 0.3f : 0.45f)
                        : p < -0.7f ? look.base.Mix(look.dark, water ? 0.25f : 0.4f) : look.base;
    });
    Hash r(HashText(surface) + variant * 101);
    for (int i = 0; i < (water ? 2 : 7); ++i) {
        float u = r.Range(0.18f, 0.82f), v = r.Range(0.18f, 0.82f);
        Pt p = TileIso.P(u, v);
        if (surface == "Grass") {
            for (int k = -1; k <= 1; ++k) c.Line({p.x + k * 2.0f, p.y}, {p.x + k * 3.0f, p.y - 4}, 1.1f, look.dark);
        } else if (water) {
            c.Line({p.x - 4, p.y}, {p.x + 4, p.y}, 1.1f, look.light.WithAlpha(0.55f));
        } else if (surface == "Snow") {
            c.FillEllipse(p.x, p.y, 3, 1.5f, look.dark.WithAlpha(0.6f));
        } else {
            c.FillEllipse(p.x, p.y, 1.8f, 1.1f, look.dark);
        }
    }
    return c;
}

// The fringe a surface spreads into the neighbour on one side (NE, SE, SW,
// NW: the neighbour lies beyond that edge) or at one corner (N, E, S, W).
Canvas Fringe(const std::string& surface, const std::string& where) {
    SurfaceLook look = Look(surface);
    Canvas c(TileW, TileH);
    c.FillPolygon(TileShape, [&](float x, float y) {
        float u, v;
        CellAt(x, y, TileIso.ox, TileIso.oy, u, v);
        float dist;
        float wave;
        if (where == "NE") dist = v, wave = u;
        else if (where == "SW") dist = 1 - v, wave = u;
        else if (where == "NW") dist = u, wave = v;
        else if (where == "SE") dist = 1 - u, wave = v;
        else {
            float cu = (where == "N" || where == "W") ? 0.0f : 1.0f;
            float cv = (where == "N" || where == "E") ? 0.0f : 1.0f;
            if (where == "E") cu = 1, cv = 0;
            if (where == "W") cu = 0, cv = 1;
            dist = std::sqrt((u - cu) * (u - cu) + (v - cv) * (v - cv)) * 0.8f;
            wave = u + v;
        }
        float edge = 0.2f + 0.05f * std::sin(TwoPi * 3 * wave) + 0.03f * std::sin(TwoPi * 7 * wave);
        float a = std::clamp((edge + 0.08f - dist) / 0.16f, 0.0f, 1.0f);
        Rgba col = Pattern(u, v, 0) > 0.6f ? look.base.Mix(look.light, 0.45f) : look.base;
        return col.WithAlpha(a * a * (3 - 2 * a));
    });
    return c;
}

// A raised plate of the surface, drawn for a 2 x 2 footprint.
Canvas Floor(const std::string& surface) {
    SurfaceLook look = Look(surface);
    Canvas c(204, 112);
    Iso iso{102, 2};
    BoxColors(c, iso, 0, 0, 2, 2, 0, 8, look.base, look.base.Shade(0.8f), look.base.Shade(0.65f));
    c.FillPolygon(Diamond(iso, 0.1f, 0.1f, 1.9f, 1.9f, 8), look.light);
    c.Outline(Diamond(iso, 0.1f, 0.1f, 1.9f, 1.9f, 8), 1.5f, Rgba(1, 1, 1, 0.5f));
    return c;
}

// A dug hole in the surface for a 2 x 2 footprint: dark floor, lit far walls.
Canvas Hole(const std::string& surface) {
    SurfaceLook look = Look(surface);
    Canvas c(204, 104);
    Iso iso{102, 2};
    c.FillPolygon(Diamond(iso, 0, 0, 2, 2), look.dark.Shade(0.8f));
    Rgba soil = surface == "Water" ? Rgba::Hex(0x1f5f86) : Rgba::Hex(0x5a4030);
    c.FillPolygon(Diamond(iso, 0.12f, 0.12f, 1.88f, 1.88f), soil.Shade(0.6f));
    // Far walls (toward the top corner) catch the light.
    c.FillPolygon({iso.P(0.12f, 0.12f), iso.P(1.88f, 0.12f), iso.P(1.88f, 0.4f), iso.P(0.4f, 0.4f)}, soil.Shade(0.9f));
    c.FillPolygon({iso.P(0.12f, 0.12f), iso.P(0.12f, 1.88f), iso.P(0.4f, 1.88f), iso.P(0.4f, 0.4f)}, soil.Shade(0.8f));
    return c;
}

Canvas SurfaceIcon(const std::string& surface) {
    SurfaceLook look = Look(surface);
    Canvas c(64, 64);
    c.FillEllipse(32, 33, 29, 29, Rgba::Hex(0x2a3440, 0.35f));
    c.FillEllipse(32, 31, 28, 28, Rgba::Hex(0xffffff));
    c.FillEllipse(32, 31, 24, 24, look.base.Shade(0.9f));
    Iso iso{32, 20};
    c.FillPolygon({iso.P(0, 0), iso.P(0.36f, 0), iso.P(0.36f, 0.36f), iso.P(0, 0.36f)}, look.light);
    c.Outline({iso.P(0, 0), iso.P(0.36f, 0), iso.P(0.36f, 0.36f), iso.P(0, 0.36f)}, 1.5f, look.dark);
    return c;
}

// Background frame of a building picture, nine-sliced.
Canvas SurfaceFrame(const std::string& surface) {
    SurfaceLook look = Look(surface);
    Canvas c(96, 96);
    c.FillRoundRect(0, 0, 96, 96, 18, look.dark.Shade(0.85f));
    c.FillRoundRect(4, 4, 88, 88, 15, [&](float, float y) { return look.light.Mix(look.base, y / 96.0f); });
    return c;
}

const char* Sides[] = {"NE", "SE", "SW", "NW"};
const char* Corners[] = {"N", "E", "S", "W"};

}  // namespace

const std::vector<std::string>& FringeOrder() {
    // Lowest first: land spills over water, grass and the rest over sand.
    static const std::vector<std::string> order = {"Water", "Beach", "Sand", "Mud", "Grass", "Rock", "Snow"};
    return order;
}

void PaintGround(ArtSet& art, const Catalogue& cat) {
    for (const std::string& s : cat.surfaces) {
        for (int variant = 0; variant < 3; ++variant)
            art.AddFixed("Ground tiles", "Surfaces/" + s + "Tile" + std::to_string(variant), SurfaceTile(s, variant),
                         {0.5f, 2.0f / TileH});
    }
    for (const std::string& s : cat.surfaces) {
        if (Rank(s) == 0) continue;  // water spills into nothing
        for (const char* side : Sides)
            art.AddFixed("Ground fringes", "Surfaces/" + s + "Edge" + side, Fringe(s, side), {0.5f, 2.0f / TileH});
        for (const char* corner : Corners)
            art.AddFixed("Ground fringes", "Surfaces/" + s + "Corner" + corner, Fringe(s, corner), {0.5f, 2.0f / TileH});
    }
    for (const std::string& s : cat.surfaces) {
        art.AddFixed("Surfaces", "Surfaces/" + s + "Icon", SurfaceIcon(s));
        art.AddFixed("Surfaces", "Surfaces/" + s + "Frame", SurfaceFrame(s), {0.5f, 0.5f}, {22, 22, 22, 22});
        art.AddFixed("Surfaces", "Surfaces/" + s + "Floor", Floor(s), {0.5f, 10.0f / 112});
        art.AddFixed("Surfaces", "Surfaces/" + s + "Hole", Hole(s), {0.5f, 2.0f / 104});
    }
    // The footprint underlay: a white plate the views tint and scale in tiles.
    Canvas under(102, 52);
    under.FillPolygon({{51, 1}, {101, 26}, {51, 51}, {1, 26}}, Rgba(1, 1, 1, 0.55f));
    under.Outline({{51, 3}, {98, 26}, {51, 49}, {4, 26}}, 2.5f, Rgba(1, 1, 1, 1));
    art.AddFixed("Surfaces", "Surfaces/Underlay", std::move(under), {0.5f, 0.5f});
}

void PaintConstruction(ArtSet& art) {
    const Rgba dirt = Rgba::Hex(0xb48a5e), plank = Rgba::Hex(0xd9a86a);
    // Floor: one cell each; the outer sides of the footprint carry a plank edge.
    // In the yard's own axes u and v grow toward the north corner.
    struct Piece {
        const char* name;
        bool ul, ur, lr, ll;  // upper-left, upper-right, lower-right, lower-left edges of the diamond
    };
    const Piece pieces[] = {{"North", true, true, false, false}, {"NorthEast", false, true, false, false},
                            {"East", false, true, true, false},  {"SouthEast", false, false, true, false},
                            {"South", false, false, true, true}, {"SouthWest", false, false, false, true},
                            {"West", true, false, false, true},  {"NorthWest", true, false, false, false}};
    const Pt top{51, 1}, right{101, 26}, bottom{51, 51}, left{1, 26};
    auto base = [&](int variant) {
        Canvas c(102, 52);
        c.FillPolygon({{51, 0}, {102, 26}, {51, 52}, {0, 26}}, dirt);
        Hash r(77 + variant);
        Iso iso{51, 1};
        for (int i = 0; i < 6; ++i) {
            Pt p = iso.P(r.Range(0.2f, 0.8f), r.Range(0.2f, 0.8f));
            c.FillEllipse(p.x, p.y, 2.2f, 1.2f, dirt.Shade(0.8f));
        }
        return c;
    };
    for (const Piece& p : pieces) {
        Canvas c = base(0);
        auto edge = [&](Pt a, Pt b) {
            Pt ia{a.x + (51 - a.x) * 0.16f, a.y + (26 - a.y) * 0.16f}, ib{b.x + (51 - b.x) * 0.16f, b.y + (26 - b.y) * 0.16f};
            c.FillPolygon({a, b, ib, ia}, plank);
            c.Line(ia, ib, 1, plank.Shade(0.7f));
        };
        if (p.ul) edge(top, left);
        if (p.ur) edge(top, right);
        if (p.lr) edge(right, bottom);
        if (p.ll) edge(left, bottom);
        art.AddFixed("Construction yard", std::string("Construction/Floor") + p.name, std::move(c), {0.5f, 1.0f / 52});
    }
    for (int v = 0; v < 3; ++v)
        art.AddFixed("Construction yard", "Construction/FloorCenter" + std::to_string(v), base(v + 1), {0.5f, 1.0f / 52});

    // Scaffolding: one piece per cell side, 100 pixels per layer, three stages.
    const Rgba pole = Rgba::Hex(0x8f9aa6), board = Rgba::Hex(0xc8944f), net = Rgba::Hex(0x3fa0d8, 0.35f);
    struct Side {
        const char* name;
        Pt a, b;  // ends of the cell edge in a 100 x 150 picture, ground at the bottom corner (50, 150)
    };
    const Side sides[] = {{"NorthEast", {50, 100}, {100, 125}},
                          {"SouthEast", {100, 125}, {50, 150}},
                          {"SouthWest", {0, 125}, {50, 150}},
                          {"NorthWest", {0, 125}, {50, 100}}};
    for (const Side& s : sides) {
        for (int stage = 0; stage < 3; ++stage) {
            Canvas c(102, 153);
            auto at = [&](float t, float h) { return Pt{1 + s.a.x + (s.b.x - s.a.x) * t, 1 + s.a.y + (s.b.y - s.a.y) * t - h}; };
            float height = stage == 0 ? 40.0f : stage == 1 ? 70.0f : 100.0f;
            if (stage == 2) c.FillPolygon({at(0, 0), at(1, 0), at(1, height), at(0, height)}, net);
            for (float t : {0.06f, 0.94f}) c.Line(at(t, 0), at(t, height), 2.4f, pole);
            for (float h = 25; h <= height; h += 30) {
                c.Line(at(0, h), at(1, h), 3.2f, board);
                c.Line(at(0, h + 2), at(1, h + 2), 1, board.Shade(0.7f));
            }
            if (stage >= 1) c.Line(at(0.06f, 0), at(0.94f, std::min(height, 60.0f)), 1.4f, pole.Shade(0.85f));
            art.AddFixed("Construction yard",
                         std::string("Construction/Scaffolding") + s.name + std::to_string(stage), std::move(c),
                         {0.5f, 2.0f / 153});
        }
    }
}

}  // namespace ArtGen

namespace ArtGen {

GroundColours GroundLook(const std::string& surface) {
    const SurfaceLook look = Look(surface);
    return {look.base, look.light, look.dark};
}

float GroundPattern(float u, float v) { return Pattern(u, v, 0); }

}  // namespace ArtGen
