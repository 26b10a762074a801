/*
 * Connects the login implementation with the player's consent and passes its status changes on as
 * an event. The session constructor starts the client, follows the consent and, given a
 * controller, reports sign-in toggles as registrations. The default constructor uses its own state
 * manager, an empty status callback and no consent manager, so IsAvailable is false there.
 */
#include "backend/FacebookManager.h"

#include "backend/GameSparksAuthenticationController.h"
#include "backend/SocialNetworkClient.h"
#include "core/EnumNames.h"
#include "privacy/ConsentManager.h"

namespace Korv {

FacebookManager::FacebookManager()
    : _ownState(std::make_unique<FacebookStateManager>()),
      _stateManager(_ownState.get()),
      _implementation(std::make_unique<FacebookManagerImplementation>(*_stateManager, [] {})) {
    SocialNetworkClient::Init();
}

FacebookManager::FacebookManager(FacebookStateManager& facebookStateManager, ConsentManager& consentManager,
                                 GameSparksAuthenticationController* gsAuthController,
                                 FacebookManagerImplementation::Clock gameTime)
    : _stateManager(&facebookStateManager),
      _consentManager(&consentManager),
      _implementation(std::make_unique<FacebookManagerImplementation>(
          facebookStateManager, [this] { AccountConnectedStatusChangedEvent.Fire(); }, std::move(gameTime))) {
    // The client starts with the session; the loading's SyncWithServer then
    // only reports the activation.
    SocialNetworkClient::Init();
    _consentSubscription = consentManager.ConsentChangedEvent.Subscribe([this](bool given) { OnConsentChanged(given); });
    // The subscription reports changes from here on, so the consent held at the start is looked at
    // once separately.
    OnConsentChanged(consentManager.HasConsent());
    // The controller may be null, in which case no registrations are reported.
    if (gsAuthController)
        _toggleSubscription = gsAuthController->SocialAuthenticationToggledEvent.Subscribe(
            [this](AuthenticationType type) { _events.CompleteRegistration(std::string(EnumNames<AuthenticationType>::Name(type))); });
}

bool FacebookManager::IsAvailable() const {
    return _consentManager && _consentManager->HasConsent() && _implementation->IsAvailable();
}

void FacebookManager::OnConsentChanged(bool hasConsent) {
    // Only missing consent matters here; giving it again leaves the account as it is and starts no
    // login.
    if (!hasConsent && AccountConnected()) _implementation->DisconnectAccount();
}

void FacebookManager::OnApplicationPause(bool paused) {
    if (!paused) _events.ReturnedToGame();
}

void FacebookManager::Release() {
    // After this, neither a sign-in toggle nor a consent change reaches the manager, whose
    // handlers capture this.
    _toggleSubscription.Reset();
    _consentSubscription.Reset();
}

}  // namespace Korv
