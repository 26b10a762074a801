/*
 * Fetches a whole configuration on a worker thread and serves its values over in-app defaults.
 * StartFetch launches the source, and the caller then polls IsFetchCompleted, which collects the
 * answer or gives up at the deadline. A fetched configuration stays aside until Activate copies it
 * into the active one, which Keys and GetValue read. One mutex guards this state, while the source
 * runs outside it.
 */
#include "platform/RemoteConfigService.h"

#include <atomic>
#include <chrono>
#include <utility>

#include "core/DeviceClock.h"
#include "core/FileSystem.h"
#include "core/Log.h"
#include "core/Paths.h"
#include "core/DeploymentSettings.h"
#include "core/StringFormat.h"

namespace Korv {

namespace {

constexpr const char* StandInFileSetting = "remote_config.standin_file";
constexpr const char* FetchTimeoutSetting = "remote_config.fetch_timeout_seconds";

TimeSpan Uptime() { return DeviceClock::Current().UptimeSinceBoot(); }

// Shared by all instances and written without their mutex, hence atomic.
std::atomic<double> settleSeconds{0.0};

TimeSpan TimeoutFromSettings() {
    std::string text = DeploymentSettings::Get(FetchTimeoutSetting, "");
    if (!text.empty()) {
        try {
            // Reads a leading number, so "2.5s" gives 2.5. Text without one throws, and zero or a
            // negative number fails the test; both end in the warning and the default.
            double seconds = std::stod(text);
            if (seconds > 0) return TimeSpan::FromSeconds(seconds);
        } catch (const std::exception&) {
        }
        Log::Warning(Fmt("[RemoteConfig] Ignoring the setting {0} = {1}; using {2} s.", FetchTimeoutSetting, text,
                         LocalRemoteConfigService::DefaultFetchTimeoutSeconds));
    }
    return TimeSpan::FromSeconds(LocalRemoteConfigService::DefaultFetchTimeoutSeconds);
}

LocalRemoteConfigService::Source SourceFromSettings() {
    std::string file = DeploymentSettings::Get(StandInFileSetting, "");
    // Still a callable source, so StartFetch does not throw; the fetch runs and ends as failed.
    if (file.empty()) return [] { return std::optional<LocalRemoteConfigService::Configuration>(); };
    // A relative name is looked up in the persistent data folder.
    std::string path = file.front() == '/' ? file : FileSystem::Join(Paths::PersistentDataDir(), file);
    return [path] { return LocalRemoteConfigService::ReadFile(path); };
}

}  // namespace

LocalRemoteConfigService::LocalRemoteConfigService()
    : LocalRemoteConfigService(SourceFromSettings(), TimeoutFromSettings()) {}

LocalRemoteConfigService::LocalRemoteConfigService(Source source, TimeSpan fetchTimeout)
    : _source(std::move(source)), _fetchTimeout(fetchTimeout) {}

LocalRemoteConfigService::~LocalRemoteConfigService() {
    // The worker may still be running the source, so destruction lasts until each started fetch
    // has returned. A future already collected or moved away is no longer valid and is skipped.
    if (_pending.valid()) _pending.wait();
    for (auto& f : _abandoned) f.wait();
}

void LocalRemoteConfigService::StartFetch() {
    std::lock_guard lock(_mutex);
    if (_fetching) return;  // one fetch at a time; the caller polls the running one
    if (!_source) throw RemoteConfigError("No remote configuration source.");
    try {
        // The async policy forces a thread. A deferred task would never report ready to wait_for,
        // and every fetch would time out. The flags are set only after this succeeds, so a failed
        // start leaves no fetch marked as running.
        _pending = std::async(std::launch::async, _source);
    } catch (const std::system_error& e) {
        throw RemoteConfigError(e.what());
    }
    _fetching = true;
    _firstPoll = true;
    _deadline = Uptime() + _fetchTimeout;
}

void LocalRemoteConfigService::SetSettle(double wallSeconds) { settleSeconds = wallSeconds; }

bool LocalRemoteConfigService::IsFetchCompleted() {
    std::lock_guard lock(_mutex);
    if (!_fetching) return true;
    const auto wait = std::chrono::duration<double>(std::exchange(_firstPoll, false) ? settleSeconds.load() : 0.0);
    // Tested before the deadline, so an answer that came late but before this poll still counts.
    // An exception from the source comes out of get and becomes a failed fetch.
    if (_pending.wait_for(wait) == std::future_status::ready) {
        std::optional<Configuration> result;
        try {
            result = _pending.get();
        } catch (const std::exception& e) {
            Log::Warning(Fmt("[RemoteConfig] Fetch failed: {0}", e.what()));
        }
        Finish(std::move(result));
        return true;
    }
    if (Uptime() >= _deadline) {
        Log::Warning(Fmt("[RemoteConfig] Fetch timed out after {0} s.", _fetchTimeout.TotalSeconds()));
        // Destroying a future made by std::async blocks until its thread ends, so the late one is
        // kept here and the poll returns at once.
        _abandoned.push_back(std::move(_pending));
        Finish(std::nullopt);
        return true;
    }
    return false;
}

// Called with the mutex held. A failure keeps the earlier _fetched, so Activate can still apply
// the last configuration that arrived.
void LocalRemoteConfigService::Finish(std::optional<Configuration> result) {
    _fetching = false;
    _lastFetchSucceeded = result.has_value();
    if (result) _fetched = std::move(result);
}

bool LocalRemoteConfigService::LastFetchSucceeded() const {
    std::lock_guard lock(_mutex);
    return _lastFetchSucceeded;
}

void LocalRemoteConfigService::Activate() {
    std::lock_guard lock(_mutex);
    // Nothing fetched yet leaves the active configuration as it is.
    if (_fetched) _active = *_fetched;
}

std::vector<std::string> LocalRemoteConfigService::Keys() const {
    std::lock_guard lock(_mutex);
    std::vector<std::string> keys;
    keys.reserve(_active.size() + _defaults.size());
    for (const auto& [key, value] : _active) keys.push_back(key);
    for (const auto& [key, value] : _defaults) {
        // Lists a key found in both maps once: active a, b and defaults b, c give a, b, c.
        if (!_active.Contains(key)) keys.push_back(key);
    }
    return keys;
}

RemoteConfigValue LocalRemoteConfigService::GetValue(std::string_view key) const {
    std::lock_guard lock(_mutex);
    if (const std::string* value = _active.Find(key)) return {*value, RemoteConfigValueSource::Remote};
    if (const std::string* value = _defaults.Find(key)) return {*value, RemoteConfigValueSource::Default};
    return {};
}

void LocalRemoteConfigService::SetDefaults(Configuration defaults) {
    std::lock_guard lock(_mutex);
    _defaults = std::move(defaults);
}

std::optional<LocalRemoteConfigService::Configuration> LocalRemoteConfigService::ReadFile(const std::string& path) {
    std::string text;
    try {
        text = FileSystem::ReadFile(path);
    } catch (const std::exception& e) {
        Log::Warning(Fmt("[RemoteConfig] Cannot read {0}: {1}", path, e.what()));
        return std::nullopt;
    }
    Configuration configuration;
    // A readable file without entries gives an empty configuration, which is a successful fetch,
    // unlike the nullopt above; activating it leaves just the defaults.
    for (const auto& [key, value] : DeploymentSettings::Parse(text)) configuration.Set(key, value);
    return configuration;
}

}  // namespace Korv
