// Save-object files: their bytes, loading with recovery from "_back", the
// crash-safe replace, and the classification of failures.
#include <gtest/gtest.h>

#include <cerrno>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/FileSystem.h"
#include "core/Log.h"
#include "core/storage/StorageErrors.h"
#include "privacy/savegame/SaveFile.h"
#include "privacy/savegame/SaveGameSerialization.h"
#include "support/storage/TempFolder.h"

namespace SaveGame {
namespace {

using Korv::FileOp;
using Korv::LogCapture;
using Korv::LogLevel;
using Korv::StoredValue;
namespace FS = Korv::FileSystem;

// Tests saving from the bytes up: first the encoder and decoder alone, then SaveFile's loading and
// saving, then the mapping from errors to SaveError. The file tests plant a file directly on disk,
// act through New, Save or TryLoad, and read the outcome back with another load. That load is not
// passive, since it can restore a backup. Failures are injected by a hook that picks out a file
// operation, in the replace test also by file name and occurrence, so those cases depend on the
// exact names and order of a save's steps.
std::string Bytes(std::initializer_list<int> values) {
    std::string out;
    for (int v : values) out.push_back(static_cast<char>(v));
    return out;
}

// Encodes without touching a file, so the result can be compared directly or planted on disk.
std::string Encode(const Korv::MapPtr& map) {
    std::string out;
    SaveGameSerialization::Serialize(out, map);
    return out;
}

class SaveFileTest : public ::testing::Test {
protected:
    // A save derives its working names from this one, promo_temp and promo_back, and the replace
    // test matches on them.
    std::string Path() const { return folder / "promo"; }

    // A file on disk holding {"v": value}.
    void WriteFileWith(const std::string& path, const std::string& value) {
        auto map = Korv::MakeMap();
        map->Set("v", StoredValue(value));
        FS::WriteFile(path, Encode(map));
    }

    // The three markers keep a failed load, a missing key and a stored null apart in a test's
    // output. Calling this can change the folder, because TryLoad moves a lone backup into place.
    std::string LoadedValue() {
        std::unique_ptr<SaveFile> file;
        if (SaveFile::TryLoad(Path(), file) != SaveError::None) return "<unreadable>";
        return file->Root()->Get("v", "<absent>").value_or("<null>");
    }

    Korv::Testing::TempFolder folder;
};

TEST(SaveGameSerialization, WritesTheMainSaveEncoding) {
    struct Case {
        const char* name;
        Korv::MapPtr map;
        std::string bytes;  // the start of the encoding
    };
    auto text = Korv::MakeMap();
    text->Set("a", StoredValue("a"));
    auto counted = Korv::MakeMap();
    // The count is written in groups of seven bits, lowest first: 300 = 44 + 2 * 128, so 44 with
    // the continuation bit gives 0xAC, and 0x02 follows.
    counted->Set("l", StoredValue(std::make_shared<Korv::StoredList>(300)));
    auto number = Korv::MakeMap();
    // 1.0 is 0x3FF0000000000000 as a double, so finding 3F F0 at the front shows that the high
    // word is written first.
    number->Set("d", StoredValue(1.0));
    auto unsignedValue = Korv::MakeMap();
    // Four different bytes, so a wrong byte order cannot go unnoticed.
    unsignedValue->Set("u", StoredValue(std::uint32_t{0x01020304}));
    const Case cases[] = {
        // The value reuses the key's entry of the string table.
        {"text", text, Bytes({0x7B, 0x01, 0x24, 0x01, 'a', 0x23, 0x00})},
        {"count 300", counted, Bytes({0x7B, 0x01, 0x24, 0x01, 'l', 0x5B, 0xAC, 0x02, 'n'})},
        {"double, high word first", number, Bytes({0x7B, 0x01, 0x24, 0x01, 'd', 'd', 0x3F, 0xF0, 0, 0, 0, 0, 0, 0})},
        {"big-endian", unsignedValue, Bytes({0x7B, 0x01, 0x24, 0x01, 'u', 'I', 1, 2, 3, 4})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string bytes = Encode(c.map);
        ASSERT_GE(bytes.size(), c.bytes.size());
        // Only the start is compared, because the 300 elements are not spelled out in the table.
        // The round trip on the next line covers the rest.
        EXPECT_EQ(bytes.substr(0, c.bytes.size()), c.bytes);
        EXPECT_TRUE(StoredValue(SaveGameSerialization::Deserialize(bytes)).IdenticalTo(StoredValue(c.map)));
    }
}

TEST(SaveGameSerialization, RefusesDamagedBytes) {
    struct Case {
        const char* name;
        std::string bytes;
        const char* message;
    };
    // The type byte is judged before the root is: x is no known type and gets its own message,
    // while null and a list are known types and fail as roots. A 32-bit length fits in five groups
    // of seven bits, so a fifth byte that still announces another is refused. FF FF FF FF 0F is
    // the largest such length, 4294967295, and it fails only because the stream ends after one
    // entry.
    const Case cases[] = {
        {"a list as root", Bytes({'[', 0x01, '1'}), "Stream doesn't start with root dictionary."},
        {"null as root", "n", "Stream doesn't start with root dictionary."},
        {"first byte x", "x", "Unknown type (x) encountered."},
        {"empty", "", "Unexpected end of stream."},
        {"five continuation bytes", Bytes({'{', 0x80, 0x80, 0x80, 0x80, 0x80, 0x01}), "Invalid length."},
        // Nothing is reserved for four billion entries that are not there.
        {"huge count", Bytes({'{', 0xFF, 0xFF, 0xFF, 0xFF, 0x0F, '$', 0x01, 'a', '1'}), "Unexpected end of stream."},
        {"string index", Bytes({'{', 0x01, '#', 0x00, '1'}), "String table index out of bounds."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            SaveGameSerialization::Deserialize(c.bytes);
            ADD_FAILURE() << "decoded";
        } catch (const Korv::FormatError& e) {
            // The exact text matters because a failed load carries it into its warning, as the
            // damaged file test checks.
            EXPECT_STREQ(e.what(), c.message);
        }
    }
}

TEST_F(SaveFileTest, LoadingFindsTheFileTheBackupOrNothing) {
    // No file and no backup: an empty root, no error, nothing written.
    std::unique_ptr<SaveFile> file;
    // A missing file counts as success, so a first start needs no special case in the owner.
    EXPECT_EQ(SaveFile::TryLoad(Path(), file), SaveError::None);
    ASSERT_NE(file->Root(), nullptr);
    EXPECT_TRUE(file->Root()->Data()->empty());
    EXPECT_FALSE(FS::Exists(Path()));

    // Only "_back" (a save interrupted between its two renames): restored.
    WriteFileWith(Path() + "_back", "old");
    // This call does the restoring, so it has to come before the two checks on the folder.
    EXPECT_EQ(LoadedValue(), "old");
    EXPECT_TRUE(FS::Exists(Path()));
    EXPECT_FALSE(FS::Exists(Path() + "_back"));
}

TEST_F(SaveFileTest, ADamagedFileFailsToLoadWithAWarningAndNoRoot) {
    LogCapture log;
    FS::WriteFile(Path(), "x");
    std::unique_ptr<SaveFile> file;
    EXPECT_EQ(SaveFile::TryLoad(Path(), file), SaveError::Unknown);
    // TryLoad hands back a file object even when it fails, but one without a root. A caller must
    // look at the result or at Error before using Root.
    EXPECT_EQ(file->Root(), nullptr);
    EXPECT_EQ(file->Error(), SaveError::Unknown);
    ASSERT_EQ(log.Count(LogLevel::Warning), 1u);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Unable to load " + Path() + ": "));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Unknown type (x) encountered."));

    // The owner starts again from a new file, whose save replaces the damage.
    auto fresh = SaveFile::New(Path());
    fresh->Root()->Set("v", std::string("new"));
    EXPECT_EQ(fresh->Save(), SaveError::None);
    EXPECT_EQ(LoadedValue(), "new");
}

TEST_F(SaveFileTest, SaveAndLoadKeepEveryKindAndLeaveNoWorkingCopies) {
    auto file = SaveFile::New(FS::Join(folder / "sub", "dir/consent.dat"));  // missing folders are made
    // A reference into the file's own tree, so the values set through it are what Save writes.
    SaveObject& root = *file->Root();
    root.Set("flag", true);
    root.Set("count", std::uint32_t{7});
    root.Set("name", std::string("Anna \xC3\xA9"));
    root.Set("when", Korv::DateTime(2024, 5, 6, 7, 8, 9, Korv::DateTimeKind::Utc));
    auto list = Korv::MakeList();
    list->push_back(StoredValue(1.5f));
    list->push_back(StoredValue(Korv::Decimal(12345)));
    list->push_back(StoredValue(std::int8_t{-3}));
    root.Data()->Set("list", StoredValue(list));
    ASSERT_EQ(file->Save(), SaveError::None);
    // The only file left is the saved one, so both _temp and _back were cleaned up.
    EXPECT_EQ(FS::ListFiles(FS::ParentOf(file->FilePath())), std::vector<std::string>{"consent.dat"});

    std::unique_ptr<SaveFile> loaded;
    ASSERT_EQ(SaveFile::TryLoad(file->FilePath(), loaded), SaveError::None);
    EXPECT_TRUE(StoredValue(loaded->Root()->Data()).IdenticalTo(StoredValue(root.Data())));
}

TEST_F(SaveFileTest, AnUnstorableTreeFailsWithOneWarningAndLeavesTheOldFile) {
    WriteFileWith(Path(), "old");
    const std::string before = FS::ReadFile(Path());
    auto file = SaveFile::New(Path());
    // A map that contains itself cannot be written.
    file->Root()->Data()->Set("self", StoredValue(file->Root()->Data()));
    LogCapture log;
    EXPECT_EQ(file->Save(), SaveError::Unknown);
    EXPECT_EQ(file->Error(), SaveError::Unknown);
    EXPECT_EQ(log.Count(LogLevel::Warning), 1u);
    // One log line carries both the outer message and the cause nested inside it, so neither has
    // to be looked up elsewhere.
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Unable to save " + Path() + ": Failed while writing to file stream."));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "SerializeObject exception of object of type map"));
    // The encoding has to fail before the old file is replaced, so its bytes stay exactly as they
    // were.
    EXPECT_EQ(FS::ReadFile(Path()), before);
    file->Root()->Data()->Remove("self");  // the tree would otherwise never be freed
}

// The table follows a save in order: write promo_temp, delete a stale promo_back, rename promo to
// promo_back, rename promo_temp to promo, delete promo_back. A stop between the two renames leaves
// the old version under _back alone, from where loading restores it. Once the second rename is
// done, the new version is the one that loads.
TEST_F(SaveFileTest, ACrashAfterAnyStepOfTheReplaceLosesNeitherVersion) {
    struct Case {
        const char* step;
        FileOp op;
        std::string path;
        // Needed because one save deletes promo_back twice, before the renames and after them.
        // Number 2 therefore means the final clean-up.
        int occurrence;   // which matching call fails
        std::string loads;  // what the next start reads
    };
    const Case cases[] = {
        {"writing the temp file", FileOp::Write, "promo_temp", 2, "old"},
        {"deleting an old backup", FileOp::Delete, "promo_back", 1, "old"},
        {"moving the file to _back", FileOp::Rename, "promo", 1, "old"},
        {"moving _temp into place", FileOp::Rename, "promo_temp", 1, "old"},
        {"deleting the backup", FileOp::Delete, "promo_back", 2, "new"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.step);
        // Failed cases can leave _temp or _back behind, and a leftover would change what the next
        // case loads.
        for (const auto& name : FS::ListFiles(folder.Path())) FS::DeleteFile(folder / name);
        WriteFileWith(Path(), "old");
        auto file = SaveFile::New(Path());
        file->Root()->Set("v", std::string("new"));
        {
            // The inner block ends the hook before the reload, which stands for the next start on
            // a working disk.
            int seen = 0;
            FS::ScopedFailureHook hook([&](FileOp op, const std::string& path) {
                // The counter comes last in the condition, so it moves only on calls that match
                // both operation and name. In the last case the first delete of promo_back passes
                // with seen at 1 and the second fails with seen at 2. A rename is matched by the
                // name it moves from.
                return op == c.op && FS::NameOf(path) == c.path && ++seen == c.occurrence ? EIO : 0;
            });
            LogCapture log;
            // The last case reports an error too, although the new version is already in place. A
            // failed Save does not prove that the old one is still there.
            EXPECT_EQ(file->Save(), SaveError::Unknown);
            EXPECT_EQ(log.Count(LogLevel::Warning), 1u);
        }
        EXPECT_EQ(LoadedValue(), c.loads);
    }
}

TEST_F(SaveFileTest, FailuresAreClassifiedByTheirSystemCode) {
    struct Case {
        const char* name;
        FileOp op;
        int code;
        bool saving;
        SaveError expected;
    };
    // A denied read gives the same result as a denied folder creation, so that value stands for
    // missing permission in general, whatever its name suggests.
    const Case cases[] = {
        {"full disk while writing", FileOp::Write, ENOSPC, true, SaveError::DiskFull},
        {"quota while writing", FileOp::Write, EDQUOT, true, SaveError::DiskFull},
        {"folder creation denied", FileOp::CreateDirectory, EACCES, true,
         SaveError::CreateDirectoryUnauthorizedException},
        {"reading denied", FileOp::Read, EACCES, false, SaveError::CreateDirectoryUnauthorizedException},
        {"input/output error", FileOp::Write, EIO, true, SaveError::Unknown},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = FS::Join(folder / c.name, "promo");
        // The name of the last case contains a slash and so makes two nested folders; creating the
        // whole parent path covers that.
        FS::CreateDirectories(FS::ParentOf(path));
        WriteFileWith(path, "old");
        // The folder is removed again so that the save has one to create. Otherwise the operation
        // that is meant to fail might not be reached.
        if (c.op == FileOp::CreateDirectory) FS::DeleteDirectory(FS::ParentOf(path));
        // Installed after the set-up, which writes files and creates folders itself and would be
        // caught by the same hook.
        FS::ScopedFailureHook hook([&](FileOp op, const std::string&) { return op == c.op ? c.code : 0; });
        LogCapture log;
        if (c.saving) {
            auto file = SaveFile::New(path);
            EXPECT_EQ(file->Save(), c.expected);
            EXPECT_EQ(file->Error(), c.expected);
        } else {
            std::unique_ptr<SaveFile> file;
            EXPECT_EQ(SaveFile::TryLoad(path, file), c.expected);
        }
        EXPECT_EQ(log.Count(LogLevel::Warning), 1u);
    }
}

TEST(SaveFileClassification, LooksThroughTheWholeChainOfWrappedErrors) {
    // Wraps the given error twice, as a failing save does. Neither wrapper's text points to a
    // known cause, so a result other than Unknown must come from the innermost error. Passing it
    // as auto keeps its own type, so a FileError is still one when thrown.
    const auto chain = [](auto innermost) -> std::exception_ptr {
        try {
            try {
                try {
                    throw innermost;
                } catch (...) {
                    std::throw_with_nested(std::runtime_error("Failed while writing to file stream."));
                }
            } catch (...) {
                std::throw_with_nested(std::runtime_error("Failed to open 'promo_temp' to write."));
            }
        } catch (...) {
            return std::current_exception();
        }
        return nullptr;
    };
    // An exception_ptr cannot be looked into, so the error is thrown again and caught by
    // reference, with its nested errors still attached.
    const auto classify = [](std::exception_ptr error) {
        try {
            std::rethrow_exception(error);
        } catch (const std::exception& e) {
            return SaveFile::GetStorageWarning(e);
        }
        return SaveError::None;
    };
    // The words "disk full" are found in upper or lower case and inside longer text, so "disk
    // fullness" counts. "disk is full" does not, since the two words are not adjacent. EPERM in a
    // FileError is recognised by its code.
    EXPECT_EQ(classify(chain(std::runtime_error("The DISK Full, sorry"))), SaveError::DiskFull);
    EXPECT_EQ(classify(chain(std::runtime_error("disk fullness"))), SaveError::DiskFull);
    EXPECT_EQ(classify(chain(Korv::FileError(EPERM, "not allowed"))), SaveError::CreateDirectoryUnauthorizedException);
    EXPECT_EQ(classify(chain(std::runtime_error("disk is full"))), SaveError::Unknown);
}

}  // namespace
}  // namespace SaveGame
