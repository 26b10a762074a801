#pragma once
// A button that waits for something (a video still loading): while it is
// not interactable it shows a spinner icon instead of its default icon and
// its disabled style. As an option (WaitFor) it waits for something else
// than its button's state: the button then stays tappable while it spins,
// so a tap can explain the wait.
#include <functional>

#include "engine/GameObject.h"
#include "ui/ButtonStyleType.h"
#include "ui/ButtonStyleView.h"
#include "ui/InteractableButtonComponent.h"

namespace Korv {

class KorvButton;

class SpinnerButton : public InteractableButtonComponent {
public:
    void OnInteractable() override { UpdateLook(); }
    void OnNonInteractable() override { UpdateLook(); }
    virtual void UpdateLook();

    // Authored settings.
    void SetIcons(GameObject* iconsParent, GameObject* defaultIcon, GameObject* spinnerIcon);
    void SetButtonStyleView(ButtonStyleView* view) { _buttonStyleView = view; }
    void SetStyles(ButtonStyleType enabled, ButtonStyleType disabled) {
        _enabledStyleType = enabled;
        _disabledStyleType = disabled;
    }
    void SetUsesDefaultIcon(bool value) { _usesDefaultIcon = value; }
    // The spinner shows while ready() is false, whatever the button's state;
    // the look is that button's own two styles, the interactable one only
    // while ready and interactable. The caller updates the look on changes.
    void WaitFor(KorvButton* button, std::function<bool()> ready);

    GameObject* DefaultIcon() const { return _defaultIcon.Get(); }
    GameObject* SpinnerIcon() const { return _spinnerIcon.Get(); }

private:
    WeakRef<GameObject> _iconsParent;
    WeakRef<GameObject> _defaultIcon;
    WeakRef<GameObject> _spinnerIcon;
    WeakRef<ButtonStyleView> _buttonStyleView;
    ButtonStyleType _enabledStyleType = ButtonStyleType::None;
    ButtonStyleType _disabledStyleType = ButtonStyleType::None;
    bool _usesDefaultIcon = true;
    WeakRef<KorvButton> _waitingButton;
    std::function<bool()> _ready;
};

}  // namespace Korv
