// The settings file as the game finds it: a folder in its place, or a file
// without one "key = value" line, is reported instead of read as nothing.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "core/DeploymentSettings.h"
#include "core/FileSystem.h"
#include "core/Log.h"
#include "support/storage/TempFolder.h"

using namespace Korv;

namespace {

// Points an environment variable at each file in turn and reloads. The variable and the loaded
// settings are process-wide, so both are put back at the end.
TEST(DeploymentSettingsFile, AFolderOrAFileWithoutSettingsIsReported) {
    Testing::TempFolder folder;
    FileSystem::CreateDirectories(folder / "folder.ini");
    FileSystem::WriteFile(folder / "prose.ini", "# only a comment\njust words, no setting\n");
    FileSystem::WriteFile(folder / "good.ini", "games_api.host = https://example.test\n");
    struct Case {
        const char* file;
        const char* report;  // empty: nothing reported
        bool hasHost;
    };
    const char* before = std::getenv("HARBORFELL_SETTINGS");
    // The text is copied because later setenv calls may invalidate the pointer from getenv;
    // afterwards that pointer serves only as a null test.
    const std::string kept = before ? before : "";
    const Case cases[] = {
        {"folder.ini", "is a folder", false},
        {"prose.ini", "has no \"key = value\" line", false},
        {"good.ini", "", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        ::setenv("HARBORFELL_SETTINGS", (folder / c.file).c_str(), 1);
        // A new capture for each case, made before the reload, keeps one case's errors out of the
        // next one's count.
        LogCapture log;
        DeploymentSettings::Reload();
        EXPECT_EQ(DeploymentSettings::Get("games_api.host").has_value(), c.hasHost);
        if (*c.report) {
            EXPECT_TRUE(log.Contains(LogLevel::Error, c.report));
            EXPECT_TRUE(log.Contains(LogLevel::Error, folder / c.file));
        } else {
            EXPECT_EQ(log.Count(LogLevel::Error), 0u);
        }
    }
    // A variable that was not set is removed again, since an empty value is not the same as none.
    if (before) ::setenv("HARBORFELL_SETTINGS", kept.c_str(), 1);
    else ::unsetenv("HARBORFELL_SETTINGS");
    DeploymentSettings::Reload();
}

}  // namespace
