#pragma once
// Plays a tweener while the button is interactable and stops it while not
// (a pulsing "press me" button).
#include "ui/InteractableButtonComponent.h"
#include "ui/tweening/Tweener.h"

namespace Korv {

class InteractableButtonTweener : public InteractableButtonComponent {
public:
    void SetTweener(Tweening::Tweener* tweener) { _tweener = tweener; }

    void OnInteractable() override {
        if (Tweening::Tweener* tweener = _tweener.Get()) tweener->PlayIfStopped();
    }
    void OnNonInteractable() override {
        if (Tweening::Tweener* tweener = _tweener.Get()) tweener->StopIfPlaying();
    }

private:
    WeakRef<Tweening::Tweener> _tweener;
};

}  // namespace Korv
