#pragma once
// The reward for linking a social-network account. No account can be linked
// yet, so nothing is ever granted.
#include "core/Givens.h"

namespace Korv {

class FacebookProperties;
class FacebookStateManager;
class PopupManager;

class FacebookLinkRewarder : public Givens<FacebookStateManager, PopupManager, FacebookProperties> {
public:
    FacebookLinkRewarder(FacebookStateManager& facebookStateManager, PopupManager& popupManager,
                         FacebookProperties& facebookProperties)
        : Givens(facebookStateManager, popupManager, facebookProperties) {}

    void Release() {}
};

}  // namespace Korv
