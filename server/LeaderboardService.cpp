/*
 * Answers the leaderboard events by storing a player's score in SQLite and computing ranks afresh
 * with a window query on each read. Event picks the handler by key and hands it a country, or null
 * for the world. Top and Around turn the request into a range of ranks, and Rows reads that range
 * and builds the reply. Rows and RankOf lock mutex_ themselves, and it is not recursive, so their
 * callers must not hold it. The database handle belongs to the service from construction to
 * destruction.
 */
#include "server/LeaderboardService.h"

#include <sqlite3.h>

#include <algorithm>
#include <cctype>
#include <limits>

#include "server/SqliteStatement.h"
#include "server/BackendReplies.h"

namespace Korv::Server {

namespace {

// The primary key on user_id leaves one row per player, which Post relies on for its upsert. The
// index has the same column order as the ranking's ORDER BY, so the two should change together.
const char* const Schema = R"sql(
CREATE TABLE IF NOT EXISTS leaderboard_scores(
    user_id TEXT PRIMARY KEY,
    score INTEGER NOT NULL,
    population INTEGER NOT NULL,
    level INTEGER NOT NULL,
    country TEXT NOT NULL,
    posted INTEGER NOT NULL);
CREATE INDEX IF NOT EXISTS leaderboard_scores_order ON leaderboard_scores(score DESC, posted, user_id);
)sql";

// Every board's ranking, optionally within one country (?1 NULL: the world).
const char* const Ranked =
    "WITH ranked AS (SELECT s.user_id, s.score, s.population, s.level, u.display_name, u.avatar, "
    "ROW_NUMBER() OVER (ORDER BY s.score DESC, s.posted, s.user_id) - 1 AS rank "
    "FROM leaderboard_scores s JOIN game_users u ON u.id = s.user_id "
    "WHERE ?1 IS NULL OR s.country = ?1) ";

// A whole number in 0 ..= the 32-bit maximum, or none.
std::optional<std::int64_t> Count(const JsonObject& object, const char* key) {
    // A missing key and a value not held as a whole number both end as a null pointer in whole, so
    // they are refused the same way as a figure out of range.
    const JsonValue* value = object.Find(key);
    const auto* whole = value ? value->Get<std::int64_t>() : nullptr;
    // The 32-bit ceiling also keeps later sums on these figures far from 64-bit overflow.
    if (!whole || *whole < 0 || *whole > std::numeric_limits<std::int32_t>::max()) return std::nullopt;
    return *whole;
}

// A country code as a locale gives it: a few letters.
std::optional<std::string> Country(const JsonObject& object) {
    const JsonValue* value = object.Find("Country");
    const auto* text = value ? value->Get<std::string>() : nullptr;
    if (!text || text->size() > LeaderboardService::MaxCountryLength) return std::nullopt;
    // The lambda takes unsigned char because std::isalpha is undefined for negative values, which
    // a plain char may give for non-ASCII bytes.
    if (!std::all_of(text->begin(), text->end(), [](unsigned char c) { return std::isalpha(c) != 0; }))
        return std::nullopt;
    return *text;
}

// A null pointer is bound as SQL NULL, which makes the "?1 IS NULL" test in Ranked true for all
// rows and so selects the world board.
void BindCountry(SqliteStatement& s, const std::string* country) {
    if (country)
        s.Bind(1, *country);
    else
        s.BindNull(1);
}

}  // namespace

LeaderboardService::LeaderboardService(const std::string& databasePath) : db_(OpenStoreDatabase(databasePath, Schema)) {}

// The connection was opened by the constructor and is closed here; the null test covers a handle
// that was never set.
LeaderboardService::~LeaderboardService() {
    if (db_) sqlite3_close(db_);
}

std::optional<LeaderboardService::Answer> LeaderboardService::Event(const std::string& eventKey,
                                                                    const JsonObject& request,
                                                                    const BackendPlayer& player, std::int64_t now) {
    if (eventKey == "PostLeaderboardScore") return Post(player, request, now);
    if (eventKey == "GetGlobalLeaderboardTop") return Top(request, nullptr);
    if (eventKey == "GetGlobalLeaderboardAroundUser") return Around(player, request, nullptr);
    // The country is read after this test, so a foreign event gets no answer rather than a
    // complaint about its country.
    if (eventKey != "GetCountryLeaderboardTop" && eventKey != "GetCountryLeaderboardAroundUser") return std::nullopt;
    const std::optional<std::string> country = Country(request);
    if (!country) return Answer{400, Error("Country", "INVALID")};
    if (eventKey == "GetCountryLeaderboardTop") return Top(request, &*country);
    // The pointer refers to the local country, which outlives the call because the reply is
    // complete before this returns.
    return Around(player, request, &*country);
}

LeaderboardService::Answer LeaderboardService::Post(const BackendPlayer& player, const JsonObject& request,
                                                    std::int64_t now) {
    // The score is always the signed-in player's own; a negative or
    // oversized figure is refused, not stored.
    const auto score = Count(request, "Score");
    const auto population = Count(request, "Population");
    const auto level = Count(request, "Level");
    const std::optional<std::string> country = Country(request);
    // All four figures are checked before the transaction starts, so a refused post changes
    // nothing. When several are bad, the first in this order is named.
    if (!score) return {400, Error("Score", "INVALID")};
    if (!population) return {400, Error("Population", "INVALID")};
    if (!level) return {400, Error("Level", "INVALID")};
    if (!country) return {400, Error("Country", "INVALID")};
    SqliteTransaction tx(mutex_, db_);
    // On conflict, a bare column name means the stored value and excluded the new one. Posting 900
    // again over a stored 900 keeps the old posted time, and with it the player's place among
    // equal scores; posting 950 or 800 takes the new time.
    SqliteStatement s(db_,
                      "INSERT INTO leaderboard_scores(user_id, score, population, level, country, posted) "
                      "VALUES(?1, ?2, ?3, ?4, ?5, ?6) ON CONFLICT(user_id) DO UPDATE SET "
                      "posted = CASE WHEN score = excluded.score THEN posted ELSE excluded.posted END, "
                      "score = excluded.score, population = excluded.population, level = excluded.level, "
                      "country = excluded.country");
    s.Bind(1, player.userId).Bind(2, *score).Bind(3, *population).Bind(4, *level).Bind(5, *country).Bind(6, now);
    s.Run();
    tx.Commit();
    return {200, Script({})};
}

// Works in two passes: the rows are read under the lock, then completed through the callbacks once
// the lock is released.
JsonObject LeaderboardService::Rows(const std::string* country, std::int64_t offset, std::int64_t count) {
    std::vector<JsonObject> rows;
    std::vector<std::string> ids;
    {
        std::lock_guard lock(mutex_);
        // Ranks are numbered over the whole board before this filter applies, so a page from
        // offset 40 starts with rank 40, not 0. The country condition sits inside the ranking, so
        // a country board has its own ranks. The join leaves out scores whose user has no account
        // row.
        SqliteStatement s(db_, (std::string(Ranked) +
                                "SELECT user_id, score, population, level, display_name, avatar, rank FROM ranked "
                                "WHERE rank >= ?2 ORDER BY rank LIMIT ?3")
                                   .c_str());
        BindCountry(s, country);
        s.Bind(2, offset).Bind(3, count);
        while (s.Step()) {
            JsonObject row;
            row.Set("Score", s.Int(1));
            row.Set("UserId", s.Text(0));
            row.Set("Rank", s.Int(6));
            row.Set("DisplayName", s.Text(4));
            row.Set("Population", s.Int(2));
            row.Set("Level", s.Int(3));
            // Kept beside the rows so that the second pass can ask the callbacks by id without
            // reading it back out of the JSON.
            ids.push_back(s.Text(0));
            row.Set("AvatarIdentifier", s.Text(5));
            rows.push_back(std::move(row));
        }
    }
    // The likes and uploads sit behind locks of their own, taken after ours.
    JsonArray items;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        JsonObject& row = rows[i];
        // Without a likes callback the total is 0, and without a visit callback the islands count
        // as closed.
        row.Set("Likes", likes_ ? likes_(ids[i]) : std::int64_t{0});
        const bool canVisit = canVisit_ && canVisit_(ids[i]);
        row.Set("CanVisit", canVisit);
        row.Set("CanVisitWithUploadables", canVisit);
        items.push_back(std::move(row));
    }
    JsonObject data;
    data.Set("items", std::move(items));
    return data;
}

// The whole board is ranked first and the player picked from it, since filtering earlier would
// make anyone rank 0. No row comes back when the player has not posted, or last posted under
// another country.
std::optional<std::int64_t> LeaderboardService::RankOf(const std::string& userId, const std::string* country) {
    std::lock_guard lock(mutex_);
    SqliteStatement s(db_, (std::string(Ranked) + "SELECT rank FROM ranked WHERE user_id = ?2").c_str());
    BindCountry(s, country);
    s.Bind(2, userId);
    if (!s.Step()) return std::nullopt;
    return s.Int(0);
}

LeaderboardService::Answer LeaderboardService::Top(const JsonObject& request, const std::string* country) {
    const auto asked = Count(request, "MaxItems");
    if (!asked) return {400, Error("MaxItems", "INVALID")};
    // A request for 500 items is cut to 100, and one for 0 gives an empty list.
    return {200, Script(Rows(country, 0, std::min(*asked, MaxTopItems)))};
}

LeaderboardService::Answer LeaderboardService::Around(const BackendPlayer& player, const JsonObject& request,
                                                      const std::string* country) {
    const auto asked = Count(request, "Padding");
    if (!asked) return {400, Error("Padding", "INVALID")};
    const std::int64_t padding = std::min(*asked, MaxPadding);
    // A player without a score here sees the board's top instead.
    const std::int64_t rank = RankOf(player.userId, country).value_or(0);
    // The window is cut at the top of the board but keeps its lower end. Rank 70 with padding 10
    // gives first 60 and 21 rows; rank 3 with padding 10 gives first 0 and 3 + 10 + 1 - 0 = 14
    // rows, ranks 0 to 13.
    const std::int64_t first = std::max<std::int64_t>(0, rank - padding);
    return {200, Script(Rows(country, first, rank + padding + 1 - first))};
}

}  // namespace Korv::Server
