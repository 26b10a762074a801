#include "backend/FacebookManager.h"

#include "backend/SocialNetworkClient.h"

namespace Korv {

FacebookManager::FacebookManager() { SocialNetworkClient::Init(); }

FacebookManager::FacebookManager(FacebookStateManager& facebookStateManager, ConsentManager& consentManager,
                                 GameSparksAuthenticationController& gsAuthController)
    : Givens(facebookStateManager, consentManager, gsAuthController) {
    SocialNetworkClient::Init();
}

void FacebookManager::OnApplicationPause(bool paused) {
    if (!paused) _events.ReturnedToGame();
}

}  // namespace Korv
