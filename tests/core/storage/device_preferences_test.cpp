/*
 * Tests a typed key-value store that lives in memory or in a file, with most of the weight on what
 * happens when saving or loading goes wrong. Values are set on one instance, saved, and then read
 * through a new instance on the same path, so the checks see what reached the disk. Failure hooks
 * make single file operations fail with a chosen errno. The rules under test are that a failed
 * save leaves the last good file in place, and that a file that cannot be loaded is kept while the
 * previous state is used.
 */
#include <gtest/gtest.h>

#include <cerrno>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/DevicePreferences.h"
#include "core/FileChecksum.h"
#include "core/FileSystem.h"
#include "core/Log.h"
#include "support/storage/TempFolder.h"

using namespace Korv;

TEST(DevicePreferences, TypedValuesReplaceEachOtherAndFallBackToDefaults) {
    auto prefs = DevicePreferences::InMemory();
    EXPECT_FALSE(prefs->HasKey("k"));
    EXPECT_EQ(prefs->GetString("k", "d"), "d");
    // A key holds one value of one type: the string set below replaces this int, and GetInt then
    // falls back to its default.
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
    // The "sub" folder does not exist yet, so saving has to create it.
    std::string path = dir / "sub/DevicePreferences";
    {
        DevicePreferences prefs(path);
        // Tab and newline separate fields and records in the file, so they and the backslash must
        // be escaped to come back unchanged.
        prefs.SetString("Referrer", "utm_source=a\tb\nc\\d");
        prefs.SetString("key with\ttab", "");
        // The smallest int is written as a subtraction because 2147483648 does not fit in an int
        // before the minus is applied.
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
        // Returning an errno makes the operation fail with it; zero lets it proceed.
        FileSystem::ScopedFailureHook hook([](FileOp op, const std::string&) { return op == FileOp::Write ? ENOSPC : 0; });
        EXPECT_FALSE(prefs.Save());
        EXPECT_EQ(log.Count(LogLevel::Warning), 1u);
    }
    // A fresh instance reads the disk, which still has 1, while prefs holds 2 in memory.
    EXPECT_EQ(DevicePreferences(path).GetInt("a"), 1);
    EXPECT_TRUE(prefs.Save());  // still pending, written now
    EXPECT_EQ(DevicePreferences(path).GetInt("a"), 2);
}

TEST(DevicePreferences, SharedInstanceCanBeReplacedForTests) {
    auto mine = DevicePreferences::InMemory();
    DevicePreferences::SetShared(mine);
    DevicePreferences::Shared().SetString("x", "y");
    EXPECT_EQ(mine->GetString("x"), "y");
    // Drops the replacement, so later tests in the same process do not share its values.
    DevicePreferences::SetShared(nullptr);
}

namespace {

struct BadPreferencesCase {
    const char* name;
    std::function<std::string(const std::string&)> damage;  // empty: the file cannot be read
};

// Adds a valid checksum to made-up contents, so that loading fails because of the contents and not
// because of the checksum.
std::string WithTrailer(std::string text) {
    FileChecksum::Append(text);
    return text;
}

}  // namespace

TEST(DevicePreferences, ABadNewestFileLoadsThePreviousOneAndSurvivesTheNextSave) {
    const std::vector<BadPreferencesCase> cases = {
        {"unreadable", {}},
        {"one flipped byte",
         [](std::string b) {
             // Flips a single bit and leaves the length unchanged, so a size check alone would not
             // notice.
             b[b.size() / 2] ^= 0x10;
             return b;
         }},
        {"cut short", [](const std::string& b) { return b.substr(0, b.size() - 12); }},
        {"not preferences", [](const std::string&) { return std::string("{\x02$\x01" "a", 5); }},
        {"colliding keys",
         [](const std::string&) { return WithTrailer("#DevicePreferences 2 9\ns\ta\xFF\tx\ns\ta\xFE\ty\n"); }},
    };
    for (const BadPreferencesCase& c : cases) {
        SCOPED_TRACE(c.name);
        Testing::TempFolder dir;
        const std::string path = dir / "DevicePreferences";
        {
            // Two saves are needed: the second leaves "second" in the newest file and "first" as
            // the previous state to fall back on.
            DevicePreferences prefs(path);
            prefs.SetString("InstallId", "first");
            ASSERT_TRUE(prefs.Save());
            prefs.SetString("InstallId", "second");
            prefs.SetInt("Counter", 2);
            ASSERT_TRUE(prefs.Save());
        }
        std::string bad = FileSystem::ReadFile(path);
        if (c.damage) {
            bad = c.damage(bad);
            FileSystem::WriteFile(path, bad);
        }
        // Held in an optional so that only the unreadable case installs a hook, and so that it can
        // be removed before the scope ends.
        std::optional<FileSystem::ScopedFailureHook> unreadable;
        if (!c.damage)
            unreadable.emplace([&](FileOp op, const std::string& p) { return op == FileOp::Read && p == path ? EACCES : 0; });

        LogCapture log;
        DevicePreferences prefs(path);
        EXPECT_EQ(prefs.GetString("InstallId"), "first");  // the state before the last save
        EXPECT_EQ(log.Count(LogLevel::Error), 1u);
        prefs.SetString("InstallId", "third");
        ASSERT_TRUE(prefs.Save());

        // A damaged file is moved aside under a new name. One that merely could not be read stays
        // at its path, and the save of "third" must not overwrite it.
        const std::string kept = c.damage ? dir / "damaged_DevicePreferences" : path;
        // The hook has to go first, since it would also fail the reads of this path below.
        unreadable.reset();
        ASSERT_TRUE(FileSystem::IsFile(kept));
        EXPECT_EQ(FileSystem::ReadFile(kept), bad);
        // The next start finds the newest values; nothing was lost.
        EXPECT_EQ(DevicePreferences(path).GetString("InstallId"), "third");
    }
}

TEST(DevicePreferences, FilesWithoutCounterOrChecksumStillLoad) {
    Testing::TempFolder dir;
    const std::string path = dir / "DevicePreferences";
    FileSystem::WriteFile(path, "s\tUserId\t42\ni\tWSA_HasConsent\t1\n");  // as the first builds wrote it
    DevicePreferences prefs(path);
    EXPECT_EQ(prefs.GetString("UserId"), "42");
    EXPECT_EQ(prefs.GetInt("WSA_HasConsent"), 1);
    prefs.SetInt("WSA_HasConsent", 0);
    ASSERT_TRUE(prefs.Save());
    EXPECT_EQ(DevicePreferences(path).GetString("UserId"), "42");
    // Searching backwards from position 0 can match only at the start, so this checks that the new
    // file begins with the header.
    EXPECT_EQ(FileSystem::ReadFile(path).rfind(DevicePreferences::Header, 0), 0u);
}

TEST(DevicePreferences, IllFormedKeysAreRepairedSoTheyCollideAtOnce) {
    Testing::TempFolder dir;
    const std::string path = dir / "DevicePreferences";
    DevicePreferences prefs(path);
    prefs.SetString("a\xFF", "one");
    // Neither 0xFF nor 0xFE is valid UTF-8; both become U+FFFD, so this call overwrites "one".
    prefs.SetString("a\xFE", "two\xC0");
    EXPECT_EQ(prefs.GetString("a\xEF\xBF\xBD"), "two\xEF\xBF\xBD");
    // Lookups repair the key in the same way, so the original ill-formed spelling still finds the
    // value.
    EXPECT_EQ(prefs.GetString("a\xFF"), "two\xEF\xBF\xBD");
    ASSERT_TRUE(prefs.Save());
    LogCapture log;
    EXPECT_EQ(DevicePreferences(path).GetString("a\xFE"), "two\xEF\xBF\xBD");
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
}

TEST(DevicePreferences, AFailedWriteLeavesNoTemporaryFileAndStaleOnesAreSwept) {
    Testing::TempFolder dir;
    const std::string path = dir / "DevicePreferences";
    // Stands for a leftover of an interrupted save; constructing the store on this folder removes
    // it.
    FileSystem::WriteFile(dir / "tmp_DevicePreferences", "half");
    DevicePreferences prefs(path);
    EXPECT_FALSE(FileSystem::Exists(dir / "tmp_DevicePreferences"));
    prefs.SetInt("a", 1);
    {
        LogCapture log;
        // Failing the rename lets the temporary file be written first, so there is something to
        // clean up.
        FileSystem::ScopedFailureHook hook([](FileOp op, const std::string&) { return op == FileOp::Rename ? EIO : 0; });
        EXPECT_FALSE(prefs.Save());
    }
    EXPECT_FALSE(FileSystem::Exists(dir / "tmp_DevicePreferences"));
    // No save has succeeded yet, so the target must not exist either.
    EXPECT_FALSE(FileSystem::Exists(path));
}
