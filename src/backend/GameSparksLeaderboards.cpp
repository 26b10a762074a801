/*
 * Builds the leaderboard events, sends them and turns a board's answer into a Leaderboard. The
 * four board calls share one path: a request class fills in its attributes, then Get sends it,
 * checks the script data against AnswerSchema and hands the finished board to the caller. Posting
 * a score goes its own way, because its answer is not read. Failed replies, and board answers that
 * do not match the schema, reach the failure callback as a GameSparksException.
 */
#include "backend/GameSparksLeaderboards.h"

#include <cstdint>
#include <vector>

#include "backend/GSResponse.h"
#include "backend/GameSparksException.h"
#include "backend/GameSparksJsonSchema.h"

namespace Korv {

namespace {

// Built on first use and shared by later answers. It asks for a list of objects under "items",
// which is what lets Get dereference its lookups without testing them.
const GameSparksJsonSchema& AnswerSchema() {
    static const GameSparksJsonSchema schema = GameSparksJsonSchema().List<GSData>("items");
    return schema;
}

}  // namespace

GetGlobalLeaderboardTop::GetGlobalLeaderboardTop(KorvGameSparksInstance& instance, int maxEntries)
    : GameSparksFriendsRequest(instance, "GetGlobalLeaderboardTop") {
    Set("MaxItems", static_cast<std::int64_t>(maxEntries));
    SetGameVersion();
}

GetGlobalLeaderboardAroundUser::GetGlobalLeaderboardAroundUser(KorvGameSparksInstance& instance, int padding)
    : GameSparksFriendsRequest(instance, "GetGlobalLeaderboardAroundUser") {
    Set("Padding", static_cast<std::int64_t>(padding));
    SetGameVersion();
}

GetCountryLeaderboardTop::GetCountryLeaderboardTop(KorvGameSparksInstance& instance, int maxEntries,
                                                   const std::string& country)
    : GameSparksFriendsRequest(instance, "GetCountryLeaderboardTop") {
    Set("MaxItems", static_cast<std::int64_t>(maxEntries));
    Set("Country", country);
    SetGameVersion();
}

GetCountryLeaderboardAroundUser::GetCountryLeaderboardAroundUser(KorvGameSparksInstance& instance, int padding,
                                                                 const std::string& country)
    : GameSparksFriendsRequest(instance, "GetCountryLeaderboardAroundUser") {
    Set("Padding", static_cast<std::int64_t>(padding));
    Set("Country", country);
    SetGameVersion();
}

PostLeaderboardScore::PostLeaderboardScore(KorvGameSparksInstance& instance, int score, int population, int level,
                                           const std::string& country)
    : GameSparksFriendsRequest(instance, "PostLeaderboardScore") {
    Set("Score", static_cast<std::int64_t>(score));
    Set("Population", static_cast<std::int64_t>(population));
    Set("Level", static_cast<std::int64_t>(level));
    Set("Country", country);
}

// The request arrives by value as its base class, which loses nothing because the derived classes
// hold no data of their own. The likes pointer is captured as it is and used when the answer
// comes, so it must stay valid until then.
void GameSparksLeaderboards::Get(GameSparksFriendsRequest request, const char* action, LikeTotals* likes,
                                 Success onSuccess, Failure onError) {
    // Copied into a string that the failure callback can own, as that callback may run after this
    // call has returned.
    const std::string name = action;
    request.Send(
        [likes, onSuccess, onError](const GSResponse& reply) {
            try {
                const GSData* data = reply.ScriptData();
                // A reply without script data gets its own failure text, so Validate is not called
                // with null. An empty text means the answer passed.
                const std::string failure = data ? AnswerSchema().Validate(data) : std::string("no script data");
                if (!failure.empty())
                    throw GameSparksException("ParseGetResponse", failure, GSError::SchemaValidationError);
                std::vector<LeaderboardEntry> entries;
                const JsonArray& items = *data->Find("items")->Get<JsonArray>();
                entries.reserve(items.size());
                // Entries keep the order of the answer. An empty list gives an empty board, which
                // still counts as success.
                for (const JsonValue& item : items) entries.emplace_back(*item.Get<GSData>(), likes);
                const Leaderboard board(std::move(entries));
                // The board lives only for this call, so a receiver must copy what it wants to
                // keep. The call is inside the try: a GameSparksException thrown by onSuccess also
                // goes to onError.
                if (onSuccess) onSuccess(board);
            } catch (const GameSparksException& e) {
                if (onError) onError(e);
            }
        },
        [name, onError](const GSResponse& reply) {
            if (onError) onError(GameSparksException(name, reply));
        });
}

void GameSparksLeaderboards::GetGlobalTop(LikeTotals* likes, int maxEntries, Success onSuccess, Failure onError) {
    Get(GetGlobalLeaderboardTop(_instance, maxEntries), "GetGlobalLeaderboardTop", likes, std::move(onSuccess),
        std::move(onError));
}

void GameSparksLeaderboards::GetGlobalAroundUser(LikeTotals* likes, int padding, Success onSuccess,
                                                 Failure onError) {
    Get(GetGlobalLeaderboardAroundUser(_instance, padding), "GetGlobalLeaderboardAroundUser", likes,
        std::move(onSuccess), std::move(onError));
}

void GameSparksLeaderboards::GetCountryTop(LikeTotals* likes, int maxEntries, const std::string& country,
                                           Success onSuccess, Failure onError) {
    Get(GetCountryLeaderboardTop(_instance, maxEntries, country), "GetCountryLeaderboardTop", likes,
        std::move(onSuccess), std::move(onError));
}

void GameSparksLeaderboards::GetCountryAroundUser(LikeTotals* likes, int padding, const std::string& country,
                                                  Success onSuccess, Failure onError) {
    Get(GetCountryLeaderboardAroundUser(_instance, padding, country), "GetCountryLeaderboardAroundUser", likes,
        std::move(onSuccess), std::move(onError));
}

// The success callback gets back the score and level that were sent, not values from the reply:
// posting 1200 at level 8 calls onSuccess(1200, 8).
void GameSparksLeaderboards::PostScore(int score, int population, int level, const std::string& country,
                                       std::function<void(int, int)> onSuccess, Failure onError) {
    PostLeaderboardScore(_instance, score, population, level, country)
        .Send(
            [score, level, onSuccess](const GSResponse&) {
                if (onSuccess) onSuccess(score, level);
            },
            [onError](const GSResponse& reply) {
                if (onError) onError(GameSparksException("PostLeaderboardScore", reply));
            });
}

}  // namespace Korv
