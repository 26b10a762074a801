#pragma once
// The part components of a button follow its interactable state: when they
// start they take the button's current state, then every change.
#include "engine/Component.h"
#include "engine/WeakRef.h"

namespace Korv {

template <typename TButton>
class ButtonStateFollower : public Component {
public:
    virtual void OnInteractable() = 0;
    virtual void OnNonInteractable() = 0;

    void OnInteractableChanged(bool interactable) {
        if (interactable) {
            OnInteractable();
        } else {
            OnNonInteractable();
        }
    }
    // Applies the button's current state again.
    void UpdateComponent() {
        if (TButton* button = _button.Get()) OnInteractableChanged(button->IsInteractable());
    }

protected:
    void Start() override {
        TButton* button = _button.Get();
        if (!button) return;
        _subscription =
            button->InteractableChangedEvent.Subscribe([this](bool interactable) { OnInteractableChanged(interactable); });
        UpdateComponent();
    }
    void OnDestroy() override {
        _subscription.Reset();
    }

    WeakRef<TButton> _button;

private:
    Subscription _subscription;
};

}  // namespace Korv
