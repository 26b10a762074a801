// The leaderboards manager on the manual trusted clock and the in-process
// backend: the four caches and their time-outs, failures answered from the
// cache, the score and its posting on the backend sync, and the save.
#include "social/LeaderboardsManager.h"

#include <gtest/gtest.h>

#include <limits>
#include <map>
#include <memory>

#include "backend/GameSparksLeaderboards.h"
#include "support/backend/FriendsBackendFixture.h"
#include "support/platform/FixedBindings.h"

namespace Korv {
namespace {

// Stands in for the like registrar: keeps the latest total per user, so a later answer for the
// same id overwrites the earlier one.
struct RecordedLikes : LikeTotals {
    void SetLikesForUser(const std::string& userId, int likes) override { totals[userId] = likes; }
    std::map<std::string, int> totals;
};

// One leaderboard row as the backend sends it. Only the rank and the id vary; the single like is
// what lets a test see that totals are passed on.
std::string Row(int rank, const std::string& id) {
    return R"({"Score":100,"UserId":")" + id + R"(","Rank":)" + std::to_string(rank) +
           R"(,"DisplayName":"N","Population":4,"Level":3,"Likes":1,"CanVisit":true,)"
           R"("CanVisitWithUploadables":false,"AvatarIdentifier":"a"})";
}

// A whole answer with ranks counted from 0 and ids built from the prefix: Items(2) holds u0 and
// u1. The comma goes before every row but the first, so a count of 0 still gives valid JSON with
// an empty list.
std::string Items(int count, const std::string& prefix = "u") {
    std::string list;
    for (int i = 0; i < count; ++i) list += (i ? "," : "") + Row(i, prefix + std::to_string(i));
    return R"({"scriptData":{"items":[)" + list + "]}}";
}

const char* const Refused = R"({"error":{"code":"TIMEOUT"}})";

class LeaderboardsManagerTest : public Testing::FriendsBackendTest {
protected:
    // The bindings are replaced before any manager exists; their "NL" is the country that the
    // country requests and the score post are expected to carry.
    LeaderboardsManagerTest() {
        NativeBindings::SetInstance(std::make_shared<Testing::FixedBindings>("NL"));
        Frames(1, 0.0);
    }
    // The bindings instance is global, so it is cleared here or it would carry over into the next
    // test.
    ~LeaderboardsManagerTest() override { NativeBindings::SetInstance(nullptr); }

    // Builds the manager on first use, so a test can first write into the save whatever the
    // manager should load. The city is read through a callback, so changing the field later
    // changes the score without a rebuild.
    LeaderboardsManager& Manager() {
        if (!manager) {
            manager = std::make_unique<LeaderboardsManager>(gameSave.GetStorageDict("LeaderboardsManager"), State(),
                                                            client, &likes, sync, [this] { return city; });
            changed = manager->LeaderboardChangedEvent.Subscribe(
                [this](LeaderboardType type, const Leaderboard& board) {
                    changes.push_back(type);
                    lastBoard = board;
                });
            errors = manager->LeaderboardErrorEvent.Subscribe([this](LeaderboardType type) { failures.push_back(type); });
        }
        return *manager;
    }
    // Acts out a save and restart: serializing must come before the reset, and the new manager
    // reads the same storage dictionary. The recorded changes and failures are kept, so counts run
    // on across the reload.
    void Reload() {
        manager->Serialize();
        manager.reset();
        Manager();
    }
    // Asks and then pumps, so a request sent by the ask has been answered before the test checks
    // anything.
    void Ask(LeaderboardType type = LeaderboardType::GlobalTop) {
        Manager().GetLeaderboard(type);
        Pump();
    }
    // Counts the requests sent since the test began; it is not reset between asks, so the expected
    // numbers are running totals.
    std::size_t Fetches(const char* eventKey = "GetGlobalLeaderboardTop") const { return Sent(eventKey).size(); }
    // Moves the clock in a single frame. The second frame adds no time, so the total stays exactly
    // the seconds given.
    void Later(double seconds) {
        Frames(1, seconds);
        Frames(1, 0.0);
    }

    // The client, likes, sync and city are handed to the manager and so are declared before it:
    // members are destroyed in reverse order, which ends the manager first.
    GameSparksLeaderboards client{instance};
    RecordedLikes likes;
    Event<> sync;
    LeaderboardScoreComponents city;
    std::unique_ptr<LeaderboardsManager> manager;
    Subscription changed, errors;
    std::vector<LeaderboardType> changes, failures;
    Leaderboard lastBoard;
};

TEST_F(LeaderboardsManagerTest, TwoAsksInARowSendOneRequestAndRaiseOneEvent) {
    // The answer is held back so that the second ask comes while the first request is still under
    // way.
    Hold("GetGlobalLeaderboardTop");
    Manager().GetLeaderboard(LeaderboardType::GlobalTop);
    Manager().GetLeaderboard(LeaderboardType::GlobalTop);
    Pump();
    EXPECT_EQ(Fetches(), 1u);
    Answer("GetGlobalLeaderboardTop", Items(2));
    Later(1);
    Pump();
    EXPECT_EQ(changes, std::vector<LeaderboardType>{LeaderboardType::GlobalTop});
    EXPECT_EQ(lastBoard.Entries().size(), 2u);
    EXPECT_EQ(likes.totals.at("u1"), 1);
}

TEST_F(LeaderboardsManagerTest, AFetchedBoardServesFiveMinutes) {
    Answer("GetGlobalLeaderboardTop", Items(1));
    Ask();
    EXPECT_EQ(Fetches(), 1u);
    // 299 seconds after the fetch the cache still answers, and the ask still raises a change
    // event. One second more makes 300, and the board is fetched again.
    Later(4 * 60 + 59);
    Ask();
    EXPECT_EQ(Fetches(), 1u);
    EXPECT_EQ(changes.size(), 2u);
    Later(1);
    Ask();
    EXPECT_EQ(Fetches(), 2u);
    EXPECT_EQ(changes.size(), 3u);
}

TEST_F(LeaderboardsManagerTest, AFailureWithNothingCachedIsAnErrorForAMinute) {
    Answer("GetGlobalLeaderboardTop", Refused, 400);
    Ask();
    EXPECT_EQ(failures, std::vector<LeaderboardType>{LeaderboardType::GlobalTop});
    // At 30 seconds the failure is repeated without a request; at 60 the backend is asked again.
    Later(30);
    Ask();
    EXPECT_EQ(failures.size(), 2u);
    EXPECT_EQ(Fetches(), 1u);
    Later(30);
    Ask();
    EXPECT_EQ(Fetches(), 2u);
    EXPECT_TRUE(changes.empty());
}

TEST_F(LeaderboardsManagerTest, AFailureWithAnOutdatedBoardShowsTheOldBoard) {
    Answer("GetCountryLeaderboardAroundUser", Items(3));
    Ask(LeaderboardType::CountryAround);
    EXPECT_EQ(*Sent("GetCountryLeaderboardAroundUser")[0].Find("Country")->Get<std::string>(), "NL");
    EXPECT_EQ(*Sent("GetCountryLeaderboardAroundUser")[0].Find("Padding")->Get<std::int64_t>(), 50);
    // 360 seconds is past the five minutes, so the next ask must go to the backend, which now
    // refuses.
    Later(6 * 60);
    Answer("GetCountryLeaderboardAroundUser", Refused, 400);
    Ask(LeaderboardType::CountryAround);
    EXPECT_EQ(Fetches("GetCountryLeaderboardAroundUser"), 2u);
    EXPECT_TRUE(failures.empty());
    ASSERT_EQ(changes.size(), 2u);
    EXPECT_EQ(changes[1], LeaderboardType::CountryAround);
    EXPECT_EQ(lastBoard.Entries().size(), 3u);
    // The cache is kept as it was.
    EXPECT_FALSE(Manager().CacheOf(LeaderboardType::CountryAround).IsValid());
    // The failed fetch does not renew the time, so the cache stays invalid while its three rows
    // remain to be shown.
    EXPECT_EQ(Manager().CacheOf(LeaderboardType::CountryAround).Board().Entries().size(), 3u);
}

TEST_F(LeaderboardsManagerTest, EachTypeHasItsOwnCacheAndRequest) {
    Answer("GetGlobalLeaderboardTop", Items(1, "g"));
    Answer("GetGlobalLeaderboardAroundUser", Items(2, "ga"));
    Answer("GetCountryLeaderboardTop", Items(3, "c"));
    Answer("GetCountryLeaderboardAroundUser", Items(4, "ca"));
    for (LeaderboardType type : {LeaderboardType::GlobalTop, LeaderboardType::GlobalAround, LeaderboardType::CountryTop,
                                 LeaderboardType::CountryAround}) {
        Ask(type);
        ASSERT_FALSE(changes.empty());
        EXPECT_EQ(changes.back(), type);
        // The answers hold 1 to 4 rows in the order of the enum's values, so CountryAround, value
        // 3, must bring 4. A mixed-up cache or request shows as a wrong size; reordering the enum
        // breaks this check.
        EXPECT_EQ(lastBoard.Entries().size(), static_cast<std::size_t>(type) + 1);
    }
    EXPECT_EQ(*Sent("GetCountryLeaderboardTop")[0].Find("MaxItems")->Get<std::int64_t>(), 100);
    EXPECT_EQ(*Sent("GetGlobalLeaderboardTop")[0].Find("MaxItems")->Get<std::int64_t>(), 100);
}

TEST_F(LeaderboardsManagerTest, CachesSurviveASaveWithTheirTimeAndOversizedAnswersAreCut) {
    Answer("GetGlobalLeaderboardTop", Items(130));
    // Set before the first ask, because that ask builds the manager, which loads the offset from
    // here.
    gameSave.GetStorageDict("LeaderboardsManager").Set(LeaderboardsManager::ScoreOffsetKey, 70);
    Ask();
    EXPECT_EQ(lastBoard.Entries().size(), LeaderboardsManager::MaxCachedEntries);
    Later(60);
    Reload();
    Ask();
    EXPECT_EQ(Fetches(), 1u);
    EXPECT_EQ(lastBoard.Entries().size(), LeaderboardsManager::MaxCachedEntries);
    EXPECT_EQ(lastBoard.Entries().back().Rank, 100);
    // 60 seconds before the reload and 240 after make 300. The board is due only because its fetch
    // time was saved; a time restarted on loading would still serve it.
    Later(4 * 60);
    Ask();
    EXPECT_EQ(Fetches(), 2u);

    const StorageDictionary saved = Manager().Serialize();
    // These keys are the save's format, and the two country caches go without the "Cache" ending.
    for (const char* key : {"GlobalTopCache", "GlobalAroundCache", "CountryTop", "CountryAround", "LastSyncedScore",
                            "ScoreOffset"})
        EXPECT_TRUE(saved.Contains(key)) << key;
    EXPECT_EQ(saved.Get<std::int32_t>("ScoreOffset", 0), 70);
    // The city was left at its defaults, so the score is the offset alone.
    EXPECT_EQ(Manager().GetLeaderboardScore(), 70);
}

TEST_F(LeaderboardsManagerTest, ADamagedSavedCacheReadsAsFreshAndACacheWithoutADateIsDue) {
    StorageDictionary storage = gameSave.GetStorageDict("LeaderboardsManager");
    // Text where a dictionary or a number belongs must neither stop the loading nor leave a usable
    // cache; the score falls back to 0.
    storage.Set("GlobalTopCache", std::string("broken"));
    storage.GetStorageDict("CountryTop").GetStorageDict("Leaderboard");
    storage.Set("LastSyncedScore", std::string("x"));
    Answer("GetGlobalLeaderboardTop", Items(1));
    Answer("GetCountryLeaderboardTop", Items(1));
    EXPECT_FALSE(Manager().CacheOf(LeaderboardType::GlobalTop).IsValid());
    EXPECT_FALSE(Manager().CacheOf(LeaderboardType::CountryTop).IsValid());
    EXPECT_EQ(Manager().LastSyncedScore(), 0);
    Ask(LeaderboardType::CountryTop);
    EXPECT_EQ(Fetches("GetCountryLeaderboardTop"), 1u);
}

TEST_F(LeaderboardsManagerTest, TheScoreWeighsTheCitysCounts) {
    // The first count weighs 500: one of it with an offset of -20 gives 480. The last case shows
    // that a negative total is not raised to 0.
    const struct {
        LeaderboardScoreComponents city;
        std::int32_t offset;
        std::int32_t score;
    } cases[] = {
        {{3, 10, 2, 4, 26}, 0, 3330},
        {{1, 0, 0, 0, 0}, -20, 480},
        {{0, 0, 0, 0, 0}, 0, 0},
        // Far beyond 32 bits: held at the top, never wrapped.
        {{std::numeric_limits<int>::max(), std::numeric_limits<int>::max(), 0, 0, 0}, 0,
         std::numeric_limits<std::int32_t>::max()},
        {{0, 0, 0, 0, 0}, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::min()},
    };
    for (const auto& c : cases) EXPECT_EQ(c.city.Score(c.offset), c.score);
}

TEST_F(LeaderboardsManagerTest, TheSyncPostsAChangedScoreOnlyAndRetriesAFailedPost) {
    Answer("PostLeaderboardScore", R"({"scriptData":{}})");
    city = {0, 0, 0, 0, 0};
    // The manager must exist before the sync fires, as it is what listens to it.
    Manager();
    sync.Fire();
    Pump();
    EXPECT_EQ(Fetches("PostLeaderboardScore"), 0u) << "0 equals the last synced 0";

    city = {3, 10, 2, 4, 26};
    sync.Fire();
    Pump();
    ASSERT_EQ(Fetches("PostLeaderboardScore"), 1u);
    const JsonObject post = Sent("PostLeaderboardScore")[0];
    EXPECT_EQ(*post.Find("Score")->Get<std::int64_t>(), 3330);
    EXPECT_EQ(*post.Find("Level")->Get<std::int64_t>(), State().Level());
    EXPECT_EQ(*post.Find("Country")->Get<std::string>(), "NL");
    EXPECT_EQ(Manager().LastSyncedScore(), 3330);
    sync.Fire();
    Pump();
    EXPECT_EQ(Fetches("PostLeaderboardScore"), 1u);

    // One field changed, worth 25 points: 3330 becomes 3355.
    city.decorations = 5;
    Answer("PostLeaderboardScore", Refused, 400);
    sync.Fire();
    Pump();
    EXPECT_EQ(Fetches("PostLeaderboardScore"), 2u);
    // Only a successful post moves the last synced score. It stays at 3330 here, so the next sync
    // still sees a difference and posts 3355 again.
    EXPECT_EQ(Manager().LastSyncedScore(), 3330);
    Answer("PostLeaderboardScore", R"({"scriptData":{}})");
    sync.Fire();
    Pump();
    EXPECT_EQ(Fetches("PostLeaderboardScore"), 3u);
    EXPECT_EQ(Manager().LastSyncedScore(), 3355);
    Reload();
    EXPECT_EQ(Manager().LastSyncedScore(), 3355);
}

}  // namespace
}  // namespace Korv
