/*
 * Builds the account settings popup and keeps two of its buttons in step with the social sign-in's
 * state. Create lays out the widgets and wires the clicks, Initialize takes the services from the
 * view model, and Open subscribes to state changes. Each change runs Refresh, which reads the
 * state afresh instead of keeping a copy. The click handlers check the popup and the services
 * again before acting and pass on the sequence this popup belongs to.
 */
#include "privacy/SettingsPopup.h"

#include "content/localization/Localization.h"
#include "engine/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "privacy/AboutYouPopup.h"
#include "privacy/ISocialSignIn.h"
#include "ui/KitWidgets.h"
#include "ui/KorvButton.h"
#include "ui/KorvText.h"
#include "ui/popups/PopupManager.h"
#include "ui/popups/PopupViewModel.h"

namespace Korv {

using Translation::Localization;

SettingsPopupRequest::SettingsPopupRequest() : PopupRequest(typeid(SettingsPopup), false, true, true, false, false) {}

void SettingsPopup::Initialize(Model* model, PopupViewModel* popupViewModel) {
    Popup::Initialize(model, popupViewModel);
    // Without a view model both services stay null; the handlers then do nothing.
    _signInService = popupViewModel ? popupViewModel->Get<ISocialSignIn>() : nullptr;
    _popupManager = popupViewModel ? popupViewModel->Get<PopupManager>() : nullptr;
}

void SettingsPopup::Open(const PopupRequestPtr& request) {
    Popup::Open(request);
    // Ends a subscription left from an earlier opening, also when there is no service to subscribe
    // to now.
    _stateChanged.Reset();
    if (_signInService) _stateChanged = _signInService->StateChangedEvent().Subscribe([this] { Refresh(); });
    // The state may have changed while the popup was closed and not subscribed.
    Refresh();
}

void SettingsPopup::Close(bool instant) {
    _stateChanged.Reset();
    Popup::Close(instant);
}

void SettingsPopup::OnDestroy() {
    // The callback captures this, so it must not outlive a popup destroyed without Close.
    _stateChanged.Reset();
    Popup::OnDestroy();
}

PopupSequencePtr SettingsPopup::Sequence() const { return Request() ? Request()->ParentPopupSequence() : nullptr; }

void SettingsPopup::Refresh() {
    // A missing service counts as busy, which disables both buttons and shows the sign-in text.
    const ISocialSignIn::State state = _signInService ? _signInService->CurrentState() : ISocialSignIn::State::Busy;
    if (KorvButton* b = _signIn.Get()) {
        b->SetInteractable(state != ISocialSignIn::State::Busy);
        if (Kit::Label* label = Kit::ButtonLabel(b))
            label->SetLocalizedString(
                Localization::Key(state == ISocialSignIn::State::SignedIn ? "settings_logout" : "social_login"));
    }
    if (KorvButton* b = _linkDevice.Get()) b->SetInteractable(state == ISocialSignIn::State::SignedIn);
}

void SettingsPopup::OnSignInClicked() {
    if (!IsOpen() || !_signInService) return;
    // Decided by the state at the click, not by the label shown.
    switch (_signInService->CurrentState()) {
        case ISocialSignIn::State::SignedIn:
            _signInService->SignOut(Sequence());
            break;
        case ISocialSignIn::State::SignedOut:
            _signInService->SignIn(Sequence());
            break;
        case ISocialSignIn::State::Busy:
            break;
    }
    // Shows at once a state the call has already changed, such as busy, without waiting for the
    // event.
    Refresh();
}

void SettingsPopup::OnLinkDeviceClicked() {
    if (!IsOpen() || !_signInService || _signInService->CurrentState() != ISocialSignIn::State::SignedIn) return;
    _signInService->OpenLinkDevice(Sequence());
}

void SettingsPopup::OnChangeAgeClicked() {
    if (!IsOpen() || !_popupManager) return;
    _popupManager->RequestInSequence(Sequence(), AboutYouPopupRequest::ChangeAge());
}

SettingsPopup* SettingsPopup::Create(GameObject* parent) {
    GameObject* root = Kit::Node("SettingsPopup", parent, {0, 0});
    // Switched off before the popup component is added; Create does not switch it on again.
    root->SetActive(false);
    UI::RectTransform::Of(root)->Stretch();
    auto* popup = root->AddComponent<SettingsPopup>();
    KorvText* title = nullptr;
    KorvText* subtitle = nullptr;
    GameObject* window = Kit::Window(root, popup, {560, 520}, BannerGradientType::Blue, &title, &subtitle);
    // The window comes with a subtitle, which this popup does not use.
    subtitle->GetGameObject()->SetActive(false);
    title->SetLocalizedString(Localization::Key("settings_title"));
    Kit::Text(window, "AccountHeading", {480, 50}, {0, 135}, TextStyleType::BlueDarkDefault, FontSize::Size30,
              UI::TextAnchor::MiddleCenter, Localization::Key("settings_account"));
    KorvButton* signIn = Kit::Button(window, "SignInButton", {360, 84}, {0, 30}, ButtonStyleType::RectangleGreen,
                                     Localization::Key("social_login"), 28);
    KorvButton* link = Kit::Button(window, "LinkDeviceButton", {360, 84}, {0, -80}, ButtonStyleType::RectangleBlue,
                                   Localization::Key("link_device"), 28);
    KorvButton* age = Kit::Button(window, "ChangeAgeButton", {360, 84}, {0, -190}, ButtonStyleType::RectangleBlue,
                                  Localization::Key("change_age"), 28);
    signIn->OnClick.Add([popup] { popup->OnSignInClicked(); }, popup);
    link->OnClick.Add([popup] { popup->OnLinkDeviceClicked(); }, popup);
    age->OnClick.Add([popup] { popup->OnChangeAgeClicked(); }, popup);
    // Held weakly, so Refresh tests each button for null.
    popup->_signIn = signIn;
    popup->_linkDevice = link;
    popup->_changeAge = age;
    return popup;
}

}  // namespace Korv
