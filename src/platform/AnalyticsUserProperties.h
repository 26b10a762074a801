#pragma once
// Where analytics user properties go. The game's analytics facade hands each
// property to the installed sink; the in-process stand-in keeps them in
// memory (the real analytics service is a third-party platform), and tests
// install a fake to see what was reported.
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "core/OrderedMap.h"

namespace Korv {

class IAnalyticsUserPropertySink {
public:
    virtual ~IAnalyticsUserPropertySink() = default;
    // False while the service cannot take properties.
    virtual bool IsAvailable() const = 0;
    virtual void SetUserProperty(std::string_view name, std::string_view value) = 0;
};

// Keeps the latest value of each property, as the service's user profile would.
class LocalAnalyticsUserPropertySink final : public IAnalyticsUserPropertySink {
public:
    bool IsAvailable() const override { return true; }
    void SetUserProperty(std::string_view name, std::string_view value) override;
    std::optional<std::string> Get(std::string_view name) const;

private:
    mutable std::mutex _mutex;
    OrderedMap<std::string, std::string> _properties;
};

class AnalyticsUserProperties {
public:
    // The installed sink; the process-wide stand-in unless one was installed.
    static IAnalyticsUserPropertySink& Current();
    // Installs a sink (nullptr restores the stand-in); answers the one
    // installed before, or nullptr when that was the stand-in.
    static IAnalyticsUserPropertySink* Install(IAnalyticsUserPropertySink* sink);
    static LocalAnalyticsUserPropertySink& StandIn();
};

}  // namespace Korv
