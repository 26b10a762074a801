#pragma once
// The player's four leaderboards: the score from the player's islands,
// posted on each backend sync when it changed, and each board fetched on
// demand into a cache saved with the game (five minutes after a success,
// a minute's pause after a failure, on the trusted clock).
#include <cstdint>
#include <functional>
#include <string>

#include "backend/Leaderboard.h"
#include "core/DateTime.h"
#include "core/Event.h"
#include "core/Givens.h"
#include "core/LifeToken.h"
#include "core/storage/StorageDictionary.h"

namespace Korv {

class GameSparksAutoSyncer;
class GameSparksLeaderboards;
class GameState;
class IslandsManager;
class LikeRegistrar;
template <typename Model>
class StoredFields;

enum class LeaderboardType { GlobalTop = 0, GlobalAround = 1, CountryTop = 2, CountryAround = 3 };

// The five counts the score is made of, over all of the player's islands.
struct LeaderboardScoreComponents {
    int islandsUnlocked = 0;
    int uniqueBuildings = 0;
    int maxLevelBuildings = 0;
    int decorations = 0;
    int roadPoints = 0;
    // Summed in 64 bits and held to the 32-bit range, so a huge city or
    // offset never wraps into a negative score.
    std::int32_t Score(std::int32_t offset) const;
};

class LeaderboardsManager : public IStorable,
                            public Givens<GameState, GameSparksLeaderboards, LikeRegistrar, GameSparksAutoSyncer,
                                          IslandsManager> {
public:
    static constexpr int LeaderboardTopItemCount = 100;
    static constexpr int LeaderboardAroundPadding = 50;
    // The most rows any answer should hold (the player and 50 on each
    // side); a cache keeps no more.
    static constexpr std::size_t MaxCachedEntries = 101;
    static constexpr double CacheExpirationSeconds = 5 * 60;
    static constexpr double FailureExpirationSeconds = 60;

    static constexpr const char* GlobalTopCacheKey = "GlobalTopCache";
    static constexpr const char* GlobalAroundCacheKey = "GlobalAroundCache";
    static constexpr const char* CountryTopKey = "CountryTop";
    static constexpr const char* CountryAroundKey = "CountryAround";
    static constexpr const char* LastSyncedScoreKey = "LastSyncedScore";
    static constexpr const char* ScoreOffsetKey = "ScoreOffset";

    class Cache {
    public:
        static constexpr const char* ExpirationDateKey = "ExpirationDate";
        static constexpr const char* LeaderboardKey = "Leaderboard";
        // Fresh: empty and never valid.
        Cache() = default;
        Cache(Leaderboard leaderboard, double lifeSeconds);
        explicit Cache(StorageDictionary storage);
        StorageDictionary Serialize() const;
        bool IsValid() const;
        const Leaderboard& Board() const { return _leaderboard; }
        DateTime ExpirationDate() const { return _expirationDate; }

    private:
        friend class StoredFields<Cache>;
        static const StoredFields<Cache>& Fields();
        Leaderboard _leaderboard;
        DateTime _expirationDate = DateTime::MinValue;
    };

    using ComponentsSource = std::function<LeaderboardScoreComponents()>;

    LeaderboardsManager(StorageDictionary storage, GameState& gameState, GameSparksLeaderboards& gameSparksLeaderboards,
                        LikeRegistrar& likeRegistrar, GameSparksAutoSyncer& gameSparksAutoSyncer,
                        IslandsManager& islandsManager);
    // Outside a session (tools, tests): the score's counts, the like totals
    // and the sync come from the caller.
    LeaderboardsManager(StorageDictionary storage, GameState& gameState, GameSparksLeaderboards& gameSparksLeaderboards,
                        LikeTotals* likes, Event<>& syncEvent, ComponentsSource components);

    void GetLeaderboard(LeaderboardType type);
    std::int32_t GetLeaderboardScore() const;
    const std::string& CountryCode() const { return _countryCode; }
    std::int32_t LastSyncedScore() const { return _lastSyncedScore; }
    const Cache& CacheOf(LeaderboardType type) const { return *Board(type).cache; }

    Event<LeaderboardType, const Leaderboard&> LeaderboardChangedEvent;
    Event<LeaderboardType> LeaderboardErrorEvent;
    void FireLeaderboardChangedEvent(LeaderboardType type, const Leaderboard& board) {
        LeaderboardChangedEvent.Fire(type, board);
    }
    void FireLeaderboardErrorEvent(LeaderboardType type) { LeaderboardErrorEvent.Fire(type); }

    StorageDictionary Serialize() const override;

private:
    struct CachedLeaderboard {
        Cache* cache;
        LeaderboardType type = LeaderboardType::GlobalTop;
        bool updating = false;
        DateTime failureCooldownEnd = DateTime::MinValue;
    };
    friend class StoredFields<LeaderboardsManager>;
    static const StoredFields<LeaderboardsManager>& Fields();
    CachedLeaderboard& Board(LeaderboardType type);
    const CachedLeaderboard& Board(LeaderboardType type) const;
    void Fetch(CachedLeaderboard& board);
    void Fallback(const CachedLeaderboard& board);
    void OnSync();

    StorageDictionary _storage;
    GameState& _gameState;
    GameSparksLeaderboards& _client;
    LikeTotals* _likes;
    ComponentsSource _components;
    std::string _countryCode;
    Cache _globalTopCache;
    Cache _globalAroundCache;
    Cache _countryTopCache;
    Cache _countryAroundCache;
    CachedLeaderboard _globalTop{&_globalTopCache, LeaderboardType::GlobalTop};
    CachedLeaderboard _globalAround{&_globalAroundCache, LeaderboardType::GlobalAround};
    CachedLeaderboard _countryTop{&_countryTopCache, LeaderboardType::CountryTop};
    CachedLeaderboard _countryAround{&_countryAroundCache, LeaderboardType::CountryAround};
    std::int32_t _lastSyncedScore = 0;
    std::int32_t _scoreOffset = 0;
    Subscription _sync;
    LifeToken _life;
};

}  // namespace Korv
