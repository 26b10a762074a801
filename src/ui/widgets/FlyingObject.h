#pragma once
// A plain object flying to a point along the X and Y tracks of its tweener
// (the quest popup flies a collected quest's icon to its star with it); it
// destroys itself on arrival.
#include <functional>

#include "core/Event.h"
#include "engine/Component.h"
#include "engine/WeakRef.h"
#include "engine/math/Vector.h"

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

}  // namespace Korv
