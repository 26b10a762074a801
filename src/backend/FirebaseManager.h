#pragma once
// The one analytics, push-messaging and remote-configuration adapter of the
// process, created on first use over the local analytics service and the
// remote-configuration service.
#include <memory>
#include <string>

#include "backend/IFirebase.h"

namespace Korv {

class FirebaseManager {
public:
    FirebaseManager() = delete;

    static IFirebase& Instance();
    static bool IsAvailable() { return Instance().IsAvailable(); }
    static IFirebaseAnalytics& Analytics() { return Instance().Analytics(); }
    static IFirebaseMessagingGifts& MessagingGifts() { return Instance().MessagingGifts(); }
    static IFirebaseMessagingPopupRequest& MessagingPopupRequest() { return Instance().MessagingPopupRequest(); }
    static IFirebaseRemoteConfig& RemoteConfig() { return Instance().RemoteConfig(); }
    static std::string MessageToken() { return Instance().MessageToken(); }
    // Routines that run the adapter's own and end with them.
    static Routine Initialize();
    static Routine SyncWithServer();

    // Replaces the process's adapter (tests); nullptr makes the next use
    // create the usual one again. Answers the one replaced.
    static std::unique_ptr<IFirebase> Install(std::unique_ptr<IFirebase> firebase);
};

}  // namespace Korv
