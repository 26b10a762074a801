#pragma once
// Holds the popup named by the push message that opened the game, until the
// popup queue claims it.
#include "ui/popups/PopupRequest.h"

namespace Korv {

class IFirebaseMessagingPopupRequest {
public:
    virtual ~IFirebaseMessagingPopupRequest() = default;
    // A received push message; messages without data are ignored.
    virtual void OnMessageReceived(const PushMessageData& data) = 0;
    // True when a received push message carried data.
    virtual bool HasPopupRequest() const = 0;
    // The request the stored data names (or null), and forgets the data.
    virtual PopupRequestPtr ClaimPopupRequest() = 0;
};

}  // namespace Korv
