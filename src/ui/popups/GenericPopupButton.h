#pragma once
// One button of the generic popup. It exists twice in the window, once laid
// out with an icon and once without; the settings choose which one shows.
#include "engine/GameObject.h"
#include "engine/WeakRef.h"
#include "engine/ui/Image.h"
#include "ui/KorvText.h"
#include "ui/popups/ButtonSettings.h"

namespace Korv {

class GenericPopupButton {
public:
    // Without settings: hides the button and hands back no action. With
    // settings: shows the variant the icon asks for, fills its label, the
    // upper label and the icon, and hands back the settings' action.
    void SetButton(const ButtonSettings* settings, PopupAction& action);

    // Design data.
    GameObject* Root() const { return _root.Get(); }
    void SetRoot(GameObject* root) { _root = root; }
    KorvText* UpperLabel() const { return _upperLabel.Get(); }
    void SetUpperLabel(KorvText* label) { _upperLabel = label; }
    GameObject* ButtonWithIconRoot() const { return _buttonWithIconRoot.Get(); }
    void SetButtonWithIconRoot(GameObject* root) { _buttonWithIconRoot = root; }
    KorvText* ButtonWithIconLabel() const { return _buttonWithIconLabel.Get(); }
    void SetButtonWithIconLabel(KorvText* label) { _buttonWithIconLabel = label; }
    UI::Image* Icon() const { return _icon.Get(); }
    void SetIcon(UI::Image* icon) { _icon = icon; }
    GameObject* ButtonWithoutIconRoot() const { return _buttonWithoutIconRoot.Get(); }
    void SetButtonWithoutIconRoot(GameObject* root) { _buttonWithoutIconRoot = root; }
    KorvText* ButtonWithoutIconLabel() const { return _buttonWithoutIconLabel.Get(); }
    void SetButtonWithoutIconLabel(KorvText* label) { _buttonWithoutIconLabel = label; }

private:
    WeakRef<GameObject> _root;
    WeakRef<KorvText> _upperLabel;
    WeakRef<GameObject> _buttonWithIconRoot;
    WeakRef<KorvText> _buttonWithIconLabel;
    WeakRef<UI::Image> _icon;
    WeakRef<GameObject> _buttonWithoutIconRoot;
    WeakRef<KorvText> _buttonWithoutIconLabel;
};

}  // namespace Korv
