/*
 * Declares the interface through which the game reaches analytics, push messages and remote
 * configuration; the parts are handed out by reference and stay owned by the implementation.
 */
#pragma once
// The analytics, push-messaging and remote-configuration service as the game
// sees it through FirebaseManager.
#include <string>

#include "analytics/IFirebaseAnalytics.h"
#include "backend/IFirebaseMessagingGifts.h"
#include "backend/IFirebaseMessagingPopupRequest.h"
#include "content/FirebaseRemoteConfig.h"
#include "engine/Routine.h"

namespace Korv {

class IFirebase {
public:
    virtual ~IFirebase() = default;
    virtual bool IsAvailable() = 0;
    virtual IFirebaseAnalytics& Analytics() = 0;
    virtual IFirebaseMessagingGifts& MessagingGifts() = 0;
    virtual IFirebaseMessagingPopupRequest& MessagingPopupRequest() = 0;
    virtual IFirebaseRemoteConfig& RemoteConfig() = 0;
    virtual std::string MessageToken() const = 0;
    // Runs as a routine over several steps; in KorvFirebase, SyncWithServer only warns and ends
    // until this has succeeded.
    virtual Routine Initialize() = 0;
    virtual Routine SyncWithServer() = 0;
};

}  // namespace Korv
