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
        _token = button->InteractableChangedEvent.Add([this](bool interactable) { OnInteractableChanged(interactable); },
                                                      this);
        UpdateComponent();
    }
    void OnDestroy() override {
        if (TButton* button = _button.Get()) button->InteractableChangedEvent.Remove(_token);
        _token = 0;
    }

    WeakRef<TButton> _button;

private:
    EventToken _token = 0;
};

}  // namespace Korv
