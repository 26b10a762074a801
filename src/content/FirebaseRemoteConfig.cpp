#include "content/FirebaseRemoteConfig.h"

#include "core/Log.h"
#include "core/StringFormat.h"
#include "core/TypeName.h"

namespace Korv {

namespace {

// No stack traces here; the failure's kind is the most a log line can carry.
std::string TraceOf(const std::exception& e) { return PlainTypeName(typeid(e)); }

}  // namespace

FirebaseRemoteConfig::FirebaseRemoteConfig(IRemoteConfigService& service) : _service(&service) {}

Routine FirebaseRemoteConfig::SyncWithServer() {
    try {
        _service->StartFetch();
    } catch (const std::exception& e) {
        Log::Error(
            Fmt("[Firebase Remote Config] Failed to create task to fetch config. Error: {0}\r\nStacktrace:\r\n{1}",
                e.what(), TraceOf(e)));
        _lastFetchSuccess = false;
        _lastActivationSuccess = false;
        _didConnectWithServer = false;
        co_return;
    }
    co_yield nullptr;
    while (!_service->IsFetchCompleted()) co_yield nullptr;

    // Activate whatever the fetch's outcome: a device that cannot reach the
    // service still applies the configuration it fetched before.
    _lastFetchSuccess = _service->LastFetchSucceeded();
    _lastActivationSuccess = ActivateFetchedProperties();
    if (!_didConnectWithServer && _lastFetchSuccess) _didConnectWithServer = true;
}

std::string FirebaseRemoteConfig::ToBalancingKey(std::string_view remoteKey) {
    if (!remoteKey.starts_with(OverriddenPropertiesPrefix)) return {};
    // Only the leading prefix goes; a key may contain the same text further on.
    std::string name(remoteKey.substr(OverriddenPropertiesPrefix.size()));
    std::size_t split = name.rfind('_');
    if (split == std::string::npos) return {};
    name[split] = '.';
    return name;
}

bool FirebaseRemoteConfig::ActivateFetchedProperties() {
    Log::Info("[Firebase Remote Config] Activating Fetched Config.");
    _properties.clear();
    _overriddenGameProperties.clear();
    try {
        _service->Activate();
        for (const std::string& key : _service->Keys()) {
            RemoteConfigValue value = _service->GetValue(key);
            if (value.source == RemoteConfigValueSource::None) continue;
            _properties.Set(key, value.text);
            if (!std::string_view(key).starts_with(OverriddenPropertiesPrefix)) continue;
            std::string balancingKey = ToBalancingKey(key);
            if (balancingKey.empty()) {
                // One malformed key must not cost the whole configuration.
                Log::Error(Fmt(
                    "[Firebase Remote Config] Ignoring the key '{0}': it has no '_' between base key and key.", key));
                continue;
            }
            _overriddenGameProperties.Set(std::move(balancingKey), value.text);
        }
    } catch (const std::exception& e) {
        Log::Error(std::string("[Firebase Remote Config] Failed to activate fetched config. Error: ") + e.what() +
                   "\r\nStacktrace:\r\n" + TraceOf(e));
        return false;
    }
    return true;
}

}  // namespace Korv
