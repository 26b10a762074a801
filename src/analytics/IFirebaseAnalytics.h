#pragma once
// The analytics part of the analytics service adapter, as the analytics
// facade uses it.
#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "platform/AnalyticsService.h"

namespace Korv {

class IFirebaseAnalytics {
public:
    virtual ~IFirebaseAnalytics() = default;
    virtual bool IsAnalyticsEnabled() const = 0;
    // The service's standard names; empty texts while it is unavailable.
    virtual std::string EventSpendVirtualCurrency() = 0;
    virtual std::string EventEarnVirtualCurrency() = 0;
    virtual std::string ParameterVirtualCurrencyName() = 0;
    virtual std::string ParameterItemName() = 0;
    virtual std::string ParameterValue() = 0;
    virtual void LogEvent(std::string_view name, std::span<const AnalyticsParameter> parameters) = 0;
    virtual void SetUserId(std::string_view userId) = 0;
    virtual void SetUserProperty(std::string_view name, std::string_view property) = 0;
    virtual void SetCurrentScreen(std::string_view screenName, std::string_view className) = 0;
    virtual void SetAnalyticsEnabled(bool enabled) = 0;
};

// How the facade reaches the process's adapter, which the backend owns: the
// backend sets these when the game's library loads. Unset, the facade sends
// nothing and the standard names are empty.
struct AnalyticsAdapterHooks {
    std::function<bool()> isAvailable;
    std::function<IFirebaseAnalytics&()> adapter;

    static AnalyticsAdapterHooks& Get();
};

}  // namespace Korv
