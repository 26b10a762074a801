#pragma once
// The one window with which every feature shows a message, a question or
// an error: a title, an optional subtitle and body, up to two buttons (green
// and red), optional icons and an optional close button, all taken from a
// GenericPopupRequest. One instance serves every message; each Open
// overwrites everything from the new request.
#include <string>
#include <vector>

#include "engine/WeakRef.h"
#include "engine/ui/Layout.h"
#include "engine/ui/LayoutGroup.h"
#include "ui/KorvButton.h"
#include "ui/KorvText.h"
#include "ui/popups/ButtonSettings.h"
#include "ui/popups/GenericPopupButton.h"
#include "ui/popups/GenericPopupImage.h"
#include "ui/popups/Popup.h"

namespace Korv {

class IconSettings;

class GenericPopup : public Popup {
public:
    std::string AnalyticsScreenName() const override { return _analyticsScreenName; }
    void Open(const PopupRequestPtr& request) override;

    // Each takes its action and clears it, closes the popup, and only then
    // runs the action; a second click during the close animation runs nothing.
    // The close button, the modal background and the back button: the close action.
    void OnCloseClicked() override;
    void OnGreenButtonClicked();
    void OnRedButtonClicked();
    // Closes without running an action.
    void ClosePopup();

    // Design data.
    void SetCloseButton(KorvButton* button) { _closeButton = button; }
    void SetTitleLabel(KorvText* label) { _titleLabel = label; }
    void SetSubtitleLabel(KorvText* label) { _subtitleLabel = label; }
    void SetBodyLabel(KorvText* label) { _bodyLabel = label; }
    GenericPopupButton& GreenButton() { return _greenButton; }
    GenericPopupButton& RedButton() { return _redButton; }
    void SetGenericPopupImage(GenericPopupImage* image) { _genericPopupImage = image; }
    void SetTextLayoutGroups(const std::vector<UI::LayoutGroup*>& groups);
    void SetWindowLayoutElement(UI::LayoutElement* element) { _windowLayoutElement = element; }

    KorvButton* CloseButton() const { return _closeButton.Get(); }
    KorvText* TitleLabel() const { return _titleLabel.Get(); }
    KorvText* SubtitleLabel() const { return _subtitleLabel.Get(); }
    KorvText* BodyLabel() const { return _bodyLabel.Get(); }
    GenericPopupImage* GetGenericPopupImage() const { return _genericPopupImage.Get(); }
    UI::LayoutElement* WindowLayoutElement() const { return _windowLayoutElement.Get(); }
    std::vector<UI::LayoutGroup*> TextLayoutGroups() const;
    // The clickable objects of the two buttons (both variants) and the window.
    KorvButton* GreenClickTarget() const;
    KorvButton* RedClickTarget() const;
    GameObject* Window() const { return _window.Get(); }

    // The game's generic popup: the window, its labels, both button variants,
    // the icon area, the close button with its touch area, and a short fade
    // in. Built under `parent`, inactive until opened.
    static GenericPopup* Create(GameObject* parent);

private:
    void SetIcons(const IconSettings* settings);
    void CloseAndRun(PopupAction& field);

    WeakRef<KorvButton> _closeButton;
    WeakRef<KorvText> _titleLabel;
    WeakRef<KorvText> _subtitleLabel;
    WeakRef<KorvText> _bodyLabel;
    GenericPopupButton _greenButton;
    GenericPopupButton _redButton;
    WeakRef<GenericPopupImage> _genericPopupImage;
    std::vector<WeakRef<UI::LayoutGroup>> _textLayoutGroups;
    WeakRef<UI::LayoutElement> _windowLayoutElement;
    std::string _analyticsScreenName;
    PopupAction _greenButtonAction;
    PopupAction _redButtonAction;
    PopupAction _closeAction;
    // Layout only: the window and the clickable variants of the buttons.
    WeakRef<GameObject> _window;
    WeakRef<KorvButton> _greenWithIcon, _greenWithoutIcon, _redWithIcon, _redWithoutIcon;
};

}  // namespace Korv
