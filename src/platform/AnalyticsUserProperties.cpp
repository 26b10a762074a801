#include "platform/AnalyticsUserProperties.h"

#include <atomic>

#include "core/Log.h"
#include "core/StringFormat.h"

namespace Korv {

namespace {
std::atomic<IAnalyticsUserPropertySink*> installed{nullptr};
}

void LocalAnalyticsUserPropertySink::SetUserProperty(std::string_view name, std::string_view value) {
    {
        // The inner block releases the lock before the log line is written.
        std::lock_guard lock(_mutex);
        _properties.Set(std::string(name), std::string(value));
    }
    Log::Info(Fmt("[Analytics] User property {0} = {1}", name, value));
}

std::optional<std::string> LocalAnalyticsUserPropertySink::Get(std::string_view name) const {
    std::lock_guard lock(_mutex);
    // Copied while the lock is held, since the pointer leads into the map.
    if (const std::string* value = _properties.Find(name)) return *value;
    return std::nullopt;
}

IAnalyticsUserPropertySink& AnalyticsUserProperties::Current() {
    if (IAnalyticsUserPropertySink* sink = installed.load()) return *sink;
    return StandIn();
}

IAnalyticsUserPropertySink* AnalyticsUserProperties::Install(IAnalyticsUserPropertySink* sink) {
    // The swap is one atomic step. No ownership is taken, so a sink must outlive its installation.
    return installed.exchange(sink);
}

LocalAnalyticsUserPropertySink& AnalyticsUserProperties::StandIn() {
    static LocalAnalyticsUserPropertySink standIn;
    return standIn;
}

}  // namespace Korv
