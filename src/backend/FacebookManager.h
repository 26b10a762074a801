#pragma once
// The social network's connection, as far as app events need it: it starts
// the network's client library and hands out the app-event reporter. Login
// and account linking come with the backend.
#include "backend/FacebookEventsImplementation.h"
#include "core/Givens.h"
#include "core/NothingToRelease.h"

namespace Korv {

class ConsentManager;
class FacebookStateManager;
class GameSparksAuthenticationController;

class FacebookManager : public NothingToRelease,
                        public Givens<FacebookStateManager, ConsentManager, GameSparksAuthenticationController> {
public:
    // Starts the social network's client library; outside a session (tests)
    // with nothing to link.
    FacebookManager();
    FacebookManager(FacebookStateManager& facebookStateManager, ConsentManager& consentManager,
                    GameSparksAuthenticationController& gsAuthController);

    IFacebookEvents& EventsImplementation() { return _events; }
    // Whether the social network's login can be used. The desktop has no
    // client of the network, so there is never an account to connect.
    bool IsAvailable() const { return false; }
    bool IsAccountConnected() const { return false; }
    // Coming back from the background counts as an app activation.
    void OnApplicationPause(bool paused);

private:
    FacebookEventsImplementation _events;
};

}  // namespace Korv
