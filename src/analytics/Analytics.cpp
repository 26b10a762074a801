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

namespace {
// Until the event service exists, events go to the log.
void LogSettingEvent(const char* name, const char* parameter, bool value) {
    Log::Info(std::string("[Analytics] ") + name + " " + parameter + "=" + (value ? "true" : "false"));
}
}  // namespace

void Analytics::SettingsMusicChanged(bool on) { LogSettingEvent("settings_music_changed", "value", on); }

void Analytics::SettingsSFXChanged(bool on) { LogSettingEvent("settings_sfx_changed", "value", on); }

void Analytics::SettingsNotificationsChanged(bool on) { LogSettingEvent("settings_notifications_changed", "value", on); }

void Analytics::SocialAuthenticationChanged(bool enabled) { LogSettingEvent("social_authentication", "enabled", enabled); }

}  // namespace Korv
