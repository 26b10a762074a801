// The backend store's friend codes: with a seed every fresh database hands
// out the same codes in the same order (scripts type them); without one
// they are drawn at random. And the poll batches each session keeps until
// it says it read them, in a fresh database and in one of the first schema.
#include "server/BackendStore.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "support/storage/TempFolder.h"

namespace Korv {
namespace {

std::vector<std::string> Codes(const std::string& path, std::optional<std::uint64_t> seed) {
    Server::BackendStore store(path);
    if (seed) store.SeedFriendCodes(*seed);
    std::vector<std::string> codes;
    for (const char* name : {"anna", "bert", "cleo"})
        codes.push_back(store.Register(name, "hash", name, 1'600'000'000)->friendCode);
    return codes;
}

TEST(BackendStoreTest, ASeedGivesEveryFreshDatabaseTheSameFriendCodesAndNoSeedRandomOnes) {
    Testing::TempFolder folder;
    const auto first = Codes(folder / "a.db", 7);
    EXPECT_EQ(Codes(folder / "b.db", 7), first);
    EXPECT_EQ(std::set<std::string>(first.begin(), first.end()).size(), 3u);
    for (const std::string& code : first) {
        EXPECT_EQ(code.size(), 8u);
        EXPECT_EQ(code.find_first_of("0O1I"), std::string::npos) << code;
    }
    EXPECT_NE(Codes(folder / "c.db", 8), first) << "another seed, other codes";
    EXPECT_NE(Codes(folder / "d.db", std::nullopt), Codes(folder / "e.db", std::nullopt));
    // A database reopened with its seed goes on with new codes, never a taken one.
    Server::BackendStore reopened(folder / "a.db");
    reopened.SeedFriendCodes(7);
    const std::string fourth = reopened.Register("dora", "hash", "dora", 1'600'000'000)->friendCode;
    EXPECT_EQ(std::count(first.begin(), first.end(), fourth), 0);
}

std::vector<std::int64_t> Numbers(const std::vector<Server::PollBatch>& batches) {
    std::vector<std::int64_t> numbers;
    for (const auto& batch : batches) numbers.push_back(batch.number);
    return numbers;
}

TEST(BackendStoreTest, PollBatchesAreKeptPerSessionUntilReadAndOnlyTheLatestOfASessionThatNeverReads) {
    Testing::TempFolder folder;
    const std::string path = folder / "backend.db";
    {
        // A database of the first schema, from before batches were kept.
        Server::BackendStore store(path);
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(db, "DROP TABLE poll_batches; PRAGMA user_version=1;", nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(db);
    }
    std::int64_t first = 0, second = 0;
    {
        Server::BackendStore store(path);
        first = store.KeepPollBatch("token-a", R"([{"extCode":"One"}])", 100);
        second = store.KeepPollBatch("token-a", R"([{"extCode":"Two"}])", 101);
        EXPECT_GT(second, first);
        store.KeepPollBatch("token-b", "[]", 101);
        EXPECT_EQ(Numbers(store.UnreadPollBatches("token-a", 0)), (std::vector<std::int64_t>{first, second}));
    }
    Server::BackendStore reopened(path);
    const auto unread = reopened.UnreadPollBatches("token-a", first);
    ASSERT_EQ(Numbers(unread), std::vector<std::int64_t>{second}) << "read up to the first";
    EXPECT_EQ(unread[0].messages, R"([{"extCode":"Two"}])");
    EXPECT_EQ(Numbers(reopened.UnreadPollBatches("token-a", first)), std::vector<std::int64_t>{second})
        << "a number read again drops nothing more";
    EXPECT_GT(reopened.KeepPollBatch("token-c", "[]", 102), second) << "numbers go on past the earlier run's";
    EXPECT_EQ(reopened.UnreadPollBatches("token-b", 0).size(), 1u) << "another session's batches are its own";
    reopened.DropPollBatches("token-b");
    EXPECT_TRUE(reopened.UnreadPollBatches("token-b", 0).empty());

    std::vector<std::int64_t> kept;
    for (int i = 0; i < Server::BackendStore::MaxPollBatches + 5; ++i)
        kept.push_back(reopened.KeepPollBatch("token-d", "[]", 200));
    kept.erase(kept.begin(), kept.begin() + 5);
    EXPECT_EQ(Numbers(reopened.UnreadPollBatches("token-d", 0)), kept);
}

}  // namespace
}  // namespace Korv
