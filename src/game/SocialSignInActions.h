#pragma once
// The settings popup's sign-in over the session's social sign-in manager;
// the link device window opens in the popup's sequence.
#include "privacy/ISocialSignIn.h"

namespace Korv {

class PopupManager;
class SocialLoginManager;

class SocialSignInActions final : public ISocialSignIn {
public:
    SocialSignInActions(SocialLoginManager& manager, PopupManager& popupManager);
    State CurrentState() const override;
    Event<>& StateChangedEvent() override;
    void SignIn(const PopupSequencePtr& sequence) override;
    void SignOut(const PopupSequencePtr& sequence) override;
    void OpenLinkDevice(const PopupSequencePtr& sequence) override;

private:
    SocialLoginManager& _manager;
    PopupManager& _popupManager;
};

}  // namespace Korv
