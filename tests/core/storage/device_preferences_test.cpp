#include <gtest/gtest.h>

#include <cerrno>

#include "core/DevicePreferences.h"
#include "core/FileSystem.h"
#include "core/Log.h"
#include "support/storage/TempFolder.h"

using namespace Korv;

TEST(DevicePreferences, TypedValuesReplaceEachOtherAndFallBackToDefaults) {
    auto prefs = DevicePreferences::InMemory();
    EXPECT_FALSE(prefs->HasKey("k"));
    EXPECT_EQ(prefs->GetString("k", "d"), "d");
    prefs->SetInt("k", 7);
    EXPECT_TRUE(prefs->HasKey("k"));
    EXPECT_EQ(prefs->GetInt("k"), 7);
    EXPECT_EQ(prefs->GetString("k", "d"), "d");  // another type reads as absent
    prefs->SetString("k", "text");
    EXPECT_EQ(prefs->GetInt("k", -1), -1);
    EXPECT_EQ(prefs->GetString("k"), "text");
    prefs->SetFloat("f", 0.1f);
    EXPECT_EQ(prefs->GetFloat("f"), 0.1f);
    prefs->DeleteKey("k");
    EXPECT_FALSE(prefs->HasKey("k"));
    prefs->DeleteAll();
    EXPECT_FALSE(prefs->HasKey("f"));
    EXPECT_TRUE(prefs->Save());
}

TEST(DevicePreferences, SurviveAReloadFromTheirFileExactly) {
    Testing::TempFolder dir;
    std::string path = dir / "sub/DevicePreferences";
    {
        DevicePreferences prefs(path);
        prefs.SetString("Referrer", "utm_source=a\tb\nc\\d");
        prefs.SetString("key with\ttab", "");
        prefs.SetInt("WSA_HasConsent", -2147483647 - 1);
        prefs.SetFloat("volume", 0.3f);
        ASSERT_TRUE(prefs.Save());
    }
    DevicePreferences again(path);
    EXPECT_EQ(again.GetString("Referrer"), "utm_source=a\tb\nc\\d");
    EXPECT_TRUE(again.HasKey("key with\ttab"));
    EXPECT_EQ(again.GetInt("WSA_HasConsent"), -2147483647 - 1);
    EXPECT_EQ(again.GetFloat("volume"), 0.3f);
    EXPECT_FALSE(FileSystem::Exists(dir / "sub/tmp_DevicePreferences"));
}

TEST(DevicePreferences, AFailedSaveKeepsTheOldFileAndReportsIt) {
    Testing::TempFolder dir;
    std::string path = dir / "DevicePreferences";
    DevicePreferences prefs(path);
    prefs.SetInt("a", 1);
    ASSERT_TRUE(prefs.Save());
    prefs.SetInt("a", 2);
    {
        LogCapture log;
        FileSystem::ScopedFailureHook hook([](FileOp op, const std::string&) { return op == FileOp::Write ? ENOSPC : 0; });
        EXPECT_FALSE(prefs.Save());
        EXPECT_EQ(log.Count(LogLevel::Warning), 1u);
    }
    EXPECT_EQ(DevicePreferences(path).GetInt("a"), 1);
    EXPECT_TRUE(prefs.Save());  // still pending, written now
    EXPECT_EQ(DevicePreferences(path).GetInt("a"), 2);
}

TEST(DevicePreferences, SharedInstanceCanBeReplacedForTests) {
    auto mine = DevicePreferences::InMemory();
    DevicePreferences::SetShared(mine);
    DevicePreferences::Shared().SetString("x", "y");
    EXPECT_EQ(mine->GetString("x"), "y");
    DevicePreferences::SetShared(nullptr);
}
