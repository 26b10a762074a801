/*
 * Derives the icons and style from two facts, whether the button is interactable and whether
 * something is still awaited. Both are worked out afresh on each UpdateLook, which the button's
 * state callbacks trigger.
 */
#include "ui/SpinnerButton.h"

#include <utility>

#include "ui/KorvButton.h"

namespace Korv {

void SpinnerButton::SetIcons(GameObject* iconsParent, GameObject* defaultIcon, GameObject* spinnerIcon) {
    _iconsParent = iconsParent;
    _defaultIcon = defaultIcon;
    _spinnerIcon = spinnerIcon;
}

void SpinnerButton::WaitFor(KorvButton* button, std::function<bool()> ready) {
    _waitingButton = button;
    _ready = std::move(ready);
}

void SpinnerButton::UpdateLook() {
    KorvButton* waitingButton = _waitingButton.Get();
    InteractableButton* button = GetInteractableButton();
    const bool interactable = _ready ? waitingButton && waitingButton->IsInteractable() : button && button->IsInteractable();
    // Without a ready function, waiting is just the opposite of interactable. With one they are
    // independent: ready but not interactable shows the default icon with the uninteractable
    // style, while interactable but not ready shows the spinner with that same style.
    const bool waiting = _ready ? !_ready() : !interactable;
    GameObject* defaultIcon = _defaultIcon.Get();
    GameObject* spinnerIcon = _spinnerIcon.Get();
    if (defaultIcon) defaultIcon->SetActive(_usesDefaultIcon && !waiting);
    if (spinnerIcon) spinnerIcon->SetActive(waiting);
    const bool spinnerShown = spinnerIcon && spinnerIcon->ActiveSelf();
    const bool defaultShown = defaultIcon && defaultIcon->ActiveSelf();
    // The parent is switched off when neither icon shows, for instance when not waiting with the
    // default icon unused.
    if (GameObject* parent = _iconsParent.Get()) parent->SetActive(spinnerShown || (_usesDefaultIcon && defaultShown));
    const bool enabled = interactable && !waiting;
    if (_ready) {
        if (waitingButton)
            waitingButton->ApplyStyle(enabled ? waitingButton->InteractableStyleType()
                                              : waitingButton->UninteractableStyleType());
    } else if (ButtonStyleView* view = _buttonStyleView.Get()) {
        view->ApplyStyle(enabled ? _enabledStyleType : _disabledStyleType);
    }
}

}  // namespace Korv
