#pragma once
// A popup whose buttons are locked while a server or store operation runs:
// while locked, its close button, the modal background and the back button
// do nothing; ForceClose still closes it.
#include <vector>

#include "engine/WeakRef.h"
#include "engine/ui/Selectable.h"
#include "ui/popups/Popup.h"

namespace Korv {

class ToggleableInteractionPopup : public Popup {
public:
    bool Interactable() const { return _interactable; }
    // Stores the state and makes every button follow it.
    void SetInteractable(bool interactable);

    void Open(const PopupRequestPtr& request) override;
    void Close(bool instant) override;
    void OnCloseClicked() override;
    // Closes even while locked.
    void ForceClose();

    // Design data.
    void SetButtons(const std::vector<UI::Selectable*>& buttons);

private:
    std::vector<WeakRef<UI::Selectable>> _buttons;
    bool _interactable = false;
};

}  // namespace Korv
