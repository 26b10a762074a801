/*
 * Builds and drives two account popups, sign-in and registration, on a shared base with the name
 * and password fields. A confirm locks the popup, checks the input, hashes the password and passes
 * it to the server's authenticator. On success the account is stored, social sign-in is allowed,
 * and a message appears whose OK button leads to LoggedIn and the closing of the popup; a failure
 * unlocks it for another try. Create wires the controls once, while Open loads the texts and
 * actions of each request. Server answers may outlive the popup, so their callbacks test a weak
 * reference first.
 */
#include "backend/GSLoginPopup.h"

#include "backend/GameSparksAuthentication.h"
#include "backend/GameSparksServer.h"
#include "backend/GameSparksUtils.h"
#include "content/localization/Localization.h"
#include "core/Compression.h"
#include "engine/GameObject.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "game/constants/KorvGameConstants.h"
#include "platform/UrlOpener.h"
#include "ui/KitWidgets.h"
#include "ui/KorvButton.h"
#include "ui/KorvText.h"
#include "ui/popups/GenericPopupRequest.h"
#include "ui/popups/PopupManager.h"
#include "ui/popups/PopupViewModel.h"

namespace Korv {

using Translation::Localization;

namespace {

// Not enqueued, modal, hiding what a popup usually hides.
constexpr bool Enqueued = false;
constexpr bool AtQueueHead = false;
constexpr bool Fast = false;

// Both parts must occur, in either order, so callers don't depend on the exact layout of the error
// text.
bool Contains(const std::string& text, const char* a, const char* b) {
    return text.find(a) != std::string::npos && text.find(b) != std::string::npos;
}

}  // namespace

// The login popup can always be dismissed; the register request below lets its caller decide that.
GSLoginPopupRequest::GSLoginPopupRequest(std::function<void(bool)> closeAction)
    : PopupRequest(typeid(GSLoginPopup), Enqueued, true, true, AtQueueHead, Fast),
      CloseAction(std::move(closeAction)) {}

GSRegisterPopupRequest::GSRegisterPopupRequest(Translation::ILocalizedStringPtr headerText,
                                               Translation::ILocalizedStringPtr bodyText,
                                               Translation::ILocalizedStringPtr redButtonText,
                                               std::string socialErrorKey, PopupAction loggedInAction,
                                               PopupAction redButtonAction, PopupAction closeButtonAction,
                                               bool requireAcceptingTOS, bool dismissable, std::string displayName)
    : PopupRequest(typeid(GSRegisterPopup), Enqueued, dismissable, true, AtQueueHead, Fast),
      HeaderText(std::move(headerText)),
      BodyText(std::move(bodyText)),
      RedButtonText(std::move(redButtonText)),
      LoggedInAction(std::move(loggedInAction)),
      RedButtonAction(std::move(redButtonAction)),
      CloseButtonAction(std::move(closeButtonAction)),
      DisplayName(std::move(displayName)),
      SocialErrorKey(std::move(socialErrorKey)),
      RequireAcceptingTOS(requireAcceptingTOS) {}

// ---- shared ------------------------------------------------------------------

void GSAccountPopup::Initialize(Model* model, PopupViewModel* popupViewModel) {
    ToggleableInteractionPopup::Initialize(model, popupViewModel);
    // Without a view model the server stays null, and a confirm then ends by unlocking the popup
    // again.
    _server = popupViewModel ? popupViewModel->Get<GameSparksServer>() : nullptr;
}

// Runs on open and on close, so a typed password does not stay in the field between two uses. Each
// field is deactivated before it is emptied, so that no edit is still going on.
void GSAccountPopup::ClearFields() {
    if (auto* f = _userName.Get()) {
        f->DeactivateInputField();
        f->SetTextWithoutNotify("");
    }
    if (auto* f = _password.Get()) {
        f->DeactivateInputField();
        f->SetTextWithoutNotify("");
    }
}

// The hashed string, not the typed text, is what goes to the server and into storage. A missing
// field hashes like empty text, so the confirm handlers check the typed password before they call
// this.
std::string GSAccountPopup::Credential() const {
    const UI::InputField* field = _password.Get();
    return SecurityUtils::ToHashedString(field ? field->GetText() : std::string());
}

void GSAccountPopup::ShowError(const std::string& key) {
    if (!_popupManager) return;
    const PopupRequestPtr& request = Request();
    // The error joins the sequence this popup's request belongs to, or none when there is no
    // request.
    _popupManager->RequestInSequence(request ? request->ParentPopupSequence() : nullptr,
                                     GenericPopupRequest::GameSparksErrorPopup(key));
}

void GSAccountPopup::StoreAccountAndConfirm(const std::string& userName, const std::string& credential,
                                            const std::string& screenName, Translation::ILocalizedStringPtr body,
                                            std::function<void()> loggedIn) {
    // Saved before anything else, so the account is kept even if the popup is gone by the time the
    // message would show.
    GameSparksUtils::SaveAccountToStorage(userName, credential);
    auto message = GenericPopupRequest::Create(screenName, false);
    // The popup behind this message stays locked until the OK button runs loggedIn, so the message
    // must not be dismissed in another way.
    message->SetDismissable(false)
        .SetTexts(Localization::Literal(""), std::move(body))
        .SetGreenOkButton(std::move(loggedIn));
    if (!_server) return;
    // The message waits for the server's answer, which may come after the popup was destroyed. The
    // test of this reference has to come before any use of a member.
    WeakRef<GSAccountPopup> alive = this;
    _server->AuthenticationController().ToggleSocialAuthenticationAllowed(
        true,
        [this, alive, message] {
            if (!alive.IsAlive() || !_popupManager) return;
            const PopupRequestPtr& request = Request();
            _popupManager->RequestInSequence(request ? request->ParentPopupSequence() : nullptr, message);
        },
        nullptr);
}

// The password field sits 80 below the user name: with fieldsAt {0, 10} it lands at {0, -70}, and
// at a height of 64 each the two are 16 apart. The title goes back to the caller, which sets its
// text.
GameObject* GSAccountPopup::BuildWindow(GameObject* root, Vector2 size, KorvText** title, Vector2 fieldsAt) {
    KorvText* subtitle = nullptr;
    GameObject* window = Kit::Window(root, this, size, BannerGradientType::Blue, title, &subtitle);
    // The kit's window comes with a subtitle that neither popup uses.
    subtitle->GetGameObject()->SetActive(false);
    _userName = Kit::TextField(window, "UserNameField", {440, 64}, fieldsAt, Localization::Key("username_hint"), false,
                               GameSparksUsernameAuthentication::MaxUserNameLength);
    _password = Kit::TextField(window, "PasswordField", {440, 64}, {fieldsAt.x, fieldsAt.y - 80},
                               Localization::Key("password_hint"), true);
    // Return in the user name goes on to the password.
    _userName.Get()->OnSubmit.Add(
        [this](const std::string&) {
            if (auto* f = _password.Get()) f->ActivateInputField();
        },
        this);
    return window;
}

// ---- login ---------------------------------------------------------------------

void GSLoginPopup::Open(const PopupRequestPtr& request) {
    ToggleableInteractionPopup::Open(request);
    ClearFields();
    auto typed = GetRequest<GSLoginPopupRequest>();
    _closeAction = typed ? typed->CloseAction : nullptr;
    const AuthenticationType kind =
        _server ? _server->AuthenticationController().SocialAuthenticationType() : AuthenticationType::Username;
    if (KorvText* body = _body.Get())
        body->SetLocalizedString(
            Localization::Format(Localization::Key("login_text"),
                                 {Localization::Literal(KorvGameConstants::GetSocialName(kind))}));
}

void GSLoginPopup::Close(bool instant) {
    // The action leaves the member before it runs, so a second Close from inside it finds nothing
    // to call again.
    if (auto action = std::move(_closeAction)) {
        _closeAction = nullptr;
        // The result is read from the authenticator at closing time, not from the button used.
        // Cancelling while already signed in by user name therefore still reports true, and having
        // no server reports false.
        action(_server && _server->Authenticator().IsAuthenticatedWith<GameSparksUsernameAuthentication>());
    }
    ClearFields();
    ToggleableInteractionPopup::Close(instant);
}

void GSLoginPopup::OnConfirmButtonClicked() {
    // The button and the Return key in the password field both lead here, so a second trigger
    // during a running request has to be turned away.
    if (!Interactable() || !IsOpen()) return;
    SetInteractable(false);
    const std::string userName = _userName.Get() ? _userName.Get()->GetText() : std::string();
    const bool passwordEmpty = !_password.Get() || _password.Get()->GetText().empty();
    if (userName.empty() || passwordEmpty) {
        // When both fields are empty, only the user name is reported.
        ShowError(userName.empty() ? "TVM_USERNAME_EMPTY" : "TVM_PASSWORD_EMPTY");
        SetInteractable(true);
        return;
    }
    const std::string credential = Credential();
    if (!_server) {
        SetInteractable(true);
        return;
    }
    // The callbacks get their own copies of name and credential, because the fields may have been
    // cleared before the answer comes.
    WeakRef<GSAccountPopup> alive = this;
    _server->Authenticator().AuthenticateUserName(
        userName, credential,
        [this, alive, userName, credential](const GameSparksAuthenticator::Authentication&) {
            if (!alive.IsAlive()) return;
            StoreAccountAndConfirm(userName, credential, "gs_login_success",
                                   Localization::Format(Localization::Key("login_user_success"),
                                                        {Localization::Literal(userName)}),
                                   [this, alive] {
                                       // Tested once more, as the click on OK comes later than the
                                       // server's answer.
                                       if (alive.IsAlive()) LoggedIn();
                                   });
        },
        [this, alive](const GameSparksException& e) {
            if (alive.IsAlive()) OnSignInFailed(e);
        });
}

void GSLoginPopup::OnSignInFailed(const GameSparksException& exception) {
    GameSparksUtils::LogGameSparksError(&exception);
    const std::string& text = exception.ToString();
    // Two failures get a message of their own: an error text with DETAILS and UNRECOGNISED, or
    // with DETAILS and LOCKED. For any other, the popup just becomes usable again, without a
    // message from here.
    if (Contains(text, "DETAILS", "UNRECOGNISED")) ShowError("TVM_INVALID_USERNAME_OR_PASSWORD");
    else if (Contains(text, "DETAILS", "LOCKED")) ShowError("account_locked_temporarily");
    SetInteractable(true);
}

void GSLoginPopup::OnRegisterClicked() {
    if (!Interactable() || !_popupManager) return;
    WeakRef<GSAccountPopup> alive = this;
    // The null actions mean that the red and close buttons merely close the register popup and
    // leave this one open. The two true values demand accepted terms and allow dismissal. A
    // successful registration runs LoggedIn here, which closes this popup too.
    auto request = std::make_shared<GSRegisterPopupRequest>(
        Localization::Key("register"), Localization::Key("register_text"), Localization::Key("cancel"),
        "social_code_error",
        [this, alive] {
            if (alive.IsAlive()) LoggedIn();
        },
        nullptr, nullptr, true, true, "");
    _popupManager->RequestInSequence(Request() ? Request()->ParentPopupSequence() : nullptr, request);
}

void GSLoginPopup::LoggedIn() {
    // The confirm left the popup locked, so the lock is lifted before the close is passed on. The
    // close then reports the result through the close action.
    SetInteractable(true);
    OnCloseClicked();
}

GSLoginPopup* GSLoginPopup::Create(GameObject* parent) {
    GameObject* root = Kit::Node("GSLoginPopup", parent, {0, 0});
    // Switched off before anything is built under it, so a half-built popup never shows. It is
    // returned still inactive.
    root->SetActive(false);
    UI::RectTransform::Of(root)->Stretch();
    auto* popup = root->AddComponent<GSLoginPopup>();
    KorvText* title = nullptr;
    GameObject* window = popup->BuildWindow(root, {640, 560}, &title, {0, 10});
    title->SetLocalizedString(Localization::Key("social_login"));
    popup->_body = Kit::Text(window, "Body", {560, 110}, {0, 130}, TextStyleType::BlueDarkDefault, 28,
                             UI::TextAnchor::MiddleCenter);
    Kit::EmblemBeside(popup->_body.Get(), "Account/Login");
    // The two buttons are 270 apart and 250 wide, which leaves a gap of 20 between them.
    KorvButton* confirm = Kit::Button(window, "ConfirmButton", {250, 80}, {-135, -190}, ButtonStyleType::RectangleGreen,
                                      Localization::Key("social_login"));
    confirm->OnClick.Add([popup] { popup->OnConfirmButtonClicked(); }, popup);
    KorvButton* reg = Kit::Button(window, "RegisterButton", {250, 80}, {135, -190}, ButtonStyleType::RectangleBlue,
                                  Localization::Key("register"));
    reg->OnClick.Add([popup] { popup->OnRegisterClicked(); }, popup);
    popup->_password.Get()->OnSubmit.Add([popup](const std::string&) { popup->OnConfirmButtonClicked(); }, popup);
    popup->_confirm = confirm;
    popup->_register = reg;
    // The text fields are listed with the buttons. A control added to the window belongs in this
    // list too, or it will not be handled like the others.
    popup->SetButtons({confirm, reg, popup->_userName.Get(), popup->_password.Get()});
    return popup;
}

// ---- register ------------------------------------------------------------------

void GSRegisterPopup::Open(const PopupRequestPtr& request) {
    ToggleableInteractionPopup::Open(request);
    ClearFields();
    auto typed = GetRequest<GSRegisterPopupRequest>();
    if (!typed) return;
    _loggedInAction = typed->LoggedInAction;
    _redButtonAction = typed->RedButtonAction;
    _closeButtonAction = typed->CloseButtonAction;
    _socialErrorKey = typed->SocialErrorKey;
    if (auto* t = _header.Get()) t->SetLocalizedString(typed->HeaderText);
    if (auto* t = _body.Get()) t->SetLocalizedString(typed->BodyText);
    if (auto* t = _redLabel.Get()) t->SetLocalizedString(typed->RedButtonText);
    // Has to come after ClearFields, which would wipe the suggested name.
    if (auto* f = _userName.Get()) f->SetTextWithoutNotify(typed->DisplayName);
    if (auto* terms = _terms.Get()) terms->SetActive(typed->RequireAcceptingTOS);
    // Where no terms are required, they count as accepted, so the confirm check passes with the
    // row hidden. Otherwise this starts as false and the hidden check mark agrees with it.
    _termsAccepted = !typed->RequireAcceptingTOS;
    if (auto* mark = _checkMark.Get()) mark->SetActive(false);
}

void GSRegisterPopup::Close(bool instant) {
    ClearFields();
    ToggleableInteractionPopup::Close(instant);
    // The actions are dropped here, not run: the button handlers call them before they close.
    // Clearing also releases whatever the actions had captured.
    _loggedInAction = _redButtonAction = _closeButtonAction = nullptr;
}

void GSRegisterPopup::OnCheckboxClicked() {
    GameObject* mark = _checkMark.Get();
    if (!mark) return;
    // The mark's own active state is what gets toggled, and _termsAccepted is then read back from
    // it, so the picture and the flag stay equal.
    mark->SetActive(!mark->ActiveSelf());
    _termsAccepted = mark->ActiveSelf();
}

void GSRegisterPopup::OnTermsOfServiceClicked() {
    const std::string url = KorvGameConstants::TermsOfUseUrl();
    if (!url.empty()) Platform::UrlOpener::OpenURL(url);
}

void GSRegisterPopup::OnConfirmButtonClicked() {
    if (!Interactable() || !IsOpen()) return;
    SetInteractable(false);
    const std::string userName = _userName.Get() ? _userName.Get()->GetText() : std::string();
    const std::string typed = _password.Get() ? _password.Get()->GetText() : std::string();
    // The first failing check wins: name, then password, then terms. A bad name with an unticked
    // box shows just the name error. The password is checked as typed, since its hash says nothing
    // about its length.
    const char* fault = !GameSparksUsernameAuthentication::IsValidUsername(userName)   ? "TVM_NAME_LENGTH_ERROR"
                        : !GameSparksUsernameAuthentication::IsValidPassword(typed) ? "TVM_PASSWORD_LENGTH_ERROR"
                        : !_termsAccepted                                            ? "tou_accept"
                                                                                     : nullptr;
    // A missing server gives no message; the popup simply unlocks.
    if (fault || !_server) {
        if (fault) ShowError(fault);
        SetInteractable(true);
        return;
    }
    const std::string credential = Credential();
    WeakRef<GSAccountPopup> alive = this;
    _server->Authenticator().RegisterUserName(
        userName, userName, credential,
        [this, alive, userName, credential](const GameSparksAuthenticator::Authentication&) {
            if (!alive.IsAlive()) return;
            StoreAccountAndConfirm(userName, credential, "gs_register_success",
                                   Localization::Key("TVM_ACCOUNT_CREATED"), [this, alive] {
                                       if (alive.IsAlive()) LoggedIn();
                                   });
        },
        [this, alive](const GameSparksException& e) {
            if (!alive.IsAlive()) return;
            // A taken name has its own message. Any other failure shows the key that came with the
            // request, which is "social_code_error" when the login popup opened this one.
            ShowError(Contains(e.ToString(), "USERNAME", "TAKEN") ? std::string("TVM_DUPLICATE_USER") : _socialErrorKey);
            SetInteractable(true);
        });
}

void GSRegisterPopup::LoggedIn() {
    SetInteractable(true);
    // Runs a local copy, because an action that closes this popup makes Close clear the member,
    // and the function would be destroyed while it runs.
    if (auto action = _loggedInAction) action();
    // Calls the base version directly: this class's own OnCloseClicked would also run the close
    // action, and a success would be reported as a cancel as well.
    ToggleableInteractionPopup::OnCloseClicked();
}

void GSRegisterPopup::OnRedButtonClicked() {
    if (!Interactable()) return;
    if (auto action = _redButtonAction) action();
    // The base version again, so the red button does not set off the close action too.
    ToggleableInteractionPopup::OnCloseClicked();
}

void GSRegisterPopup::OnCloseClicked() {
    // While a request is running the popup is locked, and a click on close is ignored until the
    // answer unlocks it.
    if (!Interactable()) return;
    if (auto action = _closeButtonAction) action();
    ToggleableInteractionPopup::OnCloseClicked();
}

GSRegisterPopup* GSRegisterPopup::Create(GameObject* parent) {
    GameObject* root = Kit::Node("GSRegisterPopup", parent, {0, 0});
    root->SetActive(false);
    UI::RectTransform::Of(root)->Stretch();
    auto* popup = root->AddComponent<GSRegisterPopup>();
    KorvText* title = nullptr;
    // The fields start at 40 instead of the login popup's 10. The password thus lands at -40,
    // which leaves room for the terms row at -110 above the buttons at -195.
    GameObject* window = popup->BuildWindow(root, {640, 560}, &title, {0, 40});
    popup->_header = title;
    popup->_body = Kit::Text(window, "Body", {560, 100}, {0, 150}, TextStyleType::BlueDarkDefault, 28,
                             UI::TextAnchor::MiddleCenter);
    Kit::EmblemBeside(popup->_body.Get(), "Account/Register");

    // The terms: a check box and the link to the terms-of-use page.
    GameObject* terms = Kit::Node("Terms", window, {560, 60}, {0, -110});
    KorvButton* box = Kit::Button(terms, "CheckBox", {52, 52}, {-250, 0}, ButtonStyleType::RectangleBlue, nullptr);
    box->OnClick.Add([popup] { popup->OnCheckboxClicked(); }, popup);
    // The mark is a child of the box and is created visible; Open hides it for each request.
    GameObject* mark = Kit::Text(box->GetGameObject(), "CheckMark", {52, 52}, {0, 2}, TextStyleType::WhiteHeaderSh,
                                 FontSize::Size30, UI::TextAnchor::MiddleCenter, Localization::Literal("✓"))
                           ->GetGameObject();
    // The link is its text alone, in the body's blue.
    Kit::Label* linkText = Kit::Text(terms, "TermsLink", {460, 56}, {30, 0}, TextStyleType::BlueDefault, 26,
                                     UI::TextAnchor::MiddleLeft, Localization::Key("tou_accept_link"));
    // The text is the button's only graphic, so it has to take part in raycasts for clicks to
    // reach the link.
    linkText->SetRaycastTarget(true);
    auto* link = linkText->GetGameObject()->AddComponent<UI::Button>();
    link->SetTargetGraphic(linkText);
    link->OnClick.Add([popup] { popup->OnTermsOfServiceClicked(); }, popup);

    KorvButton* confirm = Kit::Button(window, "ConfirmButton", {250, 80}, {135, -195}, ButtonStyleType::RectangleGreen,
                                      Localization::Key("register"));
    confirm->OnClick.Add([popup] { popup->OnConfirmButtonClicked(); }, popup);
    KorvButton* red = Kit::Button(window, "RedButton", {250, 80}, {-135, -195}, ButtonStyleType::RectangleRed,
                                  Localization::Key("cancel"));
    red->OnClick.Add([popup] { popup->OnRedButtonClicked(); }, popup);
    popup->_password.Get()->OnSubmit.Add([popup](const std::string&) { popup->OnConfirmButtonClicked(); }, popup);
    popup->_terms = terms;
    popup->_checkMark = mark;
    popup->_checkBox = box;
    popup->_termsLink = link;
    popup->_confirm = confirm;
    popup->_redButton = red;
    // The label is kept because Open sets its text from the request; "cancel" is just the text it
    // is built with.
    popup->_redLabel = Kit::ButtonLabel(red);
    popup->SetButtons({confirm, red, box, link, popup->_userName.Get(), popup->_password.Get()});
    return popup;
}

}  // namespace Korv
