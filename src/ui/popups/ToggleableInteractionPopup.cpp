/*
 * Ties the buttons and the close request to one flag, raised after the base popup opens and
 * dropped before it closes.
 */
#include "ui/popups/ToggleableInteractionPopup.h"

#include "engine/ui/Selectable.h"

namespace Korv {

void ToggleableInteractionPopup::SetInteractable(bool interactable) {
    _interactable = interactable;
    for (const auto& button : _buttons)
        if (UI::Selectable* b = button.Get()) b->SetInteractable(interactable);
}

void ToggleableInteractionPopup::Open(const PopupRequestPtr& request) {
    Popup::Open(request);
    SetInteractable(true);
}

void ToggleableInteractionPopup::Close(bool instant) {
    // Locking comes first, so a close click that arrives while the base close runs is ignored.
    SetInteractable(false);
    Popup::Close(instant);
}

void ToggleableInteractionPopup::OnCloseClicked() {
    if (_interactable) Popup::OnCloseClicked();
}

// The qualified call skips this class's lock test.
void ToggleableInteractionPopup::ForceClose() { Popup::OnCloseClicked(); }

void ToggleableInteractionPopup::SetButtons(const std::vector<UI::Selectable*>& buttons) {
    _buttons.clear();
    for (auto* b : buttons) _buttons.emplace_back(b);
}

}  // namespace Korv
