/*
 * Paints a handful of small textures pixel by pixel, wraps them in sprites and assembles a fixed
 * isometric scene from them. One grid mapping places the tiles, the blocks and the burst, while a
 * matching draw-order formula sorts the blocks, so position and overlap agree. The builder defines
 * the sorting layers first, places the objects next, and advances the particles last, once they
 * are fully configured. The returned struct points at some of the objects; the ground, side blocks
 * and mirrored block are reachable only through the scene.
 */
#include "engine/render/Showcase.h"

#include <cmath>

#include "engine/render/SortingLayers.h"

namespace Korv {

namespace {

// World position of cell (0, 0), the far corner of the grid; larger u and v lie lower on the
// screen.
const Vector2 GridOrigin{0.0f, 2.0f};
constexpr int GridSize = 8;

// The island's draw order for a 1 x 1 object at (u, v).
int DrawOrder(int u, int v) { return (u + v) * 10; }

// Ground tile of 100 x 50 pixels, which at 100 pixels per unit is one cell wide and half as high,
// the spacing CellCenter uses.
TexturePtr Diamond(Color fill, Color edge) {
    auto t = Texture::Create(100, 50, Color::Clear(), "tile");
    for (int y = 0; y < 50; ++y) {
        for (int x = 0; x < 100; ++x) {
            // Distance from the centre, scaled so that 1 is the diamond's outline. Pixel centres
            // never land exactly on 1, so neighbouring tiles neither overlap nor leave gaps. Pixel
            // (49, 0) gives 0.01 + 0.98 = 0.99, which is above 0.92 and so takes the edge colour.
            float d = std::fabs(x + 0.5f - 50) / 50 + std::fabs(y + 0.5f - 25) / 25;
            if (d <= 1) t->SetPixel(x, y, d > 0.92f ? edge : fill);
        }
    }
    t->Apply();
    return t;
}

// A one-cell block: top diamond, darker left face, darkest right face.
TexturePtr Block(Color top, const std::string& name) {
    auto t = Texture::Create(100, 100, Color::Clear(), name);
    Color left = top * Color(0.75f, 0.75f, 0.75f, 1);
    Color right = top * Color(0.55f, 0.55f, 0.55f, 1);
    for (int y = 0; y < 100; ++y) {
        for (int x = 0; x < 100; ++x) {
            float px = x + 0.5f, py = y + 0.5f;
            // Rows run downwards. The top diamond fills rows 0 to 49 and is tested first, so it
            // wins where faces meet. The left face's upper edge falls from 25 at the left side to
            // 50 in the middle, and its lower edge runs 50 pixels below; the right face mirrors
            // this.
            if (std::fabs(px - 50) / 50 + std::fabs(py - 25) / 25 <= 1) t->SetPixel(x, y, top);
            else if (px <= 50 && py >= 25 + px / 2 && py <= 75 + px / 2) t->SetPixel(x, y, left);
            else if (px > 50 && py >= 50 - (px - 50) / 2 && py <= 100 - (px - 50) / 2) t->SetPixel(x, y, right);
        }
    }
    t->Apply();
    return t;
}

// Colourful stripes, to show the greyscale material at work.
TexturePtr StripedBlock() {
    auto t = Block(Color::White(), "striped");
    for (int y = 0; y < 100; ++y) {
        for (int x = 0; x < 100; ++x) {
            Color32 c = t->GetPixel(x, y);
            // Pixels outside the block stay untouched, which keeps its outline.
            if (c.a == 0) continue;
            // Stripes are 12 pixels wide and repeat every 36: columns 0 to 11 red, 12 to 23 green,
            // 24 to 35 blue. Multiplying them into the white block keeps the darker shades of its
            // side faces.
            Color stripe = (x / 12) % 3 == 0 ? Color(0.9f, 0.2f, 0.2f) : (x / 12) % 3 == 1 ? Color(0.2f, 0.8f, 0.3f)
                                                                                           : Color(0.2f, 0.3f, 0.9f);
            t->SetPixel(x, y, Color::FromColor32(c) * stripe);
        }
    }
    t->Apply();
    return t;
}

TexturePtr Panel() {
    auto t = Texture::Create(48, 48, Color::Clear(), "panel");
    // Point sampling keeps the frame's colour steps sharp when the slices are stretched.
    t->SetFilter(FilterMode::Point);
    for (int y = 0; y < 48; ++y) {
        for (int x = 0; x < 48; ++x) {
            // Distance to the nearest side, from 0 at the rim. Values 0 to 3 make the dark frame,
            // 4 to 11 the lighter band, and 12 upwards the slightly transparent middle. The middle
            // must start at 12 to match the sprite's 12-pixel borders; otherwise the frame would
            // be stretched too.
            int edge = std::min(std::min(x, y), std::min(47 - x, 47 - y));
            t->SetPixel(x, y, edge < 4 ? Color(0.35f, 0.2f, 0.1f) : edge < 12 ? Color(0.8f, 0.55f, 0.3f)
                                                                             : Color(1, 0.95f, 0.8f, 0.9f));
        }
    }
    t->Apply();
    return t;
}

TexturePtr Glow() {
    auto t = Texture::Create(16, 16, Color::Clear(), "glow");
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x) {
            float d = std::hypot(x + 0.5f - 8, y + 0.5f - 8) / 8;
            // Opacity fades linearly from the centre. The corners lie beyond the radius, with d
            // about 1.33, so the clamp keeps alpha from going negative.
            float a = std::max(0.0f, 1 - d);
            t->SetPixel(x, y, Color(1, 0.85f, 0.4f, a));
        }
    }
    t->Apply();
    return t;
}

// Takes position and sorting order from the same cell, so a block nearer the viewer is also drawn
// later.
SpriteRenderer* PlaceBlock(const std::string& name, const SpritePtr& sprite, int u, int v) {
    GameObject* object = GameObject::Create(name);
    object->SetLocalPosition(ShowcaseScene::CellCenter(u, v));
    auto* r = object->AddComponent<SpriteRenderer>();
    r->SetSprite(sprite);
    r->SetSortingOrder(DrawOrder(u, v));
    return r;
}

}  // namespace

// A step in u moves half a unit right and a quarter down, a step in v half a unit left and a
// quarter down. Cell (3, 3) lands at (0, 0.5), and (6, 1) at (2.5, 0.25).
Vector3 ShowcaseScene::CellCenter(int u, int v) {
    return {GridOrigin.x + 0.5f * static_cast<float>(u - v), GridOrigin.y - 0.25f * static_cast<float>(u + v), 0};
}

Color ShowcaseScene::BackTop() { return {0.95f, 0.75f, 0.3f, 1}; }
Color ShowcaseScene::FrontTop() { return {0.35f, 0.6f, 0.95f, 1}; }

ShowcaseScene BuildShowcaseScene() {
    // This replaces the program-wide layer list, so layers defined earlier are dropped unless
    // named here.
    SortingLayers::Define({"Background", "Default", "Foreground"});
    ShowcaseScene scene;

    GameObject* cameraObject = GameObject::Create("Main Camera");
    cameraObject->SetLocalPosition({0, 0, -10});
    scene.camera = cameraObject->AddComponent<Camera>();
    // Half the visible height: 7.2 units in all, hence 100 pixels per unit on 720 rows.
    scene.camera->SetOrthographicSize(3.6f);
    scene.camera->SetMain(true);
    scene.camera->SetBackgroundColor(Color(0.16f, 0.45f, 0.62f, 1));

    // Ground: one shared tile sprite, so the whole grid is one draw call.
    auto tile = Sprite::Create(Diamond(Color(0.45f, 0.68f, 0.3f), Color(0.38f, 0.58f, 0.25f)));
    GameObject* ground = GameObject::Create("Ground");
    for (int v = 0; v < GridSize; ++v) {
        for (int u = 0; u < GridSize; ++u) {
            GameObject* cell = GameObject::Create("Tile", ground);
            // Local to Ground, so moving Ground would shift the tiles away from the blocks, which
            // are created without it.
            cell->SetLocalPosition(ShowcaseScene::CellCenter(u, v));
            auto* r = cell->AddComponent<SpriteRenderer>();
            r->SetSprite(tile);
            r->SetSortingLayerName("Background");
        }
    }

    // Blocks stand on their cell: the footprint's centre is 25 pixels above
    // the picture's bottom.
    const Vector2 blockPivot{0.5f, 0.25f};
    auto backSprite = Sprite::Create(Block(ShowcaseScene::BackTop(), "back"), blockPivot);
    auto frontSprite = Sprite::Create(Block(ShowcaseScene::FrontTop(), "front"), blockPivot);
    auto whiteSprite = Sprite::Create(Block(Color::White(), "white"), blockPivot);
    auto stripedSprite = Sprite::Create(StripedBlock(), blockPivot);
    // Made in an order that differs from the draw order on purpose.
    scene.frontBlock = PlaceBlock("Front block", frontSprite, 3, 3);
    PlaceBlock("Side block", backSprite, 3, 2);
    scene.backBlock = PlaceBlock("Back block", backSprite, 2, 2);
    // Both side blocks get order 50, between the back block's 40 and the front block's 60. They
    // stand a full block width apart, so the tie doesn't matter.
    PlaceBlock("Side block", backSprite, 2, 3);
    scene.tintedBlock = PlaceBlock("Tinted block", whiteSprite, 6, 1);
    scene.tintedBlock->SetColor(Color(1, 0.35f, 0.35f, 1));
    scene.greyBlock = PlaceBlock("Greyscale block", stripedSprite, 1, 6);
    // The material goes to this block alone; the mirrored block shows the same sprite in colour.
    scene.greyBlock->SetSharedMaterial(std::make_shared<Material>("Greyscale", Shading::Greyscale));
    auto flipped = PlaceBlock("Mirrored block", stripedSprite, 6, 6);
    // The pivot is centred horizontally, so a negative x scale flips the picture without moving it
    // off its cell.
    flipped->GetGameObject()->SetLocalScale({-1, 1, 1});

    // A nine-slice panel in the top-left corner.
    GameObject* panelObject = GameObject::Create("Panel");
    panelObject->SetLocalPosition({-4.6f, 2.6f, 0});
    scene.panel = panelObject->AddComponent<SpriteRenderer>();
    auto panelTexture = Panel();
    scene.panel->SetSprite(Sprite::Create(panelTexture, {0, 0, 48, 48}, {0.5f, 0.5f}, 100, {12, 12, 12, 12}, "panel"));
    scene.panel->SetDrawMode(SpriteDrawMode::Sliced);
    // At 100 pixels per unit this is 360 x 140 pixels: the corners stay 12 pixels while the
    // 24-pixel middle stretches to 336 x 116.
    scene.panel->SetSize({3.6f, 1.4f});
    scene.panel->SetSortingLayerName("Foreground");

    // A burst of glowing sparks above the front block.
    GameObject* burstObject = GameObject::Create("Burst");
    Vector3 above = ShowcaseScene::CellCenter(3, 3);
    // The block's top face is centred 0.5 above its cell, so the sparks start 0.7 above that face.
    burstObject->SetLocalPosition({above.x, above.y + 1.2f, 0});
    scene.burst = burstObject->AddComponent<ParticleSystem>();
    ParticleSystem& ps = *scene.burst;
    // Settings are written while the system is stopped, so that Simulate below works from the
    // finished configuration.
    ps.Stop();
    // A fixed seed makes the sparks repeatable, which pixel tests depend on.
    ps.SetRandomSeed(5);
    ps.main.duration = 2;
    ps.main.loop = false;
    ps.main.startLifetime = {1.5f, 2.5f};
    ps.main.startSpeed = {0.6f, 1.6f};
    ps.main.startSize = {0.15f, 0.35f};
    ps.main.gravityModifier = 0.05f;
    ps.shape.shape = ParticleShape::Circle;
    ps.shape.radius = 0.1f;
    // With no steady emission, the sparks come solely from the burst of 60 at time 0.
    ps.emission.rateOverTime = 0;
    ps.emission.bursts = {{0, 60}};
    ps.sizeOverLifetime = {true, 1, 0.3f};
    ps.colorOverLifetime = {true, Color::White(), Color(1, 0.6f, 0.3f, 0)};
    auto* renderer = ps.GetRenderer();
    renderer->SetSharedMaterial(ParticleSystemRenderer::AdditiveMaterial());
    renderer->SetSprite(Sprite::Create(Glow()));
    renderer->SetSortingLayerName("Foreground");
    // Shorter than the minimum lifetime of 1.5 seconds, so no spark has expired yet.
    ps.Simulate(0.35f);
    return scene;
}

}  // namespace Korv
