#pragma once
// A small scene drawn from generated pictures that exercises the renderer the
// way the island does: an isometric ground, blocks sorted by their grid draw
// order, a tinted and a greyscale block, a nine-slice panel and an additive
// particle burst. The executable shows it until the game's own scenes exist;
// tests check its pixels.
#include "engine/GameObject.h"
#include "engine/math/Vector.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"

namespace Korv {

struct ShowcaseScene {
    Camera* camera = nullptr;
    // Blocks on cells (2, 2) (behind) and (3, 3) (in front, overlapping it).
    SpriteRenderer* backBlock = nullptr;
    SpriteRenderer* frontBlock = nullptr;
    SpriteRenderer* tintedBlock = nullptr;
    SpriteRenderer* greyBlock = nullptr;
    SpriteRenderer* panel = nullptr;
    ParticleSystem* burst = nullptr;

    // Centre of cell (u, v) in world units.
    static Vector3 CellCenter(int u, int v);
    // The colours the blocks' top faces are drawn in.
    static Color BackTop();
    static Color FrontTop();
};

// Builds the scene in the engine's active scene; the camera shows 100 pixels
// per world unit on a 720-pixel-high screen.
ShowcaseScene BuildShowcaseScene();

}  // namespace Korv
