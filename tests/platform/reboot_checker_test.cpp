/*
 * Detects a restart of the device by comparing the text of a boot id file with the one kept in the
 * shared preferences under a given key. A check that finds another id keeps the new one, so each
 * restart is reported once. The second test shows that the static calls go to the implementation
 * installed by the scope.
 */
#include <gtest/gtest.h>

#include "core/DevicePreferences.h"
#include "core/FileSystem.h"
#include "platform/RebootChecker.h"
#include "support/storage/TempFolder.h"

using namespace Korv;
using Korv::Platform::BootIdRebootChecker;

TEST(RebootChecker, TheBootIdTellsARestartSinceTheLastCheck) {
    Testing::TempFolder folder;
    const std::string bootId = folder / "boot_id";
    auto prefs = DevicePreferences::InMemory();
    DevicePreferences::SetShared(prefs);

    BootIdRebootChecker checker(bootId, "last_boot");
    EXPECT_FALSE(checker.SupportsRebootCheck()) << "no boot id to read";
    // Without the file the check throws instead of answering false, so callers ask
    // SupportsRebootCheck first.
    EXPECT_THROW(checker.GetHasRebootedSinceLastCheck(), std::exception);

    FileSystem::WriteFile(bootId, "aaaa-1\n", false);
    EXPECT_TRUE(checker.SupportsRebootCheck());
    EXPECT_FALSE(checker.GetHasRebootedSinceLastCheck()) << "nothing to compare with on the first check";
    EXPECT_FALSE(checker.GetHasRebootedSinceLastCheck());
    FileSystem::WriteFile(bootId, "bbbb-2\n", false);
    EXPECT_TRUE(checker.GetHasRebootedSinceLastCheck());
    EXPECT_FALSE(checker.GetHasRebootedSinceLastCheck()) << "reported once";
    // The id is kept without the newline that ends the file.
    EXPECT_EQ(prefs->GetString("last_boot"), "bbbb-2");

    DevicePreferences::SetShared(nullptr);
}

TEST(RebootChecker, TheStaticCallsGoToTheInstalledImplementation) {
    struct Fixed : Platform::IRebootChecker {
        bool SupportsRebootCheck() override { return true; }
        bool GetHasRebootedSinceLastCheck() override { return true; }
    };
    Platform::ScopedRebootChecker scoped(std::make_shared<Fixed>());
    EXPECT_TRUE(Platform::RebootChecker::supportsRebootCheck());
    EXPECT_TRUE(Platform::RebootChecker::getHasRebootedSinceLastCheck());
}
