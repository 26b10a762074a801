/*
 * Checks that text assets load by name from the packaged data folder, with or without their
 * extension, and that a missing asset can be told from an empty one.
 */
#include <gtest/gtest.h>

#include "core/FileSystem.h"
#include "core/Paths.h"
#include "engine/Resources.h"
#include "support/storage/TempFolder.h"

using namespace Korv;

TEST(Resources, TextAssetsByNameWithADetectableMissing) {
    Testing::TempFolder data;
    FileSystem::CreateDirectories(data / "Localization");
    FileSystem::WriteFile(data / "Localization/Cultures.txt", "en\nde\n", false);
    FileSystem::WriteFile(data / "korv5.objects.properties", "a = 1\n", false);
    FileSystem::WriteFile(data / "empty.txt", "", false);
    // The data folder is a process-wide setting, so the old one is kept and put back at the end.
    const std::string previous = Paths::PackagedDataDir();
    Paths::SetPackagedDataDir(data.Path());

    auto cultures = Resources::LoadText("Localization/Cultures");
    ASSERT_TRUE(cultures);
    EXPECT_EQ(cultures->text, "en\nde\n");
    EXPECT_EQ(Resources::LoadText("korv5.objects.properties")->text, "a = 1\n");
    EXPECT_EQ(Resources::LoadText("korv5.objects")->text, "a = 1\n");
    auto empty = Resources::LoadText("empty");
    ASSERT_TRUE(empty) << "an empty asset is not a missing one";
    EXPECT_EQ(empty->text, "");

    // Directories, absolute paths, the empty name and any path with ".." count as missing, even
    // where "Localization/../empty" would lead to an existing file.
    for (const char* bad : {"missing", "Localization", "../etc/passwd", "/etc/passwd", "Localization/../empty", ""}) {
        EXPECT_FALSE(Resources::LoadText(bad)) << bad;
        EXPECT_FALSE(Resources::Exists(bad)) << bad;
    }
    Paths::SetPackagedDataDir(previous);
}
