// Roads: every road kind in the 16 shapes its connected sides make (index =
// NE 1 + SE 2 + SW 4 + NW 8), plus foregrounds that draw over passing agents
// (the front railings of bridges). Arms meet the cell edge at its middle
// with the same width and markings, so neighbouring tiles join seamlessly.
#include <string>

#include "Painters.h"

namespace ArtGen {

namespace {

constexpr int W = 102, H = 72;
const Iso CellIso{51, 21};

struct RoadLook {
    float width;       // arm width in cells
    float kerbWidth;   // with the kerb
    Rgba surface, kerb;
    bool dashes;
    bool water;        // a river, or a bridge over one
    bool bridge;
    bool zebra;
};

RoadLook LookOf(const std::string& kind) {
    const Rgba asphalt = Rgba::Hex(0x6d7179), kerb = Rgba::Hex(0xcfcabd);
    const Rgba paving = Rgba::Hex(0xdcc9a0), edge = Rgba::Hex(0xb49f78);
    if (kind == "Path") return {0.34f, 0.42f, paving, edge, false, false, false, false};
    if (kind == "River") return {0.62f, 0.8f, Rgba::Hex(0x4aa8d8), Rgba::Hex(0xd9c690), false, true, false, false};
    if (kind == "RoadOverPath") return {0.5f, 0.62f, asphalt, kerb, true, false, false, true};
    if (kind == "RoadOverWater") return {0.5f, 0.6f, asphalt, Rgba::Hex(0xb8b2a6), true, true, true, false};
    if (kind == "PathOverWater") return {0.36f, 0.44f, Rgba::Hex(0xc08a55), Rgba::Hex(0x8f6238), false, true, true, false};
    return {0.5f, 0.62f, asphalt, kerb, true, false, false, false};
}

// The quad of an arm from the centre to one side, with half width w.
std::vector<Pt> Arm(int side, float w, float reach = 0.02f) {
    float a = 0.5f - w / 2, b = 0.5f + w / 2;
    const Iso& i = CellIso;
    switch (side) {
        case 1: return {i.P(a, -reach), i.P(b, -reach), i.P(b, b), i.P(a, b)};          // NE: v to 0
        case 2: return {i.P(a, a), i.P(1 + reach, a), i.P(1 + reach, b), i.P(a, b)};    // SE: u to 1
        case 4: return {i.P(a, a), i.P(b, a), i.P(b, 1 + reach), i.P(a, 1 + reach)};    // SW: v to 1
        default: return {i.P(-reach, a), i.P(b, a), i.P(b, b), i.P(-reach, b)};         // NW: u to 0
    }
}

void Layer(Canvas& c, int mask, float w, const Rgba& color) {
    float a = 0.5f - w / 2, b = 0.5f + w / 2;
    c.FillPolygon(Diamond(CellIso, a, a, b, b), color);
    for (int side : {1, 2, 4, 8})
        if (mask & side) c.FillPolygon(Arm(side, w), color);
}

// A point on the centre line of an arm, at distance d (0 centre, 0.5 edge).
Pt OnArm(int side, float d, float h = 0) {
    switch (side) {
        case 1: return CellIso.P(0.5f, 0.5f - d, h);
        case 2: return CellIso.P(0.5f + d, 0.5f, h);
        case 4: return CellIso.P(0.5f, 0.5f + d, h);
        default: return CellIso.P(0.5f - d, 0.5f, h);
    }
}

// The two long edges of an arm: offset -w/2 (back) and +w/2 (front) across it.
Pt ArmEdge(int side, float d, float off, float h) {
    bool alongV = side == 1 || side == 4;
    float along = (side == 1 || side == 8) ? 0.5f - d : 0.5f + d;
    return alongV ? CellIso.P(0.5f + off, along, h) : CellIso.P(along, 0.5f + off, h);
}

Canvas PaintTile(const std::string& kind, int mask, bool foreground) {
    RoadLook look = LookOf(kind);
    Canvas c(W, H);
    if (!foreground) {
        if (look.bridge) {
            // The river runs under the whole cell; the deck stands on posts.
            c.FillPolygon({CellIso.P(0, 0), CellIso.P(1, 0), CellIso.P(1, 1), CellIso.P(0, 1)}, Rgba::Hex(0x4aa8d8));
            for (int k = 0; k < 3; ++k)
                c.Line(CellIso.P(0.2f + 0.3f * k, 0.15f), CellIso.P(0.3f + 0.3f * k, 0.2f), 1.2f, Rgba::Hex(0x8fd3f3));
        }
        float lift = look.bridge ? 6.0f : 0.0f;
        if (look.bridge) {
            Canvas deck(W, H);
            Layer(deck, mask, look.kerbWidth, look.kerb.Shade(0.6f));
            c.Draw(deck, 0, static_cast<int>(-lift) + 3);
        }
        Canvas road(W, H);
        Layer(road, mask, look.kerbWidth, look.kerb);
        Layer(road, mask, look.width, look.surface);
        if (look.water && !look.bridge) {  // ripples along the stream
            for (int side : {1, 2, 4, 8})
                if (mask & side) road.Line(OnArm(side, 0.12f), OnArm(side, 0.34f), 1.2f, Rgba::Hex(0x8fd3f3));
            road.FillEllipse(CellIso.P(0.5f, 0.5f).x, CellIso.P(0.5f, 0.5f).y, 5, 1.5f, Rgba::Hex(0x8fd3f3));
        }
        if (kind == "Path" || kind == "PathOverWater") {  // joints between the stones or planks
            for (int side : {1, 2, 4, 8})
                if (mask & side)
                    for (float d : {0.12f, 0.25f, 0.38f})
                        road.Line(ArmEdge(side, d, -look.width / 2, 0), ArmEdge(side, d, look.width / 2, 0), 0.9f,
                                  look.surface.Shade(0.8f));
        }
        if (look.dashes) {
            int connected = 0;
            for (int side : {1, 2, 4, 8}) connected += (mask & side) ? 1 : 0;
            for (int side : {1, 2, 4, 8}) {
                if (!(mask & side)) continue;
                // Straight roads keep a centre line; junctions stop it short of the middle.
                float start = connected == 2 && (mask == 5 || mask == 10) ? 0.0f : look.width / 2 + 0.04f;
                for (float d0 : {0.05f, 0.3f}) {
                    float a = std::max(start, d0), b = d0 + 0.15f;
                    if (b > a) road.Line(OnArm(side, a), OnArm(side, b), 1.6f, Rgba::Hex(0xf4f1e6));
                }
            }
        }
        if (look.zebra) {  // a crossing for pedestrians across the middle
            for (int k = 0; k < 5; ++k) {
                float t = 0.5f - look.width / 2 + 0.05f + k * (look.width - 0.1f) / 4;
                road.Line(CellIso.P(t, 0.5f - 0.12f), CellIso.P(t, 0.5f + 0.12f), 2.6f, Rgba::Hex(0xf4f1e6));
            }
        }
        c.Draw(road, 0, static_cast<int>(-lift));
    }
    if (look.bridge) {
        // Railings along each arm: the back ones in the picture, the front ones in the foreground.
        const Rgba rail = kind == "PathOverWater" ? Rgba::Hex(0x7a5230) : Rgba::Hex(0xe9e4d8);
        float lift = 6.0f;
        for (int side : {1, 2, 4, 8}) {
            if (!(mask & side)) continue;
            float off = foreground ? look.kerbWidth / 2 : -look.kerbWidth / 2;
            Pt a = ArmEdge(side, look.kerbWidth / 2, off, lift), b = ArmEdge(side, 0.52f, off, lift);
            c.Line({a.x, a.y - 8}, {b.x, b.y - 8}, 2, rail);
            for (float d : {0.3f, 0.5f}) {
                Pt p = ArmEdge(side, d, off, lift);
                c.Line(p, {p.x, p.y - 8}, 1.6f, rail.Shade(0.85f));
            }
        }
    }
    return c;
}

}  // namespace

void PaintRoads(ArtSet& art, const Catalogue& cat) {
    for (const std::string& kind : cat.roads) {
        RoadLook look = LookOf(kind);
        for (int mask = 0; mask < 16; ++mask) {
            char index[12];  // room for any int, as the optimiser checks
            std::snprintf(index, sizeof index, "%02d", mask);
            art.AddFixed("Roads: " + kind, "Roads/" + kind + "_" + index, PaintTile(kind, mask, false),
                         {0.5f, 1.0f / H});
            // Only bridges draw over the agents; other kinds leave the entry empty.
            if (look.bridge)
                art.AddFixed("Roads: " + kind + " foregrounds", "Roads/" + kind + "_" + index + "_Foreground",
                             PaintTile(kind, mask, true), {0.5f, 1.0f / H});
        }
    }
}

}  // namespace ArtGen
