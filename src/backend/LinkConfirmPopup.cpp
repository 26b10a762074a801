/*
 * Shows the account a link code belongs to and links this device to it on confirmation. Open
 * copies the code and the account's data out of the request, and OnConfirmClicked sends that code
 * through the manager under the popup's lock. A success queues a message that carries the reload;
 * a failure unlocks the window for another try.
 */
#include "backend/LinkConfirmPopup.h"

#include "backend/SocialLoginManager.h"
#include "content/localization/Localization.h"
#include "engine/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "ui/KitWidgets.h"
#include "ui/KorvButton.h"
#include "ui/KorvText.h"
#include "ui/popups/GenericPopupRequest.h"

namespace Korv {

using Translation::Localization;

LinkConfirmPopupRequest::LinkConfirmPopupRequest(std::string linkCode, GameSparksUser::UserMetaData metaData)
    : LinkPopupRequest(typeid(LinkConfirmPopup)), LinkCode(std::move(linkCode)), MetaData(std::move(metaData)) {}

void LinkConfirmPopup::Open(const PopupRequestPtr& request) {
    LinkPopup::Open(request);
    auto typed = GetRequest<LinkConfirmPopupRequest>();
    // A request of another type leaves an empty code and default account data instead of a null
    // access.
    _linkCode = typed ? typed->LinkCode : std::string();
    const GameSparksUser::UserMetaData metaData = typed ? typed->MetaData : GameSparksUser::UserMetaData{};
    if (KorvText* t = _displayName.Get()) t->SetLocalizedString(Localization::Literal(metaData.DisplayName));
    if (KorvText* t = _level.Get())
        t->SetLocalizedString(Localization::Format(Localization::Key("level_x"), {Localization::Integer(metaData.PlayerLevel)}));
}

// The popup stays locked after a link: only the message's OK goes on, and
// it reloads the scene.
void LinkConfirmPopup::OnConfirmClicked() {
    // Locking first makes a second tap during the request do nothing.
    if (!Lock()) return;
    _manager->LinkAccount(
        _linkCode,
        [this, here = Here()] {
            // The answer can come after the popup is destroyed, so this check must precede any use
            // of its members.
            if (!here()) return;
            auto message = GenericPopupRequest::Create("link_device_success", false);
            // The message's button gets its own copy of the reload and does not capture this, so
            // it still works if the popup is gone by the time OK is pressed.
            std::function<void()> reload = _reloadGameScene;
            message->SetDismissable(false)
                .SetTexts(Localization::Key("link_device"), Localization::Key("link_account_success"))
                .SetGreenOkButton([reload] {
                    // Calling an empty std::function throws, and the reload is empty until
                    // Initialize has supplied one.
                    if (reload) reload();
                });
            InSequence(message);
        },
        Unlocker());
}

void LinkConfirmPopup::OnCancelClicked() {
    // While a link is under way, and after it succeeded, the popup is locked and Cancel does
    // nothing.
    if (Interactable()) OnCloseClicked();
}

LinkConfirmPopup* LinkConfirmPopup::Create(GameObject* parent) {
    auto* popup = MakeRoot<LinkConfirmPopup>("LinkConfirmPopup", parent);
    KorvText* body = nullptr;
    GameObject* window = LinkWindow(popup->GetGameObject(), popup, {620, 460}, "link_device", &body, 118, 90);
    body->SetLocalizedString(Localization::Key("link_confirm_body"));
    UI::Image* card = Kit::Frame(window, "Account", {380, 130}, {0, 0}, FrameGradientType::IslandPopupBlue, 18);
    popup->_displayName = Kit::Text(card->GetGameObject(), "DisplayName", {360, 50}, {0, 26},
                                    TextStyleType::WhiteHeaderSh, FontSize::Size30);
    popup->_level = Kit::Text(card->GetGameObject(), "Level", {360, 44}, {0, -28}, TextStyleType::WhiteDefault,
                              FontSize::Size22);
    // The buttons sit 270 apart and are 240 wide, which leaves a gap of 30; a wider label needs
    // both positions moved.
    KorvButton* confirm = Kit::Button(window, "ConfirmButton", {240, 84}, {-135, -130}, ButtonStyleType::RectangleGreen,
                                      Localization::Key("link_confirm_button"), 28);
    KorvButton* cancel = Kit::Button(window, "CancelButton", {240, 84}, {135, -130}, ButtonStyleType::RectangleRed,
                                     Localization::Key("cancel"), 28);
    confirm->OnClick.Add([popup] { popup->OnConfirmClicked(); }, popup);
    cancel->OnClick.Add([popup] { popup->OnCancelClicked(); }, popup);
    popup->_confirm = confirm;
    popup->_cancel = cancel;
    popup->SetButtons({confirm, cancel});
    return popup;
}

}  // namespace Korv
