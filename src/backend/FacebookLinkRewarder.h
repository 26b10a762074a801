#pragma once
// Offers the one-time reward for connecting a social-network account: at
// once when it is waiting to be collected (also one left uncollected by an
// earlier session), or as soon as a first connection makes it so.
#include "core/Event.h"

namespace Korv {

class FacebookProperties;
class FacebookStateManager;
class PopupManager;

class FacebookLinkRewarder {
public:
    FacebookLinkRewarder(FacebookStateManager& facebookStateManager, PopupManager& popupManager,
                         FacebookProperties& facebookProperties);

    void Release();

private:
    void Check();

    FacebookStateManager& _stateManager;
    PopupManager& _popupManager;
    FacebookProperties& _properties;
    Subscription _subscription;
};

}  // namespace Korv
