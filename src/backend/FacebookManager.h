#pragma once
// The social network's connection for a play session, gated by the player's
// consent: the login (ManagerImplementation), the app-event reporter, and
// the status event the welcome screen follows. Withdrawing consent
// disconnects; a social sign-in change is reported as a registration.
#include <memory>

#include "backend/FacebookEventsImplementation.h"
#include "backend/FacebookManagerImplementation.h"
#include "backend/FacebookStateManager.h"
#include "core/Event.h"

namespace Korv {

class ConsentManager;
class GameSparksAuthenticationController;

class FacebookManager {
public:
    // Outside a session (tests of the app events): its own state, no consent.
    FacebookManager();
    // The clock goes to the login implementation (tests).
    FacebookManager(FacebookStateManager& facebookStateManager, ConsentManager& consentManager,
                    GameSparksAuthenticationController* gsAuthController,
                    FacebookManagerImplementation::Clock gameTime = {});
    FacebookManager(FacebookStateManager& facebookStateManager, ConsentManager& consentManager,
                    GameSparksAuthenticationController& gsAuthController)
        : FacebookManager(facebookStateManager, consentManager, &gsAuthController) {}

    // False without given consent, else whether the client can log in.
    bool IsAvailable() const;
    bool AvailableOnPlatform() const { return true; }
    bool AccountConnected() const { return _stateManager->AccountConnected(); }
    IFacebookManager& ManagerImplementation() { return *_implementation; }
    IFacebookEvents& EventsImplementation() { return _events; }

    // Coming back from the background counts as an app activation.
    void OnApplicationPause(bool paused);
    void Release();

    Event<> AccountConnectedStatusChangedEvent;

private:
    void OnConsentChanged(bool hasConsent);

    std::unique_ptr<FacebookStateManager> _ownState;
    FacebookStateManager* _stateManager;
    ConsentManager* _consentManager = nullptr;
    std::unique_ptr<FacebookManagerImplementation> _implementation;
    FacebookEventsImplementation _events;
    Subscription _consentSubscription;
    Subscription _toggleSubscription;
};

}  // namespace Korv
