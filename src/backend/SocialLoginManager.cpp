/*
 * Turns consent, the player's setting and the running sign-in into one state for the interface,
 * and drives signing in and out through the authentication controller. Login and CompleteLogout
 * start work that ends in a callback; EndWaiting then clears the busy mark and derives the state
 * afresh. Events from the authenticator, the controller and the consent manager lead to the same
 * update, so no path sets a result state by hand. Callbacks that can come late hold a LifeWatch
 * and check it before touching the object.
 */
#include "backend/SocialLoginManager.h"

#include "backend/GSLoginPopup.h"
#include "backend/GameSparksServer.h"
#include "content/localization/Localization.h"
#include "privacy/ConsentManager.h"
#include "privacy/Settings.h"
#include "ui/popups/GenericPopupRequest.h"
#include "ui/popups/PopupManager.h"

namespace Korv {

using Translation::Localization;

SocialLoginManager::SocialLoginManager(PopupManager& popupManager, Settings& settings,
                                       GameSparksServer& gameSparksServer, ConsentManager& consentManager)
    : Givens(popupManager, settings, gameSparksServer, consentManager),
      _popupManager(popupManager),
      _settings(settings),
      _server(gameSparksServer),
      _consentManager(consentManager),
      _linker(std::make_unique<AccountLinker>(gameSparksServer.GameSparksUser(), gameSparksServer.CloudStorage(),
                                              popupManager)) {
    UpdateState();
    _authenticationChanged = _server.Authenticator().AuthenticationChangedEvent.Subscribe(
        [this](const GameSparksAuthenticator::Authentication&, const GameSparksAuthenticator::Authentication&) {
            UpdateState();
        });
    // The setting is switched after the authentication changed: the state
    // follows the switch too, or a sign-in from elsewhere would show late.
    _toggled = _server.AuthenticationController().SocialAuthenticationToggledEvent.Subscribe(
        [this](AuthenticationType) { UpdateState(); });
    // Subscribed before consent is requested below, because that request passes no callback of its
    // own and a changed answer is heard only through this event.
    _consentChanged = _consentManager.ConsentChangedEvent.Subscribe([this](bool has) { OnConsentChanged(has); });
    // Without an account there is nothing to sign out of. Otherwise a given consent changes
    // nothing, a refused one signs out, and an unanswered one is asked for.
    if (SignedInWithoutAccount()) return;
    const ConsentManager::Consent& consent = _consentManager.ConsentData();
    if (consent.IsGiven) return;
    if (consent.IsAnswered) CompleteLogout();
    else _consentManager.RequestConsent(false, nullptr, nullptr);
}

SocialLoginManager::~SocialLoginManager() { Release(); }

// The authenticator marks the lack of an account by the type of its current authentication, hence
// the cast instead of a flag.
bool SocialLoginManager::SignedInWithoutAccount() const {
    return dynamic_cast<const GameSparksNoAuthentication*>(&_server.Authenticator().CurrentAuthentication()) != nullptr;
}

// Busy wins over the setting: with _waiting true and social sign-in allowed the state is Busy, and
// it becomes LoggedIn only once EndWaiting has cleared the mark.
void SocialLoginManager::UpdateState() {
    if (_waiting || _server.GameCenterService().GameCenterDisabledThisSession()) _state = State::Busy;
    else _state = _settings.SocialAuthenticationAllowed() ? State::LoggedIn : State::LoggedOut;
    StateChangedEvent.Fire();
}

void SocialLoginManager::EndWaiting() {
    _waiting = false;
    UpdateState();
}

void SocialLoginManager::OnConsentChanged(bool hasConsent) {
    if (!hasConsent && !SignedInWithoutAccount()) CompleteLogout();
}

void SocialLoginManager::Login(const PopupSequencePtr& sequence) {
    LifeWatch alive = _life.Watch();
    _consentManager.RequestConsent(false, sequence, [this, alive, sequence](bool hasConsent) {
        if (!alive.Alive() || !hasConsent) return;
        // Set only after consent is given, so a refusal leaves the state as it was. From here on
        // each way out has to reach EndWaiting, or the state stays Busy.
        _waiting = true;
        UpdateState();
        GameSparksAuthenticationController& controller = _server.AuthenticationController();
        if (controller.SocialAuthenticationType() == AuthenticationType::Username) {
            // The popup's result is ignored: whether the sign-in worked is read from the setting
            // when EndWaiting updates the state.
            _popupManager.RequestInSequence(sequence, std::make_shared<GSLoginPopupRequest>([this, alive](bool) {
                                                if (alive.Alive()) EndWaiting();
                                            }));
            return;
        }
        controller.ToggleSocialAuthenticationAllowed(
            true,
            [this, alive] {
                if (alive.Alive()) EndWaiting();
            },
            [this, alive] {
                if (!alive.Alive()) return;
                // A failed sign-in stays silent except in this case, where the player is told why
                // the state will remain Busy for the rest of the session.
                if (_server.GameCenterService().GameCenterDisabledThisSession()) {
                    auto notice = GenericPopupRequest::Create("gamecenter_disabled", false);
                    notice->SetTexts(Localization::Key("gamecenter_disabled_title"),
                                     Localization::Key("gamecenter_disabled_body"))
                        .SetGreenOkButton();
                    _popupManager.RequestInActiveSequence(notice);
                }
                EndWaiting();
            });
    });
}

// Nothing is signed out until the player confirms. Cancelling only derives the state again and
// raises StateChangedEvent, so listeners can redraw their switch.
void SocialLoginManager::Logout(const PopupSequencePtr& sequence) {
    LifeWatch alive = _life.Watch();
    auto confirm = GenericPopupRequest::Create("logout_confirm", false);
    confirm->SetDismissable(false)
        .SetTexts(Localization::Key("settings_logout"), Localization::Key("logout_confirm"))
        .SetGreenOkButton([this, alive] {
            if (alive.Alive()) CompleteLogout();
        })
        .SetRedCancelButton([this, alive] {
            if (alive.Alive()) EndWaiting();
        });
    _popupManager.RequestInSequence(sequence, confirm);
}

void SocialLoginManager::CompleteLogout() {
    LifeWatch alive = _life.Watch();
    // Serves as both success and failure callback, since the new state comes from the setting and
    // not from which of the two was called.
    auto done = [this, alive] {
        if (alive.Alive()) EndWaiting();
    };
    _server.AuthenticationController().ToggleSocialAuthenticationAllowed(false, done, done);
}

void SocialLoginManager::GetLinkCode(std::function<void(const GameSparksUser::LinkCode&)> onSuccess,
                                     std::function<void()> onError) {
    // Busy is refused as well as LoggedOut, so no link operation starts in the middle of a
    // sign-in.
    if (_state != State::LoggedIn) {
        if (onError) onError();
        return;
    }
    _linker->GetCode(std::move(onSuccess), std::move(onError));
}

void SocialLoginManager::GetLinkCodeMetaData(
    const std::string& linkCode, std::function<void(const std::string&, const GameSparksUser::UserMetaData&)> onSuccess,
    std::function<void()> onError) {
    if (_state != State::LoggedIn) {
        if (onError) onError();
        return;
    }
    _linker->GetMetaData(linkCode, std::move(onSuccess), std::move(onError));
}

void SocialLoginManager::LinkAccount(const std::string& linkCode, std::function<void()> onSuccess,
                                     std::function<void()> onError) {
    if (_state != State::LoggedIn) {
        if (onError) onError();
        return;
    }
    _linker->LinkAccount(linkCode, std::move(onSuccess), std::move(onError));
}

// The destructor runs this too, so after an explicit call every step is repeated and has to
// tolerate that.
void SocialLoginManager::Release() {
    _authenticationChanged.Reset();
    _toggled.Reset();
    _consentChanged.Reset();
    if (_linker) _linker->Release();
}

}  // namespace Korv
