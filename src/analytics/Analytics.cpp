#include "analytics/Analytics.h"

#include "core/Log.h"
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

void Analytics::SettingsLanguageChanged(const std::string& cultureIdentifier) {
    // The event service comes with the analytics catalogue; until then the
    // event goes to the log.
    Log::Info("[Analytics] settings_language_changed value=" + cultureIdentifier);
}

}  // namespace Korv
