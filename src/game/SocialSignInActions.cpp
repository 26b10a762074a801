/*
 * Adapts the login manager to the sign-in interface without keeping a state of its own: each query
 * translates the manager's current state, and listeners subscribe directly to the manager's event.
 * Both references must outlive this object.
 */
#include "game/SocialSignInActions.h"

#include "backend/LinkDevicePopup.h"
#include "backend/SocialLoginManager.h"
#include "ui/popups/PopupManager.h"

namespace Korv {

SocialSignInActions::SocialSignInActions(SocialLoginManager& manager, PopupManager& popupManager)
    : _manager(manager), _popupManager(popupManager) {}

ISocialSignIn::State SocialSignInActions::CurrentState() const {
    switch (_manager.CurrentState()) {
        case SocialLoginManager::State::LoggedIn:
            return State::SignedIn;
        case SocialLoginManager::State::LoggedOut:
            return State::SignedOut;
        case SocialLoginManager::State::Busy:
            break;
    }
    // Shared by the Busy case and by a value outside the switch, so an unknown state never passes
    // for signed in or out.
    return State::Busy;
}

Event<>& SocialSignInActions::StateChangedEvent() { return _manager.StateChangedEvent; }
void SocialSignInActions::SignIn(const PopupSequencePtr& sequence) { _manager.Login(sequence); }
void SocialSignInActions::SignOut(const PopupSequencePtr& sequence) { _manager.Logout(sequence); }

void SocialSignInActions::OpenLinkDevice(const PopupSequencePtr& sequence) {
    _popupManager.RequestInSequence(sequence, std::make_shared<LinkDevicePopupRequest>());
}

}  // namespace Korv
