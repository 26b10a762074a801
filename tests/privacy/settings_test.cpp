// The player's settings: defaults, the toggles' order of field, event and
// analytics, the language switch, and what survives a save and reload.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/Log.h"
#include "core/storage/Serialization.h"
#include "privacy/Settings.h"
#include "support/analytics/RecordingAnalyticsService.h"
#include "support/localization/LocalizationFixture.h"

namespace Korv {
namespace {

using Translation::Localization;
using Testing::UseShippedLocalization;

// Exercises Settings over dictionaries held in memory, together with the current culture, which is
// static and outlasts a single Settings. Building a Settings or switching its language can change
// that culture, so the fixture selects the device's language before a test and brings back the
// shipped localization after it. Where analytics are checked, recording starts only once the
// Settings exists, so the lines belong to the action under test. The last two tests carry stored
// values from one Settings to the next through Serialize.
class SettingsTest : public ::testing::Test {
protected:
    SettingsTest() { ShowDeviceLanguage(); }
    ~SettingsTest() override { UseShippedLocalization(); }

    // A fresh start: the device's own language is current.
    static void ShowDeviceLanguage() {
        UseShippedLocalization();
        Localization::SetCurrentCulture(Localization::GetSystemDefaultCulture());
    }

    // Keeps the dictionary's own order, so a test can check the order in which the keys were
    // written as well as their names.
    std::vector<std::string> StoredKeys(const StorageDictionary& storage) const {
        std::vector<std::string> keys;
        for (const auto& entry : *storage.InternalDictionary()) keys.push_back(entry.first);
        return keys;
    }
};

TEST_F(SettingsTest, AFreshSaveHasEverythingOnButSocialSignInAndTheDeviceLanguage) {
    LogCapture log;
    Settings settings{StorageDictionary()};
    EXPECT_TRUE(settings.MusicEnabled());
    EXPECT_TRUE(settings.SoundEffectsEnabled());
    EXPECT_TRUE(settings.NotificationsEnabled());
    EXPECT_FALSE(settings.SocialAuthenticationAllowed());
    EXPECT_EQ(settings.CultureIdentifier(), Localization::GetSystemDefaultCulture()->Identifier());
    EXPECT_EQ(Localization::CurrentCulture()->Identifier(), settings.CultureIdentifier());
    // A missing culture key is normal for a fresh save and is not reported, unlike an identifier
    // that is stored but unknown.
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
}

// One row for each toggle. The analytics text is for the opposite of initial, since that is the
// value the test switches to: "false" for the three that start on, "true" for social sign-in.
struct ToggleCase {
    const char* name;
    std::function<void(Settings&, bool)> toggle;
    std::function<bool(const Settings&)> read;
    bool initial;
    const char* analytics;          // the line logged for the new value
    // True for social sign-in alone, which logs before it raises the event; the others log after
    // it.
    bool analyticsBeforeSubscribers;
};

TEST_F(SettingsTest, TogglesSetTheFieldRaiseTheEventAndLogAnalyticsInTheirOwnOrder) {
    const ToggleCase cases[] = {
        {"music", [](Settings& s, bool on) { s.ToggleMusic(on); }, [](const Settings& s) { return s.MusicEnabled(); },
         true, R"("name":"settings_music_changed","params":{"value":"false"})", false},
        {"sound effects", [](Settings& s, bool on) { s.ToggleSoundEffects(on); },
         [](const Settings& s) { return s.SoundEffectsEnabled(); }, true,
         R"("name":"settings_sfx_changed","params":{"value":"false"})", false},
        {"notifications", [](Settings& s, bool on) { s.ToggleNotifications(on); },
         [](const Settings& s) { return s.NotificationsEnabled(); }, true,
         R"("name":"settings_notifications_changed","params":{"value":"false"})", false},
        {"social sign-in", [](Settings& s, bool on) { s.ToggleSocialAuthenticationAllowed(on); },
         [](const Settings& s) { return s.SocialAuthenticationAllowed(); }, false,
         R"("name":"social_authentication","params":{"enabled":"true"})", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Settings settings{StorageDictionary()};
        Testing::AnalyticsTestScope analytics;
        // Searches for a fragment of a line, and can be called from inside the subscriber to find
        // out whether logging has already happened.
        const auto reported = [&] {
            for (const std::string& line : analytics.service.lines) {
                if (line.find(c.analytics) != std::string::npos) return true;
            }
            return false;
        };
        int fired = 0;
        bool analyticsSeenBySubscriber = false;
        // Starts at the old value, so a subscriber that never runs or still reads the old field
        // fails the check below.
        bool valueSeenBySubscriber = c.initial;
        // The subscriber runs inside the toggle, so what it records is the state at that moment
        // and not the final one.
        settings.SettingChangedEvent().Add([&] {
            ++fired;
            analyticsSeenBySubscriber = reported();
            valueSeenBySubscriber = c.read(settings);
        });

        // The toggles set; they do not invert. The current value does nothing.
        c.toggle(settings, c.initial);
        EXPECT_EQ(fired, 0);
        EXPECT_TRUE(analytics.service.lines.empty());

        c.toggle(settings, !c.initial);
        EXPECT_EQ(c.read(settings), !c.initial);
        EXPECT_EQ(fired, 1);
        // The field is set before the event is raised, so subscribers can rely on reading the new
        // value.
        EXPECT_EQ(valueSeenBySubscriber, !c.initial);
        EXPECT_EQ(analyticsSeenBySubscriber, c.analyticsBeforeSubscribers);
        EXPECT_EQ(analytics.service.EventNames().size(), 1u);
        EXPECT_TRUE(reported());
    }
}

TEST_F(SettingsTest, NotificationsLogTheValueTheSubscribersLeft) {
    Settings settings{StorageDictionary()};
    // A subscriber that refuses to let notifications go off.
    settings.SettingChangedEvent().Add([&] {
        if (!settings.NotificationsEnabled()) settings.ToggleNotifications(true);
    });
    Testing::AnalyticsTestScope analytics;
    // The outer call sets the field to false and raises the event. The subscriber turns it back
    // on, and that inner call logs "true". The outer call then resumes and logs the field as it is
    // now, also "true", and not the false it was given.
    settings.ToggleNotifications(false);
    EXPECT_TRUE(settings.NotificationsEnabled());
    const std::string on = R"({"kind":"event","name":"settings_notifications_changed","params":{"value":"true"}})";
    EXPECT_EQ(analytics.service.EventNames(),
              (std::vector<std::string>{"settings_notifications_changed", "settings_notifications_changed"}));
    EXPECT_EQ(analytics.service.lines.back(), on);
}

TEST_F(SettingsTest, SwitchingLanguage) {
    Settings settings{StorageDictionary()};
    int fired = 0;
    settings.SettingChangedEvent().Add([&] { ++fired; });
    Testing::AnalyticsTestScope analytics;

    // The current culture, an unknown identifier and no culture change nothing.
    settings.SwitchLanguage(Localization::CurrentCulture(), true);
    settings.SwitchLanguage(settings.CultureIdentifier(), true);
    settings.SwitchLanguage("Klingon", true);
    settings.SwitchLanguage(Localization::CulturePtr(), true);
    EXPECT_EQ(fired, 0);
    EXPECT_TRUE(analytics.service.lines.empty());

    // Chosen to differ from the current language whatever the device uses, so the switch is a real
    // change.
    const std::string other = settings.CultureIdentifier() == "German" ? "French" : "German";
    // The second argument controls analytics only: with false the event is still raised and the
    // culture still changes, but nothing is logged.
    settings.SwitchLanguage(other, false);
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(settings.CultureIdentifier(), other);
    EXPECT_EQ(Localization::CurrentCulture()->Identifier(), other);
    EXPECT_TRUE(analytics.service.lines.empty());

    // Again a language other than the current one, so the event count goes from 1 to 2.
    settings.SwitchLanguage("English" == other ? "Dutch" : "English", true);
    EXPECT_EQ(fired, 2);
    // Comparing the whole list also shows that the earlier switch without analytics left no line
    // behind.
    EXPECT_EQ(analytics.service.lines,
              std::vector<std::string>{R"({"kind":"event","name":"settings_language_changed","params":{"value":")" +
                                       settings.CultureIdentifier() + R"("}})"});
}

TEST_F(SettingsTest, ARemovedCultureIsReportedAtEachStartAndKeptWhileTheDefaultIsShown) {
    const std::string fallback = Settings::DefaultLanguage();
    const std::string error =
        "Deserialized invalid CultureIdentifier: Klingon. The identifier '" + fallback + "' will be used instead.";
    StorageDictionary stored;
    stored.Set(Settings::CultureIdentifierKey, "Klingon");
    // The second start reads what the first one serialized. The error can only repeat if the
    // unknown identifier was written back unchanged.
    for (int start = 0; start < 2; ++start) {
        SCOPED_TRACE(start);
        LogCapture log;
        Settings settings(stored);
        EXPECT_EQ(log.Messages(LogLevel::Error), std::vector<std::string>{error});
        EXPECT_EQ(Localization::CurrentCulture()->Identifier(), fallback);
        // The default was current already, so nothing switched and the
        // stored identifier stays for the next start.
        EXPECT_EQ(settings.CultureIdentifier(), "Klingon");
        settings.Serialize();
        EXPECT_EQ(stored.Get<std::string>(Settings::CultureIdentifierKey, ""), "Klingon");
    }
}

TEST_F(SettingsTest, SerializeWritesTheFiveKeysInOrderAndAReloadKeepsEveryValue) {
    StorageDictionary storage;
    {
        // The Settings shares its contents with storage, so what Serialize writes can be read from
        // storage after this block has ended.
        Settings settings(storage);
        // Toggles only change memory; the device save writes them.
        settings.ToggleMusic(false);
        settings.ToggleSoundEffects(false);
        settings.ToggleNotifications(false);
        settings.ToggleSocialAuthenticationAllowed(true);
        // Picks a language other than the default for the same reason. The choice after the reload
        // has to use the same rule.
        settings.SwitchLanguage(Settings::DefaultLanguage() == "Turkish" ? "Polish" : "Turkish", false);
        // Still empty after five changes, so a caller that skips Serialize loses them.
        EXPECT_TRUE(storage.InternalDictionary()->empty());
        settings.Serialize();
    }
    EXPECT_EQ(StoredKeys(storage),
              (std::vector<std::string>{"MusicEnabled", "SoundEffectsEnabled", "NotificationsEnabled",
                                        "CultureIdentifier", "SocialAuthenticationAllowed"}));

    // Through the save's bytes, as quitting and starting again does.
    const std::string bytes = OBRIX::Storage::Serialization::Encode(StoredValue(storage.InternalDictionary()));
    // Without this the culture chosen above would still be current, and the last check would pass
    // even if the reload did not apply it.
    ShowDeviceLanguage();
    const StoredValue decoded = OBRIX::Storage::Serialization::Decode(bytes);
    Settings reloaded{StorageDictionary(*decoded.AsMap())};
    EXPECT_FALSE(reloaded.MusicEnabled());
    EXPECT_FALSE(reloaded.SoundEffectsEnabled());
    EXPECT_FALSE(reloaded.NotificationsEnabled());
    EXPECT_TRUE(reloaded.SocialAuthenticationAllowed());
    const std::string language = Settings::DefaultLanguage() == "Turkish" ? "Polish" : "Turkish";
    EXPECT_EQ(reloaded.CultureIdentifier(), language);
    EXPECT_EQ(Localization::CurrentCulture()->Identifier(), language);
}

}  // namespace
}  // namespace Korv
