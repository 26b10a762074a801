/*
 * Runs the static StorageController through loading, migrating, saving and text import, against a
 * temporary data folder and a manual clock. The controller's state outlives a single test, so the
 * fixture resets it on both sides of each one. LoadStorage has to come before the roots are used,
 * and Save reports its progress through events that the tests record in order.
 */
#include <gtest/gtest.h>

#include <cerrno>

#include "core/Base64.h"
#include "core/DeviceClock.h"
#include "core/FileSystem.h"
#include "core/Log.h"
#include "core/Paths.h"
#include "core/services/StorageController.h"
#include "support/storage/TempFolder.h"

using namespace Korv;
using OBRIX::Storage::StorageWarning;

namespace {

class ControllerTest : public ::testing::Test {
protected:
    // The data folder is set before the reset, so the controller starts each test with the
    // temporary path already in place.
    ControllerTest() : scoped_(clock_) {
        Paths::SetPersistentDataDir(folder_.Path());
        StorageController::ResetForTesting();
    }
    // The recorded handlers hold a pointer to events_, while the controller's events are static.
    // They are cleared here, before the members are destroyed, so that no later save calls into a
    // dead fixture.
    ~ControllerTest() override {
        StorageController::SerializeEvent.Clear();
        StorageController::SerializedEvent.Clear();
        StorageController::SaveFailedEvent.Clear();
        StorageController::ResetForTesting();
        Paths::SetPersistentDataDir("");
    }

    // SaveFailed is registered before Serialized, but each has its own event, so the order in
    // events_ shows when Save raised them, not when they were added.
    std::vector<std::string> RecordEvents() {
        std::vector<std::string>* log = &events_;
        StorageController::SerializeEvent.Add([log] { log->push_back("Serialize"); });
        StorageController::SaveFailedEvent.Add([log] { log->push_back("SaveFailed"); });
        StorageController::SerializedEvent.Add([log] { log->push_back("Serialized"); });
        return {};
    }

    Testing::TempFolder folder_;
    // clock_ must stay declared above scoped_, which is built from it and, being destroyed in
    // reverse order, goes first.
    ManualDeviceClock clock_;
    ScopedDeviceClock scoped_;
    std::vector<std::string> events_;
};

}  // namespace

TEST_F(ControllerTest, SaveBeforeLoadingDoesNothing) {
    RecordEvents();
    StorageController::Save();
    EXPECT_TRUE(events_.empty());
    EXPECT_FALSE(FileSystem::Exists(StorageController::StoragePath()));
    EXPECT_EQ(StorageController::StorageWarning(), StorageWarning::None);
    EXPECT_THROW(StorageController::GameRoot(), InvalidOperationError);
}

TEST_F(ControllerTest, AFreshInstallHasEmptyRootsAndSavesThem) {
    StorageController::LoadStorage();
    StorageController::Migrate();
    EXPECT_EQ(StorageController::StoragePath(), folder_ / "Storage");
    const MapPtr& root = StorageController::Store()->Root();
    for (const char* key : {"CloudStorageRoot", "ForeverRoot", "DeviceRoot", "PurchaseRoot"})
        EXPECT_EQ(root->Find(key)->Kind(), StoredKind::Map) << key;
    // The game root is not a top-level root: it sits under "GameRoot" inside the cloud root, so
    // both paths must lead to the same dictionary.
    EXPECT_EQ(StorageController::CloudStorageRoot().GetStorageDict("GameRoot"), StorageController::GameRoot());
    // Migration wrote each root's version (the chains are still empty).
    EXPECT_EQ(StorageController::GameRoot().Get("_migration_version_", -1), 0);

    StorageController::GameRoot().Set("Level", 12);
    RecordEvents();
    StorageController::Save();
    EXPECT_EQ(events_, (std::vector<std::string>{"Serialize", "Serialized"}));

    // Dropping the loaded state means the 12 read below can only come from the file; a lost value
    // would show as the default 0.
    StorageController::ResetForTesting();
    StorageController::LoadStorage();
    EXPECT_EQ(StorageController::GameRoot().Get("Level", 0), 12);
}

TEST_F(ControllerTest, AFailedWriteRaisesSaveFailedBetweenTheOtherEvents) {
    StorageController::LoadStorage();
    RecordEvents();
    // This handler changes the tree during the Serialize event, and the change must stay in memory
    // even though the write then fails.
    StorageController::SerializeEvent.Add([] { StorageController::ForeverRoot().Set("written", true); });
    {
        // The hook returns an errno value to make an operation fail and 0 to let it proceed, so
        // only writes run out of space.
        FileSystem::ScopedFailureHook hook([](FileOp op, const std::string&) { return op == FileOp::Write ? ENOSPC : 0; });
        LogCapture log;
        StorageController::Save();
    }
    EXPECT_EQ(events_, (std::vector<std::string>{"Serialize", "SaveFailed", "Serialized"}));
    EXPECT_EQ(StorageController::StorageWarning(), StorageWarning::DiskFull);
    EXPECT_TRUE(StorageController::ForeverRoot().Get("written", false));
}

TEST_F(ControllerTest, TextFormRoundTripsTheGameRootKindForKind) {
    StorageController::LoadStorage();
    StorageDictionary game = StorageController::GameRoot();
    // "i" and "l" both hold the number 1 but in different kinds, int and 64-bit, so a round trip
    // that kept only the number would fail the identity check below.
    game.Set("i", 1);
    game.Set("l", std::int64_t{1});
    // 125 with scale 2 is 1.25.
    game.Set("d", Decimal::FromParts(125, 0, 0, false, 2));
    game.Set("c", u'x');
    game.Set("names", std::vector<std::string>{"a", "b", "a"});
    game.GetStorageDict("nested").Set("f", 0.5f);

    std::string text = StorageController::StorageToString(game);
    StorageDictionary back;
    ASSERT_TRUE(StorageController::StringToStorage(text, back));
    // Reading back must build a new map; if it shared the original one, the identity check would
    // prove nothing.
    EXPECT_NE(back.InternalDictionary(), game.InternalDictionary());
    EXPECT_TRUE(StoredValue(back.InternalDictionary()).IdenticalTo(StoredValue(game.InternalDictionary())));
}

TEST_F(ControllerTest, StringToStorageRefusesAnythingButAMap) {
    struct Case {
        const char* name;
        std::string text;
    };
    // Three cases are valid Base64 but not a complete map: a null, the int 1, and a map that
    // announces one entry and then ends. The explicit lengths keep the zero bytes in the literal.
    std::vector<Case> cases = {
        {"not base64", "%%%"},
        {"encoded null", Base64::Encode(std::string("n"))},
        {"encoded int", Base64::Encode(std::string("i\0\0\0\1", 5))},
        {"cut map", Base64::Encode(std::string("{\x01", 2))},
        {"empty", ""},
    };
    for (const auto& c : cases) {
        StorageDictionary out;
        // The stale entry shows that a refusal also empties the output instead of leaving the
        // caller's old data there.
        out.Set("stale", 1);
        LogCapture log;
        EXPECT_FALSE(StorageController::StringToStorage(c.text, out)) << c.name;
        EXPECT_TRUE(out.InternalDictionary()->empty()) << c.name;
        EXPECT_TRUE(log.Entries().empty()) << c.name;
    }
}

TEST_F(ControllerTest, ReplacingTheGameRootFromText) {
    StorageController::LoadStorage();
    StorageDictionary oldGame = StorageController::GameRoot();
    oldGame.Set("Level", 3);

    StorageDictionary incoming;
    // The text replaces the whole cloud root, so the game data is nested under "GameRoot" and
    // "CloudMeta" travels beside it.
    incoming.GetStorageDict("GameRoot").Set("Level", 40);
    incoming.Set("CloudMeta", "m");
    StorageController::ReplaceGameRootFromString(StorageController::StorageToString(incoming));
    EXPECT_EQ(StorageController::GameRoot().Get("Level", 0), 40);
    EXPECT_EQ(StorageController::CloudStorageRoot().Get("CloudMeta", ""), "m");
    // The incoming text carried no version, so the 0 shows that migration ran on the replaced
    // root.
    EXPECT_EQ(StorageController::GameRoot().Get("_migration_version_", -1), 0);
    EXPECT_EQ(oldGame.Get("Level", 0), 3);  // old facades keep the replaced maps

    // An empty text stands for an empty map.
    StorageController::ReplaceGameRootFromString("");
    // The one entry left is the recreated "GameRoot"; "CloudMeta" from the previous import is
    // gone.
    EXPECT_EQ(StorageController::CloudStorageRoot().InternalDictionary()->size(), 1u);
    EXPECT_TRUE(StorageController::CloudStorageRoot().Contains("GameRoot"));

    // Bad text is raised and leaves the tree as it was.
    StorageController::GameRoot().Set("Level", 5);
    EXPECT_THROW(StorageController::ReplaceGameRootFromString("!!!"), FormatError);
    // A null decodes without a format error but is no map, hence the different exception type.
    EXPECT_THROW(StorageController::ReplaceGameRootFromString(Base64::Encode(std::string("n"))), InvalidOperationError);
    EXPECT_EQ(StorageController::GameRoot().Get("Level", 0), 5);
}

TEST_F(ControllerTest, ACorruptedMigrationVersionStopsTheStart) {
    StorageController::LoadStorage();
    // The number 0 is within the allowed range, but it is stored as a 64-bit integer and the
    // version must be an int, so the kind alone stops the migration.
    StorageController::DeviceRoot().Set("_migration_version_", std::int64_t{0});
    try {
        StorageController::Migrate();
        FAIL() << "migration accepted a long version";
    } catch (const std::exception& e) {
        EXPECT_STREQ(e.what(),
                     "Device Migration failed! MigrationVersion has been corrupted! Expected int between 0 and 0, Found 0");
    }
    EXPECT_FALSE(StorageController::GameRoot().Contains("_migration_version_"));  // later chains did not run
}
