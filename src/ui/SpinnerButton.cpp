#include "ui/SpinnerButton.h"

namespace Korv {

void SpinnerButton::SetIcons(GameObject* iconsParent, GameObject* defaultIcon, GameObject* spinnerIcon) {
    _iconsParent = iconsParent;
    _defaultIcon = defaultIcon;
    _spinnerIcon = spinnerIcon;
}

void SpinnerButton::UpdateLook() {
    InteractableButton* button = GetInteractableButton();
    const bool interactable = button && button->IsInteractable();
    GameObject* defaultIcon = _defaultIcon.Get();
    GameObject* spinnerIcon = _spinnerIcon.Get();
    if (defaultIcon) defaultIcon->SetActive(_usesDefaultIcon && interactable);
    if (spinnerIcon) spinnerIcon->SetActive(!interactable);
    const bool spinnerShown = spinnerIcon && spinnerIcon->ActiveSelf();
    const bool defaultShown = defaultIcon && defaultIcon->ActiveSelf();
    if (GameObject* parent = _iconsParent.Get()) parent->SetActive(spinnerShown || (_usesDefaultIcon && defaultShown));
    if (ButtonStyleView* view = _buttonStyleView.Get())
        view->ApplyStyle(interactable ? _enabledStyleType : _disabledStyleType);
}

}  // namespace Korv
