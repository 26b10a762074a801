#pragma once
// The reward particle effect that plings its sound three times (the flying
// object itself is the UI kit's).
#include <functional>

#include "core/Event.h"
#include "engine/Component.h"
#include "engine/Routine.h"
#include "engine/math/Vector.h"
#include "engine/WeakRef.h"
#include "ui/SpawnedParticles.h"
#include "ui/widgets/FlyingObject.h"

namespace Tweening {
class Tweener;
}

namespace Korv {

class SpawnedRewardParticles : public SpawnedParticles {
public:
    // The effect, then the reward pling three times a quarter second apart.
    void PlayWithSound();

private:
    Routine PlingRoutine();
};

}  // namespace Korv
