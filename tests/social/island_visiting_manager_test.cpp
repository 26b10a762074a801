// The island visiting manager: what a sync uploads (nine islands after a
// grid change, nothing for figures alone), islands counting as sent only
// after their upload arrived and across a restart, and a pull read into the
// visit's record with the likes handed on.
#include "social/IslandVisitingManager.h"

#include <gtest/gtest.h>

#include <map>

#include "backend/Leaderboard.h"
#include "core/Log.h"
#include "core/services/StorageController.h"
#include "economy/GameState.h"
#include "support/backend/IslandVisitingFixture.h"

namespace Korv {
namespace {

struct RecordedLikes : LikeTotals {
    // Keeps the latest number for each user; a second call for the same user replaces the first.
    void SetLikesForUser(const std::string& userId, int likes) override { totals[userId] = likes; }
    std::map<std::string, int> totals;
};

class IslandVisitingManagerTest : public Testing::IslandVisitingTest {
protected:
    IslandVisitingManager& Manager() {
        if (!manager) manager = std::make_unique<IslandVisitingManager>(storage, client, State(), &likes, sync);
        return *manager;
    }
    // A building on the island's grid, as the game save keeps it.
    static void Build(const char* island, const char* index) {
        // Writes to the game's global storage, not to the manager's own, so what is built stays
        // when the manager is destroyed and made again.
        StorageDictionary entry;
        entry.Set("Type", std::string("Road"));
        StorageController::GameRoot().GetStorageDict(island).GetStorageDict("IsometricGrid").Set(index, entry);
    }
    // Syncs; the number of files uploaded by it.
    std::size_t Sync() {
        // Uploads pile up over the test, so the result is the difference. A file the server
        // answered with an error counts as well, because it did arrive.
        const std::size_t before = Uploads().size();
        // The manager must exist before the event fires, or nobody would be listening.
        Manager();
        sync.Fire();
        // Until the file arrived and its answer came back.
        PumpUntilDone([&] { return Uploads().size() > before && !client.IsPushing(); });
        return Uploads().size() - before;
    }
    StorageDictionary LastUpload() {
        StorageDictionary file;
        // Takes the last upload, so at least one must have arrived; the tests make sure of that
        // with an ASSERT on Sync().
        EXPECT_TRUE(StorageController::StringToStorage(Uploads().back(), file));
        return file;
    }

    StorageDictionary storage;
    Event<> sync;
    RecordedLikes likes;
    std::unique_ptr<IslandVisitingManager> manager;
};

TEST_F(IslandVisitingManagerTest, UploadsAllNineIslandsWhenAGridChangedAndNothingForFiguresAlone) {
    Build("Island01", "5");
    ASSERT_EQ(Sync(), 1u);
    StorageDictionary file = LastUpload();
    StorageDictionary islands = file.GetStorageDict("Islands");
    // An island without buildings is still in the file, as an empty text. That is why the size is
    // 9 while the loop below counts 9 - 1 = 8 empty ones.
    ASSERT_EQ(islands.InternalDictionary()->size(), 9u);
    int empty = 0;
    for (const auto& [key, value] : *islands.InternalDictionary()) empty += value.AsText()->empty();
    EXPECT_EQ(empty, 8) << "only Island01 is built";
    EXPECT_EQ(islands.Get<std::string>("Island01", std::string()), Manager().ExportIsland("Island01"));
    // The default of -1 makes a missing field fail the comparison instead of passing by chance.
    EXPECT_EQ(file.Get<int>("Level", -1), State().Level());

    // Changed figures do not start an upload, but they are not lost: they travel with the next
    // grid change, as the checks after Island02 show.
    State().AddGlobalHappiness(40);
    State().AddGlobalJobs(7);
    EXPECT_EQ(Sync(), 0u) << "figures alone upload nothing";

    Build("Island02", "9");
    ASSERT_EQ(Sync(), 1u);
    file = LastUpload();
    EXPECT_EQ(file.GetStorageDict("Islands").InternalDictionary()->size(), 9u);
    EXPECT_FALSE(file.GetStorageDict("Islands").Get<std::string>("Island02", std::string()).empty());
    EXPECT_EQ(file.Get<int>("Happiness", -1), State().GlobalHappiness().Value());
    EXPECT_EQ(file.Get<int>("Jobs", -1), State().GlobalJobs().Value());
}

TEST_F(IslandVisitingManagerTest, AFailedUploadIsTriedAgainOnTheNextSyncAndTheRecordIsSaved) {
    Build("Island01", "5");
    uploadStatus = 500;
    // The file reached the server, so it counts as one upload, but the 500 keeps Island01 from
    // being recorded as sent. The next sync therefore finds it still different and sends it again;
    // the third finds nothing left.
    ASSERT_EQ(Sync(), 1u);
    uploadStatus = 200;
    ASSERT_EQ(Sync(), 1u) << "the failed upload goes again without a new change";
    EXPECT_EQ(Sync(), 0u);

    // After a restart the saved record still knows what was sent.
    Manager().Serialize();
    EXPECT_FALSE(storage.GetStorageDict(IslandVisitingManager::LastSentIslandDataKey)
                     .Get<std::string>("Island01", std::string())
                     .empty());
    // The record lives in the fixture's storage and outlasts the manager. The new one compares the
    // unchanged grid with it and stays quiet; without the record it would upload everything again.
    manager.reset();
    EXPECT_EQ(Sync(), 0u);
}

TEST_F(IslandVisitingManagerTest, APullBuildsTheVisitsRecordAndHandsTheLikesOn) {
    StorageDictionary grid;
    grid.Set("3", std::string("house"));
    StorageDictionary islands;
    // Texts nest here: the grid is turned into a text inside the islands, and the whole file into
    // another text that is then zipped. A reader has to undo both steps.
    islands.Set("Island01", StorageController::StorageToString(grid));
    StorageDictionary file;
    file.Set("Islands", islands);
    file.Set("Level", 14);
    file.Set("LevelProgress", 0.5f);
    file.Set("Happiness", 1);
    file.Set("Population", 2);
    file.Set("Housing", 3);
    file.Set("Employees", 4);
    file.Set("Jobs", 5);
    Serve(Gzip(StorageController::StorageToString(file)));
    Answer("IslandVisitingPullMetadata", CurrentAnswer());

    std::shared_ptr<IslandsVisitingData> data;
    // Starts as Unknown, so the later match proves that the source given to the pull came back
    // with the data.
    IslandVisitingSource source = IslandVisitingSource::Unknown;
    Manager().PullIslandsData("u-anna", IslandVisitingSource::Leaderboard,
                              [&](std::shared_ptr<IslandsVisitingData> d, IslandVisitingSource s) {
                                  data = std::move(d);
                                  source = s;
                              },
                              nullptr);
    // An ASSERT, because the lines below dereference the data.
    ASSERT_TRUE(PumpUntilDone([&] { return data != nullptr; }));
    EXPECT_EQ(source, IslandVisitingSource::Leaderboard);
    EXPECT_EQ(data->UserId(), "u-anna");
    // The name, the avatar and the 4 likes are not in the file built above; they come from the
    // metadata answer. Level and the other figures come from the file, with 3 + 4 + 5 = 12 in the
    // sum.
    EXPECT_EQ(data->DisplayName, "Anna");
    EXPECT_EQ(data->AvatarIdentifier, "avatar05");
    EXPECT_EQ(data->Level, 14);
    EXPECT_FLOAT_EQ(data->LevelProgress, 0.5f);
    EXPECT_EQ(data->Housing + data->Employees + data->Jobs, 12);
    EXPECT_EQ(likes.totals["u-anna"], 4);
    EXPECT_TRUE(data->IsIslandUnlocked(IslandId::Island01));
    EXPECT_EQ(data->GetIsometricGridData(IslandId::Island01).Get<std::string>("3", std::string()), "house");
    // An island the record lacks is locked and empty.
    EXPECT_FALSE(data->IsIslandUnlocked(IslandId::Island02));
    EXPECT_TRUE(data->GetIsometricGridData(IslandId::Island02).InternalDictionary()->empty());

    // A failed pull reaches the caller once, without details.
    Answer("IslandVisitingPullMetadata", R"({"error":{"UserId":"NO_ISLANDS"}})", 400);
    int failures = 0, successes = 0;
    Manager().PullIslandsData("u-bodil", IslandVisitingSource::Friends,
                              [&](std::shared_ptr<IslandsVisitingData>, IslandVisitingSource) { ++successes; },
                              [&] { ++failures; });
    PumpUntilDone([&] { return failures > 0; });
    // A few more rounds after the first failure give a second callback the chance to show itself,
    // since the count would then be 2.
    for (int i = 0; i < 5; ++i) PumpUntilDone([] { return true; });
    EXPECT_EQ(failures, 1);
    EXPECT_EQ(successes, 0);
}

TEST_F(IslandVisitingManagerTest, AnIslandTextLongerThanAnyGridLeavesTheIslandEmpty) {
    GSData record;
    GSData islands;
    // One byte over the limit is enough to drop the text. Only that island is left empty; Island02
    // from the same record is still read and counts as unlocked.
    islands.Set("Island01", std::string(IslandsVisitingData::MaxIslandTextBytes + 1, 'A'));
    islands.Set("Island02", std::string("AAAA"));
    record.Set("Islands", std::move(islands));
    auto data = IslandsVisitingData::CreateFromResponseData(nullptr, "u-anna", record);
    EXPECT_FALSE(data->IsIslandUnlocked(IslandId::Island01));
    EXPECT_TRUE(data->IsIslandUnlocked(IslandId::Island02));
}

}  // namespace
}  // namespace Korv
