/*
 * Plays an overlay's show and hide animations and calls a hook when each play ends. Both
 * directions first cancel the pending play, so a removal that interrupts the show animation drops
 * its shown callback. Without a tweener the hooks run at once.
 */
#include "island/Overlay.h"

#include "engine/GameObject.h"

namespace Korv {

void PlayThen(Tweening::Tweener& tweener, bool reversed, Subscription& held, std::function<void()> then) {
    held = tweener.FinishedPlaying.Subscribe([&held, then = std::move(then)](Tweening::Tweener*) {
        held.Reset();
        then();
    });
    if (reversed) {
        tweener.PlayReverse();
    } else {
        tweener.Play();
    }
}

void Overlay::Show() {
    TryStopTweener();
    Tweening::Tweener* tweener = _tweener.Get();
    if (!tweener) {
        OnOverlayShown();
        return;
    }
    GetGameObject()->SetActive(true);
    PlayThen(*tweener, false, _shownSubscription, [this] { OnOverlayShown(); });
}

void Overlay::Remove() {
    TryStopTweener();
    Tweening::Tweener* tweener = _tweener.Get();
    // An object that is inactive in the hierarchy skips the animation and goes straight to the
    // hook.
    if (tweener && GetGameObject()->ActiveInHierarchy()) {
        PlayThen(*tweener, true, _removedSubscription, [this] { OnOverlayRemoved(); });
        return;
    }
    OnOverlayRemoved();
}

void Overlay::TryStopTweener() {
    Tweening::Tweener* tweener = _tweener.Get();
    if (!tweener) return;
    // Both go before the stop, so a finish raised by stopping cannot run a callback of the
    // cancelled play.
    _shownSubscription.Reset();
    _removedSubscription.Reset();
    tweener->StopAndReset(false);
}

void Overlay::OnOverlayRemoved() { GameObject::Destroy(GetGameObject()); }

}  // namespace Korv
