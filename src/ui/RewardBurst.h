#pragma once
// A burst of sparkles in a tint from the parent's centre, drawn in the UI
// and gone when it is done: a reward that lands, a star that fills.
#include <string>

#include "engine/render/Color.h"
#include "engine/render/Sprite.h"

namespace Korv {

class GameObject;
class SpawnedParticles;

namespace Kit {
SpawnedParticles* RewardBurst(GameObject* parent, const std::string& name, Color tint, SpritePtr sparkle);
// A fountain of confetti from the bottom of the screen over everything
// else, on a canvas of its own that goes with the last piece: an event's
// closing thanks. Pieces of `piece` (small paper strips when none), each
// in a colour of its own.
SpawnedParticles* Confetti(SpritePtr piece = nullptr);
}

}  // namespace Korv
