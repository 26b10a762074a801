/*
 * Builds the widgets of the quit confirmation in two steps. Root makes the object first, so the
 * caller can add its popup component to it, and Build then needs that component to create the
 * window.
 */
#include "game/QuitGamePopupLayout.h"

#include "content/localization/Localization.h"
#include "engine/ui/Controls.h"
#include "engine/ui/RectTransform.h"
#include "ui/BannerGradientType.h"
#include "ui/KitWidgets.h"
#include "ui/KorvText.h"
#include "ui/popups/BasePopup.h"

namespace Korv {

using Translation::Localization;

GameObject* QuitGamePopupLayout::Root(GameObject* parent, const std::string& name) {
    GameObject* root = UI::Controls::CreateUIObject(name, parent);
    // Switched off before anything is added, so the unfinished popup doesn't show.
    root->SetActive(false);
    UI::RectTransform::Of(root)->Stretch();
    return root;
}

QuitGamePopupLayout QuitGamePopupLayout::Build(GameObject* root, BasePopup* popup) {
    QuitGamePopupLayout layout;
    layout.root = root;
    KorvText* title = nullptr;
    KorvText* subtitle = nullptr;
    GameObject* window = Kit::Window(root, popup, {520, 320}, BannerGradientType::Blue, &title, &subtitle);
    title->SetLocalizedString(Localization::Key("quit_game_title"));
    // The window hands back a subtitle too, which this popup has no text for, so it is hidden.
    subtitle->GetGameObject()->SetActive(false);
    Kit::Text(window, "Body", {440, 70}, {0, 10}, TextStyleType::BlueDefault, FontSize::Size30,
              UI::TextAnchor::MiddleCenter, Localization::Key("quit_game_body"));
    layout.quitButton = Kit::Button(window, "QuitButton", {240, 80}, {0, -90}, ButtonStyleType::RectangleRed,
                                    Localization::Key("quit"), FontSize::Size40);
    // The window call doesn't return its close button, so it is looked up by object name. If none
    // matches, closeButton stays null.
    for (KorvButton* button : window->GetComponentsInChildren<KorvButton>(true))
        if (button->GetGameObject()->Name() == "CloseButton") layout.closeButton = button;
    return layout;
}

}  // namespace Korv
