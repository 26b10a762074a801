/*
 * Builds and runs the windows for getting a link code, showing it and typing one in, along with
 * the base they share with the confirming window. A press that needs the backend goes through
 * Lock, then a manager call with a success callback and Unlocker for failure. Callbacks ask Here
 * before touching the popup, and the next window is requested through InSequence. The window
 * showing a code makes no backend call and only runs a countdown routine, which must be stopped
 * whenever it closes or is destroyed.
 */
#include "backend/LinkDevicePopup.h"

#include "backend/LinkConfirmPopup.h"
#include "backend/SocialLoginManager.h"
#include "content/localization/Localization.h"
#include "core/services/AntiCheatDateTime.h"
#include "engine/GameObject.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "ui/KitWidgets.h"
#include "ui/KorvButton.h"
#include "ui/KorvText.h"
#include "ui/popups/PopupManager.h"
#include "ui/popups/PopupViewModel.h"

namespace Korv {

using Translation::Localization;

LinkPopupRequest::LinkPopupRequest(const std::type_info& popupType)
    : PopupRequest(popupType, false, true, true, false, false) {}

LinkDevicePopupRequest::LinkDevicePopupRequest() : LinkPopupRequest(typeid(LinkDevicePopup)) {}

LinkGetCodePopupRequest::LinkGetCodePopupRequest(GameSparksUser::LinkCode linkCode)
    : LinkPopupRequest(typeid(LinkGetCodePopup)), LinkCode(std::move(linkCode)) {}

LinkUseCodePopupRequest::LinkUseCodePopupRequest() : LinkPopupRequest(typeid(LinkUseCodePopup)) {}

void LinkPopup::Initialize(Model* model, PopupViewModel* popupViewModel) {
    ToggleableInteractionPopup::Initialize(model, popupViewModel);
    // Without a view model the manager is null, and Lock then refuses each press, so the handlers
    // may use _manager unchecked once Lock has returned true.
    _manager = popupViewModel ? popupViewModel->Get<SocialLoginManager>() : nullptr;
}

// The next window joins the sequence of this popup's request, or none when there is no request.
// Without a popup manager the request is dropped.
void LinkPopup::InSequence(const PopupRequestPtr& request) {
    if (_popupManager) _popupManager->RequestInSequence(Request() ? Request()->ParentPopupSequence() : nullptr, request);
}

// A true result obliges the caller to unlock again on each path that should leave the window
// usable, as the failure path does through Unlocker.
bool LinkPopup::Lock() {
    if (!Interactable() || !IsOpen() || !_manager) return false;
    SetInteractable(false);
    return true;
}

// The returned check holds only a weak reference, so it does not keep the popup alive and can be
// called after its destruction. It tells that the popup exists, not that it is open.
std::function<bool()> LinkPopup::Here() const {
    WeakRef<const LinkPopup> alive = this;
    return [alive] { return alive.IsAlive(); };
}

std::function<void()> LinkPopup::Unlocker() {
    // Here() runs when the lambda is made, while the popup surely exists; the captured this is
    // touched only after the check passes.
    return [this, here = Here()] {
        if (here()) SetInteractable(true);
    };
}

// body must not be null, since the new text is written through it for the caller to fill. The text
// is 60 narrower than the window, so a width of 620 gives 560.
GameObject* LinkPopup::LinkWindow(GameObject* root, BasePopup* popup, Vector2 size, const char* titleKey,
                                  KorvText** body, float bodyY, float bodyHeight) {
    KorvText* title = nullptr;
    KorvText* subtitle = nullptr;
    GameObject* window = Kit::Window(root, popup, size, BannerGradientType::Blue, &title, &subtitle);
    subtitle->GetGameObject()->SetActive(false);
    title->SetLocalizedString(Localization::Key(titleKey));
    *body = Kit::Text(window, "Body", {size.x - 60, bodyHeight}, {0, bodyY}, TextStyleType::BlueDarkDefault,
                      FontSize::Size22);
    return window;
}

// The template's body lives in this source file, so a popup type built from another one needs an
// explicit instantiation like the one below, or the program does not link.
template <typename P>
P* LinkPopup::MakeRoot(const char* name, GameObject* parent) {
    GameObject* root = Kit::Node(name, parent, {0, 0});
    // Made inactive before the component is added, so the popup stays hidden until something
    // activates it.
    root->SetActive(false);
    UI::RectTransform::Of(root)->Stretch();
    return root->AddComponent<P>();
}

template LinkConfirmPopup* LinkPopup::MakeRoot<LinkConfirmPopup>(const char*, GameObject*);

// ---- link device --------------------------------------------------------------

void LinkDevicePopup::OnGetCodeClicked() {
    if (!Lock()) return;
    _manager->GetLinkCode(
        [this, here = Here()](const GameSparksUser::LinkCode& code) {
            if (!here()) return;
            // Unlocked on success as well, so the player finds the buttons working on coming back
            // from the code window.
            SetInteractable(true);
            InSequence(std::make_shared<LinkGetCodePopupRequest>(code));
        },
        Unlocker());
}

void LinkDevicePopup::OnUseCodeClicked() {
    // Opening the typing window needs no backend, so this checks neither the lock nor the manager
    // and works even while a code is being fetched.
    if (!IsOpen()) return;
    InSequence(std::make_shared<LinkUseCodePopupRequest>());
}

LinkDevicePopup* LinkDevicePopup::Create(GameObject* parent) {
    auto* popup = MakeRoot<LinkDevicePopup>("LinkDevicePopup", parent);
    KorvText* body = nullptr;
    GameObject* window = LinkWindow(popup->GetGameObject(), popup, {620, 400}, "link_device", &body, 60, 120);
    body->SetLocalizedString(Localization::Key("link_device_body"));
    Kit::EmblemBeside(body, "Account/Link");
    KorvButton* getCode = Kit::Button(window, "GetCodeButton", {260, 84}, {-145, -100}, ButtonStyleType::RectangleGreen,
                                      Localization::Key("link_get_code"), 26);
    KorvButton* useCode = Kit::Button(window, "UseCodeButton", {260, 84}, {145, -100}, ButtonStyleType::RectangleBlue,
                                      Localization::Key("link_use_code"), 26);
    getCode->OnClick.Add([popup] { popup->OnGetCodeClicked(); }, popup);
    useCode->OnClick.Add([popup] { popup->OnUseCodeClicked(); }, popup);
    popup->_getCode = getCode;
    popup->_useCode = useCode;
    popup->SetButtons({getCode});
    return popup;
}

// ---- the code and its countdown -----------------------------------------------

void LinkGetCodePopup::Open(const PopupRequestPtr& request) {
    // The base opens first because UpdateTimer does nothing until IsOpen is true.
    Popup::Open(request);
    auto typed = GetRequest<LinkGetCodePopupRequest>();
    _linkCode = typed ? typed->LinkCode : GameSparksUser::LinkCode{};
    if (KorvText* t = _body.Get())
        t->SetLocalizedString(Localization::Format(Localization::Key("link_get_code_body"),
                                                   {Localization::Key("link_transfer_to"), Localization::Key("link_device")}));
    if (KorvText* t = _code.Get()) t->SetLocalizedString(Localization::Literal(_linkCode.Code));
    // Opening again with a new code must not leave the old countdown running beside the new one.
    StopCountdown();
    _countdown = StartRoutine(Countdown());
}

void LinkGetCodePopup::Close(bool instant) {
    // Stopped before the base closes, so no tick falls on a closing window.
    StopCountdown();
    Popup::Close(instant);
}

void LinkGetCodePopup::OnDestroy() {
    StopCountdown();
    Popup::OnDestroy();
}

// Called from opening, closing, destruction and the timer itself, so it has to bear repeated
// calls: the handle is reset, and a routine is stopped only if it is running.
void LinkGetCodePopup::StopCountdown() {
    if (_countdown.IsRunning()) StopRoutine(_countdown);
    _countdown = {};
}

// At once, then every second of game time.
Routine LinkGetCodePopup::Countdown() {
    while (true) {
        UpdateTimer();
        co_yield WaitForSeconds{1.0};
    }
}

void LinkGetCodePopup::UpdateTimer() {
    if (!IsOpen()) return;
    // Worked out afresh from the expiry on each tick instead of counted down, so a late tick does
    // not make the display drift.
    const TimeSpan left = _linkCode.ExpirationDate - AntiCheatDateTime::UtcNow();
    // Time past the expiry is shown as zero. For a code ending at 12:05:00, 12:04:58 shows two
    // seconds, while 12:05:01 shows zero rather than minus one.
    if (KorvText* t = _timer.Get()) t->SetLocalizedString(Localization::TimeSpan(left.TotalSeconds() > 0 ? left : TimeSpan(), false));
    // Exactly zero already counts as expired. The countdown is stopped before closing, so it
    // cannot ask for the close a second time.
    if (left.TotalSeconds() <= 0) {
        StopCountdown();
        OnCloseClicked();
    }
}

LinkGetCodePopup* LinkGetCodePopup::Create(GameObject* parent) {
    // This popup derives from Popup and not LinkPopup, as it needs neither lock nor manager; it
    // borrows only the static building helpers.
    auto* popup = LinkPopup::MakeRoot<LinkGetCodePopup>("LinkGetCodePopup", parent);
    KorvText* body = nullptr;
    GameObject* window = LinkPopup::LinkWindow(popup->GetGameObject(), popup, {620, 460}, "link_device", &body, 108, 110);
    popup->_body = body;
    UI::Image* slate = Kit::Frame(window, "CodeSlate", {380, 100}, {0, -10}, FrameGradientType::IslandPopupBlue, 18);
    KorvText* code = Kit::Text(slate->GetGameObject(), "Code", {360, 90}, {0, 0}, TextStyleType::WhiteHeaderSh,
                               FontSize::Size60);
    // The player types it back on the other device: shown as it is.
    code->SetShaped(false);
    popup->_code = code;
    popup->_timer = Kit::Text(window, "Timer", {560, 50}, {0, -120}, TextStyleType::BlueDarkDefault, FontSize::Size30);
    return popup;
}

// ---- typing a code ------------------------------------------------------------------

void LinkUseCodePopup::Open(const PopupRequestPtr& request) {
    LinkPopup::Open(request);
    // Clears a code left from an earlier opening without telling the field's listeners.
    if (auto* f = _field.Get()) f->SetTextWithoutNotify("");
}

void LinkUseCodePopup::Close(bool instant) {
    if (auto* f = _field.Get()) {
        // Typing is ended before the text is cleared, so the field is no longer being edited when
        // it empties.
        f->DeactivateInputField();
        f->SetTextWithoutNotify("");
    }
    LinkPopup::Close(instant);
}

// The code goes as typed: the backend's answer decides what it is worth.
void LinkUseCodePopup::OnConfirmClicked() {
    if (!Lock()) return;
    _manager->GetLinkCodeMetaData(
        _field.Get() ? _field.Get()->GetText() : std::string(),
        [this, here = Here()](const std::string& linkCode, const GameSparksUser::UserMetaData& metaData) {
            if (!here()) return;
            SetInteractable(true);
            // The code handed on is the one the answer came with, not the field's present text, so
            // the confirming window links the same code whose account it shows.
            InSequence(std::make_shared<LinkConfirmPopupRequest>(linkCode, metaData));
        },
        Unlocker());
}

LinkUseCodePopup* LinkUseCodePopup::Create(GameObject* parent) {
    auto* popup = MakeRoot<LinkUseCodePopup>("LinkUseCodePopup", parent);
    KorvText* body = nullptr;
    GameObject* window = LinkWindow(popup->GetGameObject(), popup, {620, 420}, "link_device", &body, 90, 90);
    body->SetLocalizedString(Localization::Key("link_use_code_body"));
    UI::InputField* field =
        Kit::TextField(window, "CodeField", {400, 64}, {0, -6}, Localization::Key("link_code_hint"), false, 16);
    // Return ends the typing and looks the code up; a tap elsewhere (the
    // close button) only ends the typing.
    field->OnSubmit.Add([popup](const std::string&) { popup->OnConfirmClicked(); }, popup);
    KorvButton* confirm = Kit::Button(window, "ConfirmButton", {260, 84}, {0, -120}, ButtonStyleType::RectangleGreen,
                                      Localization::Key("continue"), 28);
    // Return and the button end in the same handler, where Lock lets just the first of two quick
    // presses through.
    confirm->OnClick.Add([popup] { popup->OnConfirmClicked(); }, popup);
    popup->_field = field;
    popup->_confirm = confirm;
    // The field is registered beside the button so that the lock covers typing as well as
    // pressing.
    popup->SetButtons({confirm, field});
    return popup;
}

}  // namespace Korv
