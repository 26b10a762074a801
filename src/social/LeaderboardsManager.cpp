/*
 * Serves four leaderboards from saved caches and posts the player's score when it has changed. A
 * request for a board ends in a changed or an error event, not a return value: a valid cache
 * answers at once, a recent failure falls back to old rows, and otherwise a fetch runs and answers
 * later. Each board has its own cache, busy flag and failure pause, so trouble with one does not
 * hold up the others. Backend callbacks check a life watch before they touch the manager, which
 * may be gone by then.
 */
#include "social/LeaderboardsManager.h"

#include <algorithm>
#include <limits>

#include "analytics/Analytics.h"
#include "backend/GameSparksAutoSyncer.h"
#include "backend/GameSparksException.h"
#include "backend/GameSparksLeaderboards.h"
#include "backend/GameSparksUtils.h"
#include "core/Log.h"
#include "core/StringFormat.h"
#include "core/services/AntiCheatDateTime.h"
#include "core/storage/StoredFields.h"
#include "economy/GameState.h"
#include "island/IslandsManager.h"
#include "platform/NativeBindings.h"
#include "social/LikeRegistrar.h"

namespace Korv {

namespace {

void LogError(const GameSparksException& exception) { GameSparksUtils::LogGameSparksError(&exception); }

}  // namespace

// Example: 2 islands, 10 unique buildings, 4 at top level, 20 decorations and 30 road points give
// 1000 + 1500 + 200 + 500 + 150 = 3350 with no offset. An offset of -4000 makes that -650, since
// only the 32-bit limits bound the result.
std::int32_t LeaderboardScoreComponents::Score(std::int32_t offset) const {
    // The LL factors make each product 64-bit before it is added; plain int factors could overflow
    // before the clamp sees the sum.
    const std::int64_t sum = 500LL * islandsUnlocked + 150LL * uniqueBuildings + 50LL * maxLevelBuildings +
                             25LL * decorations + 5LL * roadPoints + offset;
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(sum, std::numeric_limits<std::int32_t>::min(),
                                                               std::numeric_limits<std::int32_t>::max()));
}

// ---- Cache ----

const StoredFields<LeaderboardsManager::Cache>& LeaderboardsManager::Cache::Fields() {
    static const StoredFields<Cache> fields{
        // A cache saved without a date is due at once.
        Stored(ExpirationDateKey, &Cache::_expirationDate, [] { return AntiCheatDateTime::UtcNow(); }),
        Stored(LeaderboardKey, &Cache::_leaderboard, [] { return Leaderboard(); }),
    };
    return fields;
}

// The lifetime counts from the moment the cache is built, that is, from the answer's arrival and
// not from the request.
LeaderboardsManager::Cache::Cache(Leaderboard leaderboard, double lifeSeconds)
    : _leaderboard(std::move(leaderboard)), _expirationDate(AntiCheatDateTime::UtcNow().AddSeconds(lifeSeconds)) {}

LeaderboardsManager::Cache::Cache(StorageDictionary storage) { Fields().Read(*this, storage); }

StorageDictionary LeaderboardsManager::Cache::Serialize() const {
    StorageDictionary storage;
    Fields().Write(*this, storage);
    return storage;
}

// The end is exclusive: a board cached at 12:00:00 for 300 seconds is valid until just before
// 12:05:00 and due at that instant.
bool LeaderboardsManager::Cache::IsValid() const { return AntiCheatDateTime::UtcNow() < _expirationDate; }

// ---- Manager ----

const StoredFields<LeaderboardsManager>& LeaderboardsManager::Fields() {
    static const StoredFields<LeaderboardsManager> fields{
        Stored(GlobalTopCacheKey, &LeaderboardsManager::_globalTopCache, [] { return Cache(); }),
        Stored(GlobalAroundCacheKey, &LeaderboardsManager::_globalAroundCache, [] { return Cache(); }),
        Stored(CountryTopKey, &LeaderboardsManager::_countryTopCache, [] { return Cache(); }),
        Stored(CountryAroundKey, &LeaderboardsManager::_countryAroundCache, [] { return Cache(); }),
        Stored(LastSyncedScoreKey, &LeaderboardsManager::_lastSyncedScore, 0),
        Stored(ScoreOffsetKey, &LeaderboardsManager::_scoreOffset, 0),
    };
    return fields;
}

LeaderboardsManager::LeaderboardsManager(StorageDictionary storage, GameState& gameState,
                                         GameSparksLeaderboards& gameSparksLeaderboards, LikeRegistrar& likeRegistrar,
                                         GameSparksAutoSyncer& gameSparksAutoSyncer, IslandsManager& islandsManager)
    : LeaderboardsManager(std::move(storage), gameState, gameSparksLeaderboards, &likeRegistrar,
                          gameSparksAutoSyncer.SyncEvent, [&islandsManager] {
                              // Runs at each score calculation, not once, so the counts are
                              // current. It holds islandsManager by reference, which must
                              // therefore outlive this manager.
                              LeaderboardScoreComponents c;
                              islandsManager.GetLeaderboardScoreComponents(c.islandsUnlocked, c.uniqueBuildings,
                                                                           c.maxLevelBuildings, c.decorations,
                                                                           c.roadPoints);
                              return c;
                          }) {
    // A delegating constructor cannot initialize its base as well, so the givens are assigned once
    // the other constructor has finished. Nothing that runs during that constructor may rely on
    // them.
    static_cast<Givens&>(*this) =
        Givens(gameState, gameSparksLeaderboards, likeRegistrar, gameSparksAutoSyncer, islandsManager);
}

LeaderboardsManager::LeaderboardsManager(StorageDictionary storage, GameState& gameState,
                                         GameSparksLeaderboards& gameSparksLeaderboards, LikeTotals* likes,
                                         Event<>& syncEvent, ComponentsSource components)
    : _storage(std::move(storage)),
      _gameState(gameState),
      _client(gameSparksLeaderboards),
      _likes(likes),
      _components(std::move(components)),
      _countryCode(NativeBindings::Instance().CountryCode()) {
    // The saved values are read before the subscription, so a sync cannot compare the score with a
    // _lastSyncedScore that is not loaded yet.
    Fields().Read(*this, _storage);
    _sync = syncEvent.Subscribe([this] { OnSync(); });
}

LeaderboardsManager::CachedLeaderboard& LeaderboardsManager::Board(LeaderboardType type) {
    // Reuses the const lookup so that the switch exists once. Casting the const away is allowed
    // because this overload is only called on a non-const manager.
    return const_cast<CachedLeaderboard&>(std::as_const(*this).Board(type));
}

const LeaderboardsManager::CachedLeaderboard& LeaderboardsManager::Board(LeaderboardType type) const {
    switch (type) {
        case LeaderboardType::GlobalTop: return _globalTop;
        case LeaderboardType::GlobalAround: return _globalAround;
        case LeaderboardType::CountryTop: return _countryTop;
        case LeaderboardType::CountryAround: return _countryAround;
    }
    // Reached only by a value outside the enum. The caller then gets the world's top board, and
    // events carry that board's type, not the one asked for.
    Log::Error(Fmt("No leaderboard could be found for type '{0}'", static_cast<int>(type)));
    return _globalTop;
}

// The checks run from cheapest to dearest answer. Listeners must be subscribed before the call,
// since a valid cache or a failure pause fires the event before it returns.
void LeaderboardsManager::GetLeaderboard(LeaderboardType type) {
    CachedLeaderboard& board = Board(type);
    // No event is fired here; the fetch already under way will fire one for every listener when it
    // ends.
    if (board.updating) return;
    if (board.cache->IsValid()) {
        FireLeaderboardChangedEvent(board.type, board.cache->Board());
        return;
    }
    // With a failure at 12:00:00, requests before 12:01:00 get the fallback and no new fetch. The
    // pause is not among the stored fields, so a new session starts without it.
    if (AntiCheatDateTime::UtcNow() < board.failureCooldownEnd) {
        Fallback(board);
        return;
    }
    Fetch(board);
}

// Prefers expired rows to an error. The cache's expiry is left alone, so the board stays due for a
// fetch after the pause.
void LeaderboardsManager::Fallback(const CachedLeaderboard& board) {
    if (board.cache->Board().IsEmpty())
        FireLeaderboardErrorEvent(board.type);
    else
        FireLeaderboardChangedEvent(board.type, board.cache->Board());
}

void LeaderboardsManager::Fetch(CachedLeaderboard& board) {
    // Set before the client is called; set afterwards, it would stay true for good if the client
    // answered within the call.
    board.updating = true;
    LifeWatch alive = _life.Watch();
    // Points to a member of this manager, so it may be used only after the life check.
    CachedLeaderboard* target = &board;
    auto onSuccess = [this, alive, target](const Leaderboard& fetched) {
        if (!alive.Alive()) return;
        target->updating = false;
        Leaderboard kept = fetched;
        // Bounds what goes into the save: 50 rows above, the player and 50 below make 101.
        kept.Truncate(MaxCachedEntries);
        *target->cache = Cache(std::move(kept), CacheExpirationSeconds);
        FireLeaderboardChangedEvent(target->type, target->cache->Board());
    };
    auto onError = [this, alive, target](const GameSparksException& e) {
        // Logged before the life check because it needs nothing from the manager; a failure is
        // recorded even when the manager is gone.
        LogError(e);
        if (!alive.Alive()) return;
        target->updating = false;
        // The pause is set before the fallback fires its event, so a listener that asks again at
        // once gets the fallback and not another request.
        target->failureCooldownEnd = AntiCheatDateTime::UtcNow().AddSeconds(FailureExpirationSeconds);
        Fallback(*target);
    };
    switch (board.type) {
        case LeaderboardType::GlobalTop:
            _client.GetGlobalTop(_likes, LeaderboardTopItemCount, onSuccess, onError);
            break;
        case LeaderboardType::GlobalAround:
            _client.GetGlobalAroundUser(_likes, LeaderboardAroundPadding, onSuccess, onError);
            break;
        case LeaderboardType::CountryTop:
            _client.GetCountryTop(_likes, LeaderboardTopItemCount, _countryCode, onSuccess, onError);
            break;
        case LeaderboardType::CountryAround:
            _client.GetCountryAroundUser(_likes, LeaderboardAroundPadding, _countryCode, onSuccess, onError);
            break;
    }
}

std::int32_t LeaderboardsManager::GetLeaderboardScore() const {
    // An empty source counts as all zeros, leaving just the offset.
    const LeaderboardScoreComponents components = _components ? _components() : LeaderboardScoreComponents{};
    return components.Score(_scoreOffset);
}

void LeaderboardsManager::OnSync() {
    const std::int32_t score = GetLeaderboardScore();
    // Only the score decides: a change in population or level alone posts nothing. On a fresh save
    // the last score is 0, so a score of 0 is not posted either.
    if (score == _lastSyncedScore) return;
    LifeWatch alive = _life.Watch();
    _client.PostScore(
        score, _gameState.GlobalPopulation().Value(), _gameState.Level(), _countryCode,
        [this, alive](int posted, int level) {
            if (!alive.Alive()) return;
            // Updated only once the post has succeeded, so after a failure the next sync finds the
            // scores still different and tries again. The value kept is the posted one, as the
            // score may have moved on meanwhile.
            _lastSyncedScore = posted;
            Analytics::LeaderboardScorePosted(posted, level);
        },
        [](const GameSparksException& e) { LogError(e); });
}

StorageDictionary LeaderboardsManager::Serialize() const {
    Fields().Write(*this, _storage);
    return _storage;
}

}  // namespace Korv
