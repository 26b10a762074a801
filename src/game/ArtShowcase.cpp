/*
 * Builds a small isometric island out of sprites, pass by pass: ground tiles, fringes, road,
 * buildings, scenery and a moving car. The passes share one cell grid, and SurfaceAt and IsLoop
 * compute a cell's content on demand, so neighbours can be queried without a stored map. The flat
 * passes stack by sorting layer and fixed orders, while upright things and the car share the
 * Default layer and sort by DrawOrder. LoopDriver then moves the car along waypoints laid through
 * the centres of the road cells.
 */
#include "game/ArtShowcase.h"

#include <cmath>
#include <memory>
#include <vector>

#include "content/assets/ArtLibrary.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/render/Renderer.h"
#include "engine/render/SortingLayers.h"
#include "island/IslandArt.h"

namespace Korv {

namespace {

constexpr int SizeU = 14, SizeV = 12;
// The road loop's rectangle of cells.
constexpr int LoopU0 = 3, LoopU1 = 9, LoopV0 = 3, LoopV1 = 8;

// Local grid projection in world units (a cell is 1 x 0.5 at 100 pixels per unit).
Vector3 CellBottom(float u, float v) { return {0.5f * (u - v), -0.25f * (u + v) - 0.5f, 0}; }
// Takes a point in fractional cells. CellBottom(u, v) equals PointPosition(u + 1, v + 1), the
// cell's lowest corner on screen; waypoints already include the half cell to the centre, so the
// car uses this one.
Vector3 PointPosition(float u, float v) { return {0.5f * (u - v), -0.25f * (u + v), 0}; }
// Larger u + v lies lower on screen and draws in front. The factor of 10 leaves steps between
// cells for the moving car, and the size pulls large footprints back: size 2 at (5, 5) gives 80,
// size 1 at (7, 5) gives 110.
int DrawOrder(float u, float v, int sizeU) { return static_cast<int>((u + v - sizeU) * 10); }

SurfaceType SurfaceAt(int u, int v) {
    // An oval island with a beach rim and a sandy corner.
    float du = (u + 0.5f - SizeU / 2.0f) / (SizeU / 2.0f - 0.6f), dv = (v + 0.5f - SizeV / 2.0f) / (SizeV / 2.0f - 0.6f);
    // Squared distance in an ellipse with half axes of 6.4 and 5.4 cells, 1 being its rim. Along v
    // = 5, cell 0 gives about 1.04 (water), cell 1 about 0.75 (beach) and cell 2 about 0.50
    // (grass). Sand is tested after the beach, so the sandy corner keeps its rim.
    float d = du * du + dv * dv;
    if (d > 1.0f) return SurfaceType::Water;
    if (d > 0.72f) return SurfaceType::Beach;
    if (u >= 10 && v <= 4) return SurfaceType::Sand;
    return SurfaceType::Grass;
}

bool IsLoop(int u, int v) {
    bool inU = u >= LoopU0 && u <= LoopU1, inV = v >= LoopV0 && v <= LoopV1;
    return (inU && (v == LoopV0 || v == LoopV1)) || (inV && (u == LoopU0 || u == LoopU1));
}

SpriteRenderer* Place(const SpritePtr& sprite, Vector3 position, const char* layer, int order, const char* name) {
    GameObject* o = GameObject::Create(name);
    o->SetLocalPosition(position);
    auto* r = o->AddComponent<SpriteRenderer>();
    r->SetSprite(sprite);
    r->SetSortingLayerName(layer);
    r->SetSortingOrder(order);
    return r;
}

// Drives a car round the loop: cell centres in order, heading from the way it goes.
class LoopDriver : public Component {
public:
    // The renderer is borrowed, not owned, and must live as long as the driver; here both sit on
    // the same car object.
    LoopDriver(SpriteRenderer* renderer, DirectionalSprites sprites, std::vector<Vector2> waypoints)
        : renderer_(renderer), sprites_(std::move(sprites)), waypoints_(std::move(waypoints)) {}

    // Distance counts in cells, as neighbouring waypoints are one cell apart. With 22 waypoints,
    // 23.25 wraps to 1.25: a quarter of the way from waypoint 1 to 2. The last waypoint leads back
    // to the first. The list must not be empty and the distance must not be negative.
    void Place(float distance) {
        const int n = static_cast<int>(waypoints_.size());
        float d = std::fmod(distance, static_cast<float>(n));
        int i = static_cast<int>(d);
        float t = d - i;
        Vector2 a = waypoints_[i], b = waypoints_[(i + 1) % n];
        float u = a.x + (b.x - a.x) * t, v = a.y + (b.y - a.y) * t;
        GetGameObject()->SetLocalPosition(PointPosition(u, v));
        renderer_->SetSortingOrder(DrawOrder(u, v, 1));
        // Heading: 315 degrees is +u, 45 is +v.
        float angle = std::atan2(b.y - a.y, b.x - a.x) * 57.2957795f + 315.0f;
        // The angle is not folded into one turn: +v gives 90 + 315 = 405 and -u gives 495, so the
        // lookup has to accept values past 360.
        const DirectionalSprite& set = sprites_.GetDirectionalSprite(angle);
        // An empty set keeps the current picture and avoids a modulo by zero. Frames follow the
        // distance, six per cell, so at 1.5 cells a second the animation runs at nine frames a
        // second.
        if (!set._sprites.empty()) {
            int frame = static_cast<int>(distance * 6) % static_cast<int>(set._sprites.size());
            renderer_->SetSprite(set._sprites[frame]);
        }
        renderer_->SetFlipX(set.IsFlipped());
    }

protected:
    void Update() override {
        travelled_ += Time::DeltaTime() * 1.5f;
        Place(travelled_);
    }

private:
    SpriteRenderer* renderer_;
    DirectionalSprites sprites_;
    std::vector<Vector2> waypoints_;
    // Matches the distance BuildArtShowcaseScene first places the car at, so the first update
    // carries on from there without a jump.
    float travelled_ = 0.35f;
};

}  // namespace

ArtShowcaseScene BuildArtShowcaseScene() {
    // The layers are defined before the sprites below are assigned to them by name.
    SortingLayers::Define({"Background", "Ground", "Default", "Foreground"});
    ArtShowcaseScene scene;
    ArtLibrary art(ArtLibrary::DefaultDir());

    GameObject* cameraObject = GameObject::Create("Main Camera");
    Vector3 centre = CellBottom(SizeU / 2.0f, SizeV / 2.0f);
    // CellBottom sits half a unit below the grid's middle point, and the 0.55 more than makes up
    // for it: the camera ends at (0.5, -3.2), the middle being (0.5, -3.25).
    cameraObject->SetLocalPosition({centre.x, centre.y + 0.55f, -10});
    scene.camera = cameraObject->AddComponent<Camera>();
    // 3.6 shows 720 pixels at 100 pixels per unit: every picture one to one.
    scene.camera->SetOrthographicSize(3.6f);
    scene.camera->SetMain(true);
    scene.camera->SetBackgroundColor(Color(0.25f, 0.6f, 0.82f, 1));

    // Ground: a water margin all round, then the island's cells, then the
    // fringes each higher surface spills into its lower neighbours.
    const int margin = 7;
    for (int v = -margin; v < SizeV + margin; ++v)
        for (int u = -margin; u < SizeU + margin; ++u) {
            SurfaceType s = (u < 0 || v < 0 || u >= SizeU || v >= SizeV) ? SurfaceType::Water : SurfaceAt(u, v);
            // The mask picks a repeatable variant from 0 to 7, also for the margin's negative
            // cells: u = -1, v = 0 gives -7 & 7 = 1, where a remainder would be negative.
            Place(IslandArt::GroundTile(art, s, (u * 7 + v * 3) & 7), CellBottom(static_cast<float>(u), static_cast<float>(v)),
                  "Background", 0, "Ground");
            ++scene.pictures;
        }
    struct Side {
        int du, dv;
        const char* name;
    };
    const Side sides[] = {{0, -1, "EdgeNE"}, {1, 0, "EdgeSE"}, {0, 1, "EdgeSW"}, {-1, 0, "EdgeNW"}};
    const Side corners[] = {{-1, -1, "CornerN"}, {1, -1, "CornerE"}, {1, 1, "CornerS"}, {-1, 1, "CornerW"}};
    auto surface = [](int u, int v) {
        return (u < 0 || v < 0 || u >= SizeU || v >= SizeV) ? SurfaceType::Water : SurfaceAt(u, v);
    };
    for (int v = -1; v <= SizeV; ++v)
        for (int u = -1; u <= SizeU; ++u) {
            SurfaceType own = surface(u, v);
            int order = 1;
            for (const Side& s : sides) {
                SurfaceType n = surface(u + s.du, v + s.dv);
                // Only a higher-ranked neighbour spills in, so a border between two surfaces gets
                // its fringe from one side only. Adding the rank to the order puts the higher
                // surface's fringe on top where several meet in one cell.
                if (art.FringeRank(n) <= art.FringeRank(own)) continue;
                Place(art.Get(IslandArt::FringeName(n, s.name)),
                      CellBottom(static_cast<float>(u), static_cast<float>(v)), "Ground", order + art.FringeRank(n),
                      "Fringe");
                ++scene.pictures;
            }
            for (const Side& c : corners) {
                SurfaceType n = surface(u + c.du, v + c.dv);
                // A corner shows only where neither side already spills that surface.
                if (art.FringeRank(n) <= art.FringeRank(own) || surface(u + c.du, v) == n ||
                    surface(u, v + c.dv) == n)
                    continue;
                Place(art.Get(IslandArt::FringeName(n, c.name)),
                      CellBottom(static_cast<float>(u), static_cast<float>(v)), "Ground", order + art.FringeRank(n),
                      "Fringe");
                ++scene.pictures;
            }
        }

    // The road loop: each cell shows the shape its connected sides make.
    std::vector<Vector2> waypoints;
    for (int v = LoopV0; v <= LoopV1; ++v)
        for (int u = LoopU0; u <= LoopU1; ++u) {
            if (!IsLoop(u, v)) continue;
            // One bit per connected side: 1 for v - 1, 2 for u + 1, 4 for v + 1, 8 for u - 1. The
            // corner cell (3, 3) gives 2 + 4 = 6, and (5, 3) on a straight gives 2 + 8 = 10.
            int directions = (IsLoop(u, v - 1) ? 1 : 0) | (IsLoop(u + 1, v) ? 2 : 0) | (IsLoop(u, v + 1) ? 4 : 0) |
                             (IsLoop(u - 1, v) ? 8 : 0);
            Place(art.Get(IslandArt::RoadSpriteName(RoadType::Road, directions)),
                  CellBottom(static_cast<float>(u), static_cast<float>(v)), "Ground", 20, "Road");
            ++scene.pictures;
        }
    // Each run stops one cell short of its corner and the next run begins there, so no corner
    // appears twice; a repeated point would give a step without a heading. That makes 6 + 5 + 6 +
    // 5 = 22 points, one for each road cell.
    for (int u = LoopU0; u < LoopU1; ++u) waypoints.push_back({u + 0.5f, LoopV1 + 0.5f - 0.0f});
    for (int v = LoopV1; v > LoopV0; --v) waypoints.push_back({LoopU1 + 0.5f, v + 0.5f});
    for (int u = LoopU1; u > LoopU0; --u) waypoints.push_back({u + 0.5f, LoopV0 + 0.5f});
    for (int v = LoopV0; v < LoopV1; ++v) waypoints.push_back({LoopU0 + 0.5f, v + 0.5f});

    // Buildings inside the loop, pinned at their footprint's far corner.
    struct Building {
        const char* key;
        int level, u, v, size;
    };
    const Building buildings[] = {{"residentialTownhouse", 2, 5, 5, 2},
                                  {"commercialBakery", 2, 7, 5, 1},
                                  {"residentialCottage", 3, 7, 7, 1},
                                  {"decorationFountain", 1, 5, 7, 1}};
    for (const Building& b : buildings) {
        Place(art.BuildingSprite(b.key, b.level), CellBottom(static_cast<float>(b.u), static_cast<float>(b.v)), "Default",
              DrawOrder(static_cast<float>(b.u), static_cast<float>(b.v), b.size), b.key);
        ++scene.pictures;
    }
    // Trees and rocks on the grass and sand outside the loop.
    const struct {
        const char* key;
        int u, v;
    } scenery[] = {{"sceneryOakTree", 2, 2},  {"sceneryPineTree", 1, 5},  {"sceneryBush", 2, 9},
                   {"sceneryPineTree", 4, 10}, {"sceneryOakTree", 10, 7}, {"sceneryBush", 11, 9},
                   {"sceneryPalmTree", 11, 2}, {"scenerySandRocks", 12, 4}, {"sceneryPalmTree", 10, 1},
                   {"sceneryOakTree", 6, 1},  {"sceneryRocks", 8, 10}};
    // Scenery uses the same layer and order formula as the buildings and the car, so they overlap
    // by position on the grid.
    for (const auto& s : scenery) {
        Place(art.Get(std::string("Scenery/") + s.key), CellBottom(static_cast<float>(s.u), static_cast<float>(s.v)),
              "Default", DrawOrder(static_cast<float>(s.u), static_cast<float>(s.v), 1), s.key);
        ++scene.pictures;
    }

    // A car on the loop.
    const char* carKey = "walkerCarRed";
    // Falls back to two frames when the library has no entry for the car.
    auto frames = art.WalkerFrames().count(carKey) ? art.WalkerFrames().at(carKey) : 2;
    GameObject* car = GameObject::Create("Car");
    auto* carRenderer = car->AddComponent<SpriteRenderer>();
    carRenderer->SetSortingLayerName("Default");
    auto* driver = car->AddComponent<LoopDriver>(carRenderer, IslandArt::WalkerSprites(art, carKey, frames), waypoints);
    // Gives the car its position, order and first picture before any update has run; until this
    // call its renderer has no sprite set.
    driver->Place(0.35f);
    ++scene.pictures;
    return scene;
}

}  // namespace Korv
