#include "analytics/Analytics.h"

#include "platform/AnalyticsUserProperties.h"

namespace Korv {

bool Analytics::SetUserProperty(std::string_view key, std::string_view value) {
    IAnalyticsUserPropertySink& sink = AnalyticsUserProperties::Current();
    if (!sink.IsAvailable()) return false;
    sink.SetUserProperty(key, value);
    return true;
}

void Analytics::SetLocalAbGroupUserProperty(const std::string& abGroups) {
    SetUserProperty(UserPropertyLocalAbGroup, abGroups);
}

}  // namespace Korv
