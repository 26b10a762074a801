// Moving things: cars, pedestrians and boats (and the currencies trader's
// boat) in 8 headings with 2 or 4 frames each. Headings follow the island:
// degrees, 45 toward SW, 135 NW, 225 NE, 315 SE; set i of 8 covers
// [45 i, 45 i + 45). Odd sets start on a straight road direction and are
// painted facing it exactly; even sets are painted mid-sector (curves).
#include <algorithm>
#include <cmath>
#include <string>

#include "Painters.h"

namespace ArtGen {

namespace {

constexpr float DegToRad = 0.01745329252f;
constexpr int Headings = 8;

// Set 2 covers 90 to 135 degrees and is painted at 112.5; set 3 is painted at exactly 135.
float SetAngle(int set) { return set % 2 ? 45.0f * set : 45.0f * set + 22.5f; }

// Grid direction of a heading: 315 is +u (SE), 45 is +v (SW).
void Dir(float angle, float& du, float& dv) {
    // Subtracting 315 turns the heading into an ordinary angle in the (u, v) plane: 315 gives (1,
    // 0), 45 gives (0, 1), 135 gives (-1, 0) and 225 gives (0, -1). The result has length 1, so
    // callers can scale it by grid distances.
    float a = (angle - 315.0f) * DegToRad;
    du = std::cos(a);
    dv = std::sin(a);
}

// An oriented box in grid space: centre (u, v), along (du, dv).
void OBox(Canvas& c, const Iso& iso, float u, float v, float du, float dv, float len, float wid, float h0, float h1,
          Rgba color, Rgba topColor) {
    float nu = -dv, nv = du;  // side normal
    Pt dummy{};
    (void)dummy;
    struct Corner {
        float u, v;
    };
    // The corners run round the box so that the edge from corner i to i+1 has normals[i] as its
    // outward side. Reordering one table without the other would cull and shade the wrong faces.
    Corner k[4] = {{u + du * len / 2 + nu * wid / 2, v + dv * len / 2 + nv * wid / 2},
                   {u + du * len / 2 - nu * wid / 2, v + dv * len / 2 - nv * wid / 2},
                   {u - du * len / 2 - nu * wid / 2, v - dv * len / 2 - nv * wid / 2},
                   {u - du * len / 2 + nu * wid / 2, v - dv * len / 2 + nv * wid / 2}};
    // Outward normals of the faces between corners i and i+1.
    float normals[4][2] = {{du, dv}, {-nu, -nv}, {-du, -dv}, {nu, nv}};
    for (int i = 0; i < 4; ++i) {
        float fu = normals[i][0], fv = normals[i][1];
        // The viewer looks from the +u +v side, so a face shows when its normal's u and v add up
        // to more than zero. At most two of the four sides pass; the small margin drops faces seen
        // edge-on.
        if (fu + fv <= 0.001f) continue;  // faces away from the viewer
        const Corner& a = k[i];
        const Corner& b = k[(i + 1) % 4];
        // Sides facing +v are lighter than sides facing +u. For heading 315 the front, normal (1,
        // 0), gets 0.70 and the visible flank, normal (0, 1), gets 0.92.
        float shade = 0.81f + 0.11f * (fv - fu);
        c.FillPolygon({iso.P(a.u, a.v, h0), iso.P(b.u, b.v, h0), iso.P(b.u, b.v, h1), iso.P(a.u, a.v, h1)},
                      color.Shade(shade));
    }
    // The lid is painted after the sides, so it covers their upper edges.
    c.FillPolygon({iso.P(k[0].u, k[0].v, h1), iso.P(k[1].u, k[1].v, h1), iso.P(k[2].u, k[2].v, h1),
                   iso.P(k[3].u, k[3].v, h1)},
                  topColor);
}

// The canvas and anchor for a single frame. The pivot is the pixel of the grid point the agent
// stands on, so changing the iso origin means changing the pivot too, or the sprite shifts against
// the map.
struct Stage {
    Canvas c{100, 80};
    Iso iso{50, 35};  // the agent stands on grid point (0.5, 0.5) -> pixel (50, 60)
    Pt pivot{50, 60};
};

// Nothing but paint order hides parts here: shadow, wheels, body, cabin, taxi sign and headlights
// go from lowest to topmost.
void Car(Stage& s, float angle, int frame, Rgba body, bool taxi) {
    float du, dv;
    Dir(angle, du, dv);
    const float u = 0.5f, v = 0.5f;
    // Frame 1 lifts everything above the wheels by one unit; the wheels stay at height 3 and just
    // change their hub colour.
    float bob = frame == 1 ? 1.0f : 0.0f;
    Pt g = s.iso.P(u, v);
    s.c.FillEllipse(g.x + 2, g.y + 1, 15, 7, Rgba(0, 0, 0, 0.2f));
    // Wheels at the corners, below the body.
    float nu = -dv, nv = du;
    for (float a : {-1.0f, 1.0f})
        for (float b : {-1.0f, 1.0f}) {
            // The wheel centres lie 0.14 along and 0.095 across from the middle, within the body's
            // half length of 0.21 and half width of 0.1, so the body painted next covers their
            // upper parts.
            Pt w = s.iso.P(u + du * 0.14f * a + nu * 0.095f * b, v + dv * 0.14f * a + nv * 0.095f * b, 3);
            s.c.FillEllipse(w.x, w.y, 3.4f, 3.4f, Rgba::Hex(0x24262b));
            s.c.FillEllipse(w.x, w.y, 1.4f, 1.4f, frame ? Rgba::Hex(0x9aa0a8) : Rgba::Hex(0x6a7078));
        }
    // The boxes stack without gaps: body 3 to 11, cabin 11 to 18, taxi sign 18 to 21, all shifted
    // by the same bob.
    OBox(s.c, s.iso, u, v, du, dv, 0.42f, 0.2f, 3 + bob, 11 + bob, body, body.Shade(1.08f));
    OBox(s.c, s.iso, u - du * 0.03f, v - dv * 0.03f, du, dv, 0.22f, 0.18f, 11 + bob, 18 + bob, Rgba::Hex(0x9fd4ea),
         body.Shade(1.12f));
    if (taxi) OBox(s.c, s.iso, u - du * 0.03f, v - dv * 0.03f, du, dv, 0.05f, 0.06f, 18 + bob, 21 + bob,
                   Rgba::Hex(0xfff3b0), Rgba::Hex(0xfff3b0));
    // Headlights show when the car comes toward the viewer.
    if (du + dv > 0.2f) {
        for (float b : {-1.0f, 1.0f}) {
            // 0.21 is half the body length of 0.42, which puts the lights on the front face.
            Pt l = s.iso.P(u + du * 0.21f + nu * 0.06f * b, v + dv * 0.21f + nv * 0.06f * b, 8 + bob);
            s.c.FillEllipse(l.x, l.y, 1.6f, 1.3f, Rgba::Hex(0xfff6c4));
        }
    }
}

void Person(Stage& s, float angle, int frame, Rgba shirt, Rgba trousers, Rgba hair, bool skirt) {
    float du, dv;
    Dir(angle, du, dv);
    // Screen direction of travel: x from u - v, y from u + v.
    float sx = du - dv, sy = (du + dv) * 0.5f;
    // True for sets 2 to 5. It switches the head from a face to the back of the hair.
    bool away = sy < -0.05f;  // walking up the screen: we see the back
    Pt g = s.iso.P(0.5f, 0.5f);
    s.c.FillEllipse(g.x + 1, g.y, 7, 3, Rgba(0, 0, 0, 0.22f));
    // Frames 0 to 3 give 3, 0, -3, 0: one leg forward, legs together, the other leg forward,
    // together again. Frames 1 and 3 are therefore the same picture.
    float swing = (frame == 0 ? 1.0f : frame == 2 ? -1.0f : 0.0f) * 3.0f;
    // sx reaches 1.31 in sets 2 and 6, so the clamp holds the stride at 3 pixels; in set 0 it is
    // -0.54 and the feet move about 1.6 pixels.
    float side = std::clamp(sx, -1.0f, 1.0f);
    Rgba skin = Rgba::Hex(0xf0c29a);
    // Legs swing along the direction of travel.
    if (skirt) {
        // With a skirt, the trousers colour paints the skirt, and the bare legs start at its hem,
        // 6 pixels above the ground.
        s.c.FillPolygon({{g.x - 4, g.y - 12}, {g.x + 4, g.y - 12}, {g.x + 5, g.y - 6}, {g.x - 5, g.y - 6}}, trousers);
        s.c.Line({g.x - 1.5f, g.y - 6}, {g.x - 1.5f + swing * side, g.y}, 2.2f, skin.Shade(0.9f));
        s.c.Line({g.x + 1.5f, g.y - 6}, {g.x + 1.5f - swing * side, g.y}, 2.2f, skin.Shade(0.9f));
    } else {
        s.c.Line({g.x - 1.5f, g.y - 12}, {g.x - 1.5f + swing * side, g.y}, 2.6f, trousers);
        s.c.Line({g.x + 1.5f, g.y - 12}, {g.x + 1.5f - swing * side, g.y}, 2.6f, trousers.Shade(0.85f));
    }
    // The shirt ends 11 pixels above the ground while trouser legs start at 12, an overlap that
    // leaves no gap at the waist.
    s.c.FillRoundRect(g.x - 4.5f, g.y - 22, 9, 11, 3, shirt);
    s.c.FillRoundRect(g.x + 0.5f, g.y - 22, 4, 11, 2, shirt.Shade(0.82f));
    // Arms swing against the legs.
    s.c.Line({g.x - 4.5f, g.y - 20}, {g.x - 5 - swing * side * 0.6f, g.y - 13}, 2, skin);
    s.c.Line({g.x + 4.5f, g.y - 20}, {g.x + 5 + swing * side * 0.6f, g.y - 13}, 2, skin.Shade(0.9f));
    s.c.FillEllipse(g.x, g.y - 26, 4.2f, 4.4f, skin);
    if (away) {
        s.c.FillEllipse(g.x, g.y - 26.5f, 4.4f, 4.4f, hair);
    } else {
        s.c.FillPolygon(EllipsePoints(g.x, g.y - 28, 4.4f, 2.8f), hair);
        // The eyes shift up to 1.6 pixels toward the direction of travel, which turns the face.
        float eye = side * 1.6f;
        s.c.FillEllipse(g.x + eye - 1.3f, g.y - 26, 0.7f, 0.8f, Rgba::Hex(0x30241c));
        s.c.FillEllipse(g.x + eye + 1.3f, g.y - 26, 0.7f, 0.8f, Rgba::Hex(0x30241c));
    }
    // It hangs on the side opposite to the travel and is painted last, over the head.
    if (skirt) s.c.FillEllipse(g.x - side * 3.5f, g.y - 25, 2.4f, 3.6f, hair);  // a ponytail
}

// A boat hull: a pointed prism along the heading.
void Hull(Stage& s, float du, float dv, float len, float wid, Rgba color, Rgba deck) {
    const float u = 0.5f, v = 0.5f;
    float nu = -dv, nv = du;
    struct P2 {
        float u, v;
    };
    // Bow, shoulder, two stern corners, shoulder: the points go round the outline, because the
    // sides below join each point to the next and the last back to the first.
    P2 pts[5] = {{u + du * len / 2, v + dv * len / 2},
                 {u + du * len / 6 + nu * wid / 2, v + dv * len / 6 + nv * wid / 2},
                 {u - du * len / 2 + nu * wid / 2.4f, v - dv * len / 2 + nv * wid / 2.4f},
                 {u - du * len / 2 - nu * wid / 2.4f, v - dv * len / 2 - nv * wid / 2.4f},
                 {u + du * len / 6 - nu * wid / 2, v + dv * len / 6 - nv * wid / 2}};
    // Sides: each edge's outward normal from the hull's centre.
    for (int i = 0; i < 5; ++i) {
        P2 a = pts[i], b = pts[(i + 1) % 5];
        // The direction from the centre to the edge's middle serves as the normal. Dividing by its
        // length n keeps the shade between about 0.65 and 0.97, whatever the hull's size.
        float mu = (a.u + b.u) / 2 - u, mv = (a.v + b.v) / 2 - v;
        if (mu + mv <= 0) continue;
        float n = std::sqrt(mu * mu + mv * mv) + 1e-5f;
        float shade = 0.81f + 0.11f * (mv - mu) / n;
        s.c.FillPolygon({s.iso.P(a.u, a.v, -2), s.iso.P(b.u, b.v, -2), s.iso.P(b.u, b.v, 7), s.iso.P(a.u, a.v, 7)},
                        color.Shade(shade));
    }
    std::vector<Pt> top;
    for (const P2& p : pts) top.push_back(s.iso.P(p.u, p.v, 7));
    // The deck lies at height 7, where Boat starts its cabins and masts.
    s.c.FillPolygon(top, deck);
}

void Wake(Stage& s, float du, float dv, float len, int frame) {
    // The wake starts just behind the stern: for a length of 0.46 it begins 0.28 from the centre
    // in frame 0 and 0.32 in frame 1, where it is also fainter.
    float back = len / 2 + 0.05f + frame * 0.04f;
    Pt tail = s.iso.P(0.5f - du * back, 0.5f - dv * back);
    float nu = -dv, nv = du;
    for (float b : {-1.0f, 1.0f}) {
        Pt end = s.iso.P(0.5f - du * (back + 0.2f) + nu * 0.1f * b, 0.5f - dv * (back + 0.2f) + nv * 0.1f * b);
        s.c.Line(tail, end, 2, Rgba(1, 1, 1, 0.6f - frame * 0.15f));
    }
}

// trader takes precedence over sail in size, colours and superstructure. The wake is painted
// before the hull so that the hull covers it where they overlap.
void Boat(Stage& s, float angle, int frame, bool sail, bool trader) {
    float du, dv;
    Dir(angle, du, dv);
    Pt g = s.iso.P(0.5f, 0.5f);
    s.c.FillEllipse(g.x, g.y + 2, 24, 9, Rgba(0.1f, 0.3f, 0.45f, 0.25f));
    float len = trader ? 0.62f : 0.46f, wid = trader ? 0.26f : 0.2f;
    Wake(s, du, dv, len, frame);
    Rgba hull = trader ? Rgba::Hex(0x8a5a3c) : sail ? Rgba::Hex(0xf7f3ea) : Rgba::Hex(0xd9443b);
    Hull(s, du, dv, len, wid, hull, trader ? Rgba::Hex(0xc8944f) : Rgba::Hex(0xd9b27a));
    // The hull stays still; the bob raises just the top of the mast and sails, or the roof of the
    // motor boat's cabin.
    float bob = frame ? 1.0f : 0.0f;
    if (trader) {
        OBox(s.c, s.iso, 0.5f - du * 0.06f, 0.5f - dv * 0.06f, du, dv, 0.2f, 0.16f, 7, 14, Rgba::Hex(0xc9944f),
             Rgba::Hex(0xd9a86a));
        Pt m = s.iso.P(0.5f, 0.5f, 7);
        s.c.Line(m, {m.x, m.y - 30 - bob}, 1.6f, Rgba::Hex(0x6b4a2e));
        s.c.FillPolygon({{m.x - 14, m.y - 30 - bob}, {m.x + 14, m.y - 30 - bob}, {m.x + 11, m.y - 22 - bob}, {m.x - 11, m.y - 22 - bob}},
                        Rgba::Hex(0x2f9e8f));
    } else if (sail) {
        Pt m = s.iso.P(0.5f + du * 0.04f, 0.5f + dv * 0.04f, 7);
        s.c.Line(m, {m.x, m.y - 34 - bob}, 1.6f, Rgba::Hex(0x6b4a2e));
        // The sail faces the viewer a little more on the lit side.
        float w = 6 + 10 * std::fabs(du - dv);
        s.c.FillPolygon({{m.x, m.y - 33 - bob}, {m.x + w, m.y - 6}, {m.x, m.y - 6}}, Rgba::Hex(0xfdfbf4));
        s.c.FillPolygon({{m.x, m.y - 26 - bob}, {m.x - w * 0.6f, m.y - 8}, {m.x, m.y - 8}}, Rgba::Hex(0xe0483e));
    } else {
        OBox(s.c, s.iso, 0.5f - du * 0.05f, 0.5f - dv * 0.05f, du, dv, 0.16f, 0.14f, 7, 14 + bob, Rgba::Hex(0xf7f3ea),
             Rgba::Hex(0x9fd4ea));
    }
}

}  // namespace

void PaintAgents(ArtSet& art, const Catalogue& cat) {
    for (const WalkerKind& w : cat.walkers) {
        int frames = w.mover == Mover::Pedestrian ? 4 : 2;
        for (int set = 0; set < Headings; ++set) {
            for (int f = 0; f < frames; ++f) {
                // Each frame needs a fresh stage, since its canvas is moved into the art set
                // below.
                Stage s;
                float angle = SetAngle(set);
                if (w.mover == Mover::Car) {
                    // A car design other than these two is painted red; likewise a pedestrian
                    // other than "woman" gets the man's colours, and a boat other than "sailboat"
                    // the motor boat's shape.
                    Rgba body = w.design == "carBlue" ? Rgba::Hex(0x3e7fd6)
                                : w.design == "taxi"  ? Rgba::Hex(0xf2c230)
                                                      : Rgba::Hex(0xd9443b);
                    Car(s, angle, f, body, w.design == "taxi");
                } else if (w.mover == Mover::Pedestrian) {
                    bool woman = w.design == "woman";
                    Person(s, angle, f, woman ? Rgba::Hex(0xe8577b) : Rgba::Hex(0x3e8fd6),
                           woman ? Rgba::Hex(0x7a4bb0) : Rgba::Hex(0x3b4a5e),
                           woman ? Rgba::Hex(0xb8652f) : Rgba::Hex(0x4a3426), woman);
                } else {
                    Boat(s, angle, f, w.design == "sailboat", false);
                }
                Silhouette(s.c, Rgba::Hex(0x1c1c24, 0.4f));
                art.AddWorld("Agents: " + w.baseKey,
                             "Agents/" + w.baseKey + "_H" + std::to_string(set) + "_F" + std::to_string(f), std::move(s.c),
                             s.pivot);
            }
        }
    }
    // The trader's boat does not come from the catalogue, so its 16 pictures are painted whatever
    // walkers are listed.
    for (int set = 0; set < Headings; ++set)
        for (int f = 0; f < 2; ++f) {
            Stage s;
            Boat(s, SetAngle(set), f, false, true);
            Silhouette(s.c, Rgba::Hex(0x1c1c24, 0.4f));
            art.AddWorld("Agents: currencies trader's boat",
                         "Agents/TraderBoat_H" + std::to_string(set) + "_F" + std::to_string(f), std::move(s.c), s.pivot);
        }
}

}  // namespace ArtGen
