// The leaderboards' backend client on the in-process transport: the
// requests' fields, answers read into boards sorted by rank, their rows'
// likes handed on, and every malformed answer failing as a whole.
#include "backend/GameSparksLeaderboards.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>

#include "backend/GameSparksException.h"
#include "core/storage/StorageDictionary.h"
#include "support/backend/FriendsBackendFixture.h"

namespace Korv {
namespace {

// Checks the leaderboard client by scripting its answers as JSON text and looking at what it makes
// of them. Row builds one leaderboard row and Items wraps rows into an answer; a test hands that
// to Answer, and Fetch then asks for the global top and leaves either a board or a failure in the
// fixture. Likes travel on a path of their own: the client reports them to this recorder, so a
// test can tell how far the rows were read. An answer has to be set before Fetch, because Fetch
// pumps the reply through before it returns.
struct RecordedLikes : LikeTotals {
    void SetLikesForUser(const std::string& userId, int likes) override { totals[userId] = likes; }
    std::map<std::string, int> totals;
};

// Builds one row as JSON text. The field named by leave is dropped, and extra is added as it
// stands before the closing brace, so it must bring its own leading comma. Using both replaces a
// field: leaving out Score and adding ,"Score":"9" gives a row whose only Score is text.
std::string Row(int rank, const std::string& id, const std::string& extra = "", const std::string& leave = "") {
    std::vector<std::pair<std::string, std::string>> fields{
        {"Score", "1200"},          {"UserId", "\"" + id + "\""}, {"Rank", std::to_string(rank)},
        {"DisplayName", "\"N\""},   {"Population", "40"},         {"Level", "9"},
        {"Likes", "3"},             {"CanVisit", "false"},        {"CanVisitWithUploadables", "true"},
        {"AvatarIdentifier", "\"avatar02\""}};
    std::string row = "{";
    // Tracks whether a field has been written, not the loop position: when Score, the first field,
    // is left out, UserId must still come without a comma.
    bool first = true;
    for (auto& [key, value] : fields) {
        if (key == leave) continue;
        row += (first ? "\"" : ",\"") + key + "\":" + value;
        first = false;
    }
    return row + extra + "}";
}

// Joins the rows as they are, without checking them, so a test can also pass something that is no
// object, such as 7. An empty list gives a well-formed answer with no items.
std::string Items(const std::vector<std::string>& rows) {
    std::string list;
    for (std::size_t i = 0; i < rows.size(); ++i) list += (i ? "," : "") + rows[i];
    return R"({"scriptData":{"items":[)" + list + "]}}";
}

class GameSparksLeaderboardsTest : public Testing::FriendsBackendTest {
protected:
    // Asks for the global top; the board, or the failure.
    void Fetch() {
        // Both results are cleared first, so a board or failure left by an earlier Fetch in the
        // same test cannot pass for this one's.
        board.reset();
        failure.reset();
        client.GetGlobalTop(
            &likes, 100, [this](const Leaderboard& b) { board = b; },
            [this](const GameSparksException& e) { failure = e; });
        Pump();
    }

    GameSparksLeaderboards client{instance};
    RecordedLikes likes;
    std::optional<Leaderboard> board;
    std::optional<GameSparksException> failure;
};

// The key lists are compared as vectors, so a field that is missing, added or moved fails the
// test. The calls pass no callbacks, as only what goes out matters here.
TEST_F(GameSparksLeaderboardsTest, RequestsCarryTheirFieldsInOrder) {
    client.GetCountryTop(&likes, 100, "NL", nullptr, nullptr);
    client.GetCountryAroundUser(&likes, 50, "NL", nullptr, nullptr);
    client.GetGlobalAroundUser(&likes, 50, nullptr, nullptr);
    client.PostScore(900, 35, 12, "NL", nullptr, nullptr);
    Pump();
    auto keys = [](const JsonObject& body) {
        std::vector<std::string> names;
        for (const auto& [key, value] : body) names.push_back(key);
        return names;
    };
    const struct {
        const char* eventKey;
        std::vector<std::string> fields;
    } cases[] = {
        {"GetCountryLeaderboardTop", {"eventKey", "MaxItems", "Country", "GameVersion"}},
        {"GetCountryLeaderboardAroundUser", {"eventKey", "Padding", "Country", "GameVersion"}},
        {"GetGlobalLeaderboardAroundUser", {"eventKey", "Padding", "GameVersion"}},
        {"PostLeaderboardScore", {"eventKey", "Score", "Population", "Level", "Country"}},
    };
    for (const auto& c : cases) {
        const auto sent = Sent(c.eventKey);
        // Asserts rather than expects, because the next line reads the first element.
        ASSERT_EQ(sent.size(), 1u) << c.eventKey;
        EXPECT_EQ(keys(sent[0]), c.fields) << c.eventKey;
    }
    const JsonObject top = Sent("GetCountryLeaderboardTop")[0];
    EXPECT_EQ(*top.Find("MaxItems")->Get<std::int64_t>(), 100);
    EXPECT_EQ(*top.Find("Country")->Get<std::string>(), "NL");
    // The calls above pass no version: the client adds this field itself.
    EXPECT_EQ(*top.Find("GameVersion")->Get<std::string>(), "3.6.0");
    EXPECT_EQ(*Sent("PostLeaderboardScore")[0].Find("Score")->Get<std::int64_t>(), 900);
}

TEST_F(GameSparksLeaderboardsTest, AnAnswerBecomesABoardInRankOrderAndHandsOnItsLikes) {
    // An empty list is a valid answer and gives an empty board, not a failure.
    Answer("GetGlobalLeaderboardTop", Items({}));
    Fetch();
    ASSERT_TRUE(board);
    EXPECT_TRUE(board->IsEmpty());

    // The rows arrive as ranks 2, 0, 1, so a board that merely kept the order of arrival would
    // start with c.
    Answer("GetGlobalLeaderboardTop",
           Items({Row(2, "c"), Row(0, "a"), Row(1, "b")}));
    Fetch();
    ASSERT_TRUE(board);
    ASSERT_EQ(board->Entries().size(), 3u);
    EXPECT_EQ(board->Entries()[0].UserId, "a");
    EXPECT_EQ(board->Entries()[1].UserId, "b");
    EXPECT_EQ(board->Entries()[2].UserId, "c");
    EXPECT_TRUE(board->ContainsUser("b"));
    // User ids are matched with regard to case.
    EXPECT_FALSE(board->ContainsUser("B"));
    EXPECT_EQ(likes.totals.at("c"), 3);
    // Either visiting flag lets others visit; never oneself.
    EXPECT_TRUE(board->Entries()[0].CanVisit("me"));
    // The same row that lets "me" visit refuses "a", its own user.
    EXPECT_FALSE(board->Entries()[0].CanVisit("a"));
}

// The outer ranks differ by 2147483647 + 2147483648 = 4294967295, which wraps to -1 in 32 bits, so
// a comparison by subtraction would put "last" before "first".
TEST_F(GameSparksLeaderboardsTest, RanksFarApartStillSortAscending) {
    // A rank difference that overflows 32 bits must not turn the order.
    Answer("GetGlobalLeaderboardTop",
           Items({Row(2147483647, "last"), Row(-2147483647 - 1, "first"), Row(0, "middle")}));
    Fetch();
    ASSERT_TRUE(board);
    EXPECT_EQ(board->Entries()[0].UserId, "first");
    EXPECT_EQ(board->Entries()[1].UserId, "middle");
    EXPECT_EQ(board->Entries()[2].UserId, "last");
}

// Each case breaks one thing. The expected action tells the two layers apart: faults in the list
// around the rows, or an item that is no object, are reported by ParseGetResponse, and faults in a
// row's fields by the LeaderboardEntry constructor.
TEST_F(GameSparksLeaderboardsTest, AMalformedAnswerFailsAsAWhole) {
    const struct {
        const char* name;
        std::string body;
        const char* action;
    } cases[] = {
        {"no items", R"({"scriptData":{}})", "ParseGetResponse"},
        {"items not a list", R"({"scriptData":{"items":{}}})", "ParseGetResponse"},
        {"no script data", R"({})", "ParseGetResponse"},
        {"an item no object", Items({"7"}), "ParseGetResponse"},
        {"no Likes", Items({Row(0, "a"), Row(1, "b", "", "Likes")}), "LeaderboardEntry Constructor"},
        {"no AvatarIdentifier", Items({Row(0, "a", "", "AvatarIdentifier")}), "LeaderboardEntry Constructor"},
        {"no CanVisitWithUploadables", Items({Row(0, "a", "", "CanVisitWithUploadables")}),
         "LeaderboardEntry Constructor"},
        {"Score as text", Items({Row(0, "a", ",\"Score\":\"9\"", "Score")}), "LeaderboardEntry Constructor"},
        {"Score beyond 32 bits", Items({Row(0, "a", ",\"Score\":4294967296", "Score")}),
         "LeaderboardEntry Constructor"},
        {"Rank fractional", Items({Row(0, "a", ",\"Rank\":1.5", "Rank")}), "LeaderboardEntry Constructor"},
    };
    for (const auto& c : cases) {
        likes.totals.clear();
        Answer("GetGlobalLeaderboardTop", c.body);
        Fetch();
        EXPECT_FALSE(board) << c.name;
        // Asserted because the lines below dereference it. Fetch has emptied it, so it belongs to
        // the current case.
        ASSERT_TRUE(failure) << c.name;
        EXPECT_EQ(failure->Error(), GSError::SchemaValidationError) << c.name;
        EXPECT_NE(failure->ToString().find(c.action), std::string::npos) << c.name << ": " << failure->ToString();
    }
}

// The likes are handed on row by row while reading, and a later bad row does not take them back: a
// is recorded, b fails for want of its UserId, and c is never reached. The caller still gets only
// the failure.
TEST_F(GameSparksLeaderboardsTest, RowsBeforeABadOneHaveHandedOnTheirLikes) {
    Answer("GetGlobalLeaderboardTop", Items({Row(0, "a"), Row(1, "b", "", "UserId"), Row(2, "c")}));
    Fetch();
    ASSERT_TRUE(failure);
    EXPECT_EQ(likes.totals.count("a"), 1u);
    EXPECT_EQ(likes.totals.count("c"), 0u);
}

TEST_F(GameSparksLeaderboardsTest, ErrorAnswersNameTheirEventAndAnyPostSuccessCounts) {
    Answer("GetGlobalLeaderboardTop", R"({"error":{"code":"TIMEOUT"}})", 400);
    Fetch();
    ASSERT_TRUE(failure);
    EXPECT_NE(failure->ToString().find("GetGlobalLeaderboardTop"), std::string::npos);

    // The body holds nothing about a score. The success callback gets the values passed to
    // PostScore, 900 and 12, and the population of 35 is not among them.
    Answer("PostLeaderboardScore", R"({"scriptData":{"anything":[1,2]}})");
    std::optional<std::pair<int, int>> posted;
    client.PostScore(900, 35, 12, "NL", [&](int score, int level) { posted = {score, level}; }, nullptr);
    Pump();
    ASSERT_TRUE(posted);
    EXPECT_EQ(*posted, std::make_pair(900, 12));
}

// The rows come as b then a, are sorted by rank, and must keep that order through saving and
// loading, which is why b is expected at index 1.
TEST_F(GameSparksLeaderboardsTest, ABoardSavesAndReloadsAndABadRowValueCostsOnlyItself) {
    Answer("GetGlobalLeaderboardTop", Items({Row(1, "b"), Row(0, "a")}));
    Fetch();
    ASSERT_TRUE(board);
    const StorageDictionary saved = board->Serialize();
    const Leaderboard again(saved);
    ASSERT_EQ(again.Entries().size(), 2u);
    EXPECT_EQ(again.Entries()[1].UserId, "b");
    EXPECT_EQ(again.Entries()[1].Score, 1200);
    EXPECT_EQ(again.Entries()[1].AvatarIdentifier, "avatar02");
    // The row had CanVisit false and CanVisitWithUploadables true, so the permission to visit must
    // survive the saving too.
    EXPECT_TRUE(again.Entries()[1].CanVisit("me"));

    StorageDictionary row = again.Entries()[0].Serialize();
    // Puts text where a number belongs. Unlike a server answer, where this fails the whole board,
    // a stored row falls back to 0 for that field and keeps the rest.
    row.Set("Score", std::string("lots"));
    const LeaderboardEntry damaged(row);
    EXPECT_EQ(damaged.Score, 0);
    EXPECT_EQ(damaged.UserId, "a");
    EXPECT_EQ(damaged.Level, 9);
    EXPECT_TRUE(Leaderboard(StorageDictionary()).IsEmpty());
}

}  // namespace
}  // namespace Korv
