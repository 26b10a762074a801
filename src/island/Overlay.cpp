#include "island/Overlay.h"

#include "engine/GameObject.h"

namespace Korv {

void Overlay::Show() {
    TryStopTweener();
    Tweening::Tweener* tweener = _tweener.Get();
    if (!tweener) {
        OnOverlayShown();
        return;
    }
    GetGameObject()->SetActive(true);
    _shownSubscription = tweener->FinishedPlaying.Subscribe([this](Tweening::Tweener*) {
        _shownSubscription.Reset();
        OnOverlayShown();
    });
    tweener->Play();
}

void Overlay::Remove() {
    TryStopTweener();
    Tweening::Tweener* tweener = _tweener.Get();
    if (tweener && GetGameObject()->ActiveInHierarchy()) {
        _removedSubscription = tweener->FinishedPlaying.Subscribe([this](Tweening::Tweener*) {
            _removedSubscription.Reset();
            OnOverlayRemoved();
        });
        tweener->PlayReverse();
        return;
    }
    OnOverlayRemoved();
}

void Overlay::TryStopTweener() {
    Tweening::Tweener* tweener = _tweener.Get();
    if (!tweener) return;
    _shownSubscription.Reset();
    _removedSubscription.Reset();
    tweener->StopAndReset(false);
}

void Overlay::OnOverlayRemoved() { GameObject::Destroy(GetGameObject()); }

}  // namespace Korv
