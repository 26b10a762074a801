#pragma once
// The outside mobile analytics service as the game speaks to it: the
// dependency check that starts it, its default app, push messages and
// tokens, events, user properties, the user id, the current screen, the
// collection switch and its standard names. The service itself is a third
// party's; the game runs on a local one (LocalAnalyticsServices picks it from
// the setting "analytics.service"). The local services also take the social
// network's app events, so one file shows everything the game reports.
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "core/EnumNames.h"
#include "core/Event.h"
#include "core/OrderedMap.h"

namespace Korv {

// One event parameter: a name and a text or a signed 64-bit integer.
struct AnalyticsParameter {
    using ValueType = std::variant<std::string, std::int64_t>;

    AnalyticsParameter(std::string name, std::string value) : Name(std::move(name)), Value(std::move(value)) {}
    AnalyticsParameter(std::string name, std::string_view value) : Name(std::move(name)), Value(std::string(value)) {}
    AnalyticsParameter(std::string name, const char* value) : Name(std::move(name)), Value(std::string(value)) {}
    AnalyticsParameter(std::string name, std::int64_t value) : Name(std::move(name)), Value(value) {}
    // Booleans are sent as "true"/"false" texts; the facade says so explicitly.
    AnalyticsParameter(std::string name, bool value) = delete;

    std::string Name;
    ValueType Value;

    bool operator==(const AnalyticsParameter&) const = default;
};

// How the service's dependency check ended when it ended with a status.
enum class AnalyticsDependencyStatus : std::int32_t {
    Available = 0,
    UnavailableDisabled = 1,
    UnavailableInvalid = 2,
    UnavailableMissing = 3,
    UnavailablePermission = 4,
    UnavailableUpdateRequired = 5,
    UnavailableUpdating = 6,
    UnavailableOther = 7,
};
KORV_ENUM_NAMES(AnalyticsDependencyStatus, {AnalyticsDependencyStatus::Available, "Available"},
                {AnalyticsDependencyStatus::UnavailableDisabled, "UnavailableDisabled"},
                {AnalyticsDependencyStatus::UnavailableInvalid, "UnavailableInvalid"},
                {AnalyticsDependencyStatus::UnavailableMissing, "UnavailableMissing"},
                {AnalyticsDependencyStatus::UnavailablePermission, "UnavailablePermission"},
                {AnalyticsDependencyStatus::UnavailableUpdateRequired, "UnavailableUpdateRequired"},
                {AnalyticsDependencyStatus::UnavailableUpdating, "UnavailableUpdating"},
                {AnalyticsDependencyStatus::UnavailableOther, "UnavailableOther"})

// A dependency check in flight, polled once per frame. A cancelled or failed
// check never has a status.
class AnalyticsDependencyCheck {
public:
    enum class State { Running, Completed, Cancelled, Faulted };

    virtual ~AnalyticsDependencyCheck() = default;
    virtual State GetState() const = 0;
    // Meaningful once Completed.
    virtual AnalyticsDependencyStatus Status() const = 0;
    // The failure's text once Faulted.
    virtual std::string Error() const = 0;
};

// A check whose outcome is known when it is made.
class FinishedAnalyticsDependencyCheck final : public AnalyticsDependencyCheck {
public:
    explicit FinishedAnalyticsDependencyCheck(AnalyticsDependencyStatus status) : status_(status) {}
    State GetState() const override { return State::Completed; }
    AnalyticsDependencyStatus Status() const override { return status_; }
    std::string Error() const override { return {}; }

private:
    AnalyticsDependencyStatus status_;
};

// A push message: its text-to-text data map (empty when it carried none).
struct AnalyticsPushMessage {
    OrderedMap<std::string, std::string> Data;
};

// The service's standard event and parameter names.
struct AnalyticsStandardNames {
    static constexpr std::string_view EventSpendVirtualCurrency = "spend_virtual_currency";
    static constexpr std::string_view EventEarnVirtualCurrency = "earn_virtual_currency";
    static constexpr std::string_view ParameterVirtualCurrencyName = "virtual_currency_name";
    static constexpr std::string_view ParameterItemName = "item_name";
    static constexpr std::string_view ParameterValue = "value";
};

class IAnalyticsService {
public:
    virtual ~IAnalyticsService() = default;

    // Starts the dependency check-and-fix. May throw when it cannot start.
    virtual std::shared_ptr<AnalyticsDependencyCheck> CheckAndFixDependencies() = 0;
    // The default app's name; asking for it creates the app. May throw.
    virtual std::string DefaultAppName() = 0;
    // Whether an app instance exists for the default name. May throw.
    virtual bool HasDefaultAppInstance() const = 0;

    virtual void LogEvent(std::string_view name, std::span<const AnalyticsParameter> parameters) = 0;
    virtual void SetUserId(std::string_view userId) = 0;
    virtual void SetUserProperty(std::string_view name, std::string_view value) = 0;
    virtual void SetCurrentScreen(std::string_view screenName, std::string_view className) = 0;
    virtual void SetAnalyticsCollectionEnabled(bool enabled) = 0;

    // Push messaging; raised on whatever thread the service delivers on.
    Event<const AnalyticsPushMessage&> MessageReceivedEvent;
    Event<const std::string&> TokenReceivedEvent;
};

// The social network's app events: a name, an optional value to sum and
// parameters; and the app activation, which has no name.
class ISocialAppEventService {
public:
    virtual ~ISocialAppEventService() = default;
    virtual void LogAppEvent(std::string_view name, std::optional<float> valueToSum,
                             std::span<const AnalyticsParameter> parameters) = 0;
    virtual void ActivateApp() = 0;
};

// A local service: both of the above, plus the frame tick and flush that a
// buffered one needs.
class LocalAnalyticsService : public IAnalyticsService, public ISocialAppEventService {
public:
    // False for the switched-off service: nothing is recorded anywhere.
    virtual bool IsOn() const { return true; }
    // Once per frame on the main thread.
    virtual void Update() {}
    // Everything recorded so far reaches its destination before this returns.
    virtual void Flush() {}
};

// The switched-off service: the check ends "unavailable (disabled)", every
// other call does nothing.
class DisabledAnalyticsService final : public LocalAnalyticsService {
public:
    bool IsOn() const override { return false; }
    std::shared_ptr<AnalyticsDependencyCheck> CheckAndFixDependencies() override {
        return std::make_shared<FinishedAnalyticsDependencyCheck>(AnalyticsDependencyStatus::UnavailableDisabled);
    }
    std::string DefaultAppName() override { return "[DEFAULT]"; }
    bool HasDefaultAppInstance() const override { return false; }
    void LogEvent(std::string_view, std::span<const AnalyticsParameter>) override {}
    void SetUserId(std::string_view) override {}
    void SetUserProperty(std::string_view, std::string_view) override {}
    void SetCurrentScreen(std::string_view, std::string_view) override {}
    void SetAnalyticsCollectionEnabled(bool) override {}
    void LogAppEvent(std::string_view, std::optional<float>, std::span<const AnalyticsParameter>) override {}
    void ActivateApp() override {}
};

// The process's local service, chosen by "analytics.service": "file" (the
// default) writes <data dir>/Analytics/analytics.jsonl, "off" switches
// analytics off. Tests install their own.
class LocalAnalyticsServices {
public:
    static LocalAnalyticsService& Current();
    // Installs a service the caller keeps alive (nullptr: the configured one
    // again); answers the one installed before, or nullptr.
    static LocalAnalyticsService* Install(LocalAnalyticsService* service);
    // Flushes the configured service and forgets it, so the next use reads
    // the setting and the data folder again.
    static void Reset();
};

}  // namespace Korv
