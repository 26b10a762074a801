#include <gtest/gtest.h>

#include <cerrno>

#include "core/DeviceClock.h"
#include "core/FileSystem.h"
#include "core/Log.h"
#include "core/Paths.h"
#include "core/storage/Storage.h"
#include "support/storage/TempFolder.h"

using namespace Korv;
using OBRIX::Storage::Lifecycles;
using OBRIX::Storage::Storage;
using OBRIX::Storage::StorageLifecycle;
using OBRIX::Storage::StorageWarning;

namespace {

class StoreTest : public ::testing::Test {
protected:
    StoreTest() : clock_(DateTime(2021, 6, 1, 12, 0, 0, DateTimeKind::Utc)), scoped_(clock_) {}

    std::string Folder() const { return folder_ / "Storage"; }
    std::vector<std::string> Files() const {
        return FileSystem::IsDirectory(Folder()) ? FileSystem::ListFiles(Folder()) : std::vector<std::string>{};
    }
    std::string File(const std::string& name) const { return FileSystem::Join(Folder(), name); }
    // Writes raw bytes as a save file.
    void Plant(const std::string& name, const std::string& bytes) const {
        FileSystem::CreateDirectories(Folder());
        FileSystem::WriteFile(File(name), bytes);
    }
    static std::int32_t IntAt(const Storage& store, const char* key) {
        const StoredValue* v = store.Root()->Find(key);
        return v && v->As<std::int32_t>() ? *v->As<std::int32_t>() : -1;
    }

    Testing::TempFolder folder_;
    ManualDeviceClock clock_;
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
    EXPECT_EQ(store.CreationTimestamp(), clock_.UtcNow());
    EXPECT_EQ(store.UpdateTimestamp(), clock_.UtcNow());
    // The reserved keys are plain longs of UTC ticks.
    EXPECT_EQ(*store.Root()->Find(Storage::CreationTimestampKey)->As<std::int64_t>(), clock_.UtcNow().Ticks());

    Storage again(Folder());
    EXPECT_EQ(IntAt(again, "coins"), 5);
    EXPECT_EQ(again.Version(), 1);
}

TEST_F(StoreTest, SixteenDailySavesKeepTheFourteenNewestVersions) {
    Storage store(Folder());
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
    std::vector<std::string> expected;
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
    EXPECT_EQ(store.Version(), 2);
    EXPECT_EQ(log.Messages(LogLevel::Error),
              (std::vector<std::string>{"Unable to load dictionary to " + File("Data3") + ": Unexpected end of stream."}));
    EXPECT_EQ(log.Messages(LogLevel::Warning), (std::vector<std::string>{"Failed to load file! Will try to load a backup!"}));
    EXPECT_TRUE(FileSystem::Exists(File("Data3")));  // left in place
}

TEST_F(StoreTest, FilesWithoutAMapCountAsNoDataAndTheNextOlderIsTried) {
    Plant("Data1", std::string("{\x01$\x01k\x69\0\0\0\x09", 10));
    Plant("Data2", "n");          // a null
    Plant("Data3", "i\1\2\3\4");  // an int where the map belongs
    LogCapture log;
    Storage store(Folder());
    EXPECT_EQ(IntAt(store, "k"), 9);
    EXPECT_EQ(log.Count(LogLevel::Warning), 2u);
    EXPECT_EQ(log.Count(LogLevel::Error), 1u);  // only the int is an error; the null is silent
}

TEST_F(StoreTest, NoReadableFileGivesAnEmptyRoot) {
    Plant("Data1", "garbage");
    LogCapture log;
    Storage store(Folder());
    EXPECT_TRUE(store.Root()->empty());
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
    EXPECT_EQ(got, (std::vector<std::pair<std::string, std::int64_t>>{
                       {"Data", 0}, {"Dataabc", 0}, {"Data9", 9}, {"Data10", 10}}));
    EXPECT_EQ(log.Messages(LogLevel::Warning),
              (std::vector<std::string>{"Unable to parse fileVersion of Dataabc: Input string was not in a correct format."}));
    EXPECT_EQ(log.Messages(LogLevel::Error), (std::vector<std::string>{"Unable to parse fileVersion of Dataabc"}));

    log.Clear();
    EXPECT_TRUE(Storage::ListSaveFiles(folder_ / "missing").empty());
    EXPECT_EQ(log.Entries().size(), 0u);  // a fresh install is silent
    EXPECT_EQ(Storage::FileName(0), "Data");
    EXPECT_EQ(Storage::FileName(12), "Data12");
}

TEST_F(StoreTest, AFullDiskGivesDiskFullAndLeavesEverySavedFileIntact) {
    Storage store(Folder());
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
    std::vector<std::string> after = Files();
    std::erase(after, "tmp_Data15");
    EXPECT_EQ(after, before);
    for (size_t i = 0; i < before.size(); ++i) EXPECT_EQ(FileSystem::ReadFile(File(before[i])), contents[i]);
    EXPECT_EQ(store.Version(), 15);

    // Space again: the save goes through, the warning clears, the oldest goes.
    ASSERT_TRUE(store.Save());
    EXPECT_EQ(store.StorageWarning(), StorageWarning::None);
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
        FileSystem::ScopedFailureHook hook([](FileOp op, const std::string&) { return op == FileOp::Rename ? EIO : 0; });
        LogCapture log;
        EXPECT_FALSE(store.Save());
        EXPECT_EQ(store.StorageWarning(), StorageWarning::Unknown);
    }
    EXPECT_EQ(FileSystem::ReadFile(File("Data1")), saved);
    EXPECT_TRUE(FileSystem::Exists(File("tmp_Data1")));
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
        Storage store(folder_ / ("never-" + std::to_string(c.code)));
        FileSystem::ScopedFailureHook hook(
            [code = c.code](FileOp op, const std::string&) { return op == FileOp::CreateDirectory ? code : 0; });
        LogCapture log;
        EXPECT_FALSE(store.Save());
        EXPECT_EQ(store.StorageWarning(), c.warning) << c.code;
    }
}

TEST_F(StoreTest, AStoreWithoutAFolderNeverTouchesFiles) {
    Storage store(std::nullopt);
    EXPECT_TRUE(store.Root()->empty());
    EXPECT_FALSE(store.Save());
    EXPECT_FALSE(FileSystem::Exists(Folder()));
}

TEST_F(StoreTest, AnUnwritableTreeFailsTheSaveWithUnknown) {
    Storage store(Folder());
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
    loop->Remove("again");
}

TEST_F(StoreTest, GetDictionaryAddsMapsUnderItsKeys) {
    Storage store(Folder());
    MapPtr a = store.GetDictionary("A");
    EXPECT_EQ(store.GetDictionary("A"), a);
    EXPECT_EQ(store.Root()->size(), 1u);
    MapPtr loose = store.GetDictionary("");
    EXPECT_NE(loose, nullptr);
    EXPECT_EQ(store.Root()->size(), 1u);
    store.Root()->Set("B", StoredValue(3));
    LogCapture log;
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
    inner->Set("x", StoredValue(2));
    EXPECT_EQ(*(*(*(*copy->Find("l")->AsList()))[0].AsMap())->Find("x")->As<std::int32_t>(), 1);
    EXPECT_EQ(Storage::GetTypeFullName("System.Int32, mscorlib, Version=4.0.0.0"), "System.Int32");
}

TEST(Lifecycles, FoldersUnderThePersistentDataFolder) {
    Paths::SetPersistentDataDir("/data/hf");
    EXPECT_EQ(Lifecycles::GetPath(StorageLifecycle::Forever), "/data/hf/Storage");
    EXPECT_EQ(Lifecycles::GetPath(StorageLifecycle::Player), "/data/hf/Storage/Player");
    EXPECT_EQ(Lifecycles::GetPath(StorageLifecycle::Game, "Player"), "/data/hf/Storage/Player/Game");
    EXPECT_EQ(Lifecycles::GetPath(StorageLifecycle::Purchases), "/data/hf/Storage/P");
    EXPECT_EQ(Lifecycles::GetPath(StorageLifecycle::Session), std::nullopt);
    // A player name never leaves its folder.
    EXPECT_EQ(Lifecycles::GetPath(StorageLifecycle::Player, "../x y"), "/data/hf/Storage/..%2Fx%20y");
    EXPECT_EQ(Lifecycles::GetPath(StorageLifecycle::Player, ".."), "/data/hf/Storage/%2E%2E");
    Paths::SetPersistentDataDir("");
}
