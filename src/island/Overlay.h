#pragma once
// A world overlay: a small piece of interface floating over an object of the
// island (icons, progress bars, countdowns, building buttons). It shows by
// playing its tweener forward and hides by playing it backward, after which
// the base destroys it. The overlay manager makes overlays from templates.
#include <functional>
#include <string>

#include "content/assets/OverlayTemplate.h"
#include "core/Event.h"
#include "engine/Component.h"
#include "engine/WeakRef.h"
#include "ui/tweening/Tweener.h"

namespace Korv {

class GameObject;
class Overlay;

// Plays the tweener forward (or backward) and runs `then` once when that
// play ends; `held` keeps the subscription, and resetting it cancels `then`.
void PlayThen(Tweening::Tweener& tweener, bool reversed, Subscription& held, std::function<void()> then);

class Overlay : public Component {
public:
    // Design data: the tweener that shows (forward) and hides (backward) it.
    void SetTweener(Tweening::Tweener* tweener) { _tweener = tweener; }
    Tweening::Tweener* GetTweener() const { return _tweener.Get(); }

    virtual void Show();
    // Animated when it can be, then OnOverlayRemoved.
    virtual void Remove();
    virtual void TryStopTweener();

protected:
    virtual void OnOverlayShown() {}
    // The base destroys the overlay's object.
    virtual void OnOverlayRemoved();

    WeakRef<Tweening::Tweener> _tweener;

private:
    Subscription _shownSubscription;
    Subscription _removedSubscription;
};

}  // namespace Korv
