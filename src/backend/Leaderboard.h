#pragma once
// The rows of a leaderboard as the backend answers them, and the board they
// make, kept sorted by rank; both are saved with the leaderboards' caches.
#include <cstdint>
#include <string>
#include <vector>

#include "backend/types/GSData.h"
#include "core/storage/StorageDictionary.h"

namespace Korv {

class GameSparksJsonSchema;
template <typename Model>
class StoredFields;

// Where a row's like total goes: the like registrar keeps every player's
// total, so a row does not.
class LikeTotals {
public:
    virtual ~LikeTotals() = default;
    virtual void SetLikesForUser(const std::string& userId, int likes) = 0;
};

class LeaderboardEntry {
public:
    static constexpr const char* ScoreKey = "Score";
    static constexpr const char* PopulationKey = "Population";
    static constexpr const char* LevelKey = "Level";
    static constexpr const char* RankKey = "Rank";
    static constexpr const char* UserIdKey = "UserId";
    static constexpr const char* DisplayNameKey = "DisplayName";
    static constexpr const char* CanVisitKey = "CanVisit";
    static constexpr const char* AvatarIdentifierKey = "AvatarIdentifier";

    LeaderboardEntry() = default;
    // Throws a schema error ("LeaderboardEntry Constructor") when a field is
    // missing or of the wrong type; hands the row's likes to likes.
    LeaderboardEntry(const GSData& data, LikeTotals* likes);
    explicit LeaderboardEntry(StorageDictionary storage);
    StorageDictionary Serialize() const;

    static const GameSparksJsonSchema& Schema();

    // The local player never visits himself.
    bool CanVisit(const std::string& currentUserId) const { return _canVisit && currentUserId != UserId; }

    std::int32_t Score = 0;
    std::int32_t Population = 0;
    std::int32_t Level = 0;
    std::int32_t Rank = 0;
    std::string UserId;
    std::string DisplayName;
    std::string AvatarIdentifier;

private:
    template <typename Model>
    friend class StoredFields;
    static const StoredFields<LeaderboardEntry>& Fields();
    bool _canVisit = false;
};

class Leaderboard {
public:
    static constexpr const char* EntriesKey = "Entries";

    Leaderboard() = default;
    explicit Leaderboard(std::vector<LeaderboardEntry> entries);
    explicit Leaderboard(StorageDictionary storage);
    StorageDictionary Serialize() const;

    const std::vector<LeaderboardEntry>& Entries() const { return _entries; }
    bool IsEmpty() const { return _entries.empty(); }
    bool ContainsUser(const std::string& userId) const;
    // Keeps the best-ranked count rows.
    void Truncate(std::size_t count);

private:
    template <typename Model>
    friend class StoredFields;
    static const StoredFields<Leaderboard>& Fields();
    void Sort();
    std::vector<LeaderboardEntry> _entries;
};

}  // namespace Korv
