#pragma once
// A button that waits for something (a video still loading): while it is
// not interactable it shows a spinner icon instead of its default icon and
// its disabled style.
#include "engine/GameObject.h"
#include "ui/ButtonStyleType.h"
#include "ui/ButtonStyleView.h"
#include "ui/InteractableButtonComponent.h"

namespace Korv {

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

private:
    WeakRef<GameObject> _iconsParent;
    WeakRef<GameObject> _defaultIcon;
    WeakRef<GameObject> _spinnerIcon;
    WeakRef<ButtonStyleView> _buttonStyleView;
    ButtonStyleType _enabledStyleType = ButtonStyleType::None;
    ButtonStyleType _disabledStyleType = ButtonStyleType::None;
    bool _usesDefaultIcon = true;
};

}  // namespace Korv
