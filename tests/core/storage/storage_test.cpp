/*
 * Runs Storage against a temporary folder to check which save file it loads, how it numbers and
 * drops versions, and what remains after damage or a failed file operation. StoreTest supplies the
 * folder and a manual clock, since saves stay in one file until a day has passed since that
 * version was created. A test fills the folder by saving or by planting raw bytes, then opens a
 * new Storage, whose constructor does the loading. Hooks make chosen file operations fail while
 * they are in scope, and LogCapture collects the messages. The Lifecycles test stands apart and
 * checks the folder paths alone.
 */
#include <gtest/gtest.h>

#include <cerrno>
#include <functional>
#include <optional>

#include "core/Base64.h"
#include "core/DeviceClock.h"
#include "core/FileChecksum.h"
#include "core/FileSystem.h"
#include "core/Log.h"
#include "core/Paths.h"
#include "core/storage/Storage.h"
#include "support/storage/TempFolder.h"

using namespace Korv;
using OBRIX::Storage::Lifecycles;
using OBRIX::Storage::Serialization;
using OBRIX::Storage::Storage;
using OBRIX::Storage::StorageLifecycle;
using OBRIX::Storage::StorageWarning;

namespace {

// A fixture is built anew for each test, so folder and clock start fresh, with the clock at noon
// UTC. The Storage subfolder does not exist until a save or Plant creates it.
class StoreTest : public ::testing::Test {
protected:
    StoreTest() : clock_(DateTime(2021, 6, 1, 12, 0, 0, DateTimeKind::Utc)), scoped_(clock_) {}

    std::string Folder() const { return folder_ / "Storage"; }
    // Gives names without their folder, and an empty list while the folder does not exist.
    // Temporary, previous and damaged files are included, so comparing the result also catches
    // leftovers.
    std::vector<std::string> Files() const {
        return FileSystem::IsDirectory(Folder()) ? FileSystem::ListFiles(Folder()) : std::vector<std::string>{};
    }
    std::string File(const std::string& name) const { return FileSystem::Join(Folder(), name); }
    // Writes raw bytes as a save file.
    void Plant(const std::string& name, const std::string& bytes) const {
        // Lets a test plant a file before any store has saved and created the folder.
        FileSystem::CreateDirectories(Folder());
        FileSystem::WriteFile(File(name), bytes);
    }
    // -1 stands both for a missing key and for a value that is not an int, so tests that use this
    // store numbers from 0 upwards.
    static std::int32_t IntAt(const Storage& store, const char* key) {
        const StoredValue* v = store.Root()->Find(key);
        return v && v->As<std::int32_t>() ? *v->As<std::int32_t>() : -1;
    }

    Testing::TempFolder folder_;
    ManualDeviceClock clock_;
    // Declared after clock_, which it refers to: it is built later and destroyed earlier, so the
    // override is gone before the clock is.
    ScopedDeviceClock scoped_;
};

}  // namespace

TEST_F(StoreTest, AFreshFolderStartsEmptyAndTheFirstSaveWritesVersionOne) {
    Storage store(Folder());
    EXPECT_TRUE(store.Root()->empty());
    EXPECT_EQ(store.StorageWarning(), StorageWarning::None);
    store.Root()->Set("coins", StoredValue(5));
    ASSERT_TRUE(store.Save());
    EXPECT_EQ(Files(), (std::vector<std::string>{"Data1"}));
    EXPECT_EQ(store.Version(), 1);
    // The manual clock has not moved, so the creation and update times can be compared exactly.
    EXPECT_EQ(store.CreationTimestamp(), clock_.UtcNow());
    EXPECT_EQ(store.UpdateTimestamp(), clock_.UtcNow());
    // The reserved keys are plain longs of UTC ticks.
    EXPECT_EQ(*store.Root()->Find(Storage::CreationTimestampKey)->As<std::int64_t>(), clock_.UtcNow().Ticks());

    // A second store has to read the file, which shows that the values reached the disk and not
    // just the first store's memory.
    Storage again(Folder());
    EXPECT_EQ(IntAt(again, "coins"), 5);
    EXPECT_EQ(again.Version(), 1);
}

TEST_F(StoreTest, SixteenDailySavesKeepTheFourteenNewestVersions) {
    Storage store(Folder());
    // Each round makes two saves, at 0 and 23 hours of the version's age. The last hour completes
    // the day, so the next round starts a new version: day 0 writes Data1 twice, day 1 writes
    // Data2.
    for (int day = 0; day < 16; ++day) {
        store.Root()->Set("day", StoredValue(day));
        ASSERT_TRUE(store.Save()) << day;
        // A second save the same day goes to the same file.
        clock_.Advance(TimeSpan::FromHours(23));
        store.Root()->Set("day", StoredValue(day));
        ASSERT_TRUE(store.Save()) << day;
        EXPECT_EQ(store.Version(), day + 1);
        clock_.Advance(TimeSpan::FromHours(1));
    }
    // The second save of the last day kept the first as its previous save.
    std::vector<std::string> expected{"previous_Data16"};
    // Sixteen versions less the fourteen kept leaves Data3 to Data16. The previous save is extra
    // and does not use up one of the fourteen, and those of earlier versions are gone.
    for (int v = 3; v <= 16; ++v) expected.push_back("Data" + std::to_string(v));
    std::vector<std::string> files = Files();
    std::sort(files.begin(), files.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(files, expected);

    Storage again(Folder());
    EXPECT_EQ(IntAt(again, "day"), 15);
    EXPECT_EQ(again.Version(), 16);
}

TEST_F(StoreTest, SettingTheClockBackADayStartsANewVersion) {
    Storage store(Folder());
    ASSERT_TRUE(store.Save());
    // Age counts in both directions. 24 hours before version 1 began is a full day away and starts
    // version 2; going back another 23 hours is less than a day from the start of version 2, so it
    // stays.
    clock_.ShiftWallClock(TimeSpan::FromHours(-24));
    ASSERT_TRUE(store.Save());
    EXPECT_EQ(store.Version(), 2);
    clock_.ShiftWallClock(TimeSpan::FromHours(-23));
    ASSERT_TRUE(store.Save());
    EXPECT_EQ(store.Version(), 2);
}

TEST_F(StoreTest, ADamagedNewestFileFallsBackToTheOneBefore) {
    {
        Storage store(Folder());
        store.Root()->Set("good", StoredValue(2));
        ASSERT_TRUE(store.Save());
        clock_.Advance(TimeSpan::FromDays(1));
        ASSERT_TRUE(store.Save());
    }
    Plant("Data3", std::string("{\x02$\x01", 4));  // cut short
    LogCapture log;
    Storage store(Folder());
    EXPECT_EQ(IntAt(store, "good"), 2);
    // The version comes from the file that loaded, not from the highest name in the folder.
    EXPECT_EQ(store.Version(), 2);
    EXPECT_EQ(log.Messages(LogLevel::Error),
              (std::vector<std::string>{"Unable to load dictionary to " + File("Data3") + ": Unexpected end of stream."}));
    // The order is part of the check: the damaged file is set aside first, then the next older one
    // is tried.
    EXPECT_EQ(log.Messages(LogLevel::Warning),
              (std::vector<std::string>{"Kept the damaged save file Data3 as damaged_Data3.",
                                        "Failed to load file! Will try to load a backup!"}));
    // Set aside whole, out of the way of the next save of version 3.
    EXPECT_FALSE(FileSystem::Exists(File("Data3")));
    EXPECT_EQ(FileSystem::ReadFile(File("damaged_Data3")), std::string("{\x02$\x01", 4));
}

TEST_F(StoreTest, FilesWithoutAMapCountAsNoDataAndTheNextOlderIsTried) {
    // The length is given because the bytes contain zeros, where a plain C string would end.
    Plant("Data1", std::string("{\x01$\x01k\x69\0\0\0\x09", 10));
    Plant("Data2", "n");          // a null
    Plant("Data3", "i\1\2\3\4");  // an int where the map belongs
    LogCapture log;
    Storage store(Folder());
    // Files are tried from the highest version down: Data3 and Data2 give no map, so k = 9 comes
    // from Data1.
    EXPECT_EQ(IntAt(store, "k"), 9);
    EXPECT_EQ(log.Count(LogLevel::Warning), 3u);  // two backups, one file set aside
    EXPECT_EQ(log.Count(LogLevel::Error), 1u);  // only the int is an error; the null is silent
    EXPECT_TRUE(FileSystem::Exists(File("Data2")));  // no data is not damage
    EXPECT_TRUE(FileSystem::Exists(File("damaged_Data3")));
}

TEST_F(StoreTest, NoReadableFileGivesAnEmptyRoot) {
    Plant("Data1", "garbage");
    LogCapture log;
    Storage store(Folder());
    EXPECT_TRUE(store.Root()->empty());
    // The first byte of a value is its type tag, so "garbage" already fails at its g.
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Unknown type (g) encountered."));
}

TEST_F(StoreTest, FileNamesGiveVersionsAndUnreadableNamesCountAsZero) {
    Plant("Data", "n");
    Plant("Dataabc", "n");
    Plant("Data10", "n");
    Plant("Data9", "n");
    Plant("Other", "n");
    Plant("tmp_Data11", "n");
    LogCapture log;
    auto files = Storage::ListSaveFiles(Folder());
    std::vector<std::pair<std::string, std::int64_t>> got;
    for (const auto& f : files) got.emplace_back(f.name, f.version);
    // The order is by number, so 9 comes before 10, which sorting by text would reverse. Names
    // that do not start with Data are left out, tmp_Data11 among them. The bare name Data is
    // version 0 without a message; Dataabc also gets 0 but is logged.
    EXPECT_EQ(got, (std::vector<std::pair<std::string, std::int64_t>>{
                       {"Data", 0}, {"Dataabc", 0}, {"Data9", 9}, {"Data10", 10}}));
    EXPECT_EQ(log.Messages(LogLevel::Warning),
              (std::vector<std::string>{"Unable to parse fileVersion of Dataabc: Input string was not in a correct format."}));
    EXPECT_EQ(log.Messages(LogLevel::Error), (std::vector<std::string>{"Unable to parse fileVersion of Dataabc"}));

    log.Clear();
    EXPECT_TRUE(Storage::ListSaveFiles(folder_ / "missing").empty());
    EXPECT_EQ(log.Entries().size(), 0u);  // a fresh install is silent
    // Version 0 has no digit in its name, which matches how the bare name Data is read above.
    EXPECT_EQ(Storage::FileName(0), "Data");
    EXPECT_EQ(Storage::FileName(12), "Data12");
}

TEST_F(StoreTest, AFullDiskGivesDiskFullAndLeavesEverySavedFileIntact) {
    Storage store(Folder());
    // Leaves Data1 to Data14, with the clock a full day past the last save, so the next save has
    // to start Data15 instead of writing to Data14 again.
    for (int day = 1; day <= 14; ++day) {
        store.Root()->Set("day", StoredValue(day));
        ASSERT_TRUE(store.Save());
        clock_.Advance(TimeSpan::FromDays(1));
    }
    std::vector<std::string> before = Files();
    std::vector<std::string> contents;
    for (const auto& f : before) contents.push_back(FileSystem::ReadFile(File(f)));

    store.Root()->Set("day", StoredValue(15));
    {
        // A save first writes a file whose name starts with tmp_, so failing that write leaves the
        // real files out of it. Returning 0 lets an operation go ahead. The hook ends with this
        // block, which is what frees the disk again for the later save.
        FileSystem::ScopedFailureHook hook([](FileOp op, const std::string& path) {
            return op == FileOp::Write && FileSystem::NameOf(path).rfind("tmp_", 0) == 0 ? ENOSPC : 0;
        });
        LogCapture log;
        EXPECT_FALSE(store.Save());
        EXPECT_EQ(store.StorageWarning(), StorageWarning::DiskFull);
        ASSERT_EQ(log.Messages(LogLevel::Error).size(), 1u);
        EXPECT_EQ(log.Messages(LogLevel::Error)[0].rfind("Unable to save dictionary to " + File("Data15") + ": ", 0), 0u);
    }
    // All fourteen older versions are untouched; the new version stays in memory.
    EXPECT_EQ(Files(), before);  // the unfinished temporary file is gone too
    for (size_t i = 0; i < before.size(); ++i) EXPECT_EQ(FileSystem::ReadFile(File(before[i])), contents[i]);
    // The number was already raised by the failed save. The next attempt uses 15 again and does
    // not skip to 16.
    EXPECT_EQ(store.Version(), 15);

    // Space again: the save goes through and the oldest goes; the warning
    // keeps the failure for the rest of the run.
    ASSERT_TRUE(store.Save());
    EXPECT_EQ(store.StorageWarning(), StorageWarning::DiskFull);
    EXPECT_FALSE(FileSystem::Exists(File("tmp_Data15")));
    EXPECT_FALSE(FileSystem::Exists(File("Data1")));
    EXPECT_EQ(Files().size(), 14u);
    EXPECT_EQ(IntAt(Storage(Folder()), "day"), 15);
}

TEST_F(StoreTest, AWriteStoppedBeforeTheRenameLosesNothingAlreadySaved) {
    Storage store(Folder());
    store.Root()->Set("coins", StoredValue(100));
    ASSERT_TRUE(store.Save());
    std::string saved = FileSystem::ReadFile(File("Data1"));

    // Same day, same target file: the process dies after the temporary file
    // is written and before it replaces the target.
    store.Root()->Set("coins", StoredValue(250));
    {
        // Every rename fails while writes succeed, so the new bytes reach the temporary file and
        // go no further. Data1 has to stay in place under its own name.
        FileSystem::ScopedFailureHook hook([](FileOp op, const std::string&) { return op == FileOp::Rename ? EIO : 0; });
        LogCapture log;
        EXPECT_FALSE(store.Save());
        EXPECT_EQ(store.StorageWarning(), StorageWarning::Unknown);
    }
    EXPECT_EQ(FileSystem::ReadFile(File("Data1")), saved);
    EXPECT_FALSE(FileSystem::Exists(File("tmp_Data1")));  // removed after the failure
    EXPECT_EQ(IntAt(Storage(Folder()), "coins"), 100);  // a restart finds the last good save
}

TEST_F(StoreTest, FolderCreationFailuresAreClassifiedByErrorCode) {
    struct Case {
        int code;
        StorageWarning warning;
    };
    for (const Case& c : std::vector<Case>{{EACCES, StorageWarning::CreateDirectoryUnauthorizedException},
                                           {EROFS, StorageWarning::CreateDirectoryUnauthorizedException},
                                           {ENOSPC, StorageWarning::DiskFull},
                                           {EIO, StorageWarning::Unknown}}) {
        // The folder does not exist yet, so Save has to create it and runs into the hook. A
        // warning stays with its store once set, so each code needs a new store.
        Storage store(folder_ / ("never-" + std::to_string(c.code)));
        FileSystem::ScopedFailureHook hook(
            [code = c.code](FileOp op, const std::string&) { return op == FileOp::CreateDirectory ? code : 0; });
        LogCapture log;
        EXPECT_FALSE(store.Save());
        EXPECT_EQ(store.StorageWarning(), c.warning) << c.code;
    }
}

TEST_F(StoreTest, AStoreWithoutAFolderNeverTouchesFiles) {
    // A store without a folder keeps its root in memory, and Save reports false. This is the value
    // that Lifecycles::GetPath gives for Session.
    Storage store(std::nullopt);
    EXPECT_TRUE(store.Root()->empty());
    EXPECT_FALSE(store.Save());
    EXPECT_FALSE(FileSystem::Exists(Folder()));
}

TEST_F(StoreTest, AnUnwritableTreeFailsTheSaveWithUnknown) {
    Storage store(Folder());
    // The list holds the map and the map holds the list, so writing the tree out would have no
    // end. Save has to report this as an error and leave no file behind.
    auto list = MakeList();
    auto loop = MakeMap();
    loop->Set("again", StoredValue(list));
    list->push_back(StoredValue(loop));
    store.Root()->Set("broken", StoredValue(list));
    LogCapture log;
    EXPECT_FALSE(store.Save());
    EXPECT_EQ(store.StorageWarning(), StorageWarning::Unknown);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "SerializeObject exception of object of type map"));
    EXPECT_TRUE(Files().empty());
    // List and map hold each other; taking the entry out lets both be released.
    loop->Remove("again");
}

TEST_F(StoreTest, GetDictionaryAddsMapsUnderItsKeys) {
    Storage store(Folder());
    MapPtr a = store.GetDictionary("A");
    EXPECT_EQ(store.GetDictionary("A"), a);
    EXPECT_EQ(store.Root()->size(), 1u);
    // An empty key gives a map that can be used but is not attached to the root, whose size stays
    // 1. What is written to it will not be saved.
    MapPtr loose = store.GetDictionary("");
    EXPECT_NE(loose, nullptr);
    EXPECT_EQ(store.Root()->size(), 1u);
    store.Root()->Set("B", StoredValue(3));
    LogCapture log;
    // The int 3 under "B" is replaced by a new map, with one warning. The returned map is the one
    // now in the root, so writes to it are saved.
    MapPtr b = store.GetDictionary("B");
    EXPECT_EQ(*store.Root()->Find("B")->AsMap(), b);
    EXPECT_EQ(log.Count(LogLevel::Warning), 1u);
}

TEST_F(StoreTest, OldVersionsThatCannotBeDeletedAreLoggedAndSkipped) {
    Storage store(Folder());
    for (int day = 0; day < 14; ++day) {
        ASSERT_TRUE(store.Save());
        clock_.Advance(TimeSpan::FromDays(1));
    }
    Plant("Data", "n");  // version 0: sixteen files once the next version is written
    FileSystem::ScopedFailureHook hook([](FileOp op, const std::string&) { return op == FileOp::Delete ? EACCES : 0; });
    LogCapture log;
    ASSERT_TRUE(store.Save());
    std::vector<std::string> warnings = log.Messages(LogLevel::Warning);
    // Sixteen files with fourteen to keep makes Data and Data1 due, oldest first. The first
    // failure does not stop the second attempt, and Save still succeeds, since its own file was
    // written.
    ASSERT_EQ(warnings.size(), 2u);
    EXPECT_EQ(warnings[0].rfind("Unable to delete dictionary at " + File("Data") + ": ", 0), 0u);
    EXPECT_EQ(warnings[1].rfind("Unable to delete dictionary at " + File("Data1") + ": ", 0), 0u);
    EXPECT_EQ(Files().size(), 16u);
}

TEST_F(StoreTest, NewGameAndDeleteRemoveEverySaveFile) {
    Storage store(Folder());
    ASSERT_TRUE(store.Save());
    Plant("Data7", "n");
    Plant("keep.txt", "x");
    EXPECT_TRUE(Storage::HasStorageAt(Folder()));
    int fired = 0;
    store.NewGameEvent.Add([&] { ++fired; });
    // Removes save files by their names, so Data7 goes although this store did not write it, and
    // keep.txt stays. The store can still be used: the next save creates a file again.
    store.NewGame();
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(Files(), (std::vector<std::string>{"keep.txt"}));
    EXPECT_FALSE(Storage::HasStorageAt(Folder()));
    ASSERT_TRUE(store.Save());
    store.Delete();
    EXPECT_FALSE(Storage::HasStorageAt(Folder()));
}

TEST_F(StoreTest, ClonesCopyContainersAndShareNothing) {
    auto inner = MakeMap();
    inner->Set("x", StoredValue(1));
    auto list = MakeList();
    list->push_back(StoredValue(inner));
    auto root = MakeMap();
    root->Set("l", StoredValue(list));
    MapPtr copy = Storage::CloneDictionary(root);
    EXPECT_TRUE(StoredValue(copy).IdenticalTo(StoredValue(root)));
    // Changes the innermost map, two containers below the root. A copy of the outer map alone
    // would show the 2 as well.
    inner->Set("x", StoredValue(2));
    EXPECT_EQ(*(*(*(*copy->Find("l")->AsList()))[0].AsMap())->Find("x")->As<std::int32_t>(), 1);
    // The type name ends at the first comma; the assembly details after it are dropped.
    EXPECT_EQ(Storage::GetTypeFullName("System.Int32, mscorlib, Version=4.0.0.0"), "System.Int32");
}

TEST(Lifecycles, FoldersUnderThePersistentDataFolder) {
    Paths::SetPersistentDataDir("/data/hf");
    EXPECT_EQ(Lifecycles::GetPath(StorageLifecycle::Forever), "/data/hf/Storage");
    EXPECT_EQ(Lifecycles::GetPath(StorageLifecycle::Player), "/data/hf/Storage/Player");
    EXPECT_EQ(Lifecycles::GetPath(StorageLifecycle::Game, "Player"), "/data/hf/Storage/Player/Game");
    EXPECT_EQ(Lifecycles::GetPath(StorageLifecycle::Purchases), "/data/hf/Storage/P");
    // Session data has no folder, so a store given this path stays in memory.
    EXPECT_EQ(Lifecycles::GetPath(StorageLifecycle::Session), std::nullopt);
    // A player name never leaves its folder.
    EXPECT_EQ(Lifecycles::GetPath(StorageLifecycle::Player, "../x y"), "/data/hf/Storage/..%2Fx%20y");
    // Dots are left alone within a longer name, but a name of just two dots would mean the parent
    // folder, so here they are encoded too.
    EXPECT_EQ(Lifecycles::GetPath(StorageLifecycle::Player, ".."), "/data/hf/Storage/%2E%2E");
    // The data folder is shared by the whole process, so it is cleared for the tests that run
    // after this one.
    Paths::SetPersistentDataDir("");
}

namespace {

// Ways the newest save file can go bad, from the bytes that were written.
struct BadFileCase {
    const char* name;
    std::function<std::string(const std::string&)> damage;  // empty: the file cannot be read
};

// Changes one bit and keeps the length, so the size gives no hint of the damage. The input must
// not be empty.
std::string FlipMiddleByte(std::string bytes) {
    bytes[bytes.size() / 2] ^= 0x10;
    return bytes;
}

// With a valid checksum the file passes that check, so the load has to fail on the content itself.
std::string WithTrailer(std::string bytes) {
    FileChecksum::Append(bytes);
    return bytes;
}

}  // namespace

TEST_F(StoreTest, ABadNewestFileLoadsThePreviousOneAndSurvivesTheNextSave) {
    const std::vector<BadFileCase> cases = {
        {"unreadable", {}},
        {"one flipped byte", FlipMiddleByte},
        {"cut short", [](const std::string& b) { return b.substr(0, b.size() / 2); }},
        {"not a map", [](const std::string&) { return WithTrailer(std::string("i\0\0\0\x05", 5)); }},
        // Written by a build that stored ill-formed bytes as they were:
        // both keys read as "a\uFFFD".
        {"colliding keys",
         [](const std::string&) {
             // The literal is split because a hex escape takes in every hex digit that follows:
             // \x02 directly followed by "a" would be one escape. The length is given because of
             // the zeros.
             return WithTrailer(std::string("{\x02$\x02" "a\xFF" "i\0\0\0\x01" "$\x02" "a\xFE" "i\0\0\0\x02", 21));
         }},
    };
    for (const BadFileCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one folder. Emptying it makes each start again at version 1, although
        // the clock runs on.
        FileSystem::DeleteDirectory(Folder());
        {
            Storage store(Folder());
            for (int day = 1; day <= 3; ++day) {
                store.Root()->Set("good", StoredValue(day));
                ASSERT_TRUE(store.Save());
                clock_.Advance(TimeSpan::FromDays(1));
            }
        }
        // Read before any hook is set. For the unreadable case this is the intact file, and it is
        // what must still be there in the end.
        std::string bad = FileSystem::ReadFile(File("Data3"));
        if (c.damage) {
            bad = c.damage(bad);
            Plant("Data3", bad);
        }
        // Kept in an optional so that it can be lifted before the final comparison reads Data3.
        // The cases with damaged bytes leave it empty.
        std::optional<FileSystem::ScopedFailureHook> unreadable;
        if (!c.damage)
            unreadable.emplace([](FileOp op, const std::string& path) {
                return op == FileOp::Read && FileSystem::NameOf(path) == "Data3" ? EACCES : 0;
            });

        LogCapture log;
        Storage store(Folder());
        EXPECT_EQ(IntAt(store, "good"), 2);
        EXPECT_TRUE(log.Contains(LogLevel::Error, "Unable to load dictionary to " + File("Data3")));

        // A day after version 2 began: without care this save would be Data3.
        store.Root()->Set("good", StoredValue(30));
        ASSERT_TRUE(store.Save());
        // A file that was read and found bad is moved aside. One that could not be read keeps its
        // name, since its content may be fine, so the save has to pass over its number.
        const std::string kept = c.damage ? "damaged_Data3" : "Data3";
        ASSERT_TRUE(FileSystem::IsFile(File(kept)));
        unreadable.reset();
        EXPECT_EQ(FileSystem::ReadFile(File(kept)), bad);

        // The next start finds the new save, not the bad file.
        LogCapture again;
        EXPECT_EQ(IntAt(Storage(Folder()), "good"), 30);
        EXPECT_EQ(again.Count(LogLevel::Error), 0u);  // Data3, whatever it holds, is older than Data4 now
        clock_.Advance(TimeSpan::FromDays(1));
    }
}

TEST_F(StoreTest, NoSingleBitFlipLoadsWrongValues) {
    {
        Storage store(Folder());
        store.Root()->Set("coins", StoredValue(123456));
        store.Root()->Set("name", StoredValue("Harborfell"));
        ASSERT_TRUE(store.Save());
    }
    const std::string good = FileSystem::ReadFile(File("Data1"));
    // The store is gone after this line; the map pointer keeps the loaded values for the
    // comparisons below.
    const MapPtr original = Storage(Folder()).Root();
    LogCapture log;
    int rejected = 0;
    // Tries each bit of the file in turn, one load per flip. A flip has to end in an empty root or
    // in exactly the original values, and anything between the two is a failure.
    for (std::size_t i = 0; i < good.size(); ++i) {
        for (int bit = 0; bit < 8; ++bit) {
            std::string flipped = good;
            flipped[i] ^= static_cast<char>(1 << bit);
            Plant("Data1", flipped);
            Storage store(Folder());
            if (store.Root()->empty()) {
                ++rejected;
                // Removes the file that was set aside, so the next flip starts from a folder with
                // Data1 alone.
                FileSystem::DeleteFile(File("damaged_Data1"));
            } else {
                // Only a flip inside the trailer's marker leaves a file without
                // a trailer, which still holds exactly what was written.
                EXPECT_GE(i, good.size() - FileChecksum::TrailerSize) << i << " " << bit;
                EXPECT_TRUE(StoredValue(store.Root()).IdenticalTo(StoredValue(original))) << i << " " << bit;
            }
        }
    }
    // At most the 32 flips of four bytes may load. The check inside the loop would accept a flip
    // anywhere in the trailer, and this bound narrows it down.
    EXPECT_GE(rejected, static_cast<int>((good.size() - 4) * 8));
}

TEST_F(StoreTest, FilesWithoutAChecksumStillLoadAndTheBase64FormHasNone) {
    auto map = MakeMap();
    map->Set("a", StoredValue(1));
    map->Set("b", StoredValue("a"));
    Plant("Data1", Serialization::Encode(StoredValue(map)));  // as older builds wrote it
    Storage store(Folder());
    EXPECT_EQ(IntAt(store, "a"), 1);
    // The text form is the bare encoding, exactly as before.
    EXPECT_EQ(Storage::DictToString(map), Base64::Encode(Serialization::Encode(StoredValue(map))));
    ASSERT_TRUE(store.Save());  // the planted file has no version or date: this starts version 2
    const std::string written = FileSystem::ReadFile(File("Data2"));
    // Verified returns the content without its trailer, so the difference in size shows that Save
    // added one, although the file it loaded had none.
    EXPECT_EQ(FileChecksum::Verified(written).size(), written.size() - FileChecksum::TrailerSize);
}

TEST_F(StoreTest, UnfinishedTemporaryFilesAreSweptAtLoad) {
    Plant("Data1", WithTrailer(std::string("{\0", 2)));
    Plant("tmp_Data2", "half a save");
    Plant("tmp_other", "not ours");
    Storage store(Folder());
    // The sweep takes tmp_ files named after a save file; tmp_other is not one and stays.
    EXPECT_FALSE(FileSystem::Exists(File("tmp_Data2")));
    EXPECT_TRUE(FileSystem::Exists(File("tmp_other")));
}

TEST_F(StoreTest, AVersionThatCannotBeRaisedFailsTheSaveClearly) {
    Storage store(Folder());
    store.SetVersion(INT64_MAX);  // creation tick 0: this save starts a new version
    LogCapture log;
    EXPECT_FALSE(store.Save());
    EXPECT_EQ(store.StorageWarning(), StorageWarning::Unknown);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "The save version 9223372036854775807 cannot be raised any further."));
    // The number stays at the highest value instead of overflowing, and no file was begun.
    EXPECT_EQ(store.Version(), INT64_MAX);
    EXPECT_TRUE(Files().empty());

    // Within the day of that version the file is still written.
    store.SetCreationTimestamp(clock_.UtcNow());
    EXPECT_TRUE(store.Save());
    EXPECT_EQ(Files(), (std::vector<std::string>{"Data9223372036854775807"}));
}

TEST_F(StoreTest, AnUnreadableFileIsNeverDeletedAsAnOldVersion) {
    Storage first(Folder());
    for (int day = 0; day < 14; ++day) {
        ASSERT_TRUE(first.Save());
        clock_.Advance(TimeSpan::FromDays(1));
    }
    FileSystem::ScopedFailureHook hook([](FileOp op, const std::string& path) {
        return op == FileOp::Read && FileSystem::NameOf(path) == "Data1" ? EIO : 0;
    });
    LogCapture log;
    Storage store(Folder());  // loads Data14; Data1 is only read if the others fail
    ASSERT_TRUE(store.UnreadableFiles().empty());
    // Make every newer file fail to decode so the unreadable one is reached,
    // and below it a good version 0 to load.
    for (int v = 2; v <= 14; ++v) Plant("Data" + std::to_string(v), "x");
    {
        // A store without a folder serves here to build a tree, which is then encoded by hand with
        // a valid trailer. It becomes version 0, below the unreadable Data1.
        Storage bare(std::nullopt);
        bare.Root()->Set("coins", StoredValue(3));
        std::string bytes = Serialization::Encode(StoredValue(bare.Root()));
        FileChecksum::Append(bytes);
        Plant("Data", bytes);
    }
    Storage broken(Folder());
    // Data14 down to Data2 fail to decode, Data1 cannot be read and is noted, and Data finally
    // loads with 3 coins.
    ASSERT_EQ(broken.UnreadableFiles().size(), 1u);
    EXPECT_EQ(IntAt(broken, "coins"), 3);
    // Twenty days give more versions than the fourteen that are kept, so Data1 would long be due
    // for deletion as one of the oldest. Being listed as unreadable protects it.
    for (int day = 0; day < 20; ++day) {
        ASSERT_TRUE(broken.Save());
        clock_.Advance(TimeSpan::FromDays(1));
    }
    EXPECT_TRUE(FileSystem::Exists(File("Data1")));
}

TEST_F(StoreTest, ADamagedOnlyFileLoadsItsPreviousSaveOrSaysSo) {
    {
        Storage store(Folder());
        store.Root()->Set("good", StoredValue(1));
        ASSERT_TRUE(store.Save());
        clock_.Advance(TimeSpan::FromHours(1));
        store.Root()->Set("good", StoredValue(2));
        ASSERT_TRUE(store.Save());  // the same day: Data1 again, the first kept as its previous save
    }
    EXPECT_TRUE(FileSystem::IsFile(File("previous_Data1")));
    const std::string newest = FileSystem::ReadFile(File("Data1"));
    Plant("Data1", FlipMiddleByte(newest));
    {
        Storage store(Folder());
        // The previous save holds 1, from the first of the two saves. Since data was found there,
        // LoadProblem stays None, although a damaged file was set aside.
        EXPECT_EQ(IntAt(store, "good"), 1);
        EXPECT_EQ(store.LoadProblem(), OBRIX::Storage::LoadProblem::None);
        EXPECT_TRUE(FileSystem::IsFile(File("damaged_Data1")));
        store.Root()->Set("good", StoredValue(3));
        ASSERT_TRUE(store.Save());
    }
    EXPECT_EQ(IntAt(Storage(Folder()), "good"), 3);

    // A stop between the two renames of a save leaves only the previous save.
    FileSystem::Rename(File("Data1"), File("previous_Data1"));
    // The previous_ file alone is enough to load from; there need not be a Data1 beside it.
    EXPECT_EQ(IntAt(Storage(Folder()), "good"), 3);

    // With the previous save damaged too, the new game says why it is new.
    FileSystem::DeleteDirectory(Folder());
    Plant("Data1", FlipMiddleByte(newest));
    Storage store(Folder());
    EXPECT_TRUE(store.Root()->empty());
    // An empty root also follows from a fresh folder. LoadProblem tells a lost game apart from a
    // first start.
    EXPECT_EQ(store.LoadProblem(), OBRIX::Storage::LoadProblem::Damaged);
    EXPECT_TRUE(FileSystem::IsFile(File("damaged_Data1")));
}

TEST_F(StoreTest, ANewGameIsNeverSavedOverAnUnreadableOnlyFile) {
    {
        Storage store(Folder());
        store.Root()->Set("good", StoredValue(10));
        ASSERT_TRUE(store.Save());
    }
    const std::string city = FileSystem::ReadFile(File("Data1"));
    {
        FileSystem::ScopedFailureHook hook([](FileOp op, const std::string& path) {
            return op == FileOp::Read && FileSystem::NameOf(path) == "Data1" ? EACCES : 0;
        });
        LogCapture log;
        Storage store(Folder());
        EXPECT_TRUE(store.Root()->empty());
        EXPECT_EQ(store.LoadProblem(), OBRIX::Storage::LoadProblem::Unreadable);
        store.Root()->Set("good", StoredValue(1));
        for (int day = 0; day < 3; ++day) {
            // Refused on the later days too, when the save would go to a new number and not over
            // Data1. The highest version is loaded first, so such a file would hide the old city
            // once it can be read again.
            EXPECT_FALSE(store.Save());
            clock_.Advance(TimeSpan::FromDays(1));
        }
        EXPECT_EQ(store.StorageWarning(), StorageWarning::Unknown);
        EXPECT_TRUE(log.Contains(LogLevel::Error, "a new game is not saved over it"));
        // The refused saves leave nothing behind, neither a new version nor a temporary file.
        EXPECT_EQ(Files(), (std::vector<std::string>{"Data1"}));
    }
    // Readable again: the city is back, untouched.
    EXPECT_EQ(FileSystem::ReadFile(File("Data1")), city);
    Storage store(Folder());
    EXPECT_EQ(IntAt(store, "good"), 10);
    EXPECT_EQ(store.LoadProblem(), OBRIX::Storage::LoadProblem::None);
}

TEST_F(StoreTest, SavesGoAboveBothTheNameAndTheVersionInside) {
    struct Case {
        const char* name;
        const char* fileName;       // where the file lies
        std::int64_t storedVersion;  // its "~Version~"
        const char* savedAs;         // where the next save goes
    };
    // When the name and the stored version differ, the save goes one above the larger: 9 and 2
    // give 10, 3 and 7 give 8, 1 and -5 give 2. Data_backup counts as 0, so its stored 4 gives 5.
    // When both agree, a save on the same day stays in its file.
    const std::vector<Case> cases = {
        {"renamed up", "Data9", 2, "Data10"},
        {"restored as an older name", "Data3", 7, "Data8"},
        {"a negative version", "Data1", -5, "Data2"},
        {"a name that is no number", "Data_backup", 4, "Data5"},
        {"agreeing", "Data4", 4, "Data4"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FileSystem::DeleteDirectory(Folder());
        {
            Storage bare(std::nullopt);
            bare.Root()->Set("good", StoredValue(5));
            bare.SetVersion(c.storedVersion);
            // Dated now, so no new version is due by age, and a raised number can come just from
            // the mismatch.
            bare.SetCreationTimestamp(clock_.UtcNow());
            std::string bytes = Serialization::Encode(StoredValue(bare.Root()));
            FileChecksum::Append(bytes);
            Plant(c.fileName, bytes);
        }
        {
            Storage store(Folder());
            ASSERT_EQ(IntAt(store, "good"), 5);
            store.Root()->Set("good", StoredValue(6));
            ASSERT_TRUE(store.Save());
            EXPECT_TRUE(FileSystem::IsFile(File(c.savedAs)));
            // Later saves of the session continue in the same file.
            clock_.Advance(TimeSpan::FromMinutes(1));
            store.Root()->Set("good", StoredValue(7));
            ASSERT_TRUE(store.Save());
        }
        Storage again(Folder());
        EXPECT_EQ(IntAt(again, "good"), 7);
        // After the first save the name and the stored version agree, so the save a minute later
        // does not raise the number again, and the loaded version leads back to the same file
        // name.
        EXPECT_EQ(Storage::FileName(again.Version()), c.savedAs);
    }
}
