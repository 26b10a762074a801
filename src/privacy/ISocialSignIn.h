#pragma once
// What the settings popup asks of the social sign-in, which lives above
// privacy (the backend). The game provides one to the popups through the
// popup view model.
#include "core/Event.h"
#include "ui/popups/PopupRequest.h"

namespace Korv {

class ISocialSignIn {
public:
    enum class State { SignedIn, SignedOut, Busy };

    virtual ~ISocialSignIn() = default;
    virtual State CurrentState() const = 0;
    // Raised after every state update.
    virtual Event<>& StateChangedEvent() = 0;
    // Each opens its windows in the sequence given.
    virtual void SignIn(const PopupSequencePtr& sequence) = 0;
    virtual void SignOut(const PopupSequencePtr& sequence) = 0;
    virtual void OpenLinkDevice(const PopupSequencePtr& sequence) = 0;
};

}  // namespace Korv
