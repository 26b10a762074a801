/*
 * Turns the backend's rows into entries and keeps them in a board ordered by rank. A row from the
 * backend is checked against Schema before a field is read, while a saved row is read through
 * Fields, the same table that writes it. Both ways of filling a board end in Sort, which Truncate
 * relies on.
 */
#include "backend/Leaderboard.h"

#include <algorithm>

#include "backend/GameSparksException.h"
#include "backend/GameSparksJsonSchema.h"
#include "core/storage/StoredFields.h"

namespace Korv {

namespace {

using Validated::Flag;
using Validated::Int;
using Validated::Text;

}  // namespace

// One table serves both reading and writing, so a field added here is saved and loaded alike. The
// last argument is the field's default. Likes are absent because a row does not keep them.
const StoredFields<LeaderboardEntry>& LeaderboardEntry::Fields() {
    static const StoredFields<LeaderboardEntry> fields{
        Stored(LeaderboardEntry::ScoreKey, &LeaderboardEntry::Score, 0),
        Stored(LeaderboardEntry::PopulationKey, &LeaderboardEntry::Population, 0),
        Stored(LeaderboardEntry::LevelKey, &LeaderboardEntry::Level, 0),
        Stored(LeaderboardEntry::RankKey, &LeaderboardEntry::Rank, 0),
        Stored(LeaderboardEntry::UserIdKey, &LeaderboardEntry::UserId, std::string()),
        Stored(LeaderboardEntry::DisplayNameKey, &LeaderboardEntry::DisplayName, std::string()),
        Stored(LeaderboardEntry::CanVisitKey, &LeaderboardEntry::_canVisit, false),
        Stored(LeaderboardEntry::AvatarIdentifierKey, &LeaderboardEntry::AvatarIdentifier, std::string()),
    };
    return fields;
}

// Names what a backend row must hold, which is more than is saved: Likes and
// CanVisitWithUploadables are required here but have no stored field of their own.
const GameSparksJsonSchema& LeaderboardEntry::Schema() {
    // Numbers are 32-bit: a larger one fails the row, and so the answer.
    static const GameSparksJsonSchema schema = GameSparksJsonSchema()
                                                   .Field<std::int32_t>("Score")
                                                   .Field<std::string>("UserId")
                                                   .Field<std::int32_t>("Rank")
                                                   .Field<std::string>("DisplayName")
                                                   .Field<std::int32_t>("Population")
                                                   .Field<std::int32_t>("Level")
                                                   .Field<std::int32_t>("Likes")
                                                   .Field<bool>("CanVisit")
                                                   .Field<bool>("CanVisitWithUploadables")
                                                   .Field<std::string>("AvatarIdentifier");
    return schema;
}

LeaderboardEntry::LeaderboardEntry(const GSData& data, LikeTotals* likes) {
    // Validation comes before any read and before the likes are handed over, so a rejected row
    // changes no like total.
    const std::string failure = Schema().Validate(&data);
    if (!failure.empty())
        throw GameSparksException("LeaderboardEntry Constructor", failure, GSError::SchemaValidationError);
    Score = Int(data, "Score");
    Population = Int(data, "Population");
    Level = Int(data, "Level");
    Rank = Int(data, "Rank");
    UserId = Text(data, "UserId");
    DisplayName = Text(data, "DisplayName");
    AvatarIdentifier = Text(data, "AvatarIdentifier");
    // Either flag opens the city to visits, and only the combined result is kept. A row with
    // CanVisit false and CanVisitWithUploadables true is saved as CanVisit true, so a reload gives
    // the same answer.
    _canVisit = Flag(data, "CanVisit") || Flag(data, "CanVisitWithUploadables");
    // likes may be null, and the row's total is then dropped.
    if (likes) likes->SetLikesForUser(UserId, Int(data, "Likes"));
}

LeaderboardEntry::LeaderboardEntry(StorageDictionary storage) { Fields().Read(*this, storage); }

StorageDictionary LeaderboardEntry::Serialize() const {
    StorageDictionary storage;
    Fields().Write(*this, storage);
    return storage;
}

Leaderboard::Leaderboard(std::vector<LeaderboardEntry> entries) : _entries(std::move(entries)) { Sort(); }

const StoredFields<Leaderboard>& Leaderboard::Fields() {
    static const StoredFields<Leaderboard> fields{
        Stored(EntriesKey, &Leaderboard::_entries, std::vector<LeaderboardEntry>()),
    };
    return fields;
}

Leaderboard::Leaderboard(StorageDictionary storage) {
    Fields().Read(*this, storage);
    // The saved order is not relied on; the rows are sorted again after loading.
    Sort();
}

StorageDictionary Leaderboard::Serialize() const {
    StorageDictionary storage;
    Fields().Write(*this, storage);
    return storage;
}

// Lowest rank first. The sort is stable, so tied players keep the order they came in: ranks 2, 1,
// 1 become 1, 1, 2 with the two ties unswapped.
void Leaderboard::Sort() {
    // Compared, not subtracted: a difference of two ranks can overflow and
    // break the order the sort needs.
    std::stable_sort(_entries.begin(), _entries.end(),
                     [](const LeaderboardEntry& a, const LeaderboardEntry& b) { return a.Rank < b.Rank; });
}

bool Leaderboard::ContainsUser(const std::string& userId) const {
    return std::any_of(_entries.begin(), _entries.end(),
                       [&](const LeaderboardEntry& entry) { return entry.UserId == userId; });
}

// Cuts from the end, where the worst ranks are: ranks 1, 2, 3 with a count of 2 keep 1 and 2. The
// size check matters because resize would otherwise pad a shorter board with default rows.
void Leaderboard::Truncate(std::size_t count) {
    if (_entries.size() > count) _entries.resize(count);
}

}  // namespace Korv
