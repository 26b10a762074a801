#pragma once
// The player's islands for other players to visit, and other players'
// islands for a visit. On every backend auto-sync the nine islands' grid
// texts are put together with the level and the city figures, and uploaded
// when some island's text differs from the one last uploaded (a new level
// or new figures alone upload nothing). An island counts as uploaded only
// once its upload succeeded, so a failed one goes again on the next sync.
#include <functional>
#include <memory>
#include <string>

#include "core/Event.h"
#include "core/Givens.h"
#include "core/LifeToken.h"
#include "core/storage/StorageDictionary.h"
#include "social/types/IslandVisitingSource.h"
#include "social/IslandsVisitingData.h"

namespace Korv {

class GameSparksAutoSyncer;
class GameSparksIslandVisiting;
class GameState;
class LikeRegistrar;
class LikeTotals;

class IslandVisitingManager
    : public Givens<GameSparksIslandVisiting, GameState, LikeRegistrar, GameSparksAutoSyncer> {
public:
    static constexpr const char* LastSentIslandDataKey = "LastSentIslandData";
    static constexpr const char* IsometricGridKey = "IsometricGrid";

    using SuccessCallback = std::function<void(std::shared_ptr<IslandsVisitingData>, IslandVisitingSource)>;
    using ErrorCallback = std::function<void()>;
    // Answers a pull, now or later, through exactly one of the callbacks.
    using Fetcher = std::function<void(const std::string& userId, IslandVisitingSource source, SuccessCallback onSuccess,
                                       ErrorCallback onError)>;

    // Outside a session (tests): pulls go to the fetcher, or fail.
    IslandVisitingManager() = default;
    explicit IslandVisitingManager(Fetcher fetcher) : _fetcher(std::move(fetcher)) {}
    // storage: its "OtherIslandsData" entry.
    IslandVisitingManager(StorageDictionary storage, GameSparksIslandVisiting& gameSparksIslandVisiting,
                          GameState& gameState, LikeRegistrar& likeRegistrar,
                          GameSparksAutoSyncer& gameSparksAutoSyncer);
    // The same on any sync event and like totals (tests).
    IslandVisitingManager(StorageDictionary storage, GameSparksIslandVisiting& gameSparksIslandVisiting,
                          GameState& gameState, LikeTotals* likes, Event<>& syncEvent);
    virtual ~IslandVisitingManager() = default;

    void SetFetcher(Fetcher fetcher) { _fetcher = std::move(fetcher); }

    // A null callback is skipped.
    virtual void PullIslandsData(const std::string& userId, IslandVisitingSource source, SuccessCallback onSuccess,
                                 ErrorCallback onError);

    void PushIslandsData();
    // The export; true when some island's text differs from the last sent.
    bool ExportIslands(StorageDictionary& islandsData);
    // The island's grid text from the game save; empty for an empty grid.
    std::string ExportIsland(const std::string& islandKey);
    bool HasIslandChanged(const std::string& islandKey, const std::string& data) const;

    void Serialize();
    void Release() {}

private:
    StorageDictionary _storage;
    StorageDictionary _lastSent;
    GameSparksIslandVisiting* _client = nullptr;
    GameState* _gameState = nullptr;
    LikeTotals* _likes = nullptr;
    Subscription _sync;
    Fetcher _fetcher;
    // Tells a late upload's callback whether this manager is still there.
    LifeToken _life;
};

}  // namespace Korv
