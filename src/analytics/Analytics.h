#pragma once
// The single entry for analytics. Only the user properties are here so far.
#include <string>
#include <string_view>

namespace Korv {

class Analytics {
public:
    static constexpr std::string_view UserPropertyLocalAbGroup = "abgroup_device";

    Analytics() = delete;

    // Hands the property to the analytics service; false while it is unavailable.
    static bool SetUserProperty(std::string_view key, std::string_view value);
    // The device's local A/B assignments, as the caller built the text.
    static void SetLocalAbGroupUserProperty(const std::string& abGroups);

    // "settings_language_changed" with "value" = the culture identifier.
    static void SettingsLanguageChanged(const std::string& cultureIdentifier);
    // "settings_music_changed", "settings_sfx_changed",
    // "settings_notifications_changed" with "value"; "social_authentication"
    // with "enabled".
    static void SettingsMusicChanged(bool on);
    static void SettingsSFXChanged(bool on);
    static void SettingsNotificationsChanged(bool on);
    static void SocialAuthenticationChanged(bool enabled);
};

}  // namespace Korv
