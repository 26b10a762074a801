/*
 * Fills one button of the popup from its settings, or hides it when there are none.
 */
#include "ui/popups/GenericPopupButton.h"

#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "ui/KorvText.h"

namespace Korv {

void GenericPopupButton::SetButton(const ButtonSettings* settings, PopupAction& action) {
    if (GameObject* root = _root.Get()) root->SetActive(settings != nullptr);
    if (!settings) {
        // The popup keeps its action between messages, so it is cleared here; otherwise the
        // previous message's action would stay behind a hidden button.
        action = nullptr;
        return;
    }
    const bool withIcon = settings->HasIcon();
    if (GameObject* o = _buttonWithIconRoot.Get()) o->SetActive(withIcon);
    if (GameObject* o = _buttonWithoutIconRoot.Get()) o->SetActive(!withIcon);
    KorvText* label = withIcon ? _buttonWithIconLabel.Get() : _buttonWithoutIconLabel.Get();
    settings->ApplyTo(label, _upperLabel.Get(), withIcon ? _icon.Get() : nullptr, action);
}

}  // namespace Korv
