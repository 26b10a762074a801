#pragma once
// The remote configuration of the mobile analytics service: text values by
// key that the operators change on the service and every device fetches.
// The game speaks to it through IRemoteConfigService. The service itself is
// a third party's; LocalRemoteConfigService stands in for it in-process.
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "core/DateTime.h"
#include "core/OrderedMap.h"

namespace Korv {

// Where a value came from: none (the key has no value), an in-app default,
// or the fetched remote configuration.
enum class RemoteConfigValueSource { None = 0, Default = 1, Remote = 2 };

struct RemoteConfigValue {
    std::string text;
    RemoteConfigValueSource source = RemoteConfigValueSource::None;
};

class RemoteConfigError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class IRemoteConfigService {
public:
    virtual ~IRemoteConfigService() = default;

    // Starts fetching the configuration in the background. Throws
    // RemoteConfigError when the fetch cannot be started.
    virtual void StartFetch() = 0;
    // True once the fetch started last has ended, whatever its outcome.
    // Polled once per frame.
    virtual bool IsFetchCompleted() = 0;
    // Whether the last fetch that ended succeeded.
    virtual bool LastFetchSucceeded() const = 0;
    // Makes the most recently fetched configuration the active one. Throws
    // RemoteConfigError on failure.
    virtual void Activate() = 0;
    // The keys of the active configuration (in-app defaults included).
    virtual std::vector<std::string> Keys() const = 0;
    virtual RemoteConfigValue GetValue(std::string_view key) const = 0;
};

// The stand-in. Its "server" is a source function that answers the whole
// configuration, or nothing when the service cannot be reached; by default
// the key = value file named by the setting "remote_config.standin_file"
// (nothing configured: unreachable). A fetch runs the source on a worker
// thread and ends, failed, when it has not answered within the time-out, so
// nobody waiting on it can hang. Time is the device clock's uptime.
class LocalRemoteConfigService final : public IRemoteConfigService {
public:
    using Configuration = OrderedMap<std::string, std::string>;
    using Source = std::function<std::optional<Configuration>()>;

    static constexpr double DefaultFetchTimeoutSeconds = 5.0;
    // Runs that must repeat (headless): the first poll of a fetch waits up
    // to this many wall seconds for the fetch thread, so its answer lands on
    // the same frame however loaded the machine is. 0 (default): no wait.
    static void SetSettle(double wallSeconds);

    // The source and time-out the settings name.
    LocalRemoteConfigService();
    LocalRemoteConfigService(Source source, TimeSpan fetchTimeout);
    ~LocalRemoteConfigService() override;

    void StartFetch() override;
    bool IsFetchCompleted() override;
    bool LastFetchSucceeded() const override;
    void Activate() override;
    std::vector<std::string> Keys() const override;
    RemoteConfigValue GetValue(std::string_view key) const override;

    // In-app defaults, answered with source Default for keys the active
    // configuration lacks.
    void SetDefaults(Configuration defaults);

    // Reads a "key = value" configuration file; nothing when it cannot be read.
    static std::optional<Configuration> ReadFile(const std::string& path);

private:
    void Finish(std::optional<Configuration> result);

    Source _source;
    TimeSpan _fetchTimeout;
    mutable std::mutex _mutex;
    std::future<std::optional<Configuration>> _pending;
    // Fetches given up after the time-out; waited for when the service goes.
    std::vector<std::future<std::optional<Configuration>>> _abandoned;
    bool _fetching = false;
    bool _firstPoll = false;
    TimeSpan _deadline;
    bool _lastFetchSucceeded = false;
    std::optional<Configuration> _fetched;
    Configuration _active;
    Configuration _defaults;
};

}  // namespace Korv
