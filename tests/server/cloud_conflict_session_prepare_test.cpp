// Prepares and checks the cloud conflict session
// (tests/server/cloud_conflict_session_test.sh). With HF_CLOUD_SESSION_DIR
// naming the session's folder, the first test writes two cities past the
// guided start there: A at level 5, B (older progress) at level 2, each with
// its own device ids. After the runs, the second test reads what the two
// save folders hold. Without the variable the first prepares a folder of its
// own and the second is skipped.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "backend/CloudStorage.h"
#include "core/Paths.h"
#include "core/Random.h"
#include "core/services/StorageController.h"
#include "core/storage/Storage.h"
#include "core/storage/StorageDictionary.h"
#include "economy/GameState.h"
#include "game/Game.h"
#include "quests/Tutorial.h"
#include "quests/TutorialManager.h"
#include "support/game/GameChainFixture.h"

namespace Korv {
namespace {

std::string SessionFolder() {
    const char* given = std::getenv("HF_CLOUD_SESSION_DIR");
    return given && *given ? std::string(given) : std::string();
}

class CloudConflictSessionPrepare : public Testing::GameChainTest {
protected:
    // Saved an hour before the wall clock's now: the headless runs start on
    // the wall clock.
    CloudConflictSessionPrepare() {
        ::setenv(TutorialManager::GuidedStartVariable, "off", 1);
        const auto now = std::chrono::duration_cast<std::chrono::milliseconds>(
                             std::chrono::system_clock::now().time_since_epoch())
                             .count();
        deviceClock.SetUtcNow(DateTime::FromUnixTimeMilliseconds(now).AddHours(-1));
    }
    ~CloudConflictSessionPrepare() override { ::unsetenv(TutorialManager::GuidedStartVariable); }

    // A city at `level` in this test's own folder, copied to FOLDER/`player`.
    void MakeCity(const char* player, int level, std::uint64_t seed) {
        // The seed makes the folder's device ids: each player's its own.
        Random::SetSeed(seed);
        Game* city = StartPastTheGreetings();
        ASSERT_NE(city, nullptr);
        city->GameState().EarnLevels(Decimal(level - city->GameState().Level()));
        Frames(30, Step);
        ASSERT_EQ(city->GameState().Level(), level);
        // Every lesson taught, so none comes between the session's taps.
        std::vector<TutorialType> lessons;
        for (const auto& lesson : city->TutorialManager().Tutorials()) lessons.push_back(lesson->Type());
        Relaunch();
        StorageDictionary taught = StorageController::GameRoot().GetStorageDict(Game::TutorialManagerStorageKey);
        for (TutorialType type : lessons)
            taught.GetStorageDict(std::to_string(static_cast<int>(type))).Set(Tutorial::IsCompletedKey, true);
        StorageController::Save();
        const std::string folder = SessionFolder();
        if (folder.empty()) return;
        std::filesystem::copy(Paths::PersistentDataDir(), folder + "/" + player,
                              std::filesystem::copy_options::recursive |
                                  std::filesystem::copy_options::overwrite_existing);
    }
};

TEST_F(CloudConflictSessionPrepare, PlayerAsCityAtLevelFive) { MakeCity("A", 5, 62); }

TEST_F(CloudConflictSessionPrepare, PlayerBsOlderCityAtLevelTwo) { MakeCity("B", 2, 26); }

// A third device, another player's city, which a link code moves onto A's
// account at the end.
TEST_F(CloudConflictSessionPrepare, PlayerCsCityAtLevelThree) { MakeCity("C", 3, 33); }

// What one save folder holds of the cloud save: its lineage, the account it
// was signed with and the city's level.
struct SavedCity {
    std::string saveGuid;
    std::string userId;
    int level = 0;
};

SavedCity ReadCity(const std::string& folder) {
    OBRIX::Storage::Storage storage(folder + "/" + StorageController::RootFolder);
    StorageDictionary cloud(storage.GetDictionary(StorageController::CloudStorageRootKey));
    SavedCity city;
    city.saveGuid = cloud.Get<std::string>(CloudStorage::SaveGuidKey, std::string());
    city.userId = cloud.Get<std::string>(CloudStorage::UserIdKey, std::string());
    city.level = cloud.GetStorageDict(StorageController::GameRootKey)
                     .GetStorageDict(Game::GameStateStorageKey)
                     .Get<std::int32_t>(GameState::LevelKey, 0);
    return city;
}

// After the runs: A kept its own city at level 5 when B's came down; B kept
// its own at first (level 2, a lineage of its own), then took A's, and its
// own city lies beside the save as the backup written before the load; last
// C, linked by A's code, plays A's city on A's account. HF_CLOUD_SESSION_AT
// names the stage: "B-kept" after B's first run, "swapped" after B's
// second, "linked" after C's.
TEST(CloudConflictSessionCheck, TheSavesHoldWhatEachPlayerChose) {
    const std::string folder = SessionFolder();
    const char* at = std::getenv("HF_CLOUD_SESSION_AT");
    if (folder.empty() || !at) GTEST_SKIP() << "run by tests/server/cloud_conflict_session_test.sh";
    const std::string stage = at;
    const SavedCity a = ReadCity(folder + "/A");
    const SavedCity b = ReadCity(folder + "/B");
    const std::string bBackup = folder + "/B/" + StorageController::RootFolder + "/" + CloudStorage::BackupFileName;
    EXPECT_EQ(a.level, 5);
    EXPECT_FALSE(a.userId.empty()) << "A's city is signed with the account it registered";
    EXPECT_EQ(b.userId, a.userId) << "B signed in on A's account";
    if (stage == "B-kept") {
        EXPECT_EQ(b.level, 2) << "B kept its own city";
        EXPECT_NE(b.saveGuid, a.saveGuid);
        EXPECT_FALSE(std::filesystem::exists(bBackup));
        return;
    }
    EXPECT_EQ(b.level, 5) << "B took the cloud's city, A's";
    EXPECT_EQ(b.saveGuid, a.saveGuid);
    EXPECT_TRUE(std::filesystem::exists(bBackup)) << "B's own city was kept aside before the load";
    if (stage == "linked") {
        const SavedCity c = ReadCity(folder + "/C");
        EXPECT_EQ(c.level, 5) << "C plays A's city";
        EXPECT_EQ(c.saveGuid, a.saveGuid);
        EXPECT_EQ(c.userId, a.userId) << "C's device joined A's account";
    }
}

}  // namespace
}  // namespace Korv
