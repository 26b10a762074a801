// The stand-in's leaderboards on their own database: scores posted by the
// signed-in player only and checked, the world and country boards from the
// top and around the player, ranks from 0, ties to the earlier post.
#include "server/LeaderboardService.h"

#include <gtest/gtest.h>

#include "server/BackendStore.h"
#include "support/storage/TempFolder.h"

namespace Korv {
namespace {

using Server::LeaderboardService;

// The store and the service open the same database file, so players registered through the one are
// known to the other. Time is passed in with each call, and a test orders its posts by raising
// now.
class LeaderboardServiceTest : public ::testing::Test {
protected:
    // Register's result is dereferenced unchecked, so a name may be used only once per test. The
    // "Harbour " prefix is what Board cuts off again.
    Server::BackendPlayer Player(const std::string& name) {
        return *store.Register(name, "hash", "Harbour " + name, now);
    }
    // The answer is a status and a body. An empty optional means the service does not handle the
    // key. That fails the test, and a default answer is returned so the caller can go on.
    LeaderboardService::Answer Call(const Server::BackendPlayer& player, const std::string& key, JsonObject request) {
        auto answer = service.Event(key, request, player, now);
        EXPECT_TRUE(answer.has_value()) << key;
        return answer.value_or(LeaderboardService::Answer{});
    }
    // The score is a JsonValue so that tests can also send text or fractions. Population 10 and
    // level 4 are fixed, and the row test expects them back.
    int Post(const Server::BackendPlayer& player, JsonValue score, const std::string& country = "NL") {
        JsonObject request;
        request.Set("Score", std::move(score));
        request.Set("Population", 10);
        request.Set("Level", 4);
        request.Set("Country", country);
        return Call(player, "PostLeaderboardScore", request).first;
    }
    // The rows' user names (the part after "Harbour ") and ranks.
    std::vector<std::pair<std::string, std::int64_t>> Board(const Server::BackendPlayer& player,
                                                            const std::string& key, const char* sizeKey,
                                                            std::int64_t size, const char* country = nullptr) {
        JsonObject request;
        // The top boards take their size as MaxItems, the boards around a player as Padding, which
        // counts rows on each side.
        request.Set(sizeKey, size);
        if (country) request.Set("Country", std::string(country));
        request.Set("GameVersion", "3.6.0");
        const auto answer = Call(player, key, request);
        EXPECT_EQ(answer.first, 200) << key;
        std::vector<std::pair<std::string, std::int64_t>> rows;
        const JsonValue* data = answer.second.Find("scriptData");
        if (!data) return rows;
        for (const JsonValue& row : *data->Get<JsonObject>()->Find("items")->Get<JsonArray>()) {
            const JsonObject& r = *row.Get<JsonObject>();
            EXPECT_EQ(r.size(), 10u);
            // "Harbour " is 8 characters long, so "Harbour ann" becomes "ann".
            rows.emplace_back(r.Find("DisplayName")->Get<std::string>()->substr(8), *r.Find("Rank")->Get<std::int64_t>());
        }
        return rows;
    }
    using Rows = std::vector<std::pair<std::string, std::int64_t>>;

    Testing::TempFolder folder;
    std::string path = folder / "backend.db";
    // Members are built in the order they are declared: the path needs the folder, and the store
    // opens the database before the service does.
    Server::BackendStore store{path};
    LeaderboardService service{path};
    std::int64_t now = 1'700'000'000;
};

TEST_F(LeaderboardServiceTest, BoardsRankBestFirstAndTiesGoToTheEarlierPost) {
    const auto ann = Player("ann"), bo = Player("bo"), cy = Player("cy"), di = Player("di");
    // Ann posts 500 at the start and cy the same score two seconds later, so only the time of the
    // post can separate them.
    ASSERT_EQ(Post(ann, 500), 200);
    ++now;
    ASSERT_EQ(Post(bo, 900, "SE"), 200);
    ++now;
    ASSERT_EQ(Post(cy, 500), 200);
    EXPECT_EQ(Board(di, "GetGlobalLeaderboardTop", "MaxItems", 100), (Rows{{"bo", 0}, {"ann", 1}, {"cy", 2}}));
    EXPECT_EQ(Board(di, "GetGlobalLeaderboardTop", "MaxItems", 2), (Rows{{"bo", 0}, {"ann", 1}}));
    // Ranks count within the country. Bo posted from SE and drops out, so ann, second in the
    // world, has rank 0 here.
    EXPECT_EQ(Board(di, "GetCountryLeaderboardTop", "MaxItems", 100, "NL"), (Rows{{"ann", 0}, {"cy", 1}}));
    // Posting the same score again keeps the place it earned first.
    ++now;
    // This post comes a second after cy's. If it renewed ann's time, she would fall behind cy in
    // the tie.
    ASSERT_EQ(Post(ann, 500), 200);
    EXPECT_EQ(Board(di, "GetCountryLeaderboardTop", "MaxItems", 100, "NL"), (Rows{{"ann", 0}, {"cy", 1}}));
    // A new score replaces the player's old one.
    ASSERT_EQ(Post(cy, 1000), 200);
    EXPECT_EQ(Board(di, "GetGlobalLeaderboardTop", "MaxItems", 100), (Rows{{"cy", 0}, {"bo", 1}, {"ann", 2}}));
}

TEST_F(LeaderboardServiceTest, AroundCentresOnThePlayerWithinThePadding) {
    std::vector<Server::BackendPlayer> players;
    // The scores run from 1000 down to 992, so each player's number is also his rank: p4 has 996
    // and rank 4.
    for (int i = 0; i < 9; ++i) {
        players.push_back(Player("p" + std::to_string(i)));
        ASSERT_EQ(Post(players.back(), 1000 - i), 200);
    }
    EXPECT_EQ(Board(players[4], "GetGlobalLeaderboardAroundUser", "Padding", 2),
              (Rows{{"p2", 2}, {"p3", 3}, {"p4", 4}, {"p5", 5}, {"p6", 6}}));
    // At the edge the window is cut and not shifted: with rank 0 and padding 2 there are three
    // rows, not five.
    EXPECT_EQ(Board(players[0], "GetGlobalLeaderboardAroundUser", "Padding", 2), (Rows{{"p0", 0}, {"p1", 1}, {"p2", 2}}));
    EXPECT_EQ(Board(players[8], "GetCountryLeaderboardAroundUser", "Padding", 1, "NL"), (Rows{{"p7", 7}, {"p8", 8}}));
    // Without a score of his own a player sees the top.
    const auto newcomer = Player("new");
    // With padding 1 the newcomer gets the two rows that p0 would see, and no row of his own.
    EXPECT_EQ(Board(newcomer, "GetGlobalLeaderboardAroundUser", "Padding", 1), (Rows{{"p0", 0}, {"p1", 1}}));
    // Asking for more than 50 on a side gets 50.
    EXPECT_EQ(Board(players[4], "GetGlobalLeaderboardAroundUser", "Padding", 1000).size(), 9u);
}

TEST_F(LeaderboardServiceTest, BadFiguresAreRefusedAndNothingIsStored) {
    const auto ann = Player("ann"), bo = Player("bo");
    const struct {
        const char* name;
        JsonValue score;
        std::string country;
    } cases[] = {
        {"negative", JsonValue(-1), "NL"},
        {"beyond 32 bits", JsonValue(std::int64_t{1} << 32), "NL"},
        {"text", JsonValue("900"), "NL"},
        {"fraction", JsonValue(9.5), "NL"},
        {"country with quotes", JsonValue(900), "NL' OR '1'='1"},
        {"long country", JsonValue(900), "NETHERLANDS"},
    };
    // Each case spoils one figure and leaves the others valid, so a 400 can be put down to that
    // figure. The second score, 4294967296, is the first value that needs more than 32 bits.
    for (const auto& c : cases) EXPECT_EQ(Post(ann, c.score, c.country), 400) << c.name;
    // Bo reads the board, and an empty one proves that none of the refused posts left a row
    // behind.
    EXPECT_TRUE(Board(bo, "GetGlobalLeaderboardTop", "MaxItems", 100).empty());
    JsonObject request;
    request.Set("MaxItems", -5);
    EXPECT_EQ(Call(bo, "GetGlobalLeaderboardTop", request).first, 400);
    request.Set("Country", "N;L");
    EXPECT_EQ(Call(bo, "GetCountryLeaderboardTop", request).first, 400);
    // A key of another service gets no answer at all, unlike a bad request to this one, which gets
    // a 400.
    EXPECT_FALSE(service.Event("FriendsGetFriendsList", request, bo, now).has_value());
}

TEST_F(LeaderboardServiceTest, RowsCarryLikesAndVisitsFromTheirOwners) {
    const auto ann = Player("ann");
    service.SetLikes([](const std::string&) { return std::int64_t{7}; });
    // True for ann's id only, so a true CanVisit in her row shows that the service asked with the
    // id of the row's owner.
    service.SetCanVisit([&](const std::string& id) { return id == ann.userId; });
    ASSERT_EQ(Post(ann, 10), 200);
    JsonObject request;
    request.Set("MaxItems", 10);
    const auto answer = Call(ann, "GetGlobalLeaderboardTop", request);
    // The reference points into answer, which must therefore stay alive while the fields are read.
    const JsonObject& row =
        *(*answer.second.Find("scriptData")->Get<JsonObject>()->Find("items")->Get<JsonArray>())[0].Get<JsonObject>();
    EXPECT_EQ(*row.Find("Likes")->Get<std::int64_t>(), 7);
    EXPECT_TRUE(*row.Find("CanVisit")->Get<bool>());
    EXPECT_EQ(*row.Find("Score")->Get<std::int64_t>(), 10);
    EXPECT_EQ(*row.Find("Population")->Get<std::int64_t>(), 10);
    EXPECT_EQ(*row.Find("Level")->Get<std::int64_t>(), 4);
    EXPECT_EQ(*row.Find("UserId")->Get<std::string>(), ann.userId);
}

}  // namespace
}  // namespace Korv
