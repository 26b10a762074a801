#pragma once
// A small island drawn from the game's own pictures: grass and sand inside a
// beach, water around, a loop of road with a car driving round it, three
// buildings and trees. The executable shows it until the island scene exists.
#include "engine/render/Camera.h"

namespace Korv {

struct ArtShowcaseScene {
    Camera* camera = nullptr;
    int pictures = 0;  // sprites placed
};

// Builds the scene in the engine's active scene from the packaged art.
ArtShowcaseScene BuildArtShowcaseScene();

}  // namespace Korv
