#pragma once
// Our wrapper around the remote configuration of the analytics service:
// fetches and activates it, keeps its values, and turns the keys
// "property_<baseKey>_<key>" into overrides of the balancing key
// "<baseKey>.<key>". The overrides take effect when the next play session
// builds its balancing data.
#include <string>
#include <string_view>

#include "content/properties/PropertiesParser.h"
#include "engine/Routine.h"
#include "platform/RemoteConfigService.h"

namespace Korv {

class IFirebaseRemoteConfig {
public:
    virtual ~IFirebaseRemoteConfig() = default;
    virtual const PropertiesTable& OverriddenGameProperties() const = 0;
    virtual bool LastSyncSuccess() const = 0;
    virtual bool DidConnectWithServer() const = 0;
    virtual Routine SyncWithServer() = 0;
};

class FirebaseRemoteConfig : public IFirebaseRemoteConfig {
public:
    static constexpr std::string_view OverriddenPropertiesPrefix = "property_";

    // The service must outlive the wrapper.
    explicit FirebaseRemoteConfig(IRemoteConfigService& service);

    // Every key of the active configuration that has a value.
    const PropertiesTable& Properties() const { return _properties; }
    // Balancing full key -> value text.
    const PropertiesTable& OverriddenGameProperties() const override { return _overriddenGameProperties; }
    // The last sync both fetched and activated. A failed fetch is no
    // successful sync, even though the configuration fetched before is
    // still activated.
    bool LastSyncSuccess() const override { return _lastFetchSuccess && _lastActivationSuccess; }
    bool LastFetchSuccess() const { return _lastFetchSuccess; }
    bool LastActivationSuccess() const { return _lastActivationSuccess; }
    // A fetch of this run has reached the service; false again only when a
    // fetch cannot be started.
    bool DidConnectWithServer() const override { return _didConnectWithServer; }

    // Fetch, wait for it one frame at a time, activate. Run by the caller as
    // a nested routine; the object must outlive it.
    Routine SyncWithServer() override;
    // Activates the fetched configuration and rebuilds both tables.
    bool ActivateFetchedProperties();

    // "property_featureFlags_vipEnabled" -> "featureFlags.vipEnabled"; empty
    // when the key has no '_' after the prefix to split at.
    static std::string ToBalancingKey(std::string_view remoteKey);

private:
    IRemoteConfigService* _service;
    PropertiesTable _properties;
    PropertiesTable _overriddenGameProperties;
    bool _lastFetchSuccess = false;
    bool _lastActivationSuccess = false;
    bool _didConnectWithServer = false;
};

}  // namespace Korv
