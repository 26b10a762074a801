// The player's settings and language survive quitting and starting again
// on the same data folder: they travel in the device root of the save.
#include <gtest/gtest.h>

#include "content/localization/Localization.h"
#include "core/Paths.h"
#include "core/services/StorageController.h"
#include "game/Device.h"
#include "support/localization/LocalizationFixture.h"
#include "support/storage/TempFolder.h"

namespace Korv {
namespace {

using Translation::Localization;

class DeviceSettingsTest : public ::testing::Test {
protected:
    DeviceSettingsTest() {
        Paths::SetPersistentDataDir(folder.Path());
        StorageController::ResetForTesting();
        Testing::UseShippedLocalization();
    }
    ~DeviceSettingsTest() override {
        StorageController::ResetForTesting();
        Paths::SetPersistentDataDir("");
        Testing::UseShippedLocalization();
    }

    // One run of the game: load the save, build the device, let the test
    // play, save on the way out.
    template <typename Play>
    void Run(Play&& play) {
        StorageController::ResetForTesting();
        Localization::SetCurrentCulture(Localization::GetSystemDefaultCulture());
        StorageController::LoadStorage();
        Device device(StorageController::DeviceRoot());
        const EventToken token = StorageController::SerializeEvent.Add([&] { device.Serialize(); });
        play(device.Settings());
        StorageController::Save();
        StorageController::SerializeEvent.Remove(token);
    }

    Testing::TempFolder folder;
};

TEST_F(DeviceSettingsTest, SettingsAndLanguageSurviveARestart) {
    const std::string language = Settings::DefaultLanguage() == "Dutch" ? "Italian" : "Dutch";
    Run([&](Settings& settings) {
        settings.ToggleMusic(false);
        settings.ToggleNotifications(false);
        settings.ToggleSocialAuthenticationAllowed(true);
        settings.SwitchLanguage(language, true);
    });
    Run([&](Settings& settings) {
        EXPECT_FALSE(settings.MusicEnabled());
        EXPECT_TRUE(settings.SoundEffectsEnabled());
        EXPECT_FALSE(settings.NotificationsEnabled());
        EXPECT_TRUE(settings.SocialAuthenticationAllowed());
        EXPECT_EQ(settings.CultureIdentifier(), language);
        EXPECT_EQ(Localization::CurrentCulture()->Identifier(), language);
    });
}

}  // namespace
}  // namespace Korv
