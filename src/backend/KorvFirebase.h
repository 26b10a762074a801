#pragma once
// The game's adapter over the analytics service: starts it (a dependency
// check, then the default app), routes push messages to the gift and popup
// receivers by their type key, keeps the push token, runs the remote
// configuration sync, and forwards analytics while the service is available.
// FirebaseManager keeps one for the whole process, so the service starts
// once per process and survives session restarts.
#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <thread>

#include "backend/FirebaseMessagingGifts.h"
#include "backend/FirebaseMessagingPopupRequest.h"
#include "backend/IFirebase.h"
#include "content/FirebaseRemoteConfig.h"
#include "core/LifeToken.h"
#include "platform/AnalyticsService.h"
#include "platform/RemoteConfigService.h"

namespace Korv {

class KorvFirebase;

class KorvFirebaseAnalytics final : public IFirebaseAnalytics {
public:
    KorvFirebaseAnalytics(KorvFirebase& owner, IAnalyticsService& service) : _owner(owner), _service(service) {}

    bool IsAnalyticsEnabled() const override { return _isAnalyticsEnabled; }
    std::string EventSpendVirtualCurrency() override;
    std::string EventEarnVirtualCurrency() override;
    std::string ParameterVirtualCurrencyName() override;
    std::string ParameterItemName() override;
    std::string ParameterValue() override;
    void LogEvent(std::string_view name, std::span<const AnalyticsParameter> parameters) override;
    void SetUserId(std::string_view userId) override;
    void SetUserProperty(std::string_view name, std::string_view property) override;
    void SetCurrentScreen(std::string_view screenName, std::string_view className) override;
    void SetAnalyticsEnabled(bool enabled) override;

private:
    std::string NameIfAvailable(std::string_view name);

    KorvFirebase& _owner;
    IAnalyticsService& _service;
    bool _isAnalyticsEnabled = false;
};

class KorvFirebase final : public IFirebase {
public:
    // Lower-cased data keys that name a push message's type.
    static constexpr std::array<std::string_view, 3> MessageTypeKeys = {"messagetype", "typemessage", "type"};

    // Both services must outlive the adapter.
    KorvFirebase(IAnalyticsService& service, IRemoteConfigService& remoteConfigService);
    ~KorvFirebase() override;
    KorvFirebase(const KorvFirebase&) = delete;
    KorvFirebase& operator=(const KorvFirebase&) = delete;

    bool IsAvailable() override;
    KorvFirebaseAnalytics& Analytics() override { return _analytics; }
    FirebaseMessagingGifts& MessagingGifts() override { return _messagingGifts; }
    FirebaseMessagingPopupRequest& MessagingPopupRequest() override { return _messagingPopupRequest; }
    FirebaseRemoteConfig& RemoteConfig() override { return _remoteConfig; }
    std::string MessageToken() const override { return _messageToken; }
    bool IsInitializing() const { return _isInitializing; }
    bool Development() const { return false; }

    Routine Initialize() override;
    Routine SyncWithServer() override;

    // On the main thread; the service's notifications from other threads
    // are brought here through the main-thread queue.
    void OnMessageReceived(const AnalyticsPushMessage& message);
    void OnTokenReceived(const std::string& token);

private:
    void CreateInstance();
    void AttachHandlers();

    IAnalyticsService& _service;
    KorvFirebaseAnalytics _analytics;
    FirebaseMessagingGifts _messagingGifts;
    FirebaseMessagingPopupRequest _messagingPopupRequest;
    FirebaseRemoteConfig _remoteConfig;
    std::string _messageToken;
    bool _initSuccess = false;
    bool _isInitializing = false;
    bool _handlersAttached = false;
    bool _availabilityErrorLogged = false;
    EventToken _messageHandler = 0;
    EventToken _tokenHandler = 0;
    // Work posted from other threads checks this before it touches the adapter.
    LifeToken _life;
    // The thread game logic runs on: the one that made the adapter.
    std::thread::id _mainThread = std::this_thread::get_id();
};

}  // namespace Korv
