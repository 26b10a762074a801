#pragma once
// The push-messaging side of the analytics service, as far as the popup
// queue needs it: the holder of a popup named by a push message.
#include "backend/FirebaseMessagingPopupRequest.h"

namespace Korv {

class FirebaseManager {
public:
    FirebaseManager() = delete;
    static FirebaseMessagingPopupRequest& MessagingPopupRequest();
};

}  // namespace Korv
