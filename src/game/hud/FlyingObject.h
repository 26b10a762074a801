#pragma once
// A plain object flying to a point along the X and Y tracks of its tweener
// (the quest popup flies a collected quest to its row with it), and the
// reward particle effect that plings its sound three times.
#include <functional>

#include "core/Event.h"
#include "engine/Component.h"
#include "engine/Routine.h"
#include "engine/math/Vector.h"
#include "engine/WeakRef.h"
#include "ui/SpawnedParticles.h"

namespace Tweening {
class Tweener;
}

namespace Korv {

class FlyingObject : public Component {
public:
    void PlayAnimation(Vector3 start, Vector3 target, std::function<void()> onComplete);
    Vector2 Size() const;
    // Scene data: the tweener whose X and Y position tracks head for the target.
    void SetTweener(Tweening::Tweener* tweener) { _tweener = tweener; }

protected:
    void OnDestroy() override;

private:
    void OnFinished();

    WeakRef<Tweening::Tweener> _tweener;
    std::function<void()> _onComplete;
    EventToken _finishedToken = 0;
};

class SpawnedRewardParticles : public SpawnedParticles {
public:
    // The effect, then the reward pling three times a quarter second apart.
    void PlayWithSound();

private:
    Routine PlingRoutine();
};

}  // namespace Korv
